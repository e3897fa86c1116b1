/*
 * Checks the version choice, the folder lookups and the network values against a scratch registry.
 * Each Store points Q3V_REGISTRY at its own folder and sets a known PATH; a test then writes the
 * keys it needs, calls the function and compares both the answer and the PATH left behind.
 * Expected installation folders are asked from the platform functions, so the tests do not depend
 * on where they run.
 */
#include "panel/compilers/cc/tool_registry.h"

#include "platform/install_layout.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace q3v::panel::cc {
namespace {

using platform::RootKey;
using platform::testing::ScopedEnv;
using platform::testing::ScratchDir;

// Spelled out again because the constants in tool_registry.cpp are local to that file; a changed
// key must be changed in both places.
constexpr const char* kVersions = "SOFTWARE\\KAV Electronics Tools\\KAVDEV\\Q3V0.LIB\\CC";
constexpr const char* kInstaller = "SOFTWARE\\KAV Electronics Tools\\Installer\\Settings";

// The order of the members matters: `dir` must exist before `env` takes its path, and it is
// destroyed after `env`.
struct Store {
    ScratchDir dir;
    ScopedEnv env{"Q3V_REGISTRY", dir.path().c_str()};
    ScopedEnv path{"PATH", "/usr/bin:/bin"};

    // Registers a version, with its LibFolder only when one is given. ASSERT_TRUE returns from
    // this function alone, so after a failure here the calling test is marked failed but runs on.
    void version(const std::string& name, const std::string& lib = "") {
        ASSERT_TRUE(platform::registry_create_key(RootKey::local_machine, std::string(kVersions) + "\\" + name));
        if (!lib.empty()) {
            ASSERT_TRUE(platform::registry_set(RootKey::local_machine, std::string(kVersions) + "\\" + name, "LibFolder", lib));
        }
    }
};

TEST(FindCompilerVersion, NewestNumberThenVBeforeW) {
    struct Case {
        std::vector<std::string> keys;
        std::string newest;
    } cases[] = {
        {{}, ""},
        {{"V4.00"}, "V4.00"},
        {{"V4.00", "W4.00"}, "V4.00"},
        {{"W4.00", "V4.00"}, "V4.00"},
        {{"V4.00", "W4.10"}, "W4.10"},
        {{"X5", "V4.00"}, "X5"},
        {{"W3.00", "X3.00"}, "W3.00"},
        {{"V4.00", "Z4.000000000"}, "V4.00"}, // ten characters: no version key
    };
    for (const auto& c : cases) {
        // A new store per case keeps the versions of one case out of the next.
        Store s;
        for (const auto& k : c.keys) s.version(k);
        EXPECT_EQ(FindCompilerVersion(), c.newest) << c.keys.size();
    }
}

TEST(GetLibraryFolder, RegisteredVersionOldLayoutOrInstallation) {
    Store s;
    s.version("V4.00", "/opt/kav/lib40");
    // The '/' at the end is added by the lookup; the recorded value has none.
    EXPECT_EQ(GetLibraryFolder("V4.00"), "/opt/kav/lib40/");
    // The old layout's value is used as recorded.
    EXPECT_EQ(GetLibraryFolder(""), platform::installed_folder("lib"));
    ASSERT_TRUE(platform::registry_set(RootKey::local_machine, "SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG", "LIB1", "/old/lib"));
    EXPECT_EQ(GetLibraryFolder(""), "/old/lib");
    // A version without its value falls back like no version.
    s.version("W4.10");
    EXPECT_EQ(GetLibraryFolder("W4.10"), "/old/lib");
}

TEST(SetupToolEnvironment, PrependsTheVersionsBinFolders) {
    Store s;
    s.version("V4.00");
    // Recorded with a '/' at the end, which must not show up as a double slash in the folders
    // below.
    ASSERT_TRUE(platform::registry_set(RootKey::local_machine, kInstaller, "RootDir", "/opt/kav/"));
    EXPECT_EQ(SetupToolEnvironment("V4.00"), "/opt/kav/CCQ3V0/V4.00");
    // The compiler's programs come before the assembler's, and the former PATH stays behind both.
    EXPECT_STREQ(std::getenv("PATH"), "/opt/kav/CCQ3V0/V4.00/bin:/opt/kav/RAQ3V0/V4.00/bin:/usr/bin:/bin");
}

TEST(SetupToolEnvironment, WithoutRegistrationTheInstallationsFolders) {
    Store s;
    std::string prefix = platform::installed_folder("");
    // installed_folder("") ends with two slashes, and the expected compiler folder has neither.
    prefix.pop_back();
    prefix.pop_back();
    EXPECT_EQ(SetupToolEnvironment(""), prefix);
    EXPECT_EQ(std::string(std::getenv("PATH")), prefix + "/bin:/usr/bin:/bin");
    // A version whose root folder is not recorded uses them as well.
    s.version("V4.00");
    // The first call has already put its folders in front, so PATH is reset to see the second
    // call's effect alone.
    setenv("PATH", "/bin", 1);
    EXPECT_EQ(SetupToolEnvironment("V4.00"), prefix);
    EXPECT_EQ(std::string(std::getenv("PATH")), prefix + "/bin:/bin");
}

TEST(SetupToolFolders, ARegisteredVersionsFoldersElseTheInstallations) {
    std::string prefix = platform::installed_folder("");
    while (prefix.back() == '/') prefix.pop_back();
    std::string include = platform::compiler_include_folder();
    // The include folder is expected without the one '/' that compiler_include_folder ends with.
    include.pop_back();
    struct Case {
        const char* version;
        const char* root;     // the installer's RootDir, or none
        const char* old_root; // the older installation's RootDir, or none
        ToolFolders want;
    } cases[] = {
        {"V4.00", "/opt/kav", nullptr,
         {"/opt/kav/CCQ3V0/V4.00", "/opt/kav/CCQ3V0/V4.00/incq3v0", "/opt/kav/lib40/", prefix + "/dev/",
          "/opt/kav/CCQ3V0/V4.00/bin:/opt/kav/RAQ3V0/V4.00/bin"}},
        {"", nullptr, "/old/kav",
         {"/old/kav", "/old/kav/incq3v0", prefix + "/lib/", prefix + "/dev/", prefix + "/bin"}},
        {"", nullptr, nullptr, {prefix, include, prefix + "/lib/", prefix + "/dev/", prefix + "/bin"}},
    };
    for (const auto& c : cases) {
        Store s;
        // Registered in every case, but only the first case asks for it. The others pass an empty
        // version and must get the installation's library folder although a LibFolder is recorded.
        s.version("V4.00", "/opt/kav/lib40");
        if (c.root) {
            ASSERT_TRUE(platform::registry_set(RootKey::local_machine, kInstaller, "RootDir", c.root));
        }
        // Only the second case records the older root. It changes the compiler and include
        // folders, while library, device and programs stay those of the installation.
        if (c.old_root) {
            ASSERT_TRUE(platform::registry_set(RootKey::local_machine, "SOFTWARE\\KAV Tools\\Installer\\Settings",
                                               "RootDir", c.old_root));
        }
        const ToolFolders f = SetupToolFolders(c.version);
        EXPECT_EQ(f.compiler, c.want.compiler) << c.version;
        EXPECT_EQ(f.include, c.want.include) << c.version;
        EXPECT_EQ(f.library, c.want.library) << c.version;
        EXPECT_EQ(f.device, c.want.device) << c.version;
        EXPECT_EQ(f.programs, c.want.programs) << c.version;
        // Store set PATH to "/usr/bin:/bin" for this case, so the expected value holds the new
        // folders exactly once.
        EXPECT_EQ(std::string(std::getenv("PATH")), c.want.programs + ":/usr/bin:/bin") << c.version;
    }
}

TEST(NetworkSetting, DesignersKeyFirstThenTheOlderKey) {
    Store s;
    // Neither key exists yet, which reads as 0 and not as an error.
    EXPECT_EQ(NetworkSetting("IPAddress"), 0u);
    ASSERT_TRUE(platform::registry_set_dword(RootKey::current_user, "Software\\KAV Tools\\Zentro Lumo\\Settings", "IPAddress", 0x0A000001));
    ASSERT_TRUE(platform::registry_set_dword(RootKey::current_user, "Software\\KAV Tools\\Zentro Lumo\\Settings", "IPMask", 0xFFFF0000));
    EXPECT_EQ(NetworkSetting("IPAddress"), 0x0A000001u);
    ASSERT_TRUE(platform::registry_set_dword(RootKey::current_user, "Software\\KAV Electronics Tools\\Zentro Lumo\\Settings", "IPAddress", 0xC0A8000A));
    // Both keys now hold an address, and the designer's own key wins.
    EXPECT_EQ(NetworkSetting("IPAddress"), 0xC0A8000Au);
    // The designer's key has no mask yet, so this value still comes from the older key.
    EXPECT_EQ(NetworkSetting("IPMask"), 0xFFFF0000u);
    // A text value is no number.
    ASSERT_TRUE(platform::registry_set(RootKey::current_user, "Software\\KAV Electronics Tools\\Zentro Lumo\\Settings", "IPMask", "255"));
    // The text under the first key does not stop the search; the older key's number is found
    // behind it.
    EXPECT_EQ(NetworkSetting("IPMask"), 0xFFFF0000u);
}

} // namespace
} // namespace q3v::panel::cc
