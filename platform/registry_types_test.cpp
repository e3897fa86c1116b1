// The store's value types, enumeration, folders, cache and batch writes.
#include "platform/install_layout.h"
#include "platform/open_file.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace q3v::platform {
namespace {

using testing::ScopedEnv;
using testing::ScratchDir;

constexpr auto HKCU = RootKey::current_user;
constexpr auto HKLM = RootKey::local_machine;

// A file that cannot be read gives the same empty string as an empty file, so comparing with a
// full expected text fails in either case.
std::string text_of(const std::string& path) {
    auto d = read_file(path);
    return d ? std::string(d->begin(), d->end()) : std::string();
}

TEST(RegistryTypes, RoundTripsAndWrongTypeReads) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", d.path().c_str());
    // The explicit length keeps the zero byte and the one after it; built from the literal alone,
    // the string would end after 0xff.
    const std::string bytes("\x0a\xff\x00\x7f", 4);
    ASSERT_TRUE(registry_set_dword(HKCU, "K", "Count", 0x1E));
    ASSERT_TRUE(registry_set_dword(HKCU, "K", "Max", 0xFFFFFFFFu));
    ASSERT_TRUE(registry_set_binary(HKCU, "K", "State", bytes));
    ASSERT_TRUE(registry_set_binary(HKCU, "K", "Empty", ""));
    // These two texts look just like stored typed values. They must come back as text, not as a
    // number or bytes.
    ASSERT_TRUE(registry_set(HKCU, "K", "Looks", "dword:0000001E"));
    ASSERT_TRUE(registry_set(HKCU, "K", "Hexish", "hex:0a"));
    // The whole file is compared, so header, order and spelling all count: numbers take eight
    // lowercase hex digits, bytes are joined by commas, and values stand in the order they were
    // first set. The leading backslash marks a text that would otherwise read back as a dword or
    // hex value.
    EXPECT_EQ(text_of(d / "HKEY_CURRENT_USER.ini"),
              "; q3v0 registry store\n[K]\nCount=dword:0000001e\nMax=dword:ffffffff\n"
              "State=hex:0a,ff,00,7f\nEmpty=hex:\nLooks=\\dword:0000001E\nHexish=\\hex:0a\n");
    // Key and value names match without regard to case: "k" and "count" reach what was stored as
    // "K" and "Count".
    EXPECT_EQ(registry_get_dword(HKCU, "k", "count"), 0x1Eu);
    EXPECT_EQ(registry_get_dword(HKCU, "K", "Max"), 0xFFFFFFFFu);
    EXPECT_EQ(registry_get_binary(HKCU, "K", "State"), bytes);
    // An empty binary value is present and empty, which is different from the nullopt of a missing
    // value.
    EXPECT_EQ(registry_get_binary(HKCU, "K", "Empty"), "");
    EXPECT_EQ(registry_get(HKCU, "K", "Looks"), "dword:0000001E");
    EXPECT_EQ(registry_get(HKCU, "K", "Hexish"), "hex:0a");
    // Another type than asked for reads as missing.
    EXPECT_EQ(registry_get(HKCU, "K", "Count"), std::nullopt);
    EXPECT_EQ(registry_get_dword(HKCU, "K", "Looks"), std::nullopt);
    EXPECT_EQ(registry_get_binary(HKCU, "K", "Count"), std::nullopt);
    EXPECT_EQ(registry_get_value(HKCU, "K", "Count")->type, ValueType::dword);
    // A value changes type when it is set with another.
    ASSERT_TRUE(registry_set(HKCU, "K", "COUNT", "text"));
    // Setting "COUNT" replaced the value stored as "Count", so no number is left beside the new
    // text.
    EXPECT_EQ(registry_get_dword(HKCU, "K", "Count"), std::nullopt);
    EXPECT_EQ(registry_get(HKCU, "K", "Count"), "text");
}

