// Test support: a settings page's table of fields against the page's template. A row names
// a control that is there, of a kind that shows its value (a radio row the first button of
// its group), no control twice; every control that takes input is a row or one the page's
// own code handles.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/dialog_template.h"

#include <gtest/gtest.h>

#include <set>

namespace q3v::ide::testing {

inline bool FieldFits(ui::FieldControl field, ui::ControlKind kind) {
    using ui::ControlKind;
    switch (field) {
    case ui::FieldControl::Check: return kind == ControlKind::Check || kind == ControlKind::Check3;
    case ui::FieldControl::Radio: return kind == ControlKind::Radio;
    case ui::FieldControl::Text:
    case ui::FieldControl::Number: return kind == ControlKind::Edit;
    case ui::FieldControl::None: return false;
    }
    return false;
}

// The controls the user sets: check boxes, edits, lists, and the first radio button of
// each group (the builder starts a group at kGroup or after any other control).
inline std::set<int> InputControls(const ui::DialogTemplate& tmpl) {
    using ui::ControlKind;
    std::set<int> ids;
    bool inRadios = false;
    for (const ui::ControlTemplate& c : tmpl.controls) {
        const bool radio = c.kind == ControlKind::Radio;
        const bool groupStart = radio && (!inRadios || (c.style & ui::kGroup));
        inRadios = radio;
        if (c.id == -1) continue;
        switch (c.kind) {
        case ControlKind::Radio:
            if (groupStart) ids.insert(c.id);
            break;
        case ControlKind::Check:
        case ControlKind::Check3:
        case ControlKind::Edit:
        case ControlKind::MultiEdit:
        case ControlKind::Spin:
        case ControlKind::ComboList:
        case ControlKind::ComboEdit:
        case ControlKind::ListBox:
        case ControlKind::OwnerListBox:
        case ControlKind::CheckList: ids.insert(c.id); break;
        default: break;
        }
    }
    return ids;
}

// `byCode`: the input controls the page's own code shows and reads.
template <class Page>
void ExpectFieldsCoverTemplate(const char* page, const ui::DialogTemplate& tmpl,
                               const std::set<int>& byCode) {
    SCOPED_TRACE(page);
    const std::set<int> inputs = InputControls(tmpl);
    std::set<int> covered;
    for (const ui::Field<Page>& f : Page::Fields()) {
        if (f.control == ui::FieldControl::None) continue;
        SCOPED_TRACE(f.id);
        const ui::ControlTemplate* shown = nullptr;
        for (const ui::ControlTemplate& c : tmpl.controls)
            if (c.id == f.id) shown = &c;
        ASSERT_NE(shown, nullptr) << "no such control";
        EXPECT_TRUE(FieldFits(f.control, shown->kind));
        if (f.control == ui::FieldControl::Radio) {
            EXPECT_TRUE(inputs.count(f.id)) << "not the first button of its group";
        }
        EXPECT_TRUE(covered.insert(f.id).second) << "two rows";
        EXPECT_FALSE(byCode.count(f.id)) << "a row and code";
    }
    for (const int id : byCode) {
        EXPECT_TRUE(inputs.count(id)) << id << " is no input control of the page";
        covered.insert(id);
    }
    for (const int id : inputs)
        EXPECT_TRUE(covered.count(id)) << id << " has no row and no code";
}

} // namespace q3v::ide::testing
