/*
 * Exercises the public registry functions on scratch folders and checks the outcome both by
 * reading back and by looking at the .ini text on disk. Each test makes its own folder and points
 * Q3V_REGISTRY into it, so no two tests share a store. Some name a subfolder that does not exist
 * yet, which the first write has to create; others use the scratch folder itself, so that files
 * can be planted or listed there. Where cached reads matter, the order of steps is the test:
 * write, read, change the file directly, then read or write again.
 */
#include "platform/registry.h"

#include "platform/open_file.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace q3v::platform {
namespace {

using testing::ScopedEnv;
using testing::ScratchDir;

constexpr std::string_view kLang = "SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG";
constexpr auto HKLM = RootKey::local_machine;

// A file that cannot be read gives empty text, so a search for an expected part fails in the
// calling test.
std::string text_of(const std::string& path) {
    auto d = read_file(path);
    return d ? std::string(d->begin(), d->end()) : std::string();
}

TEST(Registry, AbsentStoreKeyOrValue) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", (d / "reg").c_str());
    EXPECT_EQ(registry_dir(), d / "reg");
    EXPECT_EQ(registry_get(HKLM, kLang, "LIB1"), std::nullopt);
    // Up to here there was no folder at all. This write makes one, so the reads below miss for
    // three other reasons: no such value, no such key, and a root that has no file of its own.
    ASSERT_TRUE(registry_set(HKLM, kLang, "OTHER", "x"));
    EXPECT_EQ(registry_get(HKLM, kLang, "LIB1"), std::nullopt);
    EXPECT_EQ(registry_get(HKLM, "SOFTWARE\\None", "LIB1"), std::nullopt);
    EXPECT_EQ(registry_get(RootKey::current_user, kLang, "OTHER"), std::nullopt);
}

// The store of the installation a media program installs into holds the machine-wide roots
// (every one of them), the per-user roots stay where they were.
TEST(Registry, MachineStoreOfTheInstallationInstalledInto) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", (d / "reg").c_str());
    ScopedEnv m("Q3V_MACHINE_REGISTRY", (d / "prefix/etc/q3v0/registry").c_str());
    // With both variables set, the machine one has to win for these three roots, although
    // Q3V_REGISTRY alone would hold them too.
    for (RootKey root : {HKLM, RootKey::classes_root, RootKey::current_config})
        EXPECT_EQ(registry_dir(root), d / "prefix/etc/q3v0/registry");
    for (RootKey root : {RootKey::current_user, RootKey::users})
        EXPECT_EQ(registry_dir(root), d / "reg");
    ASSERT_TRUE(registry_set(HKLM, kLang, "LIB1", "x"));
    ASSERT_TRUE(registry_set(RootKey::current_user, kLang, "LIB1", "y"));
    EXPECT_NE(text_of(d / "prefix/etc/q3v0/registry/HKEY_LOCAL_MACHINE.ini").find("LIB1=x"),
              std::string::npos);
    // Shows that the write went to the other folder instead of to both.
    EXPECT_FALSE(is_file(d / "reg/HKEY_LOCAL_MACHINE.ini"));
    EXPECT_NE(text_of(d / "reg/HKEY_CURRENT_USER.ini").find("LIB1=y"), std::string::npos);
}

// The parent of the wanted folder is a plain file, so making the folder fails with ENOTDIR even
// for a user with full rights. That makes the message predictable.
TEST(Registry, FailedWriteSaysWhy) {
    ScratchDir d;
    d.write("blocked", "a file where the store's folder would be");
    ScopedEnv e("Q3V_REGISTRY", (d / "blocked/reg").c_str());
    EXPECT_FALSE(registry_set(HKLM, kLang, "LIB1", "x"));
    EXPECT_EQ(registry_write_error(),
              "cannot create the folder " + d / "blocked/reg" + ": Not a directory");
    // Points the same variable at a usable folder for the rest of the test; the write that then
    // succeeds must also clear the earlier message.
    ScopedEnv fine("Q3V_REGISTRY", (d / "reg").c_str());
    ASSERT_TRUE(registry_set(HKLM, kLang, "LIB1", "x"));
    EXPECT_EQ(registry_write_error(), "");
}

