// Key texts, defaults, order and the page's edits on a shortcut table.
#include "ide/macro/shortcut_table.h"

#include "ide/macro/command_catalog.h"
#include "ide/util/hot_key_capture.h"

#include <algorithm>
#include <cctype>

namespace q3v::ide::macro {
namespace {

constexpr uint32_t kVkHome = 36, kVkEnd = 35, kVkLeft = 37, kVkUp = 38, kVkRight = 39;
constexpr uint32_t kVkMultiply = 106, kVkAdd = 107, kVkSubtract = 109;
constexpr uint32_t kVkF3 = 114, kVkF5 = 116, kVkF7 = 118, kVkF9 = 120, kVkF10 = 121;
constexpr uint8_t C = kKeyCtrl, S = kKeyShift;

constexpr SHORTCUTREC kDefaults[] = {
    {57600, 'N', 0, C},          {57601, 'O', 0, C},          {57603, 'S', 0, C},
    {57607, 'P', 0, C},          {57643, 'Z', 0, C},          {57635, 'X', 0, C},
    {57634, 'C', 0, C},          {57637, 'V', 0, C},          {30108, 'F', 0, C},
    {30109, kVkF3, 0, S},        {30110, kVkF3, 0, 0},        {30111, 'H', 0, C},
    {30200, kVkLeft, 0, C | S},  {30201, kVkRight, 0, C | S}, {30207, kVkAdd, 0, C},
    {30208, kVkSubtract, 0, C},  {30203, kVkMultiply, 0, C},  {30301, kVkHome, 0, 0},
    {30302, kVkEnd, 0, 0},       {30303, 'J', 0, C},          {30305, kVkHome, 0, C},
    {30306, kVkUp, 0, C | S},    {30308, kVkEnd, 0, C},       {30309, kVkF10, 0, 0},
    {30314, kVkF10, 0, S},       {30310, kVkF9, 0, 0},        {30311, 'D', 0, C},
    {30312, 'A', 0, C},          {30115, 'T', 0, C},          {57644, 'Y', 0, C},
    {30117, 'U', 0, C},          {30118, 'K', 0, C},          {30119, 'W', 0, C},
    {30120, 'Q', 0, C},          {30313, 'L', 0, C},          {30315, kVkF9, 0, S},
    {30116, 'G', 0, C},          {32854, kVkHome, 0, S},      {32855, kVkEnd, 0, S},
    {32872, '1', 0, C},          {32873, '2', 0, C},          {32875, '3', 0, C},
    {32876, '4', 0, C},          {32877, '5', 0, C},          {32965, kVkF5, 0, 0},
    {32967, kVkF7, 0, 0},        {32966, kVkF7, 0, C},        {33011, 'F', 0, C | S},
};
static_assert(std::size(kDefaults) == 48);

} // namespace

std::string StrokeText(uint32_t key, uint8_t bits) {
    std::string text;
    if (bits & kKeyCtrl)
        text += "Ctrl+";
    if (bits & kKeyShift)
        text += "Shift+";
    if (bits & kKeyAlt)
        text += "Alt+";
    unsigned vk = key; // the naming may change its code; the entry keeps its own
    std::string name;
    util::HotKeyCapture::GetKeyName(vk, name);
    return text + name;
}

namespace {

std::string Folded(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

int ShortcutCapacity() {
    return 2 * CCommandCatalog().GetTotalCommandCount();
}

std::string GetShortcutText(const SHORTCUTREC& entry) {
    std::string text = StrokeText(entry.key1, entry.flags & 0x0F);
    if (entry.key2 != 0)
        text += ", " + StrokeText(entry.key2, static_cast<uint8_t>(entry.flags >> 4));
    return text;
}

bool SameFirstStroke(const SHORTCUTREC& a, const SHORTCUTREC& b) {
    return a.key1 == b.key1 && (a.flags & 0x0F) == (b.flags & 0x0F);
}

ShortcutTable DefaultShortcuts() {
    return ShortcutTable(std::begin(kDefaults), std::end(kDefaults));
}

void SortShortcuts(ShortcutTable& table) {
    auto used_end = std::find_if(table.begin(), table.end(), [](const SHORTCUTREC& e) { return e.key1 == 0; });
    std::stable_sort(table.begin(), used_end, [](const SHORTCUTREC& a, const SHORTCUTREC& b) {
        if (a.command != b.command)
            return a.command < b.command;
        return Folded(GetShortcutText(a)) < Folded(GetShortcutText(b));
    });
}

void CompactShortcuts(ShortcutTable& table) {
    std::erase_if(table, [](const SHORTCUTREC& e) { return e.key1 == 0; });
}

int FindConflict(const ShortcutTable& table, const SHORTCUTREC& captured) {
    for (size_t i = 0; i < table.size(); ++i) {
        const SHORTCUTREC& e = table[i];
        if (!SameFirstStroke(e, captured))
            continue;
        const int index = static_cast<int>(i);
        if (e.key2 == 0)
            return index;
        if (captured.key2 == 0)
            return -(index + 1);
        if (e.key2 == captured.key2 && e.flags == captured.flags)
            return index;
    }
    return kNoConflict;
}

bool AssignShortcut(ShortcutTable& table, const SHORTCUTREC& key, int conflict) {
    if (std::find(table.begin(), table.end(), key) != table.end() ||
        static_cast<int>(table.size()) >= ShortcutCapacity())
        return false;
    if (conflict == kNoConflict) {
        table.push_back(key);
        return true;
    }
    if (conflict >= 0) {
        if (conflict >= static_cast<int>(table.size()))
            return false;
        table[static_cast<size_t>(conflict)] = key;
        return true;
    }
    const size_t i = static_cast<size_t>(-(conflict + 1));
    if (i >= table.size())
        return false;
    table[i] = key;
    // The two-stroke keys behind the new one-stroke key could no longer be reached.
    for (size_t j = table.size(); j-- > i + 1;)
        if (SameFirstStroke(table[j], key))
            table.erase(table.begin() + static_cast<std::ptrdiff_t>(j));
    return true;
}

std::vector<unsigned> KeysOfCommand(const ShortcutTable& table, uint32_t command) {
    std::vector<unsigned> rows;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].command == command)
            rows.push_back(static_cast<unsigned>(i));
    return rows;
}

} // namespace q3v::ide::macro
