/*
 * Holds string texts by id in one process-wide table, filled by registration and read in the
 * current language. Registration also notes ids that arrive more than once, and two functions
 * report them. Each access takes the table's lock, and the stored texts are views into the
 * registered entries, not copies.
 */
#include "ui/core/string_table.h"
#include "ui/core/string_ids_twice.h"

#include <mutex>
#include <set>
#include <unordered_map>

namespace q3v::ui {

namespace {

struct Table {
    std::mutex lock;
    std::unordered_map<int, std::string_view> texts;
    // The table each id came from, and the ids that a second table (or a second row of
    // the same table) registered again.
    std::unordered_map<int, const StringEntry*> owners;
    std::set<int> twice, differing;
    StringLanguage language = StringLanguage::japanese;
};

Table& table() {
    // Built on first use, so a static initialiser in another file can already register strings.
    static Table t;
    return t;
}

} // namespace

void RegisterStrings(std::span<const StringEntry> entries) {
    Table& t = table();
    std::lock_guard guard(t.lock);
    std::set<int> seen;
    for (const StringEntry& e : entries) {
        // Compare before the assignment below replaces the old text; an id once marked stays
        // marked, even if a later entry restores the first text.
        if (auto known = t.texts.find(e.id); known != t.texts.end() && known->second != e.text)
            t.differing.insert(e.id);
        t.texts[e.id] = e.text;
        auto [it, added] = t.owners.emplace(e.id, entries.data());
        // The owner stays the first table's data pointer, and seen catches repeats within this
        // call. Registering the same span again therefore marks nothing new.
        if ((!added && it->second != entries.data()) || !seen.insert(e.id).second) t.twice.insert(e.id);
    }
}

std::vector<int> StringIdsRegisteredTwice() {
    Table& t = table();
    std::lock_guard guard(t.lock);
    return {t.twice.begin(), t.twice.end()};
}

std::vector<int> StringIdsRegisteredWithDifferingTexts() {
    Table& t = table();
    std::lock_guard guard(t.lock);
    return {t.differing.begin(), t.differing.end()};
}

void SetStringLanguage(StringLanguage language) {
    Table& t = table();
    std::lock_guard guard(t.lock);
    t.language = language;
}

StringLanguage GetStringLanguage() {
    Table& t = table();
    std::lock_guard guard(t.lock);
    return t.language;
}

std::optional<std::string_view> LoadString(int id) {
    Table& t = table();
    std::lock_guard guard(t.lock);
    // In English, id 5 tries 10005 first and then 5; an id of 10000 or more is looked up as it
    // stands.
    if (t.language == StringLanguage::english && id < kEnglishStringOffset)
        if (auto it = t.texts.find(id + kEnglishStringOffset); it != t.texts.end()) return it->second;
    if (auto it = t.texts.find(id); it != t.texts.end()) return it->second;
    return std::nullopt;
}

void SetStringLanguageOffset(int offset) {
    SetStringLanguage(offset == kEnglishStringOffset ? StringLanguage::english
                                                     : StringLanguage::japanese);
}

std::string StringText(int id) {
    const auto text = LoadString(id);
    return text ? std::string(*text) : std::string();
}

} // namespace q3v::ui
