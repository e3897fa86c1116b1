/*
 * Tests the private per-user runtime folder and the named mutexes whose lock files lie in it. The
 * folder tests point XDG_RUNTIME_DIR at a scratch folder, prepare good and bad states there, and
 * check both the verdict and that a refused folder is left alone. The mutex tests take one name
 * repeatedly, from this process and from a child, to show when it counts as held and what frees
 * it.
 */
#include "platform/named_mutex.h"
#include "platform/runtime_dir.h"

#include "platform/child_for_tests.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::platform {
namespace {

using testing::Child;
using testing::ScratchDir;

// Points XDG_RUNTIME_DIR at a scratch folder for one test and puts the old value back.
class RuntimeFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // old_ stays empty when the variable was not set, so TearDown can unset it again instead
        // of leaving an empty value.
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) old_ = old;
        ::setenv("XDG_RUNTIME_DIR", scratch_.path().c_str(), 1);
    }
    void TearDown() override {
        if (old_) ::setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
    }
    std::string folder() const { return scratch_ / "q3v0"; }
    static mode_t mode_of(const std::string& path) {
        struct stat st;
        // lstat reports on a link itself, not on its target. Zero stands for a path that cannot be
        // read.
        return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    ScratchDir scratch_;
    std::optional<std::string> old_;
};

TEST_F(RuntimeFolder, IsMadePrivateBelowTheUsersRuntimeFolder) {
    RuntimeDir dir = open_runtime_dir();
    ASSERT_TRUE(dir.ok()) << dir.error;
    EXPECT_EQ(dir.path, folder());
    EXPECT_EQ(mode_of(folder()), 0700u);
    EXPECT_EQ(dir.file("bus-1.sock"), folder() + "/bus-1.sock");
    // Found again as it is.
    EXPECT_TRUE(open_runtime_dir().ok());
}

TEST_F(RuntimeFolder, WithoutAUsersRuntimeFolderItIsPerUserInTmp) {
    // Unset, empty and relative values must all lead to the folder in /tmp. Only the path is
    // computed here, so the test creates nothing there.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/run"}) {
        if (value) ::setenv("XDG_RUNTIME_DIR", value, 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(runtime_dir_path(), "/tmp/q3v0-" + std::to_string(::getuid()));
    }
}

TEST_F(RuntimeFolder, IsRefusedWhenOthersCouldPlaceFilesInIt) {
    // The link's target is private and owned by the same user, so the link can be refused only for
    // being a link.
    ScratchDir elsewhere;
    ::chmod(elsewhere.path().c_str(), 0700);
    // mkdir's mode is cut down by the umask, which is why the 0777 case needs a chmod afterwards.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* error;
    } cases[] = {
        {"group may enter", [](const std::string& p) { ::mkdir(p.c_str(), 0750); }, "open to other users"},
        {"everyone may write", [](const std::string& p) { ::mkdir(p.c_str(), 0700); ::chmod(p.c_str(), 0777); },
         "open to other users"},
        {"a link to a private folder", [&](const std::string& p) { ::symlink(elsewhere.path().c_str(), p.c_str()); },
         "is not a folder"},
        {"a plain file", [](const std::string& p) { std::ofstream(p) << "x"; }, "is not a folder"},
    };
    for (const auto& c : cases) {
        // Clears what the previous case made. For the link case this removes the link and leaves
        // its target.
        std::filesystem::remove_all(folder());
        c.make(folder());
        mode_t before = mode_of(folder());
        RuntimeDir dir = open_runtime_dir();
        EXPECT_FALSE(dir.ok()) << c.what;
        EXPECT_NE(dir.error.find(c.error), std::string::npos) << c.what << ": " << dir.error;
        EXPECT_EQ(dir.path, folder()) << c.what;
        // Opening must not tighten the mode of a folder it refuses.
        EXPECT_EQ(mode_of(folder()), before) << c.what << ": the folder is left as it was";
    }
}

