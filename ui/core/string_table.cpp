#include "ui/core/string_table.h"

#include <mutex>
#include <unordered_map>

namespace q3v::ui {

namespace {

struct Table {
    std::mutex lock;
    std::unordered_map<int, std::string_view> texts;
    StringLanguage language = StringLanguage::japanese;
};

Table& table() {
    static Table t;
    return t;
}

} // namespace

void RegisterStrings(std::span<const StringEntry> entries) {
    Table& t = table();
    std::lock_guard guard(t.lock);
    for (const StringEntry& e : entries)
        t.texts[e.id] = e.text;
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
