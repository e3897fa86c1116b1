/*
 * Builds one flat list of words with their kinds and searches a row's text for the earliest of
 * them that stands alone. Both builders empty the list, add the C and user words, and then hand
 * over to AddRegistersAndProject; at start-up a keyword file is also merged into the user words.
 * List order is part of the result: when two entries match at the same offset, the one added
 * earlier gives the kind. FindKeyword reads the list and the switches and changes neither.
 */
#include "ide/editor/keyword_list.h"

#include "ide/editor/char_class.h"
#include "ide/editor/keyword_file.h"

#include <cstring>

namespace q3v::ide {

void CKeywordLists::AddKeyword(int kind, std::string_view word) {
    m_list.push_back({std::string(word), kind});
}

void CKeywordLists::AddFileKeyword(std::string_view word) {
    m_fileList.push_back({std::string(word), kKeywordSfr});
}

void CKeywordLists::MergeFileKeywords() {
    for (const KeywordEntry& e : m_fileList) m_list.push_back({e.word, kKeywordSfr});
}

// Slots are read as prefix0, prefix1 and so on up to 63, and the first empty one ends the list, so
// a gap hides whatever is stored behind it.
void CKeywordLists::AddStored(KeywordSettingsStore& store, const char* prefix, int kind,
                              std::vector<std::string>* kept) {
    for (int i = 0; i < kKeywordSlots; ++i) {
        const std::string w = store.Get(prefix + std::to_string(i));
        if (w.empty()) break;
        AddKeyword(kind, w);
        if (kept) kept->push_back(w);
    }
}

// The register names pass through the file list, which is emptied first because MergeFileKeywords
// copies it without clearing; otherwise a second rebuild would add the previous names again.
void CKeywordLists::AddRegistersAndProject() {
    ClearFileKeywords();
    if (registerNames)
        for (const std::string& w : registerNames()) AddFileKeyword(w);
    MergeFileKeywords();
    if (projectKeywords)
        for (const std::string& w : projectKeywords())
            if (!w.empty()) AddKeyword(kKeywordRtos, w);
}

void CKeywordLists::InitKeywordLists(KeywordSettingsStore& store, MessageSink& messages) {
    FreeKeywordList();
    if (store.Get("Keyword_C0").empty()) {
        if (builtInCKeywords) {
            int k = 0;
            for (const std::string& w : builtInCKeywords()) {
                // Empty names use up a slot here too, since k counts before the emptiness test.
                if (k++ >= kKeywordSlots) break;
                if (!w.empty()) AddKeyword(kKeywordC, w);
            }
        }
    } else {
        AddStored(store, "Keyword_C", kKeywordC, nullptr);
    }
    std::vector<std::string> user;
    AddStored(store, "Keyword_User", kKeywordUser, &user);

    const std::string path = store.Get("Keyword_File");
    if (!path.empty()) {
        CKeywordFile file(messages);
        if (file.Open(path, kKeywordOpenRead)) {
            std::string word;
            // Counts lines read, so blank lines and duplicates use up the 64 as well.
            for (int n = 0; n < kKeywordSlots; ++n) {
                if (file.ReadLine(word) != 1) break;
                if (word.empty()) continue;
                bool known = false;
                for (const std::string& u : user) known = known || u == word;
                if (known) continue;
                if (user.size() >= size_t(kKeywordSlots)) break;
                user.push_back(word);
                AddKeyword(kKeywordUser, word);
                // AddStored stopped at the first empty slot, so the new word lands right there:
                // with one word stored, the first merged one makes the size 2 and goes to
                // Keyword_User1.
                store.Set("Keyword_User" + std::to_string(user.size() - 1), word);
            }
            file.Commit();
        } else {
            // Not tried again at the next start.
            store.Delete("Keyword_File");
        }
    }
    AddRegistersAndProject();
}

void CKeywordLists::LoadKeywordLists(KeywordSettingsStore& store) {
    FreeKeywordList();
    AddStored(store, "Keyword_User", kKeywordUser, nullptr);
    AddStored(store, "Keyword_C", kKeywordC, nullptr);
    AddRegistersAndProject();
}

namespace {

bool Enabled(const KeywordSwitches& s, int kind) {
    switch (kind) {
    case kKeywordC: return s.c;
    case kKeywordUser: return s.user;
    case kKeywordSfr: return s.sfr;
    case kKeywordRtos: return s.rtos;
    default: return false;
    }
}

int CharWidth(std::string_view t, size_t i) {
    // A lead byte that is the last byte counts as one, so a walk by this width never passes the
    // end.
    return i + 1 < t.size() && IsLeadByte(uint8_t(t[i])) ? 2 : 1;
}

// The class a word ends with: of a one-byte word the class at its start; of a longer one the
// class at its second-last byte when that opens a double-byte character, else at its last.
int EndClass(std::string_view t, size_t p, size_t len) {
    if (len == 1) return GetCharClass(t, p);
    const int c = GetCharClass(t, p + len - 2);
    return c >= kClassWideLatin ? c : GetCharClass(t, p + len - 1);
}

} // namespace

int CKeywordLists::FindKeyword(const char* text, int* offset, int* length) const {
    if (!hasMainWindow || !text) return 0;
    const std::string_view t(text, std::strlen(text));
    // Where characters start and the class of the one before each (-1 inside a character),
    // once per call: every keyword's search then is a plain byte search.
    thread_local std::vector<int8_t> before;
    before.assign(t.size() + 1, -1);
    int prev = 0;
    for (size_t i = 0; i < t.size(); i += size_t(CharWidth(t, i))) {
        before[i] = int8_t(prev);
        prev = GetCharClass(t, i);
    }
    before[t.size()] = int8_t(prev);
    // Starts as the offset limit and then holds the best offset so far, so one comparison serves
    // both; a later entry must start strictly earlier to replace it.
    size_t best = kKeywordOffsetLimit;
    int bestKind = 0;
    size_t bestLength = 0;
    for (const KeywordEntry& e : m_list) {
        if (e.word.empty() || !Enabled(switches, e.kind)) continue;
        const std::string_view w = e.word;
        size_t from = 0;
        for (;;) {
            const size_t p = t.find(w, from);
            if (p == std::string_view::npos || (p >= best && p != 0)) break;
            if (before[p] < 0) { // inside a double-byte character
                from = p + 1;
                continue;
            }
            const size_t after = p + w.size();
            // A word boundary is a change of character class: in "print" the "int" at 2 follows
            // "r", which has the same class as "i", and is rejected.
            const bool startOk = p == 0 || before[p] != GetCharClass(t, p);
            const bool endOk =
                after >= t.size() || GetCharClass(t, after) != EndClass(t, p, w.size());
            if (startOk && endOk) {
                // Nothing can start earlier than 0, so the remaining entries need no search.
                if (p == 0) {
                    *offset = 0;
                    *length = int(w.size());
                    return e.kind;
                }
                best = p;
                bestKind = e.kind;
                bestLength = w.size();
                break;
            }
            from = after; // not a whole word: searched again after it
        }
    }
    if (!bestKind) return 0;
    *offset = int(best);
    *length = int(bestLength);
    return bestKind;
}

} // namespace q3v::ide