TEST(RegistryTypes, EnumerationInFileOrderAndStable) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", d.path().c_str());
    // The names are written out of alphabetical order, so an enumeration that sorted them would
    // fail below.
    for (const char* n : {"Zeta", "Alpha", "Mid"})
        ASSERT_TRUE(registry_set(HKCU, "Software\\KAV Tools\\Orvex\\Quillo_Env", n, n));
    ASSERT_TRUE(registry_set_dword(HKCU, "Software\\KAV Tools\\Orvex\\Quillo_Env", "alpha", 1));
    // The other spelling of the first path part must join the existing "Software" branch; listing
    // the root further down expects that one name only, as first written.
    ASSERT_TRUE(registry_set(HKCU, "SOFTWARE\\KAV Tools\\KavDev\\Q3V0", "x", "1"));
    ASSERT_TRUE(registry_create_key(HKCU, "Software\\KAV Tools\\Orvex\\Empty"));
    const auto values = registry_values(HKCU, "software\\kav tools\\orvex\\quillo_env");
    ASSERT_TRUE(values);
    ASSERT_EQ(values->size(), 3u);
    EXPECT_EQ((*values)[0].name, "Zeta");
    EXPECT_EQ((*values)[1].name, "Alpha"); // replaced in place, spelling of the first write
    EXPECT_EQ((*values)[1].type, ValueType::dword);
    EXPECT_EQ(registry_value_count(HKCU, "Software\\KAV Tools\\Orvex\\Quillo_Env"), 3u);
    // A key made without values counts zero, while listing the values of a key that does not exist
    // gives nullopt.
    EXPECT_EQ(registry_value_count(HKCU, "Software\\KAV Tools\\Orvex\\Empty"), 0u);
    // Neither name was created as a key of its own: both come from the longer paths written above.
    // "Orvex" shows once although two keys lie below it, and the order is that of first
    // appearance.
    EXPECT_EQ(registry_subkeys(HKCU, "Software\\KAV Tools"),
              (std::vector<std::string>{"Orvex", "KavDev"}));
    EXPECT_EQ(registry_subkeys(HKCU, "Software\\KAV Tools\\Orvex"),
              (std::vector<std::string>{"Quillo_Env", "Empty"}));
    EXPECT_EQ(registry_subkeys(HKCU, ""), (std::vector<std::string>{"Software"}));
    EXPECT_TRUE(registry_key_exists(HKCU, "Software\\KAV Tools")); // only keys below it
    EXPECT_TRUE(registry_key_exists(HKCU, "software\\kav tools\\orvex\\empty"));
    // A key path matches by whole parts: "Software\\KAV" is the beginning of "Software\\KAV Tools"
    // as text, but no key has that name.
    EXPECT_FALSE(registry_key_exists(HKCU, "Software\\KAV"));
    EXPECT_EQ(registry_values(HKCU, "Software\\None"), std::nullopt);
    // Enumeration does not change between calls or after a rewrite of an unrelated key.
    ASSERT_TRUE(registry_set(HKCU, "Other", "v", "1"));
    EXPECT_EQ(registry_values(HKCU, "Software\\KAV Tools\\Orvex\\Quillo_Env")->at(0).name, "Zeta");
}

