// The store against what a hostile or unlucky folder holds: a second copy of the game saving at
// the same time, links and folders under its names, files it may not read, files that are no
// files. Cases that could hang or exhaust memory run in a child process of their own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/store/store.hpp"
#include "support/files.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define STARDOOR_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STARDOOR_ASAN 1
#endif
#endif

namespace {

namespace fs = std::filesystem;
using engine::Store;
using engine::TextList;
using nlohmann::json;

using test_support::read_file;
using test_support::write_file;

bool is_kind(const fs::path& p, mode_t kind) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// An ordinary user: root may read and write anything, so permission cases drop to this.
constexpr uid_t kPlayer = 65534;

struct ChildEnd {
    bool finished = false;  // within the time allowed
    bool exited = false;    // rather than killed by a signal
    int code = -1;
};

// Runs fn in a child process, giving it 20 s: a hang or a crash there is a failed case here
// rather than a stuck or dead test run. Its memory is bounded, so reading without end shows as
// a failed allocation. With `as_player`, the child owns `dir` and gives up root.
ChildEnd in_child(const std::function<int()>& fn, const fs::path& dir = {},
                  bool as_player = false) {
    const pid_t pid = ::fork();
    if (pid == 0) {
#ifndef STARDOOR_ASAN  // which reserves far more address space for itself
        const rlimit mem{2ull << 30, 2ull << 30};
        ::setrlimit(RLIMIT_AS, &mem);
#endif
        if (as_player && ::geteuid() == 0) {
            std::error_code ec;
            if (::lchown(dir.c_str(), kPlayer, kPlayer) != 0) ::_exit(90);
            for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end;
                 it.increment(ec))
                if (::lchown(it->path().c_str(), kPlayer, kPlayer) != 0) ::_exit(91);
            if (::setgid(kPlayer) != 0 || ::setuid(kPlayer) != 0) ::_exit(92);
        }
        ::_exit(fn());
    }
    ChildEnd end;
    if (pid < 0) return end;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return end;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    end.finished = true;
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : -1;
    return end;
}

const json kNewSave = {{"save_game_state", "saved"}, {"save_current_scene", "scene07"}};

// What a child reports: bit 0 the file was damaged, bit 1 a new save was written after it.
int open_then_save(const fs::path& dir) {
    Store s = Store::open(dir, "KQRD2");
    int code = s.was_damaged() ? 1 : 0;
    s.set("save_game_state", std::string("saved"));
    s.set("save_current_scene", std::string("scene07"));
    if (s.flush()) code |= 2;
    return code;
}

class StoreFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        temp_ = std::make_unique<test_support::TempDir>("faults");
        dir = temp_->path();
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { temp_.reset(); }
    std::unique_ptr<test_support::TempDir> temp_;
    void fresh() { temp_->clear(); }
    fs::path file() const { return dir / "KQRD2.json"; }
    fs::path aside() const { return dir / "KQRD2.json.damaged-1"; }
    fs::path dir;
};

TEST_F(StoreFaults, WhatIsNoRegularFileOrTooLargeIsDamagedAndKeptAsItWas) {
    // Valid JSON of exactly n bytes.
    auto padded = [](std::uintmax_t n) {
        const std::string head = R"({"pad": ")", tail = "\"}";
        return head + std::string(n - head.size() - tail.size(), 'x') + tail;
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> kept;  // the thing set aside is what was there
        bool damaged;
    };
    const std::string at_limit = padded(Store::kMaxFileSize);
    const std::string over_limit = padded(Store::kMaxFileSize + 1);
    const Case cases[] = {
        {"a FIFO (reading it would wait for ever)",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         [](const fs::path& a) { return is_kind(a, S_IFIFO); }, true},
        {"a link to /dev/zero (it never ends)",
         [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         [](const fs::path& a) { return fs::read_symlink(a) == "/dev/zero"; }, true},
        {"a link to /dev/urandom", [](const fs::path& f) { fs::create_symlink("/dev/urandom", f); },
         [](const fs::path& a) { return fs::read_symlink(a) == "/dev/urandom"; }, true},
        {"a link to nothing",
         [](const fs::path& f) { fs::create_symlink("/nonexistent/KQRD2.json", f); },
         [](const fs::path& a) { return fs::read_symlink(a) == "/nonexistent/KQRD2.json"; }, true},
        {"a folder",
         [](const fs::path& f) {
             fs::create_directory(f);
             write_file(f / "inside", "kept");
         },
         [](const fs::path& a) { return read_file(a / "inside") == "kept"; }, true},
        {"a 2 GB file",
         [](const fs::path& f) {
             const int fd = ::open(f.c_str(), O_WRONLY | O_CREAT, 0644);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::write(fd, "{", 1), 1);
             ASSERT_EQ(::ftruncate(fd, 2ll << 30), 0);  // sparse: costs no disk
             ::close(fd);
         },
         [](const fs::path& a) { return fs::file_size(a) == (2ull << 30); }, true},
        {"valid JSON one byte over the limit",
         [&](const fs::path& f) { write_file(f, over_limit); },
         [&](const fs::path& a) { return read_file(a) == over_limit; }, true},
        {"valid JSON right at the limit is a store",
         [&](const fs::path& f) { write_file(f, at_limit); }, nullptr, false},
    };
    for (const auto& c : cases) {
        fresh();
        c.make(file());
        const ChildEnd end = in_child([&] { return open_then_save(dir); });
        ASSERT_TRUE(end.finished) << c.what << ": hung";
        ASSERT_TRUE(end.exited) << c.what << ": crashed";
        EXPECT_EQ(end.code, c.damaged ? 3 : 2) << c.what;
        ASSERT_TRUE(is_kind(file(), S_IFREG)) << c.what;
        if (c.damaged) {
            EXPECT_TRUE(c.kept(aside())) << c.what;
            EXPECT_EQ(json::parse(read_file(file())), kNewSave) << c.what;
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(aside()))) << c.what;
            EXPECT_EQ(json::parse(read_file(file())).size(), 3u) << c.what;
        }
    }
    EXPECT_TRUE(is_kind("/dev/zero", S_IFCHR)) << "a save went through the link";
}

