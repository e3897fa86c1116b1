/*
 * Fills a popup menu from lists of command ids, turning the separator id into a separator and
 * looking up a text for each other id. A selected object takes precedence over everything else.
 * Otherwise the source-control block may come first, followed by the output window's fixed list or
 * one of the customised lists.
 */
#include "ide/app/context_menu.h"

#include "ide/macro/command_catalog.h"
#include "ide/util/command_ids.h"

namespace q3v::ide::app {
namespace {

constexpr uint32_t kSep = kContextMenuSeparator;
constexpr uint32_t kObjectMenu[] = {kIdCut, kIdCopy, 32837, kIdDelete, kSep, kIdObjectVerbs};
constexpr uint32_t kSourceControl[] = {32900, 32897, 32898, 32899, 32906};
constexpr uint32_t kOutputMenu[] = {kIdCopy, 33098, kSep, kIdFind, kIdProjectSearch, kSep, 33069};

// The text after the last line break of the command's string (empty without one).
std::string EntryText(uint32_t command) {
    macro::COMMANDENTRY entry;
    macro::CCommandCatalog::GetCommandName(command, entry, true);
    return entry.Name;
}

template <class List>
void Append(ui::Menu& popup, const List& ids) {
    for (uint32_t id : ids)
        if (id == kSep)
            popup.AddSeparator();
        else
            popup.AddItem(id, EntryText(id));
}

} // namespace

void BuildContextMenu(ui::Menu& popup, const ContextMenuRequest& request, const ContextMenuLists& lists) {
    RegisterContextMenuStrings();
    const macro::CCommandCatalog catalogue; // the command strings
    if (request.object_selected) {
        Append(popup, kObjectMenu);
        return;
    }
    if (request.source_control) {
        Append(popup, kSourceControl);
        popup.AddSeparator();
    }
    // Opened by key, the output window falls through to the customised lists.
    if (request.from_mouse && request.output_view) {
        Append(popup, kOutputMenu);
        return;
    }
    // The range check keeps the index within the ten user menus: 32910 - 32908 = 2 picks the
    // third. Commands outside it get the right-button list.
    const bool user = request.command >= kIdFirstUserMenu && request.command <= kIdLastUserMenu;
    Append(popup, user ? lists.user[request.command - kIdFirstUserMenu] : lists.right_button);
}

} // namespace q3v::ide::app