TEST(RegistryFolders, UserAndMachineRoots) {
    ScratchDir d;
    {
        // The variable overrides the folder for user and machine roots alike, with nothing
        // appended to its value.
        ScopedEnv r("Q3V_REGISTRY", (d / "all").c_str());
        for (RootKey root : {HKCU, HKLM, RootKey::classes_root})
            EXPECT_EQ(registry_dir(root), d / "all");
    }
    // A null value unsets the variable for the rest of the test, so a setting in the developer's
    // own environment cannot hide the default folders checked here.
    ScopedEnv r("Q3V_REGISTRY", nullptr);
    ScopedEnv x("XDG_CONFIG_HOME", (d / "config").c_str());
    EXPECT_EQ(registry_dir(HKCU), d / "config/q3v0/registry");
    EXPECT_EQ(registry_dir(RootKey::users), d / "config/q3v0/registry");
    // Machine-wide roots ignore XDG_CONFIG_HOME and lie below the installed folder; only the
    // user's roots follow the user's configuration folder.
    for (RootKey root : {HKLM, RootKey::classes_root, RootKey::current_config})
        EXPECT_EQ(registry_dir(root), installed_folder("etc") + "q3v0/registry");
    ScopedEnv h("HOME", (d / "home").c_str());
    // This is the second guard on the same variable. Guards are destroyed in reverse order, so
    // this one puts back the scratch value and the earlier one then restores the original.
    ScopedEnv x2("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(registry_dir(HKCU), d / "home/.config/q3v0/registry");
    // None of the folders below "home" exist yet, so this write must create the whole chain.
    ASSERT_TRUE(registry_set(HKCU, "K", "v", "1"));
    EXPECT_EQ(text_of(d / "home/.config/q3v0/registry/HKEY_CURRENT_USER.ini"),
              "; q3v0 registry store\n[K]\nv=1\n");
}

TEST(RegistryFolders, UnwritableFolderRefusesWrites) {
    ScratchDir d;
    // A plain file used as a parent folder makes creation fail for root as well, so the first half
    // of the test holds for any user.
    d.write("file", "not a folder");
    {
        ScopedEnv e("Q3V_REGISTRY", (d / "file/registry").c_str());
        EXPECT_FALSE(registry_set(HKLM, "K", "v", "1"));
        EXPECT_FALSE(registry_set_dword(HKLM, "K", "v", 1));
        // A refused write must not leave its value behind in memory, where a later read would find
        // it.
        EXPECT_EQ(registry_get(HKLM, "K", "v"), std::nullopt);
    }
    if (geteuid() != 0) { // permissions do not stop root
        ::mkdir((d / "ro").c_str(), 0555);
        // Mode 0555 lets the folder be entered and listed, but no file can be made in it.
        ScopedEnv e("Q3V_REGISTRY", (d / "ro").c_str());
        EXPECT_FALSE(registry_set(HKLM, "K", "v", "1"));
    }
}

TEST(RegistryCache, SeesAnotherProcessWrite) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", d.path().c_str());
    ASSERT_TRUE(registry_set(HKCU, "K", "v", "old"));
    EXPECT_EQ(registry_get(HKCU, "K", "v"), "old"); // cached now
    EXPECT_EQ(registry_get(HKCU, "K", "v"), "old");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // Both values have three characters, so the file size alone cannot give the change away. The
    // child leaves through _exit, because a normal exit path could run the scratch folder's
    // destructor and remove the files the parent still needs.
    if (pid == 0) _exit(registry_set(HKCU, "K", "v", "new") ? 0 : 1); // same size
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    // There is no wait before this read: a write made through the store by another process must
    // show at once, unlike the edit by hand below.
    EXPECT_EQ(registry_get(HKCU, "K", "v"), "new");
    // A file edited by hand in place (same inode, another size) is seen once the cache
    // looks at the file again, a tenth of a second at most.
    d.write("HKEY_CURRENT_USER.ini", "[K]\nv=edited by hand\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(registry_get(HKCU, "K", "v"), "edited by hand");
    ::unlink((d / "HKEY_CURRENT_USER.ini").c_str());
    // A deleted file is noticed in the same way, after the interval; until then the cached value
    // may still be served.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(registry_get(HKCU, "K", "v"), std::nullopt);
}

TEST(RegistryBatch, ManyChangesOneRewriteOrNone) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", d.path().c_str());
    ASSERT_TRUE(registry_set(HKCU, "Old", "v", "1"));
    RegistryBatch batch(HKCU);
    for (int i = 0; i < 150; ++i)
        batch.set_dword("Software\\Batch", "v" + std::to_string(i), uint32_t(i));
    batch.delete_key("Old");
    batch.set("Software\\Batch", "text", "t");
    // This removes a value set earlier in the same batch, so the changes must take effect in the
    // order they were added.
    batch.delete_value("Software\\Batch", "v0");
    struct stat before;
    ASSERT_EQ(::stat((d / "HKEY_CURRENT_USER.ini").c_str(), &before), 0);
    ASSERT_TRUE(batch.commit());
    // The loop gives v0 to v149, which is 150 values; "text" makes 151 and deleting v0 leaves 150.
    EXPECT_EQ(registry_value_count(HKCU, "Software\\Batch"), 150u);
    EXPECT_EQ(registry_get_dword(HKCU, "Software\\Batch", "v149"), 149u);
    EXPECT_EQ(registry_get_dword(HKCU, "Software\\Batch", "v0"), std::nullopt);
    EXPECT_FALSE(registry_key_exists(HKCU, "Old"));
    // A bad key anywhere in the batch: nothing at all is written.
    const std::string text = text_of(d / "HKEY_CURRENT_USER.ini");
    RegistryBatch bad(HKCU);
    bad.set("Software\\Batch", "text", "changed");
    // The store writes a key as a line in square brackets, so a name containing "]" could not be
    // read back. The valid change stands first on purpose: a commit that wrote as it went would
    // already have altered "text".
    bad.set("Bad]Key", "v", "1");
    EXPECT_FALSE(bad.commit());
    EXPECT_EQ(text_of(d / "HKEY_CURRENT_USER.ini"), text);
}

