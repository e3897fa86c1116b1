/*
 * Drives the dialogs as a user would: a test builds a dialog, RunShown queues a body, and
 * DoModal's event loop runs it. The body presses buttons, reads the controls and closes the
 * dialog; results such as text() and list() are then read from the closed object. ScriptedPrompts
 * answers message boxes and DialogScripts answers nested input dialogs. Both are set up before the
 * press that needs them, because that press returns only after the nested dialog has ended.
 */
#include "plugins/compiler/windows/cc_small_dialogs.h"

#include "platform/scratch_dir_for_tests.h"
#include "plugins/compiler/res/command_strings.h"
#include "ui/core/prompt.h"
#include "ui/qt/font_setup.h"
#include "ui/testing/dialog_script.h"
#include "ui/testing/fonts.h"
#include "ui/testing/shots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <gtest/gtest.h>

namespace q3v::ccq3v0p {
namespace {

// Static because the list editors keep a reference to it; one object serves the whole run.
const plugin::PluginText& Text() {
    static const plugin::PluginText text("ccq3v0p", PluginStrings());
    return text;
}

// Runs `body` once the dialog is shown; the body ends the dialog.
template <typename Dlg, typename Body> int RunShown(Dlg& dlg, Body body) {
    // The timer is queued before DoModal blocks and fires inside its event loop. Capturing by
    // reference is sound because this frame lives until DoModal returns.
    QTimer::singleShot(0, [&] { body(); });
    return dlg.DoModal();
}

// Returns void because ASSERT_NE needs that. click() does nothing on a disabled button, so a
// wrongly disabled one shows up in the rows checked afterwards.
void Click(ui::Dialog& dlg, int id) {
    auto* b = dlg.ItemAs<QAbstractButton>(id);
    ASSERT_NE(b, nullptr) << id;
    b->click();
}

std::vector<std::string> Rows(const ui::Dialog& dlg) {
    std::vector<std::string> out;
    if (auto* box = dlg.ItemAs<QListWidget>(kIdcListEntries))
        for (int i = 0; i < box->count(); ++i)
            out.push_back(box->item(i)->text().toStdString());
    return out;
}

// The tests fill this by position: delete, up, down, add subfolders.
struct Buttons {
    bool remove, up, down, sub;
    bool operator==(const Buttons&) const = default;
};

// An absent control counts as disabled, so false does not tell the two apart.
Buttons Enabled(const ui::Dialog& dlg) {
    auto on = [&](int id) { return dlg.Item(id) && dlg.Item(id)->isEnabled(); };
    return {on(kIdcListDelete), on(kIdcListUp), on(kIdcListDown), on(kIdcListSubfolders)};
}

// The steps share one dialog and build on each other: each starts from the rows the previous one
// left. Down on row 1 turns A,B,C into A,C,B with row 2 selected, Up on row 2 restores the order,
// and three deletes then empty the list. Reordering the steps would break the expected rows.
TEST(CListEditDlg, ButtonsFollowTheSelection) {
    struct Step {
        const char* what;
        int press;  // 0: only select `select`
        int select; // row selected before the press (-1: none)
        std::vector<std::string> rows;
        int selected;
        Buttons buttons;
    } steps[] = {
        {"first row", 0, 0, {"A", "B", "C"}, 0, {true, false, true, true}},
        {"middle row", 0, 1, {"A", "B", "C"}, 1, {true, true, true, true}},
        {"last row", 0, 2, {"A", "B", "C"}, 2, {true, true, false, true}},
        {"down from the middle", kIdcListDown, 1, {"A", "C", "B"}, 2, {true, true, false, true}},
        {"up from the last", kIdcListUp, 2, {"A", "B", "C"}, 1, {true, true, true, true}},
        {"delete the last", kIdcListDelete, 2, {"A", "B"}, 1, {true, true, false, true}},
        {"delete the first", kIdcListDelete, 0, {"B"}, 0, {true, false, false, true}},
        {"delete the only", kIdcListDelete, 0, {}, -1, {false, false, false, false}},
    };
    // No prompt is expected here, so a message box would fail the test through this callback.
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    CIncludeListEditDlg dlg(ListSettings(kListInclude), Text(), "/project", "A,B,C");
    RunShown(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle().toStdString(), "オプションの編集");
        auto* box = dlg.ItemAs<QListWidget>(kIdcListEntries);
        ASSERT_NE(box, nullptr);
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            box->setCurrentRow(s.select);
            // 0 stands for no press: these steps check the effect of the selection alone.
            if (s.press)
                Click(dlg, s.press);
            EXPECT_EQ(Rows(dlg), s.rows);
            EXPECT_EQ(box->currentRow(), s.selected);
            EXPECT_EQ(Enabled(dlg), s.buttons);
        }
        Click(dlg, 1);
    });
    // OK accepts an empty list and yields an empty text, not a refusal.
    EXPECT_EQ(dlg.list(), "");
}

