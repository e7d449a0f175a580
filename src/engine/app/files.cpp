/*
 * Reads a whole file into a string while keeping to a size cap, even if the file grows meanwhile.
 * read_data_file checks type and size on the open descriptor, not on the path, then reads to the
 * end. A refusal leaves bytes empty and puts a text starting with the path in error.
 * files_on_disk() hands out one shared source whose make_local does nothing.
 */
#include "engine/app/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

const FileSource& files_on_disk() {
    static const FileSource disk;
    return disk;
}

namespace {

// Closes the descriptor on every way out of the reader; a failed open leaves a negative one, which
// is skipped.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

ReadResult read_data_file(const std::filesystem::path& path, std::size_t max_bytes,
                          std::string& bytes, std::string& error) {
    bytes.clear();
    const std::string name = path.string();
    // Non-blocking, so opening a FIFO returns at once; it is refused below by its type.
    const Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (f.fd < 0) {
        // Saved at once, since building the message could change errno before it is tested.
        const int e = errno;
        error = name + ": " + std::strerror(e);
        return e == ENOENT ? ReadResult::Missing : ReadResult::Refused;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) {
        error = name + ": " + std::strerror(errno);
        return ReadResult::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        error = name + (S_ISDIR(st.st_mode) ? ": a folder, not a file" : ": not a regular file");
        return ReadResult::Refused;
    }
    const auto too_large = [&] {
        error = name + ": larger than " + std::to_string(max_bytes) + " bytes";
        return ReadResult::Refused;
    };
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > max_bytes) return too_large();
    // Read straight into the result, one byte more than fstat said: a file that grew since is
    // still held to the cap.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        // A steady file of 100 bytes has a 101-byte buffer and never gets here. One that grew
        // doubles the buffer, up to max_bytes + 1, and filling that last byte proves it too large.
        // Reading into a full buffer would return 0 and look like the end.
        if (got == bytes.size()) {
            if (got > max_bytes) {
                bytes.clear();
                return too_large();
            }
            bytes.resize(std::min(max_bytes + 1, got * 2));
        }
        const ssize_t n = ::read(f.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = name + ": " + std::strerror(errno);
            bytes.clear();
            return ReadResult::Refused;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > max_bytes) {
        bytes.clear();
        return too_large();
    }
    bytes.resize(got);
    return ReadResult::Ok;
}

}  // namespace engine
