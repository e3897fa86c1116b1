// Where the tools are, and the media programs' folders.
#include "install/toolinst/tool_root.h"

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"

namespace q3v::toolinst {
namespace {

using platform::testing::ScopedEnv;

// Runs one table through both settings keys, in a registry store inside a scratch folder. The
// folder is declared before the variable that points at it, so it is destroyed after it.
TEST(ToolRoot, RootDirOfTheKeyTheToolRootTextSelects) {
    platform::testing::ScratchDir d;
    ScopedEnv store("Q3V_REGISTRY", d.path().c_str());
    const char* current = "Software\\KAV Electronics Tools\\Installer\\Settings";
    const char* old = "Software\\KAV Tools\\Installer\\Settings";
    struct Case {
        const char* text;
        const char* current_root; // nullptr: not registered
        const char* old_root;
        const char* folder;
        bool missing;
    };
    // A value under the key that was not selected is never a fallback: with only "/old"
    // registered, "Program Files" still gives the default folder and `missing`. With both
    // registered, the text alone decides. An empty text selects the same key as "Program Files".
    const Case cases[] = {
        {"Program Files", nullptr, nullptr, "/opt/q3v0", true},
        {"KAVTools32", nullptr, nullptr, "/opt/KAVTools32", true},
        {"Program Files", "/home/u/q3v0", "/old", "/home/u/q3v0", false},
        {"Program Files", nullptr, "/old", "/opt/q3v0", true},
        {"KAVTools32", "/home/u/q3v0", "/old", "/old", false},
        {"kavtools32", nullptr, "/old", "/opt/q3v0", true}, // the text is compared exactly
        {"", "/x", nullptr, "/x", false},
    };
    for (const Case& c : cases) {
        // Both keys are emptied before each case. Otherwise the third row's "/home/u/q3v0" would
        // still be there in the fourth, which expects no current root.
        platform::registry_delete_key(platform::RootKey::local_machine, current);
        platform::registry_delete_key(platform::RootKey::local_machine, old);
        if (c.current_root) {
            ASSERT_TRUE(platform::registry_set(platform::RootKey::local_machine, current, "RootDir", c.current_root));
        }
        if (c.old_root) {
            ASSERT_TRUE(platform::registry_set(platform::RootKey::local_machine, old, "RootDir", c.old_root));
        }
        const ToolRoot r = GetToolRootFolder(c.text);
        EXPECT_EQ(r.folder, c.folder) << c.text;
        EXPECT_EQ(r.missing, c.missing) << c.text;
    }
}

// Goes down the order of precedence, from Q3V_WINDIR over XDG_CONFIG_HOME to HOME; a variable set
// in an inner block ends with that block.
TEST(ToolRoot, WindowsAndTemporaryFolders) {
    {
        ScopedEnv w("Q3V_WINDIR", "/w");
        EXPECT_EQ(HandOverFilePath(), "/w/KAVCDINS.INI");
    }
    // Unset for the rest of the test, since a value from the surrounding environment would win
    // over the variables tried below.
    ScopedEnv w("Q3V_WINDIR", nullptr);
    {
        ScopedEnv c("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(MediaWindowsFolder(), "/cfg/q3v0");
    }
    ScopedEnv c("XDG_CONFIG_HOME", nullptr);
    ScopedEnv h("HOME", "/home/u");
    EXPECT_EQ(MediaWindowsFolder(), "/home/u/.config/q3v0");
    {
        ScopedEnv t("TMPDIR", nullptr);
        EXPECT_EQ(TempFolder(), "/tmp");
    }
    ScopedEnv t("TMPDIR", "/var/tmp/u");
    EXPECT_EQ(TempFolder(), "/var/tmp/u");
}

} // namespace
} // namespace q3v::toolinst