// Same selection as the first row of the include list, but with the subfolder button off, as the
// settings of the define list ask.
TEST(CListEditDlg, MacroListsHaveNoSubfolderButton) {
    CMacroListEditDlg dlg(ListSettings(kListDefine), Text(), "/project", "A,B");
    RunShown(dlg, [&] {
        dlg.ItemAs<QListWidget>(kIdcListEntries)->setCurrentRow(0);
        EXPECT_EQ(Enabled(dlg), (Buttons{true, false, true, false}));
        Click(dlg, 2);
    });
}

TEST(CListEditDlg, AddAsksForTheEntryBeforeTheSelection) {
    ui::testing::DialogScripts scripts{[](const std::string& m) { ADD_FAILURE() << m; }};
    // The list editor under test is a modal dialog without a script of its own, so unscripted
    // dialogs have to be allowed.
    scripts.AllowUnscripted(true);
    scripts.For(kAddOptionTemplate).SetText(kIdcAddOptionText, "NAME=a b").Press(1);
    CMacroListEditDlg dlg(ListSettings(kListDefine), Text(), "/project", "A,B");
    RunShown(dlg, [&] {
        dlg.ItemAs<QListWidget>(kIdcListEntries)->setCurrentRow(1);
        // Returns once the scripted input has closed, so the rows can be read at once. The new
        // entry takes row 1, pushes B to row 2 and is itself selected.
        Click(dlg, kIdcListAdd);
        EXPECT_EQ(Rows(dlg), (std::vector<std::string>{"A", "NAME=a b", "B"}));
        EXPECT_EQ(dlg.ItemAs<QListWidget>(kIdcListEntries)->currentRow(), 1);
        Click(dlg, 1);
    });
    // The space inside the entry survives; the comma alone separates entries.
    EXPECT_EQ(dlg.list(), "A,NAME=a b,B");
    EXPECT_EQ(scripts.runs(kAddOptionTemplate), 1);
}

// Covers the three ways Edit can end: a new text replaces B, Cancel keeps it, and an empty text
// removes it, after which row 1 is C.
TEST(CListEditDlg, DoubleClickEditsTheSelectedEntry) {
    struct Case {
        const char* typed; // nullptr: the input is cancelled
        std::vector<std::string> rows;
        int selected;
    } cases[] = {
        {"X=1", {"A", "X=1", "C"}, 1},
        {nullptr, {"A", "B", "C"}, 1},
        {"", {"A", "C"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "cancelled");
        ui::testing::DialogScripts scripts{[](const std::string& m) { ADD_FAILURE() << m; }};
        scripts.AllowUnscripted(true);
        if (c.typed)
            scripts.For(kAddOptionTemplate).SetText(kIdcAddOptionText, c.typed).Press(1);
        else
            scripts.For(kAddOptionTemplate).Press(2);
        CMacroListEditDlg dlg(ListSettings(kListDefine), Text(), "/project", "A,B,C");
        RunShown(dlg, [&] {
            auto* box = dlg.ItemAs<QListWidget>(kIdcListEntries);
            box->setCurrentRow(1);
            // The signal is emitted by hand in place of a mouse double-click. The handler edits
            // the current row, not the item passed here, so row 1 has to be selected first.
            emit box->itemDoubleClicked(box->item(1));
            EXPECT_EQ(Rows(dlg), c.rows);
            EXPECT_EQ(box->currentRow(), c.selected);
            // Row 1 can move down while three rows remain; once B is gone it is the last row and
            // Down is disabled.
            EXPECT_EQ(Enabled(dlg), (Buttons{true, true, c.rows.size() == 3, false}));
            Click(dlg, 2);
        });
    }
}

TEST(CListEditDlg, OkRefusalsKeepTheDialogOpen) {
    // Builds "M0,M1,...,M30": 31 macros, one more than the 30 the message allows.
    std::string macros31;
    for (int i = 0; i < 31; ++i)
        macros31 += (i ? ",M" : "M") + std::to_string(i);
    // Each list breaks one rule: the count, the length of one entry (257), a repeated macro, and a
    // repeated folder, where "inc" and "inc/" are the same path.
    struct Case {
        int slot;
        std::string list;
        int message;
        const char* text;
    } cases[] = {
        {kListDefine, macros31, 1054,
         "定義マクロで指定したマクロの指定数が不正です。\n\n定義マクロと未定義マクロ合わせて30個まで指定可能です。"},
        {kListUndefine, std::string(257, 'U'), 1056,
         "未定義マクロで指定したマクロの長さが不正です。\n\n未定義マクロは256文字まで指定可能です。"},
        {kListUndefine, "X,X", 1055, "未定義マクロで指定したマクロが重複しています。"},
        {kListInclude, "inc,inc/", 1049, "インクルード・ファイル・パスで指定したパスが重複しています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
        // The id is the base one and the answer OK closes the message, which lets Click return.
        prompts.Expect(c.message, ui::kIdOk);
        std::unique_ptr<CListEditDlg> dlg;
        if (c.slot == kListInclude)
            dlg = std::make_unique<CIncludeListEditDlg>(ListSettings(c.slot), Text(), "/project", c.list);
        else
            dlg = std::make_unique<CMacroListEditDlg>(ListSettings(c.slot), Text(), "/project", c.list);
        const int result = RunShown(*dlg, [&] {
            Click(*dlg, 1);
            EXPECT_TRUE(dlg->isVisible()); // still open after the message
            Click(*dlg, 2);
        });
        // Cancel as the result proves that the earlier OK did not end the dialog.
        EXPECT_EQ(result, ui::kIdCancel);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0].text, c.text);
        // A refused OK followed by Cancel leaves the list as it was passed in.
        EXPECT_EQ(dlg->list(), c.list);
    }
}