TEST(RegistryDamage, SkippedLinesDroppedOnWriteAndBadBytesSurvived) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", d.path().c_str());
    d.write("HKEY_CURRENT_USER.ini", "[K]\n"
                                     "n=dword:12\n"        // too few digits
                                     "b=hex:0g\n"          // not hex
                                     "c=hex:01,\n"         // trailing comma
                                     "ok=dword:0000000A\n"
                                     "bytes=\xff\xfe\x80\n" // not UTF-8
                                     "[\xc3]\n"
                                     "x=1\n");
    // A malformed number or byte list reads as missing; it is not read in part, so "dword:12" does
    // not become 0x12.
    EXPECT_EQ(registry_get_dword(HKCU, "K", "n"), std::nullopt);
    EXPECT_EQ(registry_get_binary(HKCU, "K", "b"), std::nullopt);
    EXPECT_EQ(registry_get_binary(HKCU, "K", "c"), std::nullopt);
    EXPECT_EQ(registry_get_dword(HKCU, "K", "ok"), 10u);
    EXPECT_EQ(registry_get(HKCU, "K", "bytes"), "\xff\xfe\x80");
    EXPECT_EQ(registry_get(HKCU, "\xc3", "x"), "1");
    ASSERT_TRUE(registry_set(HKCU, "K", "new", "1"));
    // The rewrite drops the three malformed lines, adds the header the handwritten file lacked and
    // puts the number in lowercase. The new value goes to the end of its own section, ahead of the
    // next one, and the bytes that are not UTF-8 pass through unchanged.
    EXPECT_EQ(text_of(d / "HKEY_CURRENT_USER.ini"),
              "; q3v0 registry store\n[K]\nok=dword:0000000a\nbytes=\xff\xfe\x80\nnew=1\n"
              "[\xc3]\nx=1\n");
    // An unreadable store (a folder in its place) reads as empty and refuses writes.
    ::unlink((d / "HKEY_CURRENT_USER.ini").c_str());
    ::mkdir((d / "HKEY_CURRENT_USER.ini").c_str(), 0755);
    // Without the wait the cache could still answer with the file that stood here before.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(registry_get(HKCU, "K", "ok"), std::nullopt);
    EXPECT_TRUE(registry_subkeys(HKCU, "").empty());
    EXPECT_FALSE(registry_set(HKCU, "K", "v", "1"));
}

} // namespace
} // namespace q3v::platform
