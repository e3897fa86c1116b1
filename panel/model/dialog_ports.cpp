/*
 * Builds the port lists that the dialogs show in their port combo boxes, working from a part's
 * port table. The offers share one shape: walk the table in index order, drop what is excluded or
 * taken, and keep the table index with each entry, so gaps in a list do matter for positions but
 * not for the data. On shared-pin devices the result also depends on which panels stand in the
 * side columns of the open board. Group offers first join neighbouring ports into groups, then
 * filter whole groups and report the selection as a position in the finished list.
 */
#include "panel/model/dialog_ports.h"

#include "panel/model/app_services.h"
#include "panel/model/panel_board.h"

#include <functional>

namespace q3v::panel {

namespace {

// The empty check matters because find("") succeeds at 0, so a panel without a port would
// otherwise match every name.
bool Contains(const std::string& text, const std::string& piece) {
    return !piece.empty() && text.find(piece) != std::string::npos;
}

std::string WithoutDots(std::string text) {
    std::erase(text, '.');
    return text;
}

// An id must equal an entry in full, while a name only has to contain the entry without its dots:
// "P2.0" excludes the id "P2.0" and any name holding "P20".
bool IsExcluded(const std::string& id, const std::string& name, const std::vector<std::string>& excluded) {
    for (const std::string& e : excluded)
        if (id == e || Contains(name, WithoutDots(e))) return true;
    return false;
}

std::vector<std::string> Excluded() {
    PanelAppServices* s = GetPanelAppServices();
    return s ? s->ExcludedPorts() : std::vector<std::string>{};
}

// Runs `f(location text, port text)` for the panels of rows 1 to 40 of one side column.
void ForColumn(int column, const std::function<void(const std::string&, const std::string&)>& f) {
    PanelAppServices* s = GetPanelAppServices();
    CPanelBoard* board = s ? s->OpenBoard() : nullptr;
    // Without services or an open board f is not called, so the shared-pin rules then find no
    // conflict.
    if (!board) return;
    for (int y = 1; y <= kRows; ++y)
        if (const CPanelCell* cell = board->GetCell(column, y)) f(cell->GetLocationText(), cell->GetPortName());
}

// The port that the edited panel holds itself does not count as taken, so it stays in its own
// list.
bool UsedByOther(const CPortTable& t, int i, const std::string& current) {
    return t.IsUsedAt(i) && t.GetPortId(i) != current;
}

DialogItem ItemOf(const CPortTable& t, int i) { return {t.GetPortName(i), i, t.GetPortId(i)}; }

// The digital rule: an analog input panel on a used analog pin hides the analog pins after it.
void DigitalShared(const CPortTable& t, const std::string& current, std::vector<DialogItem>& out) {
    // Once set, the mark stays set for the rest of the table; entries already in the list are
    // kept.
    bool mark = false;
    for (int i = 0; i < t.GetCount(); ++i) {
        std::string name = t.GetPortName(i);
        // Exclusion is tested before use, so an excluded pin that is in use cannot set the mark.
        if (IsExcluded(t.GetPortId(i), name, Excluded())) continue;
        if (UsedByOther(t, i, current)) {
            if (Contains(name, "ANI"))
                ForColumn(kInputColumn, [&](const std::string& loc, const std::string& port) {
                    // Both must hold: the panel's location text begins with "ANI", and its port
                    // text is part of this pin's name.
                    if (loc.rfind("ANI", 0) == 0 && Contains(name, port)) mark = true;
                });
            continue;
        }
        // With ports "P20/ANI0" (taken by an analog panel), "P21/ANI1" and "P10" in this order,
        // the second is hidden and "P10" is still offered.
        if (mark && Contains(name, "ANI")) continue;
        out.push_back(ItemOf(t, i));
    }
}

// The analog rule: a digital panel on a used analog pin empties the list built so far.
void AnalogShared(const CPortTable& t, const std::string& current, std::vector<DialogItem>& out) {
    for (int i = 0; i < t.GetCount(); ++i) {
        std::string name = t.GetPortName(i);
        if (IsExcluded(t.GetPortId(i), name, Excluded())) continue;
        if (UsedByOther(t, i, current)) {
            if (!Contains(name, "ANI")) continue;
            ForColumn(kInputColumn, [&](const std::string& loc, const std::string& port) {
                // The clear drops non-analog entries too, but the walk goes on. With A free, B a
                // conflicting analog pin and C free, the list is A, then empty, then C.
                if (loc.rfind("ANI", 0) != 0 && Contains(name, WithoutDots(port))) out.clear();
            });
            // An output panel may name several ports separated by commas, so each piece is
            // compared by itself. Its location text plays no part.
            ForColumn(kOutputColumn, [&](const std::string&, const std::string& port) {
                for (const std::string& piece : SplitCommaList(WithoutDots(port)))
                    if (Contains(name, piece)) {
                        out.clear();
                        break;
                    }
            });
            continue;
        }
        out.push_back(ItemOf(t, i));
    }
}

} // namespace

bool IsSharedPinDevice() {
    PanelAppServices* s = GetPanelAppServices();
    return s && s->DeviceName().rfind("ZDG36", 0) == 0;
}

std::vector<DialogItem> OfferPlain(const CPortTable& t, const std::string& current) {
    std::vector<DialogItem> out;
    for (int i = 0; i < t.GetCount(); ++i)
        if (!UsedByOther(t, i, current)) out.push_back(ItemOf(t, i));
    return out;
}

std::vector<DialogItem> OfferFiltered(const CPortTable& t, const std::string& current, SharedPinRule rule) {
    std::vector<DialogItem> out;
    // Both shared-pin helpers apply the exclusions themselves, so this branch returns without the
    // common loop below.
    if (IsSharedPinDevice()) {
        if (rule == SharedPinRule::digital) DigitalShared(t, current, out);
        else AnalogShared(t, current, out);
        return out;
    }
    std::vector<std::string> excluded = Excluded();
    for (int i = 0; i < t.GetCount(); ++i)
        if (!IsExcluded(t.GetPortId(i), t.GetPortName(i), excluded) && !UsedByOther(t, i, current))
            out.push_back(ItemOf(t, i));
    return out;
}

int OfferedSelection(const std::vector<DialogItem>& items, const CPortTable& t, const std::string& current) {
    if (items.empty()) return -1;
    // A table of one port selects its entry even when the panel has no current port. The empty
    // check above has to come first, since that one port may have been filtered out.
    if (t.GetCount() == 1) return 0;
    // An empty current port selects nothing, and the result is a position in `items`, not the
    // table index.
    for (size_t i = 0; i < items.size(); ++i)
        if (!current.empty() && items[i].ids == current) return static_cast<int>(i);
    return -1;
}

namespace {

// `ids` joins the members' port ids with commas and `members` holds their table indexes in the
// same order. A group is created with one member, so front() is valid.
struct Group {
    std::string name, ids;
    std::vector<int> members;
};

std::vector<Group> GroupsOf(const CPortTable& t, const std::function<bool(int)>& take) {
    std::vector<Group> groups;
    std::string previous;
    bool open = false;
    for (int i = 0; i < t.GetCount(); ++i) {
        if (!take(i)) {
            // A rejected port ends the run, so same-named ports on either side of it form two
            // groups instead of one.
            open = false;
            continue;
        }
        std::string name = t.GetPortName(i);
        // Only direct neighbours are joined: names A, A, B, A give three groups.
        if (open && name == previous) {
            groups.back().ids += "," + t.GetPortId(i);
            groups.back().members.push_back(i);
        } else {
            groups.push_back({name, t.GetPortId(i), {i}});
        }
        previous = name;
        open = true;
    }
    return groups;
}

} // namespace

std::vector<DialogItem> OfferDisplayGroups(const CPortTable& t, int& selected) {
    std::string all;
    // The joined ids of the whole table. A group equals this string when all ports share one name,
    // which makes it the only group.
    for (int i = 0; i < t.GetCount(); ++i) all += (i ? "," : "") + t.GetPortId(i);
    std::vector<DialogItem> out;
    selected = -1;
    for (const Group& g : GroupsOf(t, [](int) { return true; })) {
        bool used = false;
        for (int i : g.members) used = used || t.IsUsedAt(i);
        // A group with a used port is dropped unless it spans the table, as that one is treated as
        // the display's own choice.
        if (used && g.ids != all) continue;
        if (g.ids == all) selected = static_cast<int>(out.size());
        out.push_back({g.name, g.members.front(), g.ids});
    }
    if (t.GetCount() == 1 && !out.empty()) selected = 0;
    return out;
}

std::vector<DialogItem> OfferMotorGroups(const CPortTable& t, const std::string& current_group, int& selected) {
    std::vector<std::string> excluded = Excluded();
    bool shared = IsSharedPinDevice();
    // Shared by all groups: a conflict found in one group also blocks the "P2" groups after it,
    // but not those already listed.
    bool mark = false;
    std::vector<DialogItem> out;
    selected = -1;
    auto groups = GroupsOf(t, [&](int i) { return !IsExcluded(t.GetPortId(i), t.GetPortName(i), excluded); });
    for (const Group& g : groups) {
        bool used = false, has_p2 = false;
        for (int i : g.members) {
            std::string name = t.GetPortName(i);
            bool p2 = Contains(name, "P2");
            has_p2 = has_p2 || p2;
            used = used || t.IsUsedAt(i);
            if (shared && p2 && t.IsUsedAt(i)) {
                std::string id = t.GetPortId(i);
                // Takes what follows the last dot, so the id "P2.3" becomes "ANI3"; an id without
                // a dot is used whole.
                std::string pin = "ANI" + id.substr(id.rfind('.') == std::string::npos ? 0 : id.rfind('.') + 1);
                ForColumn(kInputColumn, [&](const std::string& loc, const std::string& port) {
                    if (loc.rfind("ANI", 0) == 0 && Contains(pin, port)) mark = true;
                });
            }
        }
        if (mark && has_p2) used = true;
        // Tested only after the member loop, so a group of another size can still set the mark for
        // later groups.
        if (g.members.size() != 4) continue;
        // The panel's own group stays on offer although its ports are in use.
        if (used && g.ids != current_group) continue;
        if (g.ids == current_group) selected = static_cast<int>(out.size());
        out.push_back({g.name, g.members.front(), g.ids});
    }
    if (t.GetCount() == 1 && !out.empty()) selected = 0;
    return out;
}

} // namespace q3v::panel
