// The pieces the compiler sheet's page templates are made of: a text in both languages, a
// label, option controls, and a page with the command-line field at its foot.
#pragma once

#include "plugins/compiler/windows/cc_page_state.h"
#include "ui/qt/dialog_template.h"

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

// Controls in numbered rows: a line of several controls shares one row, a single control
// spans the row.
class Rows {
  public:
    Rows& operator()(std::initializer_list<ui::ControlTemplate> line) {
        int column = 0;
        for (ui::ControlTemplate c : line) {
            c.cell.row = row_;
            c.cell.column = column++;
            c.cell.column_span = line.size() == 1 ? 3 : 1;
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

// Each language's template made once.
template <ui::DialogTemplate (*Make)(bool)> const ui::DialogTemplate& Cached(bool english) {
    static const ui::DialogTemplate ja = Make(false);
    static const ui::DialogTemplate en = Make(true);
    return english ? en : ja;
}

} // namespace q3v::ccq3v0p::templates
