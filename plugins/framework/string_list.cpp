/*
 * Splits, joins and edits ordered lists of texts, working directly in the caller's list. Positions
 * arrive as plain ints, so both ends are checked before the cast to an unsigned size; one outside
 * the list gives an empty text, a 0 or an append, not a failure. Texts are compared byte for byte,
 * so case counts.
 */
#include "plugins/framework/string_list.h"

#include <algorithm>

namespace q3v::plugin {

namespace {

// A negative n means the whole text, and substr clips a count beyond the end: "ab" with 5 stays
// "ab".
std::string_view Left(std::string_view text, int n) {
    return n < 0 ? text : text.substr(0, static_cast<size_t>(n));
}

} // namespace

StringList SplitString(std::string_view text, char separator) {
    StringList out;
    size_t start = 0;
    // A separator at the very end moves start to the text's size, which ends the loop without a
    // last piece: for "a," start becomes 2.
    while (start < text.size()) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            break;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    return out;
}

// Texts are UTF-8, where no byte of a multi-byte character is an ASCII separator or quote, so
// only the quotes decide.
StringList SplitQuoted(std::string_view text, char separator) {
    StringList out;
    std::string piece;
    bool quoted = false;
    for (const char c : text) {
        // The quote flips the state and is then added like any other character. After an unclosed
        // quote the rest stays in one piece, separators included.
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted) {
            out.push_back(std::move(piece));
            // A string that was moved from holds an unspecified text, so it is cleared before the
            // next piece is collected.
            piece.clear();
            continue;
        }
        piece += c;
    }
    if (!piece.empty()) // a final separator gives no empty last piece
        out.push_back(std::move(piece));
    return out;
}

std::string JoinStringList(const StringList& list, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i)
            out += separator;
        out += list[i];
    }
    return out;
}

void CopyStringList(StringList& list, const StringList& other) {
    list = other;
}

void AppendStringList(StringList& list, const StringList& other) {
    list.insert(list.end(), other.begin(), other.end());
}

void AddTailLeft(StringList& list, std::string_view text, int n) {
    list.emplace_back(Left(text, n));
}

void AddHeadLeft(StringList& list, std::string_view text, int n) {
    list.emplace(list.begin(), Left(text, n));
}

int AddUnique(StringList& list, std::string_view text) {
    if (std::find(list.begin(), list.end(), text) != list.end())
        return 0;
    list.emplace_back(text);
    return 1;
}

std::string GetStringAt(const StringList& list, int n) {
    return n >= 0 && static_cast<size_t>(n) < list.size() ? list[static_cast<size_t>(n)]
                                                           : std::string();
}

int SetStringAt(StringList& list, int n, std::string_view text) {
    if (n >= 0 && static_cast<size_t>(n) < list.size())
        list[static_cast<size_t>(n)] = std::string(text);
    else
        list.emplace_back(text);
    return 1;
}

int RemoveStringAt(StringList& list, int n) {
    if (n < 0 || static_cast<size_t>(n) >= list.size())
        return 0;
    list.erase(list.begin() + n);
    return 1;
}

int RemoveString(StringList& list, std::string_view text) {
    auto it = std::find(list.begin(), list.end(), text);
    if (it == list.end())
        return 0;
    list.erase(it);
    return 1;
}

} // namespace q3v::plugin
