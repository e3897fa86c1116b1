// The catalogue's lists are built from the constant rows, with each name read through the
// string table so that a replaced or translated string is what the lists show.
#include "ide/macro/command_catalog.h"

#include "ide/macro/command_table.h"
#include "ui/core/string_table.h"

#include <vector>

namespace q3v::ide::macro {
namespace {

// The two vectors run in parallel: position m in both is menu m, so they are filled and cleared
// together.
struct Catalogue {
    std::vector<std::string> menu_names;
    std::vector<std::vector<COMMANDENTRY>> menus;
};

Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

// nullptr for an index out of range, which before Build and after FreeCommandCatalog is every
// index. The pointer holds only until the lists are cleared.
const std::vector<COMMANDENTRY>* MenuAt(int menu) {
    const Catalogue& c = TheCatalogue();
    if (menu < 0 || menu >= static_cast<int>(c.menus.size()))
        return nullptr;
    return &c.menus[static_cast<size_t>(menu)];
}

const COMMANDENTRY* EntryAt(int menu, int index) {
    const std::vector<COMMANDENTRY>* list = MenuAt(menu);
    if (!list || index < 0 || index >= static_cast<int>(list->size()))
        return nullptr;
    return &(*list)[static_cast<size_t>(index)];
}

const COMMANDENTRY* FindEntry(uint32_t command) {
    for (const std::vector<COMMANDENTRY>& list : TheCatalogue().menus)
        for (const COMMANDENTRY& e : list)
            if (e.CommandId == command)
                return &e;
    return nullptr;
}

// The string table answers in English only for ids below its offset; command ids lie above
// it, so their English strings (at id + 10000 as well) are asked for here.
std::optional<std::string_view> LoadCommandString(uint32_t command) {
    const int id = static_cast<int>(command);
    // An English string that is missing falls through to the lookup by the plain id: for 57600 the
    // order is 67600, then 57600.
    if (ui::GetStringLanguage() == ui::StringLanguage::english)
        if (std::optional<std::string_view> s = ui::LoadString(id + ui::kEnglishStringOffset))
            return s;
    return ui::LoadString(id);
}

std::string LoadMenuText(uint32_t command, bool keep_marker) {
    std::optional<std::string_view> s = LoadCommandString(command);
    // An id without a string gives empty text rather than a failure; LayoutRows in
    // custom_lists.cpp relies on this to drop such ids.
    std::string text = MenuTextOf(s.value_or(std::string_view{}));
    return keep_marker ? text : WithoutMarker(std::move(text));
}

} // namespace

std::string MenuTextOf(std::string_view string) {
    size_t nl = string.rfind('\n');
    return std::string(nl == std::string_view::npos ? string : string.substr(nl + 1));
}

// Only one marker goes: "Save A&ll" becomes "Save All", while a second "&" stays in the text.
std::string WithoutMarker(std::string text) {
    size_t amp = text.find('&');
    if (amp != std::string::npos)
        text.erase(amp, 1);
    return text;
}

CCommandCatalog::CCommandCatalog() {
    Build();
}

CCommandCatalog::~CCommandCatalog() = default;

void CCommandCatalog::Build() {
    Catalogue& c = TheCatalogue();
    // The menu list doubles as the built flag, so later objects return here, and the first one
    // after FreeCommandCatalog builds again.
    if (!c.menus.empty())
        return;
    // Must come before the loops, since GetCommandName reads the strings registered here.
    RegisterCommandStrings();
    // All menus are created first because the next loop indexes `menus` by row.menu without a
    // range check.
    for (const MenuTitle& title : kCatalogueMenus) {
        c.menu_names.emplace_back(title.name);
        c.menus.emplace_back();
    }
    for (const CommandRow& row : kCatalogueCommands) {
        COMMANDENTRY entry;
        entry.CommandId = row.command;
        entry.BitmapId = row.bitmap;
        // The stored name is in the language set at this moment; GetCommandText reads the string
        // table on each call instead.
        GetCommandName(row.command, entry, false);
        c.menus[static_cast<size_t>(row.menu)].push_back(std::move(entry));
    }
}

void FreeCommandCatalog() {
    Catalogue& c = TheCatalogue();
    c.menus.clear();
    c.menu_names.clear();
}

int CCommandCatalog::GetMenuCount() const {
    return static_cast<int>(TheCatalogue().menus.size());
}

int CCommandCatalog::GetCommandCountOfMenu(int menu) const {
    const std::vector<COMMANDENTRY>* list = MenuAt(menu);
    return list ? static_cast<int>(list->size()) : 0;
}

int CCommandCatalog::GetTotalCommandCount() const {
    int total = 0;
    for (const std::vector<COMMANDENTRY>& list : TheCatalogue().menus)
        total += static_cast<int>(list.size());
    return total;
}

int CCommandCatalog::GetFileCommandCount() const {
    return GetCommandCountOfMenu(0);
}

uint32_t CCommandCatalog::GetCommandId(int menu, int index) const {
    const COMMANDENTRY* e = EntryAt(menu, index);
    return e ? e->CommandId : 0;
}

std::optional<std::string> CCommandCatalog::GetCommandText(int menu, int index, bool keep_marker) const {
    const COMMANDENTRY* e = EntryAt(menu, index);
    // nullopt means there is no such entry; an entry whose string is missing gives an empty string
    // instead.
    if (!e)
        return std::nullopt;
    return LoadMenuText(e->CommandId, keep_marker);
}

void CCommandCatalog::GetCommandName(uint32_t command, COMMANDENTRY& entry, bool keep_marker) {
    entry.Name = LoadMenuText(command, keep_marker);
}

// Both outputs are written only on success, so the caller's values survive a false result.
bool CCommandCatalog::FindCommand(uint32_t command, std::string& name, uint32_t& bitmap) const {
    const COMMANDENTRY* e = FindEntry(command);
    if (!e)
        return false;
    name = e->Name;
    bitmap = e->BitmapId;
    return true;
}

bool CCommandCatalog::GetButtonBitmap(uint32_t command, uint32_t& bitmap) const {
    const COMMANDENTRY* e = FindEntry(command);
    if (!e)
        return false;
    bitmap = e->BitmapId;
    return true;
}

// Compares the names stored by Build, so "新規作成(&N)" with its marker finds nothing. Of equal names,
// the first in catalogue order wins.
uint32_t CCommandCatalog::FindCommandByName(const std::string& name) const {
    for (const std::vector<COMMANDENTRY>& list : TheCatalogue().menus)
        for (const COMMANDENTRY& e : list)
            if (e.Name == name)
                return e.CommandId;
    return 0;
}

int CCommandCatalog::FindMenuIndex(const std::string& menu_name) const {
    const std::vector<std::string>& names = TheCatalogue().menu_names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == menu_name)
            return static_cast<int>(i);
    return -1;
}