TEST(Registry, RoundTripWithoutCase) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", (d / "reg").c_str());
    ASSERT_TRUE(registry_set(HKLM, kLang, "LIB1", "/opt/q3v0/lib"));
    EXPECT_EQ(registry_get(HKLM, "software\\kav tools\\kavdev\\q3v0.lang", "lib1"),
              "/opt/q3v0/lib");
    EXPECT_EQ(registry_get(HKLM, "\\SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG\\", "LIB1"),
              "/opt/q3v0/lib");
    // Setting under another spelling replaces the value, it does not add a second one.
    ASSERT_TRUE(registry_set(HKLM, "Software\\KAV TOOLS\\kavdev\\Q3V0.lang", "Lib1", "/new"));
    EXPECT_EQ(registry_get(HKLM, kLang, "LIB1"), "/new");
    // The whole file is compared: key and name keep the spelling of the first write although the
    // second used another, since Key::set() replaces the type and data of an existing entry and
    // leaves its name.
    EXPECT_EQ(text_of(d / "reg/HKEY_LOCAL_MACHINE.ini"),
              "; q3v0 registry store\n[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG]\nLIB1=/new\n");
    EXPECT_EQ(d.listing(), "reg\n");
}

TEST(Registry, EscapedNamesAndValues) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", d.path().c_str());
    const std::pair<std::string, std::string> cases[] = {
        {"a=b", "c=d"}, {"", "default"},   {"@", "at"},       {"[x]", "v"},
        {";c", "v"},    {"nl", "1\n2\r3"}, {"bs\\", "\\n\\"}, {"empty", ""},
    };
    for (const auto& [n, v] : cases)
        ASSERT_TRUE(registry_set(HKLM, "K", n, v)) << n;
    for (const auto& [n, v] : cases)
        EXPECT_EQ(registry_get(HKLM, "k", n), v) << n;
}

TEST(Registry, DeleteAndBadKeys) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", d.path().c_str());
    ASSERT_TRUE(registry_set(HKLM, "A\\B", "v", "1"));
    ASSERT_TRUE(registry_set(HKLM, "A\\B\\C", "v", "2"));
    ASSERT_TRUE(registry_set(HKLM, "A\\BC", "v", "3"));
    // Key and name are given in the other case, so the removal has to go through the folded forms.
    ASSERT_TRUE(registry_delete_value(HKLM, "a\\b", "V"));
    EXPECT_EQ(registry_get(HKLM, "A\\B", "v"), std::nullopt);
    EXPECT_TRUE(registry_delete_value(HKLM, "A\\B", "v")); // already gone
    ASSERT_TRUE(registry_delete_key(HKLM, "a\\B"));
    EXPECT_EQ(registry_get(HKLM, "A\\B\\C", "v"), std::nullopt);
    EXPECT_EQ(registry_get(HKLM, "A\\BC", "v"), "3"); // not below A\B
    // normal_key() yields nothing for any of these: the first two are empty once outer separators
    // are stripped, the third has an empty component, and the last two hold characters that would
    // break the section line.
    for (const char* bad : {"", "\\", "A\\\\B", "A]B", "A\nB"})
        EXPECT_FALSE(registry_set(HKLM, bad, "v", "x")) << bad;
    EXPECT_EQ(root_key_from_name("hkey_local_machine"), HKLM);
    EXPECT_EQ(root_key_from_name("HKLM"), std::nullopt);
    EXPECT_EQ(root_key_name(RootKey::current_user), "HKEY_CURRENT_USER");
}

