/*
 * Implements the helpers that dialog models use to read a token list, fill their controls and
 * write the list back. A value dialog calls AddValueEdits first, because the other value methods
 * work on the ids and text pointers it records. The comment helpers rely on the comment being the
 * last token, so a rebuilt list must be otherwise complete before KeepComment runs.
 */
#include "panel/model/dialog_support.h"

#include <cstdio>

namespace q3v::panel {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::string CommentTokenOf(const std::vector<std::string>& list) {
    return !list.empty() && StartsWith(list.back(), ";") ? list.back() : std::string();
}

void KeepComment(std::vector<std::string>& rebuilt, const std::vector<std::string>& original) {
    std::string comment = CommentTokenOf(original);
    // A list that already ends in the same comment is left alone, so the token is not doubled.
    if (!comment.empty() && CommentTokenOf(rebuilt) != comment) rebuilt.push_back(comment);
}

std::vector<DialogItem> NumberItems(int from, int to, const char* format) {
    std::vector<DialogItem> out;
    char buf[16];
    for (int v = from; v <= to; ++v) {
        // The format must take exactly one int; texts longer than 15 characters are cut to fit the
        // buffer.
        std::snprintf(buf, sizeof buf, format, v);
        out.push_back({buf, v, {}});
    }
    return out;
}

void CValueListDialog::AddValueEdits(const std::vector<int>& ids, size_t limit) {
    value_ids_ = ids;
    for (int id : ids) Add(id, CtlKind::edit, {}, limit);
    // The text pointers are collected after the last Add of this method and in the order of
    // value_ids_, so an index into one fits the other.
    edits.clear();
    for (int id : ids) edits.push_back(&Ctl(id).text);
}

bool CValueListDialog::ValuesOk(int maximum, int minimum) {
    int bad = FirstOutOfRange(maximum, minimum);
    if (bad >= 0) {
        SetFocus(value_ids_[static_cast<size_t>(bad)]);
        return false;
    }
    return !CollectValues().empty();
}

void CValueListDialog::EnableValues(bool on) {
    for (int id : value_ids_) Enable(id, on);
}

std::vector<std::string> CValueListDialog::StoredValues(int maximum, int minimum) const {
    std::vector<std::string> v = CollectValues();
    RemoveOutOfRange(v, maximum, minimum);
    SortDescending(v);
    return v;
}

void CValueListDialog::ShowSorted(std::vector<std::string> values) {
    SortDescending(values);
    FillEdits(values);
}

void FillPortList(CPropertyDialogModel&, ControlState& combo, const std::vector<DialogItem>& items,
                  const CPortTable* table, const std::string& current) {
    combo.items = items;
    // Without a table nothing is selected, even if items were passed.
    combo.selection = table ? OfferedSelection(items, *table, current) : -1;
}

std::string CurrentPort(const DialogRequest& request) {
    return request.current_ports.empty() ? std::string() : request.current_ports.front();
}

} // namespace q3v::panel