// "inc" is looked up under the scratch folder given as base, yet the added entries stay relative.
// The folders below come level by level, so inc/a/deep follows both inc/a and inc/b.
TEST(CListEditDlg, AddSubfoldersOnARelativeEntry) {
    platform::testing::ScratchDir dir;
    for (const char* d : {"inc/a/deep", "inc/b", "other"})
        std::filesystem::create_directories(dir / d);
    struct Case {
        const char* list;
        int select;
        std::vector<std::string> rows;
    } cases[] = {
        {"other,inc", 1, {"other", "inc", "inc/a", "inc/b", "inc/a/deep"}},
        {"inc/b,other", 0, {"inc/b", "other"}}, // nothing below: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        CIncludeListEditDlg dlg(ListSettings(kListInclude), Text(), dir.path(), c.list);
        RunShown(dlg, [&] {
            dlg.ItemAs<QListWidget>(kIdcListEntries)->setCurrentRow(c.select);
            Click(dlg, kIdcListSubfolders);
            // Just rows 2 and 3, the first level, are sorted; inc/a/deep must already be last by
            // itself. The size check keeps the iterators inside the vector when fewer rows come
            // back.
            auto rows = Rows(dlg);
            // Folders of one level come in the order the folder lists them.
            if (rows.size() == 5)
                std::sort(rows.begin() + 2, rows.begin() + 4);
            EXPECT_EQ(rows, c.rows);
            Click(dlg, 2);
        });
    }
}

