/*
 * Converts between the texts of a row of edits and a list of numbers. A dialog can collect the
 * values, drop those out of range, sort them and fill the edits again. Each step reads numbers
 * through LeadingDecimal, so they agree on what a text is worth. The edits are reached through
 * plain pointers, which must stay valid as long as the list is used.
 */
#include "panel/model/value_edit_list.h"

#include <algorithm>
#include <climits>

namespace q3v::panel {

int LeadingDecimal(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long v = 0;
    // Capped at each digit, so v * 10 cannot overflow however long the text is. "12abc" gives 12
    // and "99999999999" gives INT_MAX; the negative limit is -INT_MAX.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = std::min<long long>(v * 10 + (text[i] - '0'), INT_MAX);
    return static_cast<int>(negative ? -v : v);
}

CValueEditList::~CValueEditList() = default;

std::vector<std::string> CValueEditList::CollectValues() const {
    std::vector<std::string> out;
    for (const std::string* e : edits)
        if (!e->empty()) out.push_back(std::to_string(LeadingDecimal(*e)));
    return out;
}

void CValueEditList::RemoveOutOfRange(std::vector<std::string>& list, int maximum, int minimum) {
    std::erase_if(list, [&](const std::string& s) {
        if (s.empty()) return true;
        int v = LeadingDecimal(s);
        return v < minimum || v > maximum;
    });
}

void CValueEditList::SortDescending(std::vector<std::string>& list) {
    std::erase_if(list, [](const std::string& s) { return s.empty(); });
    std::vector<std::string> out;
    // Equality goes by value and the first spelling wins: "5", "12", "05" ends as "12", "5".
    for (const std::string& s : list)
        if (std::none_of(out.begin(), out.end(), [&](const std::string& o) { return LeadingDecimal(o) == LeadingDecimal(s); }))
            out.push_back(s);
    std::stable_sort(out.begin(), out.end(),
                     [](const std::string& a, const std::string& b) { return LeadingDecimal(a) > LeadingDecimal(b); });
    list = out;
}

void CValueEditList::FillEdits(const std::vector<std::string>& list) {
    // Edits beyond the end of the list are emptied, so no old value stays behind; values beyond
    // the last edit are not shown.
    for (size_t i = 0; i < edits.size(); ++i) *edits[i] = i < list.size() ? list[i] : std::string();
}

bool CValueEditList::CheckEditRange(const std::string& text, int maximum, int minimum) {
    if (text.empty()) return true;
    int v = LeadingDecimal(text);
    return v >= minimum && v <= maximum;
}

int CValueEditList::FirstOutOfRange(int maximum, int minimum) const {
    for (size_t i = 0; i < edits.size(); ++i)
        if (!CheckEditRange(*edits[i], maximum, minimum)) return static_cast<int>(i);
    return -1;
}

} // namespace q3v::panel
