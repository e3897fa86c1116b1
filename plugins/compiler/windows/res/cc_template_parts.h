// The pieces the compiler sheet's page templates are made of: a text in both languages, a
// label, option controls, and a page with the command-line field at its foot.
#pragma once

#include "plugins/compiler/windows/cc_page_state.h"
#include "ui/qt/dialog_template.h"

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
inline ui::ControlTemplate Box(int id) { return {id, ui::ControlKind::GroupBox, ""}; }

// A page: its controls, then the command line's label and field.
inline ui::DialogTemplate Page(int id, bool e, const T& caption,
                               std::vector<ui::ControlTemplate> c) {
    c.push_back(Label({"コマンドライン：", "Command Line:"}, e));
    c.push_back(CommandLine());
    return ui::DialogTemplate{.id = id + (e ? kEn : 0), .caption = caption(e),
                              .controls = std::move(c)};
}

// Each language's template made once.
template <ui::DialogTemplate (*Make)(bool)> const ui::DialogTemplate& Cached(bool english) {
    static const ui::DialogTemplate ja = Make(false);
    static const ui::DialogTemplate en = Make(true);
    return english ? en : ja;
}

} // namespace q3v::ccq3v0p::templates