// The result is the id of the pressed button, in either language.
TEST(COptionScopeDlg, ThreeOutcomes) {
    struct Case {
        int language;
        int button;
        int result;
        const char* button_text;
    } cases[] = {
        {0, 1, 1, "OK"},
        {0, 2, 2, "キャンセル"},
        {0, kIdScopeAll, kIdScopeAll, "全体のｵﾌﾟｼｮﾝ設定(&A)"},
        {10000, kIdScopeAll, kIdScopeAll, "set as &All option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button_text);
        CSourceOptionTargetDlg dlg("/project/src/util.c", c.language);
        const int result = RunShown(dlg, [&] {
            // The language offset is added to the template id: 1032 in Japanese, 11032 in English.
            EXPECT_EQ(dlg.template_id(), kScopeTemplate + c.language);
            EXPECT_EQ(dlg.windowTitle().toStdString(),
                      c.language ? "Compiler Option Setup" : "オプション設定");
            EXPECT_EQ(dlg.ItemText(kIdcScopeSource), "/project/src/util.c");
            EXPECT_TRUE(dlg.ItemAs<QLineEdit>(kIdcScopeSource)->isReadOnly());
            EXPECT_EQ(dlg.ItemAs<QAbstractButton>(c.button)->text().toStdString(), c.button_text);
            Click(dlg, c.button);
        });
        EXPECT_EQ(result, c.result);
    }
}

// The field is changed in both runs; it reaches text() with OK, while Cancel leaves "FIRST".
TEST(CAddOptionDlg, ShowsTheInitialTextAndReturnsTheEdit) {
    for (const bool ok : {true, false}) {
        CAddOptionDlg dlg("FIRST", 0);
        const int result = RunShown(dlg, [&] {
            EXPECT_EQ(dlg.windowTitle().toStdString(), "オプションの追加");
            EXPECT_EQ(dlg.ItemText(kIdcAddOptionText), "FIRST");
            dlg.SetItemText(kIdcAddOptionText, "NAME=x y");
            Click(dlg, ok ? 1 : 2);
        });
        EXPECT_EQ(result, ok ? ui::kIdOk : ui::kIdCancel);
        EXPECT_EQ(dlg.text(), ok ? "NAME=x y" : "FIRST");
    }
}

// Follows one preview through four changes. With "-g -li" as common text and the switch on it
// shows "-g -li -sa", then "-sa" once switched off, "-g -li -gs" after the second history row is
// chosen, and "-g -li -li" after typing. The empty common text checks that no stray space is put
// in front.
TEST(CCAsmOptionDlg, PreviewWithAndWithoutTheCommonText) {
    struct Case {
        const char* ra_opt;
        bool use_common;
        const char* shown;     // at the start (text "-sa")
        const char* toggled;   // after 571 is clicked
        const char* row1;      // 571 back, then the second history row chosen
        const char* typed;     // "-li" typed over the text
    } cases[] = {
        {"-g -li", true, "-g -li -sa", "-sa", "-g -li -gs", "-g -li -li"},
        {"", true, "-sa", "-sa", "-gs", "-li"},
        {"-g", false, "-sa", "-g -sa", "-gs", "-li"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ra_opt);
        CCAsmOptionDlg dlg("-sa", c.use_common, {"-sa", "-gs"}, c.ra_opt, 0);
        RunShown(dlg, [&] {
            EXPECT_EQ(dlg.IsButtonChecked(kIdcAsmUseCommon), c.use_common ? 1 : 0);
            EXPECT_EQ(dlg.ItemText(kIdcAsmPreview), c.shown);
            Click(dlg, kIdcAsmUseCommon);
            EXPECT_EQ(dlg.ItemText(kIdcAsmPreview), c.toggled);
            // The second click restores the starting state, which is why use_common() equals
            // c.use_common at the end.
            Click(dlg, kIdcAsmUseCommon);
            auto* combo = dlg.ItemAs<QComboBox>(kIdcAsmText);
            ASSERT_NE(combo, nullptr);
            combo->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the
            // test emits it.
            emit combo->activated(1);
            EXPECT_EQ(dlg.ItemText(kIdcAsmPreview), c.row1);
            // Cleared first, or the typed keys would be added to "-gs".
            combo->lineEdit()->clear();
            QTest::keyClicks(combo->lineEdit(), "-li");
            EXPECT_EQ(dlg.ItemText(kIdcAsmPreview), c.typed);
            Click(dlg, 1);
        });
        EXPECT_EQ(dlg.text(), "-li");
        EXPECT_EQ(dlg.use_common(), c.use_common);
    }
}

// Saves a picture of each dialog for people to look at; the test itself checks just that saving
// worked. It is skipped where the Japanese fonts are not installed.
TEST(CompilerSmallDialogs, Shots) {
    if (const QString missing = ui::testing::missing_japanese_fonts(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    ui::SetUpJapaneseUi(*QCoreApplication::instance());
    auto shot = [](ui::Dialog& dlg, const char* name) {
        RunShown(dlg, [&] {
            // Grabbed inside the modal loop, while the dialog is shown and its controls are
            // filled.
            EXPECT_TRUE(ui::testing::save_shot("cc-small-dialogs", name, dlg.grab().toImage()));
            Click(dlg, 2);
        });
    };
    CMacroListEditDlg list(ListSettings(kListDefine), Text(), "/project", "NAME=a b,DEBUG,長い名前のマクロ=1");
    shot(list, "list-editor");
    COptionScopeDlg scope("/project/src/util.c", 0);
    shot(scope, "scope");
    COptionScopeDlg scope_en("/project/src/util.c", 10000);
    shot(scope_en, "scope-english");
    CAddOptionDlg add("NAME=a b", 0);
    shot(add, "add-option");
    CCAsmOptionDlg asm_dlg("-sa -li", true, {"-sa -li"}, "-g -y\"/opt/q3v/dev\"", 0);
    shot(asm_dlg, "asm-options");
}

} // namespace
} // namespace q3v::ccq3v0p
