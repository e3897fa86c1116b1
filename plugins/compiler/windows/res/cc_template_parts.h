// The pieces the compiler sheet's page templates are made of: a text in both languages, a
// label, option controls, and a page with the command-line field at its foot.
#pragma once

#include "plugins/compiler/windows/cc_page_state.h"
#include "ui/qt/dialog_template.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace q3v::ccq3v0p::templates {

inline constexpr int kEn = 10000;

struct T {
    const char* ja;
    const char* en;
    std::string operator()(bool english) const { return english ? en : ja; }
};

inline ui::ControlTemplate CommandLine() {
    return {kIdcCommandLine, ui::ControlKind::MultiEdit, "", {}, ui::kReadOnly};
}
inline ui::ControlTemplate Label(const T& t, bool e) {
    return {-1, ui::ControlKind::Static, t(e)};
}
inline ui::ControlTemplate Check(int id, const T& t, bool e) {
    return {id, ui::ControlKind::Check, t(e)};
}
inline ui::ControlTemplate Radio(int id, const T& t, bool e, bool first = false) {
    return {id, ui::ControlKind::Radio, t(e), {}, first ? unsigned(ui::kGroup) : 0u};
}
inline ui::ControlTemplate Box(int id) {
    return {id, ui::ControlKind::GroupBox, ""};
}

// A page: its controls, then the command line's label and field.
inline ui::DialogTemplate Page(int id, bool e, const T& caption,
                               std::vector<ui::ControlTemplate> c) {
    c.push_back(Label({"コマンドライン：", "Command Line:"}, e));
    c.push_back(CommandLine());
    return ui::DialogTemplate{
        .id = id + (e ? kEn : 0), .caption = caption(e), .controls = std::move(c)};
}

// Controls in numbered rows: a line of several controls shares one row, each in its own
// column (a control made Wide takes two), a single control spans the row.
class Rows {
  public:
    Rows& operator()(std::initializer_list<ui::ControlTemplate> line) {
        int column = 0;
        for (ui::ControlTemplate c : line) {
            const int span = line.size() == 1 ? 3 : c.cell.column_span;
            c.cell.row = row_;
            c.cell.column = column;
            c.cell.column_span = span;
            column += span;
            controls_.push_back(std::move(c));
        }
        ++row_;
        return *this;
    }
    std::vector<ui::ControlTemplate> take() { return std::move(controls_); }

  private:
    std::vector<ui::ControlTemplate> controls_;
    int row_ = 0;
};

// A control of a line of Rows that takes two columns.
inline ui::ControlTemplate Wide(ui::ControlTemplate c) {
    c.cell.column_span = 2;
    return c;
}

// A read-only text field (a label that changes, a name the page shows).
inline ui::ControlTemplate LabelEdit(int id) {
    return {id, ui::ControlKind::Edit, "", {}, ui::kReadOnly | ui::kNoTabStop};
}
inline ui::ControlTemplate PathCombo(int id) {
    return {id, ui::ControlKind::ComboEdit};
}
inline ui::ControlTemplate Browse(int id, bool e) {
    return {id, ui::ControlKind::Button, T{"参照(&B)...", "&Browse..."}(e)};
}
inline ui::ControlTemplate Group(int id, const T& t, bool e) {
    return {id, ui::ControlKind::GroupBox, t(e)};
}

// A page of rows: the command line's label and field span the rows' columns.
inline ui::DialogTemplate RowsPage(int id, bool e, const T& caption, Rows& rows) {
    ui::DialogTemplate page = Page(id, e, caption, rows.take());
    for (auto c = page.controls.end() - 2; c != page.controls.end(); ++c)
        c->cell.column_span = 3;
    return page;
}

// A page whose groups show one at a time: the rows of each group start on the same row, so
// the page is as tall as its tallest group rather than all of them; the controls after the
// groups follow the tallest. `in_group`(id, g) tells a control's group, 0 to `groups` - 1.
inline void StackGroups(ui::DialogTemplate& page, bool (*in_group)(int id, int group), int groups) {
    int next = 0;         // the builder's next row of the original layout
    int placed = 0;       // the next free row of the new layout
    int group_start = -1; // where every group begins
    int group_row = 0;    // the next row of the group being placed
    int last_original = -1, last_group = -2, last_row = -1;
    for (ui::ControlTemplate& c : page.controls) {
        if (c.cell.inside) continue;
        const int original = c.cell.row >= 0 ? c.cell.row : next;
        next = std::max(next, original + 1);
        int g = 0;
        while (g < groups && !in_group(c.id, g))
            ++g;
        if (g == groups) g = -1;
        if (original == last_original && g == last_group) {
            c.cell.row = last_row; // another control of the same line
            continue;
        }
        int row;
        if (g >= 0) {
            if (group_start < 0) group_start = placed;
            if (g != last_group) group_row = group_start;
            row = group_row++;
        } else {
            row = placed;
        }
        placed = std::max(placed, row + 1);
        c.cell.row = row;
        last_original = original;
        last_group = g;
        last_row = row;
    }
}

// Each language's template made once.
template <ui::DialogTemplate (*Make)(bool)> const ui::DialogTemplate& Cached(bool english) {
    static const ui::DialogTemplate ja = Make(false);
    static const ui::DialogTemplate en = Make(true);
    return english ? en : ja;
}

} // namespace q3v::ccq3v0p::templates
