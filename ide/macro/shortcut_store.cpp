// Reads are typed: the older "Key<n>" texts and the DWORDs "Key1<i>" share names ("Key11"),
// and neither form takes the other's value.
#include "ide/macro/shortcut_store.h"

#include "ide/macro/command_catalog.h"

#include <string>

namespace q3v::ide::macro {
namespace {

// The order must match the values array in WriteEntry, which pairs names and values by index.
constexpr const char* kFields[] = {"Command", "Key1", "Key2", "SysKey"};
constexpr const char* kKeyCount = "KeyCount";
// The default passed to GetDword to tell an absent DWORD from a stored 0. A stored value of
// 0xFFFFFFFF would therefore count as absent.
constexpr uint32_t kMissing = 0xFFFFFFFFu;

std::string Name(const char* word, int n) {
    return word + std::to_string(n);
}

uint32_t Dword(const CRegistry& reg, const char* word, int n) {
    return reg.GetDword(kShortcutSection, Name(word, n).c_str(), 0);
}

void WriteEntry(CRegistry& reg, int n, const SHORTCUTREC& e) {
    const uint32_t values[] = {e.command, e.key1, e.key2, e.flags};
    for (size_t f = 0; f < 4; ++f)
        reg.WriteDword(kShortcutSection, Name(kFields[f], n).c_str(), values[f]);
}

void DeleteEntry(CRegistry& reg, int n) {
    for (const char* word : kFields)
        reg.DeleteValue(kShortcutSection, Name(word, n).c_str());
}

// At most five leading digits, as an unsigned 16-bit number.
uint16_t LeadingNumber(const std::string& text) {
    uint32_t value = 0;
    for (size_t i = 0; i < text.size() && i < 5 && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
    return static_cast<uint16_t>(value);
}

// Translates the older modifier bits into first-stroke flags: 12 is 8 + 4 and gives Ctrl and
// Shift. The second stroke's half stays 0, since the older form knows one stroke only.
uint8_t FlagsOfOlderModifiers(uint16_t modifiers) {
    uint8_t flags = 0;
    if (modifiers & 0x08)
        flags |= kKeyCtrl;
    if (modifiers & 0x04)
        flags |= kKeyShift;
    if (modifiers & 0x10)
        flags |= kKeyAlt;
    return flags;
}

} // namespace

bool SaveShortcuts(CRegistry& reg, const ShortcutTable* table, bool has_main_window) {
    if (!table)
        return false;
    int n = 0;
    for (const SHORTCUTREC& e : *table) {
        // An entry without a key ends the table, and entries behind it are not written.
        // CompactShortcuts removes such gaps.
        if (e.key1 == 0)
            break;
        WriteEntry(reg, ++n, e);
    }
    reg.WriteDword(kShortcutSection, kKeyCount, static_cast<uint32_t>(n));
    // The loader reads every number in the range, gaps included, so every higher number
    // goes, not just the run that follows.
    const int capacity = ShortcutCapacity();
    // A zero Command is what the loader skips, so only numbers with a command need deleting.
    for (int m = n + 1; m <= capacity; ++m)
        if (Dword(reg, "Command", m) != 0)
            DeleteEntry(reg, m);
    if (has_main_window) {
        for (int m = 1; m <= 49; ++m) {
            const std::string menu = Name("Menu", m);
            if (reg.GetString(kShortcutSection, menu.c_str(), "").empty())
                break;
            reg.DeleteValue(kShortcutSection, menu.c_str());
            reg.DeleteValue(kShortcutSection, Name("OxID", m).c_str());
            reg.DeleteValue(kShortcutSection, Name("QlwID", m).c_str());
        }
    }
    return true;
}

std::optional<ShortcutTable> LoadShortcuts(CRegistry& reg, bool has_main_window) {
    // The count matters only when it is 0. An absent count reads as kMissing and goes on to the
    // entries, which are searched up to the capacity whatever the count says.
    if (reg.GetDword(kShortcutSection, kKeyCount, kMissing) == 0)
        return ShortcutTable{};
    ShortcutTable table;
    const int capacity = ShortcutCapacity();
    for (int n = 1; n <= capacity; ++n) {
        SHORTCUTREC e;
        e.command = Dword(reg, "Command", n);
        if (e.command == 0)
            continue;
        e.key1 = Dword(reg, "Key1", n);
        e.key2 = Dword(reg, "Key2", n);
        e.flags = static_cast<uint8_t>(Dword(reg, "SysKey", n) & 0xFF);
        if (e.key1 != 0) // a damaged entry without a key would end the table early
            table.push_back(e);
    }
    if (!table.empty())
        return table;
    // Reached when no stored entry was usable. The import deletes the older texts as it reads, so
    // the save below is what keeps the shortcuts for the next start. It must come second, because
    // the new DWORD "Key11" takes a name that an older text may still occupy.
    table = ImportOlderShortcuts(reg);
    if (table.empty())
        return std::nullopt;
    SaveShortcuts(reg, &table, has_main_window);
    return table;
}

ShortcutTable ImportOlderShortcuts(CRegistry& reg) {
    ShortcutTable table;
    const int count = CCommandCatalog().GetTotalCommandCount();
    for (int n = 1; n <= count; ++n) {
        const std::string name = Name("Key", n);
        // Read before the delete below, which removes the text even when it turns out to be
        // unusable.
        const std::string text = reg.GetString(kShortcutSection, name.c_str(), "");
        // A DWORD of that name belongs to the new form ("Key11" is entry 1's first key).
        if (reg.GetDword(kShortcutSection, name.c_str(), kMissing) == kMissing)
            reg.DeleteValue(kShortcutSection, name.c_str());
        if (text.empty())
            continue;
        // In "8/78/57600" the slashes are at 1 and 4, so the key is "78" and the command "57600".
        // Without a slash both stay empty, become 0 and the entry is dropped.
        const size_t first = text.find('/');
        const size_t last = text.rfind('/');
        const std::string key = first == std::string::npos ? "" : text.substr(first + 1, last - first - 1);
        const std::string command = last == std::string::npos ? "" : text.substr(last + 1);
        // The modifiers can be read from the whole text because LeadingNumber stops at the first
        // slash.
        SHORTCUTREC e{LeadingNumber(command), LeadingNumber(key), 0, FlagsOfOlderModifiers(LeadingNumber(text))};
        if (e.command != 0 && e.key1 != 0)
            table.push_back(e);
    }
    return table;
}

} // namespace q3v::ide::macro
