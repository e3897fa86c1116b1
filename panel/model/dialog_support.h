// What several dialog models share: token access, the comment kept over a rebuild, the
// port list of the part's table and the value edits.
#pragma once

#include "panel/model/dialog_model.h"
#include "panel/model/dialog_ports.h"
#include "panel/model/value_edit_list.h"

#include <string>
#include <vector>

namespace q3v::panel {

inline const std::string& TokenOr(const std::vector<std::string>& t, size_t i) {
    static const std::string none;
    return i < t.size() ? t[i] : none;
}

bool StartsWith(const std::string& text, const std::string& prefix);
// The list's comment token (last, starting with ";"), or "".
std::string CommentTokenOf(const std::vector<std::string>& list);
// Rebuilt lists keep the comment token the original list had, as their last token.
void KeepComment(std::vector<std::string>& rebuilt, const std::vector<std::string>& original);
std::vector<DialogItem> NumberItems(int from, int to, const char* format = "%d");

// A dialog with a row of value edits.
class CValueListDialog : public CPropertyDialogModel, protected CValueEditList {
protected:
    using CPropertyDialogModel::CPropertyDialogModel;
    void AddValueEdits(const std::vector<int>& ids, size_t limit);
    // Every edit in range (the first that is not gets the focus) and at least one value.
    bool ValuesOk(int maximum, int minimum);
    void EnableValues(bool on);
    // Collected, range-filtered, sorted largest first without duplicates.
    std::vector<std::string> StoredValues(int maximum, int minimum) const;
    void ShowSorted(std::vector<std::string> values);
    std::vector<int> value_ids_;
};

// The port combo box of a dialog, filled and selected from the request.
void FillPortList(CPropertyDialogModel& dlg, ControlState& combo, const std::vector<DialogItem>& items,
                  const CPortTable* table, const std::string& current);
std::string CurrentPort(const DialogRequest& request);

} // namespace q3v::panel