TEST_F(RuntimeFolder, IsRefusedWhenItBelongsToAnotherUser) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to give the folder away";
    ::mkdir(folder().c_str(), 0700);
    // The mode is already 0700, so the owner is the only thing left to object to. Giving a folder
    // away takes root, hence the skip above.
    ASSERT_EQ(::chown(folder().c_str(), 65534, 65534), 0);
    RuntimeDir dir = open_runtime_dir();
    EXPECT_FALSE(dir.ok());
    EXPECT_NE(dir.error.find("belongs to another user"), std::string::npos) << dir.error;
}

TEST_F(RuntimeFolder, CannotBeMadeBelowAMissingFolder) {
    ::setenv("XDG_RUNTIME_DIR", (scratch_ / "missing/deeper").c_str(), 1);
    // Only the last folder is created, with a single mkdir, so a missing parent makes it fail.
    RuntimeDir dir = open_runtime_dir();
    EXPECT_FALSE(dir.ok());
    EXPECT_NE(dir.error.find("cannot create"), std::string::npos) << dir.error;
}

// Unlike RuntimeFolder, this fixture leaves XDG_RUNTIME_DIR alone and works in the folder the
// environment gives.
class Mutex : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = open_runtime_dir();
        ASSERT_TRUE(dir_.ok()) << dir_.error;
    }
    NamedMutex::Result try_take(std::optional<NamedMutex>* keep = nullptr) {
        // Starts as failed, so a result that was never filled in cannot pass for success.
        NamedMutex::Result r = NamedMutex::Result::failed;
        auto m = NamedMutex::try_acquire(dir_.path, "OrvexV5.0", &r);
        // Without keep, the mutex is destroyed on return and so freed again; a bare try_take()
        // only probes.
        if (keep) *keep = std::move(m);
        return r;
    }
    RuntimeDir dir_;
};

TEST_F(Mutex, IsFreedWhenItsHolderIsKilled) {
    // The child keeps the mutex in a process of its own and never reaches its release, so only the
    // death of the process can free it.
    Child holder([&](Child& self) {
        auto m = NamedMutex::try_acquire(dir_.path, "OrvexV5.0");
        self.ready(m ? 'y' : 'n');
        ::pause();
        return 0;
    });
    // Waiting for the child's signal makes sure the mutex is taken before the parent probes it.
    ASSERT_EQ(holder.wait_ready(), 'y');
    EXPECT_EQ(try_take(), NamedMutex::Result::held_by_other);
    EXPECT_TRUE(NamedMutex::is_held(dir_.path, "OrvexV5.0"));
    holder.kill();
    EXPECT_FALSE(NamedMutex::is_held(dir_.path, "OrvexV5.0"));
    std::optional<NamedMutex> mine;
    EXPECT_EQ(try_take(&mine), NamedMutex::Result::acquired);
    EXPECT_TRUE(mine && mine->held());
    EXPECT_EQ(dir_.file("OrvexV5.0.lock"), dir_.path + "/OrvexV5.0.lock");
    EXPECT_TRUE(std::filesystem::exists(dir_.file("OrvexV5.0.lock")));
}

TEST_F(Mutex, IsTakenOnceAndFreedByRelease) {
    std::optional<NamedMutex> first;
    ASSERT_EQ(try_take(&first), NamedMutex::Result::acquired);
    EXPECT_EQ(try_take(), NamedMutex::Result::held_by_other);
    NamedMutex moved = std::move(*first);
    // Destroying the moved-from object must not free the lock, which now belongs to `moved`.
    first.reset();
    EXPECT_EQ(try_take(), NamedMutex::Result::held_by_other); // the move kept it
    moved.release();
    EXPECT_FALSE(moved.held());
    EXPECT_EQ(try_take(), NamedMutex::Result::acquired);
}

TEST_F(Mutex, AMissingFolderIsAFailureNotAHolder) {
    // Starts with the opposite of the expected result, so the check below proves that the call
    // wrote to it.
    NamedMutex::Result r = NamedMutex::Result::acquired;
    EXPECT_FALSE(NamedMutex::try_acquire(dir_.file("missing"), "X", &r));
    EXPECT_EQ(r, NamedMutex::Result::failed);
    EXPECT_FALSE(NamedMutex::is_held(dir_.file("missing"), "X"));
}

} // namespace
} // namespace q3v::platform