TEST_F(StoreFaults, AStoreThatCannotBeReadIsKeptAsideAndNeverWrittenOver) {
    const std::string old = kNewSave.dump() + " was never read";
    struct Case {
        const char* what;
        fs::perms folder;
        int code;  // see open_then_save
        bool kept_aside, still_in_place;
    };
    const Case cases[] = {
        {"in a folder it may change: kept aside, then a new save", fs::perms::owner_all, 3, true,
         false},
        {"in a folder it may not change: left in place, nothing saved",
         fs::perms::owner_read | fs::perms::owner_exec, 1, false, true},
    };
    for (const auto& c : cases) {
        fresh();
        write_file(file(), old);
        fs::permissions(file(), fs::perms::none);
        fs::permissions(dir, c.folder);
        const ChildEnd end = in_child([&] { return open_then_save(dir); }, dir, true);
        fs::permissions(dir, fs::perms::owner_all);
        ASSERT_TRUE(end.finished && end.exited) << c.what;
        if (end.code >= 90) GTEST_SKIP() << "root cannot become an ordinary user here";
        EXPECT_EQ(end.code, c.code) << c.what;
        EXPECT_EQ(fs::exists(aside()) && read_file(aside()) == old, c.kept_aside) << c.what;
        EXPECT_EQ(read_file(file()) == old, c.still_in_place) << c.what;
    }
}

TEST_F(StoreFaults, StrayLinksAndFoldersUnderItsNamesNeitherRedirectNorStopASave) {
    const fs::path outside = dir / "elsewhere" / "precious";
    const std::string precious = R"({"save_game_state": "saved", "note": "not ours to write"})";
    fs::path old_tmp = file();
    old_tmp += ".tmp";
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"the temp name a link to a file outside", [&] { fs::create_symlink(outside, old_tmp); }},
        {"the temp name a folder", [&] { fs::create_directory(old_tmp); }},
        {"the store's own name a link to a store outside",
         [&] { fs::create_symlink(outside, file()); }},
    };
    for (const auto& c : cases) {
        fresh();
        fs::create_directory(outside.parent_path());
        write_file(outside, precious);
        c.make();
        Store s = Store::open(dir, "KQRD2");
        s.set("save_current_scene", std::string("scene07"));
        EXPECT_TRUE(s.flush()) << c.what;
        EXPECT_TRUE(s.flush()) << c.what << ", a second time";
        EXPECT_EQ(read_file(outside), precious) << c.what;
        ASSERT_TRUE(is_kind(file(), S_IFREG)) << c.what;
        EXPECT_EQ(json::parse(read_file(file()))["save_current_scene"], "scene07") << c.what;
    }
}

TEST_F(StoreFaults, ASecondCopyWritingUnderATempNameCannotSpoilTheSave) {
    // The other copy has opened its temp file (the name every earlier version used) and goes
    // on writing through it after this copy's save has landed.
    fs::path tmp = file();
    tmp += ".tmp";
    const int other = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(other, 0);
    Store s = Store::open(dir, "KQRD2");
    s.set("save_current_scene", std::string("scene07"));
    ASSERT_TRUE(s.flush());
    const std::string saved = read_file(file());
    ASSERT_EQ(::ftruncate(other, 0), 0);
    ASSERT_EQ(::write(other, "{\"save_game", 11), 11);
    ::close(other);
    EXPECT_EQ(read_file(file()), saved);
}

TEST_F(StoreFaults, TwoCopiesSavingAtOnceAlwaysLeaveAWholeSave) {
    // Two processes save on one folder as fast as they can while a third reads the file.
    auto copy = [&](const std::string& scene, std::size_t items) {
        return [=, this] {
            Store s = Store::open(dir, "KQRD2");
            s.set("save_current_scene", scene);
            s.set("save_inventory_items_array", std::make_shared<TextList>(items, "lever"));
            int failed = 0;
            for (int i = 0; i < 300; ++i) failed += s.flush() ? 0 : 1;
            return failed == 0 ? 0 : 1;  // a save that did not land
        };
    };
    {
        Store first = Store::open(dir, "KQRD2");
        first.set("save_current_scene", std::string("scene01"));
        ASSERT_TRUE(first.flush());
    }
    const pid_t a = ::fork();
    if (a == 0) ::_exit(copy("scene02", 5)());
    const pid_t b = ::fork();
    if (b == 0) ::_exit(copy("scene03", 50)());
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    int samples = 0, bad = 0;
    for (pid_t running[] = {a, b}; running[0] || running[1];) {
        const json doc = json::parse(read_file(file()), nullptr, false);
        ++samples;
        if (!doc.is_object() || !doc.contains("save_current_scene")) ++bad;
        for (pid_t& p : running) {
            int status = 0;
            if (p && ::waitpid(p, &status, WNOHANG) == p) {
                p = 0;
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
        }
    }
    EXPECT_EQ(bad, 0) << "of " << samples << " samples";
    EXPECT_TRUE(json::parse(read_file(file())).is_object());
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "KQRD2.json") << "left behind: " << e.path();
}

}  // namespace
