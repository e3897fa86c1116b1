// CListColumns: the report columns a list control inserted from column descriptions, so that
// they can be removed again. A column may be sized to a number of "M" characters.
#pragma once

#include <string>
#include <vector>

namespace q3v::ui {
class ReportList;
}

struct CListColumnDesc {
    std::string title;
    int width = -1;     // pixels; -1: measured from char_count
    int char_count = 0; // with width -1: as wide as this many "M" plus 4 pixels
};

class CListColumns {
public:
    // Inserts column i at position i for every description; always true.
    bool InsertColumns(q3v::ui::ReportList& list, const std::vector<CListColumnDesc>& columns);
    // Deletes the columns inserted since the last call, from the highest index down.
    void DeleteColumns(q3v::ui::ReportList& list);
    int count() const { return count_; }

private:
    int count_ = 0;
};