// Each junk line tests one rule of parse(). orphan stands before any section, the line without '='
// is skipped, and LIB2 follows a section line without ']', which ends the key above it. The lines
// end in CRLF, so a carriage return left in place would show up in the value of LIB1. Four
// backslashes in this source are two in the file and one in the value.
TEST(Registry, ReadsHandWrittenFileAndIgnoresJunk) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", d.path().c_str());
    d.write("HKEY_LOCAL_MACHINE.ini", "; made by hand\r\n"
                                      "orphan=1\r\n"
                                      "[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG]\r\n"
                                      "no equals sign\r\n"
                                      "LIB1=C:\\\\q3v\\\\lib\r\n"
                                      "[broken\r\n"
                                      "LIB2=x\r\n");
    EXPECT_EQ(registry_get(HKLM, kLang, "LIB1"), "C:\\q3v\\lib");
    EXPECT_EQ(registry_get(HKLM, kLang, "LIB2"), std::nullopt);
    EXPECT_EQ(registry_get(HKLM, kLang, "orphan"), std::nullopt);
}

// A program that has waited for another one reads the stores afresh: a store changed by
// other means than a write of ours is seen at once, not a tenth of a second later.
TEST(Registry, AfterARereadAStoreIsReadAsItsFileIsNow) {
    struct Case {
        const char* name;
        void (*change)(const ScratchDir& d);
        std::optional<std::string> lib1;
    };
    const Case cases[] = {
        {"its folder removed", [](const ScratchDir& d) { std::filesystem::remove_all(d / "reg"); },
         std::nullopt},
        {"its file written by hand",
         [](const ScratchDir& d) {
             d.write("reg/HKEY_LOCAL_MACHINE.ini",
                     "[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG]\r\nLIB1=by hand\r\n");
         },
         "by hand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir d;
        ScopedEnv e("Q3V_REGISTRY", (d / "reg").c_str());
        ASSERT_TRUE(registry_set(HKLM, kLang, "LIB1", "written"));
        // This read makes sure the process holds a cached copy; without it the last read might go
        // to the file anyway and prove nothing.
        ASSERT_EQ(registry_get(HKLM, kLang, "LIB1"), "written");
        c.change(d);
        // Neither change raises the write counter, so without this call the next read could still
        // be answered from the cache.
        registry_reread();
        EXPECT_EQ(registry_get(HKLM, kLang, "LIB1"), c.lib1);
    }
}

// A write changes the store as its file holds it, not as this process read it a moment ago:
// a value written again after the folder was removed is written, a key added by hand stays.
TEST(Registry, AWriteChangesTheStoreAsItsFileIsNow) {
    struct Case {
        const char* name;
        void (*change)(const ScratchDir& d);
        const char* value; // written after the change
        // Parts that must all occur in the file afterwards; their order and the text around them
        // are not checked.
        std::vector<const char*> file_holds;
    };
    const Case cases[] = {
        {"its folder removed, the same value written again",
         [](const ScratchDir& d) { std::filesystem::remove_all(d / "reg"); }, "written",
         {"LIB1=written"}},
        {"a key added by hand, another value written",
         [](const ScratchDir& d) {
             d.write("reg/HKEY_LOCAL_MACHINE.ini",
                     "[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG]\r\nLIB1=written\r\n"
                     "[SOFTWARE\\By Hand]\r\nX=1\r\n");
         },
         "again", {"LIB1=again", "[SOFTWARE\\By Hand]", "X=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir d;
        ScopedEnv e("Q3V_REGISTRY", (d / "reg").c_str());
        ASSERT_TRUE(registry_set(HKLM, kLang, "LIB1", "written"));
        ASSERT_EQ(registry_get(HKLM, kLang, "LIB1"), "written");
        c.change(d);
        // There is no registry_reread() before this, as the write itself has to look at the file.
        // In the first case the cached copy already holds LIB1=written, so a write judged by it
        // would find nothing to change and leave the file missing.
        ASSERT_TRUE(registry_set(HKLM, kLang, "LIB1", c.value));
        const std::string text = text_of(d / "reg/HKEY_LOCAL_MACHINE.ini");
        for (const char* part : c.file_holds)
            EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    }
}

// A store that an editor saved with a byte-order mark keeps its first key, for readers and
// through the next write.
TEST(Registry, ByteOrderMarkBeforeTheFirstKey) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", d.path().c_str());
    // The '[' also ends the last hex escape; a digit or a letter from A to F in its place would be
    // read as part of it.
    d.write("HKEY_LOCAL_MACHINE.ini", "\xEF\xBB\xBF[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG]\r\n"
                                      "LIB1=/opt/lib\r\n");
    EXPECT_EQ(registry_get(HKLM, kLang, "LIB1"), "/opt/lib");
    // Adding an unrelated key rewrites the whole file. The first key has to survive that, while
    // the mark goes, since format() does not write one.
    ASSERT_TRUE(registry_set(HKLM, "SOFTWARE\\Other", "X", "1"));
    EXPECT_EQ(registry_get(HKLM, kLang, "LIB1"), "/opt/lib");
    EXPECT_EQ(text_of(d / "HKEY_LOCAL_MACHINE.ini").find("\xEF\xBB\xBF"), std::string::npos);
}

// Batches of several roots go in together or not at all; a copy of a store that a killed
// writer left is removed by the next write (under the lock no other writer is at work).
TEST(Registry, BatchesOfSeveralRootsAllOrNothing) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", d.path().c_str());
    ASSERT_TRUE(registry_set(RootKey::current_user, "Software\\A", "old", "1"));
    const std::string user = text_of(d / "HKEY_CURRENT_USER.ini");
    // The machine root's store cannot be read (a folder stands at its name).
    ::mkdir((d / "HKEY_LOCAL_MACHINE.ini").c_str(), 0755);
    // The batch that can be written comes first in the list and the failing one second, so the
    // user root must come through unchanged even though nothing is wrong with it.
    RegistryBatch u(RootKey::current_user), m(HKLM);
    u.set("Software\\A", "new", "2");
    m.set(kLang, "LIB1", "/opt/lib");
    RegistryBatch* both[] = {&u, &m};
    EXPECT_FALSE(RegistryBatch::commit_all(both));
    // Compared with the full text taken before, so even a rewrite that only reordered lines would
    // be noticed.
    EXPECT_EQ(text_of(d / "HKEY_CURRENT_USER.ini"), user);
    ::rmdir((d / "HKEY_LOCAL_MACHINE.ini").c_str());
    d.write("HKEY_CURRENT_USER.ini.Ab3xYz", std::string(1024, 'x'));
    // The same two batches are committed again: the failed attempt must have kept their queued
    // changes.
    EXPECT_TRUE(RegistryBatch::commit_all(both));
    EXPECT_EQ(registry_get(RootKey::current_user, "Software\\A", "new"), "2");
    EXPECT_EQ(registry_get(HKLM, kLang, "LIB1"), "/opt/lib");
    EXPECT_FALSE(exists(d / "HKEY_CURRENT_USER.ini.Ab3xYz"));
}

// Four processes make 25 writes each to one key, 100 rewrites of the same file. A writer that read
// the file before it held the lock would put back an older copy and drop values others had added
// meanwhile.
TEST(Registry, ConcurrentWritersLoseNothing) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", d.path().c_str());
    constexpr int kProcs = 4, kEach = 25;
    std::vector<pid_t> pids;
    for (int p = 0; p < kProcs; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // registry_set() stands to the left of && below, so it still runs after a failure, and
            // one failed write is enough to leave ok false.
            bool ok = true;
            for (int i = 0; i < kEach; ++i)
                ok = registry_set(HKLM, "K", "p" + std::to_string(p) + "_" + std::to_string(i),
                                  "v") &&
                     ok;
            // _exit() skips the destructors and exit handlers that the child copied from the
            // parent, whose test is still running. The result travels in the exit status because a
            // failed expectation in the child would not reach the parent.
            _exit(ok ? 0 : 1);
        }
        pids.push_back(pid);
    }
    for (pid_t pid : pids) {
        int st = 0;
        // All children must have ended before the values are read back, or a missing one could
        // just be late.
        waitpid(pid, &st, 0);
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    }
    for (int p = 0; p < kProcs; ++p)
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(registry_get(HKLM, "K", "p" + std::to_string(p) + "_" + std::to_string(i)),
                      "v");
    // The lock file stays after the last write; a leftover temporary would appear as a third name.
    EXPECT_EQ(d.listing(), "HKEY_LOCAL_MACHINE.ini\nHKEY_LOCAL_MACHINE.lock\n");
}

} // namespace
} // namespace q3v::platform
