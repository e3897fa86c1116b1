/*
 * Copies shortcut keys and the macro folder from one set of settings to another, and loads the
 * context-menu lists. Numbered values are read in sequence until the first 0, which also stands
 * for an absent value, so stored lists must have no gaps.
 */
#include "ide/app/key_takeover.h"

#include "ide/util/registry_keys.h"

#include <string>

namespace q3v::ide::app {
namespace {

constexpr const char* kKeySection = "ShortCutKey";
constexpr const char* kKeyWords[4] = {"Command", "Key1", "Key2", "SysKey"};
constexpr uint32_t kNeverStored = 65535;

std::string Numbered(const char* base, int n) {
    return base + std::to_string(n);
}

// Entries from `from` while the count allows and up to the first 0.
void ReadList(const CRegistry& reg, const std::string& base, uint32_t count, std::vector<uint32_t>& out) {
    for (uint32_t i = 0; i < count; ++i) {
        // Entry 3 of user menu 2 is UmenuList23. Entry 5 of menu 10 is UmenuList105, which menu 1
        // cannot reach, as an index is written without a leading zero.
        const uint32_t id = reg.GetDword(kContextMenuSection, (base + std::to_string(i)).c_str(), 0);
        if (id == 0)
            break;
        out.push_back(id);
    }
}

} // namespace

void ImportEditorShortcutKeys(const CRegistry& editor, CRegistry& env) {
    int n = 0;
    while (editor.GetDword(kKeySection, Numbered("Command", n + 1).c_str(), 0) != 0)
        ++n;
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        uint32_t words[4];
        for (int f = 0; f < 4; ++f)
            words[f] = editor.GetDword(kKeySection, Numbered(kKeyWords[f], i).c_str(), 0);
        if (words[0] >= 35000 && words[0] <= 35599)
            continue;
        // Counts only the entries kept, so a skipped one leaves no gap: commands 57600, 35010 and
        // 57601 are stored as Command1 = 57600 and Command2 = 57601.
        ++k;
        for (int f = 0; f < 4; ++f)
            env.WriteDword(kKeySection, Numbered(kKeyWords[f], k).c_str(), words[f]);
    }
}

void ImportEditorMacroFolder(const CRegistry& editor, CRegistry& env) {
    const std::string folder = editor.GetString("Quillo_Env", "MacroDir", "");
    if (!folder.empty())
        env.WriteString("Quillo_Env", "MacroDir", folder.c_str());
}

const std::vector<uint32_t>& BuiltInRightButtonList() {
    static const std::vector<uint32_t> list = {57635, 57634, 57637, kContextMenuSeparator, 57643, 57644,
                                               kContextMenuSeparator, 30108, 30111, kContextMenuSeparator,
                                               30207, 30208, 30200, 30201};
    return list;
}

void LoadContextMenuLists(const CRegistry& reg, ContextMenuLists& lists) {
    const uint32_t count = reg.GetDword(kContextMenuSection, "RmenuCnt", kNeverStored);
    lists.right_button.clear();
    // A stored count of 0 is a different case and gives an empty menu.
    if (count == kNeverStored) {
        lists.right_button = BuiltInRightButtonList();
        return;
    }
    ReadList(reg, "RmenuList", count, lists.right_button);
    for (int m = 1; m <= kUserMenuCount; ++m) {
        std::vector<uint32_t>& user = lists.user[static_cast<size_t>(m - 1)];
        user.clear();
        // Without a stored count the limit is 65535, and the first absent entry ends the list.
        const uint32_t n = reg.GetDword(kContextMenuSection, Numbered("UmenuCnt", m).c_str(), kNeverStored);
        ReadList(reg, Numbered("UmenuList", m), n, user);
    }
}

} // namespace q3v::ide::app
