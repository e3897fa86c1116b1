// The take-over from the stand-alone editor's store and the "RMenu" lists, on the registry
// store of the test's folder.
#include "ide/app/key_takeover.h"

#include "ide/util/registry_keys.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

using platform::RootKey;
using V = std::vector<uint32_t>;
const std::string kEditorKeys = "SOFTWARE\\KAV Tools\\Quillo\\ShortCutKey";
const std::string kEnvKeys = "SOFTWARE\\KAV Tools\\Orvex\\ShortCutKey";
const std::string kRMenu = "SOFTWARE\\KAV Tools\\Orvex\\RMenu";

struct Store : ::testing::Test {
    CRegistry env{"Orvex"};
    CRegistry editor{kEditorKeyName};
    void SetUp() override { platform::registry_delete_key(RootKey::current_user, "SOFTWARE"); }
    void Set(const std::string& key, const std::string& name, uint32_t v) {
        platform::registry_set_dword(RootKey::current_user, key, name, v);
    }
    void EditorEntry(int n, uint32_t command) {
        Set(kEditorKeys, "Command" + std::to_string(n), command);
        Set(kEditorKeys, "Key1" + std::to_string(n), 'A' + static_cast<uint32_t>(n));
        Set(kEditorKeys, "SysKey" + std::to_string(n), 1);
    }
    std::string EnvKeys() {
        std::string out;
        for (const auto& v : platform::registry_values(RootKey::current_user, kEnvKeys).value_or(
                 std::vector<platform::RegistryValue>{}))
            out += v.name + "=" + std::to_string(platform::dword_value(v.data)) + " ";
        return out;
    }
};

TEST_F(Store, TakeOverSkipsToolCommandsAndStopsAtTheFirstMissingCommand) {
    EditorEntry(1, 57600);
    EditorEntry(2, 35010);
    EditorEntry(3, 57601);
    EditorEntry(4, 57603);
    ImportEditorShortcutKeys(editor, env);
    EXPECT_EQ(EnvKeys(), "Command1=57600 Key11=66 Key21=0 SysKey1=1 Command2=57601 Key12=68 Key22=0 SysKey2=1 "
                         "Command3=57603 Key13=69 Key23=0 SysKey3=1 ");

    SetUp();
    EditorEntry(1, 57600);
    Set(kEditorKeys, "Command2", 0);
    EditorEntry(3, 57601);
    ImportEditorShortcutKeys(editor, env);
    EXPECT_EQ(EnvKeys(), "Command1=57600 Key11=66 Key21=0 SysKey1=1 ");
}

TEST_F(Store, AnEmptyEditorMacroFolderKeepsTheEnvironmentsOwn) {
    env.WriteString("Quillo_Env", "MacroDir", "/home/u/macros");
    editor.WriteString("Quillo_Env", "MacroDir", "");
    ImportEditorMacroFolder(editor, env);
    EXPECT_EQ(env.GetString("Quillo_Env", "MacroDir", ""), "/home/u/macros");
    editor.WriteString("Quillo_Env", "MacroDir", "/old/macros");
    ImportEditorMacroFolder(editor, env);
    EXPECT_EQ(env.GetString("Quillo_Env", "MacroDir", ""), "/old/macros");
}

TEST_F(Store, ContextMenuLists) {
    ContextMenuLists lists;
    lists.user[0] = {99}; // nothing stored: the user menus are not read
    LoadContextMenuLists(env, lists);
    EXPECT_EQ(lists.right_button.size(), 14u);
    EXPECT_EQ(lists.right_button, BuiltInRightButtonList());
    EXPECT_EQ(lists.user[0], V{99});

    Set(kRMenu, "RmenuCnt", 0);
    Set(kRMenu, "RmenuList0", 57634);
    Set(kRMenu, "UmenuCnt1", 2);
    Set(kRMenu, "UmenuList10", 30101);
    Set(kRMenu, "UmenuList11", 1);
    Set(kRMenu, "UmenuList12", 57643); // beyond the count
    Set(kRMenu, "UmenuList30", 30108); // menu 3 has no count: read to the first gap
    Set(kRMenu, "UmenuList31", 30111);
    Set(kRMenu, "UmenuList33", 30112);
    LoadContextMenuLists(env, lists);
    EXPECT_EQ(lists.right_button, V{});
    EXPECT_EQ(lists.user[0], (V{30101, 1}));
    EXPECT_EQ(lists.user[1], V{});
    EXPECT_EQ(lists.user[2], (V{30108, 30111}));
}

} // namespace
} // namespace q3v::ide::app
