// Lists of texts as the option pages and commands use them (an ordered vector; "index" is
// the position from 0).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q3v::plugin {

using StringList = std::vector<std::string>;

// The pieces between separators; empty pieces between two separators are kept, a separator
// at the very end gives no empty last piece, an empty text gives none.
StringList SplitString(std::string_view text, char separator);
// As SplitString, but a separator inside double quotes does not split (the quotes stay in
// the piece).
StringList SplitQuoted(std::string_view text, char separator);
std::string JoinStringList(const StringList& list, std::string_view separator);
void CopyStringList(StringList& list, const StringList& other);
void AppendStringList(StringList& list, const StringList& other);
// Adds the text, or its first n bytes (n = -1: all), at the end / the front.
void AddTailLeft(StringList& list, std::string_view text, int n = -1);
void AddHeadLeft(StringList& list, std::string_view text, int n = -1);
// 1 when appended, 0 when an equal text (exact) is already there.
int AddUnique(StringList& list, std::string_view text);
inline int AddUniqueString(StringList& list, std::string_view text) {
    return AddUnique(list, text);
}
std::string GetStringAt(const StringList& list, int n);
// Replaces entry n, or appends when n is past the end; 1.
int SetStringAt(StringList& list, int n, std::string_view text);
// 1 removed, 0 past the end.
int RemoveStringAt(StringList& list, int n);
// Removes the first equal text (exact); 1 or 0.
int RemoveString(StringList& list, std::string_view text);

} // namespace q3v::plugin