const std::string& CCommandCatalog::GetMenuName(int menu) const {
    // Gives the out-of-range case an object that outlives the call, as the result is a reference.
    static const std::string none;
    const std::vector<std::string>& names = TheCatalogue().menu_names;
    if (menu < 0 || menu >= static_cast<int>(names.size()))
        return none;
    return names[static_cast<size_t>(menu)];
}

bool CCommandCatalog::IsToolMenu(int menu) const {
    return GetMenuName(menu) == "ﾂｰﾙ(&T)";
}

bool CCommandCatalog::GetNthPictureCommand(int menu, int n, std::string& name, uint32_t& bitmap) const {
    const std::vector<COMMANDENTRY>* list = MenuAt(menu);
    if (!list || n < 0)
        return false;
    for (const COMMANDENTRY& e : *list) {
        // Skipped before n is touched, so n counts pictured entries only: with pictures 5, 0, 8, n
        // = 1 gives the third entry.
        if (e.BitmapId == 0)
            continue;
        if (n-- == 0) {
            name = e.Name;
            bitmap = e.BitmapId;
            return true;
        }
    }
    return false;
}

bool CCommandCatalog::IsKnownCommand(uint32_t command) const {
    if (command == kSeparatorId || command == kMacroSubmenuId || command == kToolSubmenuId)
        return true;
    if (command >= 30506 && command <= 30537) // registered macros 1 to 32
        return true;
    if (command == 32994 || (command >= 32996 && command <= 33004)) // external tools
        return true;
    // Ids 32995 and 33005 lie just outside the tool ranges above and are known only because the
    // catalogue lists them.
    return FindEntry(command) != nullptr;
}

} // namespace q3v::ide::macro
