/*
 * Moves the keyword page's settings between a KeywordPageValues and the registry section named by
 * kKeywordSection. One table gives the value names and defaults for each kind of word, and its
 * index also selects the slot in the flags, colours and custom colours. Reading is split by group,
 * each function filling only its own part of the structure, while WriteKeywordPage stores those
 * groups and both word lists in one call. Lists are stored as numbered values, which ties the
 * reader's stopping rule to the way WriteWords clears slots.
 */
#include "ide/macro/keyword_page_model.h"

#include "ide/util/registry_keys.h"

#include <algorithm>

namespace q3v::ide::macro {

// The rows must follow KeywordKindIndex. Colours have blue in the high byte, so 0xFF0000 is blue
// and 0x008000 is green.
const std::array<KeywordKind, kKeywordKindCount> kKeywordKinds = {{
    {"Keyword_C", 1, "CKeywordColor", 0xFF0000, "CCustomColor", 1118, 1194, 1195, 1416, 1121},
    {"Keyword_Com", 1, "ComKeywordColor", 0x008000, "ComCustomColor", 1008, 1191, 1190, 1417, 0},
    {"Keyword_Rtos", 0, "RtosKeywordColor", 0xFF0000, "RtosCustomColor", 1003, 1198, 1199, 1415, 0},
    {"Keyword_Sfr", 1, "RegKeywordColor", 0xFF0000, "RegCustomColor", 1002, 1196, 1197, 1414, 0},
    {"Keyword_User", 0, "StrKeywordColor", 0xFF0000, "StrCustomColor", 1004, 1192, 1193, 1413,
     1120},
}};

namespace {

std::string Numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// All 64 slots are cleared first, so a shorter list leaves nothing of the old one: going from five
// words to three also removes slots 3 and 4.
void WriteWords(CRegistry& reg, const char* prefix, const std::vector<std::string>& words) {
    for (int i = 0; i < kKeywordWordSlots; ++i)
        reg.DeleteValue(kKeywordSection, Numbered(prefix, i).c_str());
    const size_t used = std::min<size_t>(words.size(), kKeywordWordSlots);
    for (size_t i = 0; i < used; ++i) {
        const std::string name = Numbered(prefix, static_cast<int>(i));
        // A gap left here ends the list for ReadKeywordWords: "a", "", "b" is stored in slots 0
        // and 2 and reads back as "a" alone.
        if (words[i].empty())
            reg.DeleteValue(kKeywordSection, name.c_str());
        else
            reg.WriteString(kKeywordSection, name.c_str(), words[i].c_str());
    }
}

} // namespace

void ReadKeywordFlags(const CRegistry& reg, KeywordPageValues& values) {
    for (size_t k = 0; k < kKeywordKinds.size(); ++k)
        values.flags[k] = static_cast<int>(
            reg.GetDword(kKeywordSection, kKeywordKinds[k].flag, kKeywordKinds[k].flag_default));
}

void ReadKeywordColors(const CRegistry& reg, KeywordPageValues& values) {
    for (size_t k = 0; k < kKeywordKinds.size(); ++k)
        values.colors[k] =
            reg.GetDword(kKeywordSection, kKeywordKinds[k].color, kKeywordKinds[k].color_default);
}

// A slot that was never stored reads as 0, which is black.
void ReadCustomColors(const CRegistry& reg, KeywordPageValues& values) {
    for (size_t k = 0; k < kKeywordKinds.size(); ++k)
        for (int i = 0; i < kCustomColorCount; ++i)
            values.custom[k][static_cast<size_t>(i)] =
                reg.GetDword(kKeywordSection, Numbered(kKeywordKinds[k].custom, i).c_str(), 0);
}

std::vector<std::string> ReadKeywordWords(const CRegistry& reg, const char* prefix) {
    std::vector<std::string> words;
    for (int i = 0; i < kKeywordWordSlots; ++i) {
        std::string word = reg.GetString(kKeywordSection, Numbered(prefix, i).c_str(), "");
        if (word.empty()) break;
        words.push_back(std::move(word));
    }
    return words;
}

void WriteKeywordPage(CRegistry& reg, const KeywordPageValues& values) {
    for (size_t k = 0; k < kKeywordKinds.size(); ++k)
        reg.WriteDword(kKeywordSection, kKeywordKinds[k].flag,
                       static_cast<uint32_t>(values.flags[k]));
    for (size_t k = 0; k < kKeywordKinds.size(); ++k)
        reg.WriteDword(kKeywordSection, kKeywordKinds[k].color, values.colors[k]);
    for (size_t k = 0; k < kKeywordKinds.size(); ++k)
        for (int i = 0; i < kCustomColorCount; ++i)
            reg.WriteDword(kKeywordSection, Numbered(kKeywordKinds[k].custom, i).c_str(),
                           values.custom[k][static_cast<size_t>(i)]);
    // The prefix is also the name of the kind's flag; the number appended to each word, as in
    // Keyword_C0, keeps the two apart.
    WriteWords(reg, "Keyword_C", values.cWords);
    WriteWords(reg, "Keyword_User", values.userWords);
}

// Kept apart from WriteKeywordPage so that the caller can reload the lists between the two writes.
void WriteKeywordFile(CRegistry& reg, const KeywordPageValues& values) {
    reg.WriteString(kKeywordSection, "Keyword_File", values.file.c_str());
}

} // namespace q3v::ide::macro
