/*
 * Inserts described columns at the front of a report list and counts them, so that the same number
 * can later be removed from the front.
 */
#include "ide/util/windows/list_columns.h"

#include "ui/qt/report_list.h"

bool CListColumns::InsertColumns(q3v::ui::ReportList& list,
                                 const std::vector<CListColumnDesc>& columns) {
    for (size_t i = 0; i < columns.size(); ++i) {
        const CListColumnDesc& c = columns[i];
        const int width =
            c.width == -1 ? list.StringWidth(std::string(std::max(0, c.char_count), 'M')) + 4
                          : c.width;
        list.InsertColumn(static_cast<int>(i), c.title, width);
        ++count_;
    }
    return true;
}

void CListColumns::DeleteColumns(q3v::ui::ReportList& list) {
    // Going downwards keeps the positions still to be deleted from shifting.
    for (int i = count_ - 1; i >= 0; --i) list.DeleteColumn(i);
    count_ = 0;
}
