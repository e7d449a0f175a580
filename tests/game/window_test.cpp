// The real window on a real X server (Xvfb, with no window manager, as on a kiosk): full
// screen fills the whole output. Skipped where Xvfb is not installed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TempDir;

std::string on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const fs::path p = fs::path(dirs.substr(start, end - start)) / name;
        if (::access(p.c_str(), X_OK) == 0) return p.string();
        start = end + 1;
    }
    return "";
}

// A child process, killed and reaped with the object.
struct Child {
    pid_t pid = -1;
    // The pipes it inherits stay open in it (Xvfb writes its display number down one).
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          const fs::path& out) {
        pid = ::fork();
        if (pid != 0) return;
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(o, 1);
        ::dup2(o, 2);
        for (const auto& e : env) ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ~Child() {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (::waitpid(pid, &status, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
};

// The screen as Xvfb keeps it in its frame-buffer file (XWD: a big-endian header, a colour
// table, then rows of pixels).
struct Screen {
    int w = 0, h = 0, bytes_per_pixel = 0, stride = 0;
    std::string data;
    std::size_t pixels = 0;  // where the rows start

    bool read(const fs::path& file) {
        data = read_file(file);
        if (data.size() < 100) return false;
        auto field = [&](int i) {
            const auto* b = reinterpret_cast<const unsigned char*>(data.data()) + 4 * i;
            return static_cast<std::uint32_t>(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
        };
        w = static_cast<int>(field(4));
        h = static_cast<int>(field(5));
        bytes_per_pixel = static_cast<int>(field(11)) / 8;
        stride = static_cast<int>(field(12));
        pixels = field(0) + field(19) * 12;
        return bytes_per_pixel >= 3 && pixels + static_cast<std::size_t>(stride) * h <= data.size();
    }
    // Whether any pixel of the block at (x, y) is not black.
    bool lit(int x0, int y0, int size) const {
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x) {
                const char* p = data.data() + pixels + static_cast<std::size_t>(y) * stride +
                                static_cast<std::size_t>(x) * bytes_per_pixel;
                if (p[0] || p[1] || p[2]) return true;
            }
        return false;
    }
};

TEST(Window, FullScreenFillsTheOutputWithoutAWindowManager) {
    const std::string xvfb = on_path("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "no Xvfb on PATH (apt-get install xvfb): no real window";
    TempDir dir("window");
    ASSERT_FALSE(dir.path().empty());
    const fs::path fb = dir.path() / "fb", store = dir.path() / "store";
    fs::create_directories(fb);
    fs::create_directories(store);

    // Xvfb picks a free display and writes its number down the pipe.
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    std::string display;
    {
        Child server({xvfb, "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                      "1920x1080x24", "-fbdir", fb.string(), "-nolisten", "tcp"},
                     {}, dir.path() / "xvfb.txt");
        ::close(pipe_fds[1]);
        pollfd pfd{pipe_fds[0], POLLIN, 0};
        char buf[32] = {};
        if (::poll(&pfd, 1, 20000) > 0) {
            const ssize_t n = ::read(pipe_fds[0], buf, sizeof buf - 1);
            if (n > 0) display = std::string(buf, static_cast<std::size_t>(n));
        }
        ::close(pipe_fds[0]);
        while (!display.empty() && (display.back() == '\n' || display.back() == ' '))
            display.pop_back();
        ASSERT_FALSE(display.empty()) << "Xvfb did not start:\n"
                                      << read_file(dir.path() / "xvfb.txt");

        Child game({STARDOOR_BIN, "--fullscreen", "--data-dir", STARDOOR_ASSETS, "--store-dir",
                    store.string()},
                   {"DISPLAY=:" + display, "SDL_AUDIODRIVER=dummy",
                    "XDG_CONFIG_HOME=" + (dir.path() / "config").string()},
                   dir.path() / "game.txt");
        // The title, drawn at twice the stage's size, reaches every corner of the screen.
        Screen s;
        bool filled = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!filled && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (!s.read(fb / "Xvfb_screen0")) continue;
            ASSERT_EQ(s.w, 1920);
            ASSERT_EQ(s.h, 1080);
            const int b = 16;
            filled = s.lit(0, 0, b) && s.lit(s.w - b, 0, b) && s.lit(0, s.h - b, b) &&
                     s.lit(s.w - b, s.h - b, b) && s.lit(s.w / 2, s.h / 2, b);
        }
        int status = 0;
        const bool ended = ::waitpid(game.pid, &status, WNOHANG) != 0;
        if (ended) game.pid = -1;
        EXPECT_TRUE(filled) << (ended ? "the game ended: " : "the picture leaves black corners: ")
                            << read_file(dir.path() / "game.txt");
    }
}

}  // namespace
