// The settings pages' tests: a sheet shown offscreen on one page, the state a control
// shows, and prompts that fail the test when they were not expected.
#pragma once

#include "ide/document/windows/quillo_setup_sheet.h"
#include "ide/document/windows/setup_page_support.h"

#include "ui/core/prompt.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace q3v::ide::testing {

inline const ui::DialogTemplate kWorkspacePage = {
    .id = 691, .caption = "ﾜｰｸｽﾍﾟｰｽ", .cx = 200, .cy = 100};
inline const ui::DialogTemplate kExEditorPage = {
    .id = 692, .caption = "外部ｴﾃﾞｨﾀ", .cx = 200, .cy = 100};

// The whole settings sheet, opened modeless on one page; the test fills the page's members
// first (as the settings command does) through `sheet->...`.
struct SheetOnPage : ::testing::Test {
    ui::PropertyPage workspace{kWorkspacePage};
    ui::PropertyPage exEditor{kExEditorPage};
    int lastPage = 0;
    std::unique_ptr<CQuilloSetupSheet> sheet;
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};

    void Make(bool sourceControl = false) {
        sheet = std::make_unique<CQuilloSetupSheet>(workspace, exEditor, sourceControl, lastPage);
    }
    // Shows page `index` (the sheet is made first when the test has not made it).
    void Show(int index) {
        if (!sheet) Make();
        sheet->SetStartPage(index);
        sheet->Create();
        ASSERT_EQ(sheet->GetActiveIndex(), index);
    }
    // Leaves the page for the workspace page; false when the page refused.
    bool Leave() { return sheet->SetActivePage(0); }
    void PressOk() { sheet->PressButton(ui::kIdOk); }
    // The text of the last prompt shown.
    std::string LastPrompt() const {
        return prompts.shown().empty() ? std::string() : prompts.shown().back().text;
    }
};

// What control `id` of `page` shows: a check box its state, a radio button the index of
// the checked button of its group (-1 when none), anything else its text as a number.
inline int Shown(const ui::Dialog& page, int id) {
    QWidget* w = page.Item(id);
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        if (!radio->group()) return radio->isChecked() ? 0 : -1;
        const QList<QAbstractButton*> buttons = radio->group()->buttons();
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) return i;
        return -1;
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) return check->isChecked() ? 1 : 0;
    return std::atoi(page.ItemText(id).c_str());
}

// One number setting of page class P: the control that shows it, its registry value's
// name, its default, a value as loaded and what the page shows (and OK gives back) for it.
template <typename P> struct ValueRow {
    int control;
    const char* key;
    int P::*member;
    int fallback, loaded, shownAs;
};

// Checks each row on a new sheet showing page `index`: the member's default, the load
// correction, the control's state, and the member after OK.
template <typename P, size_t N>
void CheckValueRows(SheetOnPage& t, P CQuilloSetupSheet::*page, int index,
                    const ValueRow<P> (&rows)[N]) {
    for (const ValueRow<P>& r : rows) {
        t.sheet.reset();
        t.Make();
        P& p = (*t.sheet).*page;
        EXPECT_EQ(p.*r.member, r.fallback) << r.key;
        p.*r.member = r.loaded;
        p.CorrectLoadedValues();
        EXPECT_EQ(p.*r.member, r.shownAs) << r.key << " " << r.loaded;
        t.Show(index);
        EXPECT_EQ(Shown(p, r.control), r.shownAs) << r.key << " " << r.loaded;
        t.PressOk();
        EXPECT_EQ(p.*r.member, r.shownAs) << r.key << " " << r.loaded;
    }
}

inline bool Enabled(const ui::Dialog& page, int id) {
    QWidget* w = page.Item(id);
    return w && w->isEnabled();
}

// Clicks control `id` as the user does: its state changes, then its notification comes.
inline bool Click(ui::Dialog& page, int id) {
    return page.Press(id);
}

// Types `text` into edit `id`: the text changes and the edit's notification comes.
inline void Type(ui::Dialog& page, int id, const std::string& text) {
    page.SetItemText(id, text);
    page.OnCommand(id, ui::kEnChange);
}

} // namespace q3v::ide::testing
