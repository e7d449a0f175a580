#include "engine/app/files.hpp"

namespace engine {

const FileSource& files_on_disk() {
    static const FileSource disk;
    return disk;
}

}  // namespace engine
