#include "engine/app/files.hpp"

namespace engine {

namespace {
FileGate gate_ = nullptr;
}

void set_file_gate(FileGate gate) {
    gate_ = gate;
}

void make_local(const std::filesystem::path& path) {
    if (gate_) gate_(path);
}

}  // namespace engine
