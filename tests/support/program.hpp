// The real program run as a shell runs it, bounded in time, for tests of what it says and how
// it ends.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/files.hpp"

namespace test_support {

struct Outcome {
    bool finished = false;  // within the time allowed
    int status = -1;        // exit code, or 128 + signal
    std::string output;     // stdout and stderr
};

// Runs STARDOOR_BIN with these arguments for at most 60 s, killing it after that; what it
// prints goes to `out_file` and into the outcome.
inline Outcome run_program(const std::vector<std::string>& args,
                           const std::filesystem::path& out_file) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::dup2(in, 0);
        std::vector<char*> argv{const_cast<char*>(STARDOOR_BIN)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(STARDOOR_BIN, argv.data());
        ::_exit(127);
    }
    Outcome r;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            r.output = read_file(out_file);
            return r;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    r.finished = true;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.output = read_file(out_file);
    return r;
}

}  // namespace test_support
