// The workspace and external-editor pages offscreen in a sheet of their own: the switches,
// the checks on leaving the external-editor page (E1001, E1709, Q2704 with the focus), what
// OK stores and writes, the Edit button, and where browsing starts.
#include "ide/app/windows/option_ex_editor.h"
#include "ide/app/windows/option_wspace.h"

#include "ide/app/app_settings.h"
#include "ide/app/messages.h"
#include "ide/app/windows/message_dlg.h"
#include "ide/app/windows/res/shell_templates.h"
#include "ide/util/registry_keys.h"
#include "platform/registry.h"
#include "ui/testing/when_modal.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace q3v::ide {
namespace {

using app::kIdcButton1;
using app::kIdcButton2;
using platform::RootKey;
// A page with nothing to check, there so that the sheet has somewhere to go when the
// external-editor page is left.
const ui::DialogTemplate kOther = {.id = 700, .caption = "other", .cx = 100, .cy = 60};
const std::string kEnvKey = "SOFTWARE\\KAV Tools\\Orvex\\Quillo_Env";

// The sheet is declared after the pages it shows, so it is also destroyed before them. The
// external-editor page refers to `settings` and `registry`, which are declared first and outlive
// it.
struct OptionPages : ::testing::Test {
    app::AppSettings settings;
    CRegistry registry{"Orvex"};
    std::vector<std::string> buttonCalls;
    std::unique_ptr<COptionWspace> wspace;
    std::unique_ptr<COptionExEditor> exEditor;
    ui::PropertyPage other{kOther};
    std::unique_ptr<ui::PropertySheet> sheet;
    std::string program;

    void SetUp() override {
        // Each test starts with no stored values. CancelChangesNothing relies on this when it
        // expects the key to be absent.
        platform::registry_delete_key(RootKey::current_user, "SOFTWARE");
        program = (std::filesystem::path(::testing::TempDir()) / "my-editor").string();
        // The stream creates an ordinary file without execute permission; the cases below expect
        // the page to accept it as a program.
        std::ofstream(program) << "#!/bin/sh\n";
    }
    // Builds new pages and a new sheet on each call, so a test can open several times in a loop.
    // Settings must be filled in before the call if the page is to start from them. Page 0 is the
    // workspace page, 1 the external-editor page and 2 the empty one.
    void Open(int start) {
        wspace = std::make_unique<COptionWspace>();
        // The hooks only log their calls, so a test can compare which ran, in what order and with
        // which program.
        exEditor = std::make_unique<COptionExEditor>(
            settings, &registry,
            EditButtonHooks{[this](const std::string& p) { buttonCalls.push_back("update " + p); },
                            [this] { buttonCalls.push_back("remove"); }});
        sheet = std::make_unique<ui::PropertySheet>(105, "環境設定");
        sheet->AddPage(wspace.get());
        sheet->AddPage(exEditor.get());
        sheet->AddPage(&other);
        sheet->SetStartPage(start);
        sheet->Create();
    }
    void TearDown() override {
        // The sheet goes while its pages still exist, since it was given plain pointers to them.
        if (sheet) sheet->hide();
        sheet.reset();
    }
    // The page with the user's entries, then a try to leave it.
    bool Leave(int use, const std::string& path, const std::string& format) {
        // A press flips the switch, so it is pressed only when its state differs from the wanted
        // one. That also runs the page's click handler, which enables or disables the edits.
        if (exEditor->IsButtonChecked(kIdcUseExEditor) != use)
            exEditor->Press(kIdcUseExEditor); // as the user clicks it
        exEditor->SetItemText(kIdcExEditor, path);
        exEditor->SetItemText(kIdcTagJumpFormat, format);
        // True when the sheet moved to the other page, false when OnKillActive held it back.
        return sheet->SetActivePage(&other);
    }
    int FocusedControl() {
        QWidget* f = sheet->focusWidget(); // the sheet's focus, active or not
        for (int id : {kIdcExEditor, kIdcTagJumpFormat})
            if (f && f == exEditor->Item(id)) return id;
        // 0 stands for no focus or focus on some other control.
        return 0;
    }
};

TEST_F(OptionPages, WorkspacePageShowsTheSwitchesAndHandsBackTheChoices) {
    const int ids[] = {kIdcOpenLastWorkSpace, kIdcCheckIncFileExist, kIdcRestoreEachWorkspace};
    int COptionWspace::*fields[] = {&COptionWspace::m_bOpenLastWorkSpace,
                                    &COptionWspace::m_bCheckIncFileExist,
                                    &COptionWspace::m_bRestoreEachWorkspace};
    // Each round sets one switch through its member and a second by a click. With `on` 0 the
    // members start as 1, 0, 0, the click sets the second, and OK must leave 1, 1, 0. With `on` 2
    // the remainder wraps round and the click goes to the first.
    for (int on = 0; on < 3; ++on) {
        // Starting on page 1 leaves time to set the members before the workspace page is shown and
        // copies them into its controls.
        Open(1);
        for (auto f : fields)
            EXPECT_EQ((*wspace).*f, 0);
        for (int i = 0; i < 3; ++i)
            (*wspace).*fields[i] = i == on;
        sheet->SetActivePage(wspace.get());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(wspace->IsButtonChecked(ids[i]), i == on) << on;
        wspace->Press(ids[(on + 1) % 3]);
        // The click changed only the control; the members are compared after OK has copied the
        // controls back.
        ASSERT_TRUE(sheet->PressButton(ui::kIdOk));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ((*wspace).*fields[i], i == on || i == (on + 1) % 3) << on << i;
    }
}

TEST_F(OptionPages, ExternalEditorPageStartsFromTheSettings) {
    settings.UseExEditor = 1;
    settings.ExEditor = program;
    settings.TagJumpFormat = "+$L $F";
    Open(1);
    EXPECT_EQ(exEditor->IsButtonChecked(kIdcUseExEditor), 1);
    EXPECT_EQ(exEditor->m_bWasUsingExEditor, 1);
    EXPECT_EQ(exEditor->ItemText(kIdcExEditor), program);
    EXPECT_EQ(exEditor->ItemText(kIdcTagJumpFormat), "+$L $F");
    // Switching off must disable both edits but not the browse button; the second press must bring
    // the edits back.
    exEditor->Press(kIdcUseExEditor);
    EXPECT_FALSE(exEditor->Item(kIdcExEditor)->isEnabled());
    EXPECT_FALSE(exEditor->Item(kIdcTagJumpFormat)->isEnabled());
    EXPECT_TRUE(exEditor->Item(kIdcExEditorBrowse)->isEnabled());
    exEditor->Press(kIdcUseExEditor);
    EXPECT_TRUE(exEditor->Item(kIdcExEditor)->isEnabled());
}

// Each case enters values, tries to leave and checks the message, the answer's effect and the
// focus. The two cases with an empty format differ only in the button pressed: the first button
// leaves the page, the second stays with the focus on the format.
TEST_F(OptionPages, LeavingTheExternalEditorPageChecksProgramAndFormat) {
    struct Case {
        const char* name;
        int use;
        std::string path, format;
        int message; // 0: none
        int answer;  // the message dialog's button
        bool leaves;
        int focus;
        std::string shownText;
    } cases[] = {
        {"not in use: anything passes", 0, "", "$F", 0, 0, true, 0, ""},
        {"both marks", 1, "<program>", "$F:$L", 0, 0, true, 0, ""},
        {"both marks in lower case", 1, "<program>", "-n$l $f", 0, 0, true, 0, ""},
        {"a name found along PATH", 1, "sh", "$F $L", 0, 0, true, 0, ""},
        {"missing program", 1, "/no/such/editor", "$F $L", kMsgFileNotFound, kIdcButton1,
         false, kIdcExEditor, "E1001: /no/such/editor\r\n"},
        {"a folder is no program", 1, "/tmp", "$F $L", kMsgFileNotFound, kIdcButton1, false,
         kIdcExEditor, "E1001: /tmp\r\n"},
        {"empty program: the text as it stands", 1, "", "$F $L", kMsgFileNotFound, kIdcButton1,
         false, kIdcExEditor, "E1001: %s"},
        {"file mark alone", 1, "<program>", "$F", app::kMsgTagJumpFormatE1709, kIdcButton1, false,
         kIdcTagJumpFormat, "E1709: "},
        {"no format, Yes", 1, "<program>", "", app::kMsgNoTagJumpFormatQ2704, kIdcButton1, true, 0,
         "Q2704: "},
        {"no format, No", 1, "<program>", "", app::kMsgNoTagJumpFormatQ2704, kIdcButton2, false,
         kIdcTagJumpFormat, "Q2704: "},
    };
    for (const Case& c : cases) {
        Open(1);
        int kind = 0;
        std::string text;
        // The handler must be in place before Leave, because the dialog runs modally inside that
        // call and would otherwise wait for an answer.
        if (c.message)
            ui::testing::RunWhenModal<app::CMessageDlg>([&](app::CMessageDlg& dlg) {
                kind = dlg.m_nKind;
                text = dlg.m_strText;
                dlg.Press(c.answer);
            });
        // "<program>" in the table is replaced by the path of the file made in SetUp.
        const std::string path = c.path == "<program>" ? program : c.path;
        EXPECT_EQ(Leave(c.use, path, c.format), c.leaves) << c.name;
        EXPECT_EQ(kind, c.message) << c.name;
        // Only the start of the text is compared, so the rest of the message may change freely. An
        // empty expected text matches anything.
        EXPECT_EQ(text.substr(0, c.shownText.size()), c.shownText) << c.name;
        // The focus is compared only when the page refuses to be left, as only then does the page
        // set it.
        if (!c.leaves) {
            EXPECT_EQ(sheet->GetActivePage(), exEditor.get()) << c.name;
            EXPECT_EQ(FocusedControl(), c.focus) << c.name;
        }
    }
}

TEST_F(OptionPages, OkStoresAndWritesTheThreeValuesInOrder) {
    Open(1);
    // The press turns the switch on from its off state, so this also covers an editor newly taken
    // into use: the button must get one update and no removal.
    exEditor->Press(kIdcUseExEditor);
    exEditor->SetItemText(kIdcExEditor, program);
    exEditor->SetItemText(kIdcTagJumpFormat, "$F:$L");
    ASSERT_TRUE(sheet->PressButton(ui::kIdOk));
    EXPECT_EQ(settings.UseExEditor, 1);
    EXPECT_EQ(settings.ExEditor, program);
    EXPECT_EQ(settings.TagJumpFormat, "$F:$L");
    auto values = platform::registry_values(RootKey::current_user, kEnvKey);
    ASSERT_TRUE(values);
    std::vector<std::string> names;
    for (const auto& v : *values)
        names.push_back(v.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ExEditor", "TagJumpFormat", "UseExEditor"}));
    EXPECT_EQ(registry.GetDword("Quillo_Env", "UseExEditor", 9), 1u);
    EXPECT_EQ(buttonCalls, std::vector<std::string>{"update " + program});
}

// The result depends on the state at opening as well as at OK: from on to off removes the button,
// off throughout calls neither hook, and on throughout updates it.
TEST_F(OptionPages, TheEditButtonGoesOnlyWhenTheEditorWasOnAtTheStart) {
    struct Case {
        int was, now;
        std::vector<std::string> calls;
    } cases[] = {
        {1, 0, {"remove"}},
        {0, 0, {}},
        {1, 1, {"update <program>"}},
    };
    for (const Case& c : cases) {
        settings.UseExEditor = c.was;
        settings.ExEditor = program;
        settings.TagJumpFormat = "$F $L";
        // The log belongs to the fixture and lasts through the loop, so calls from the case before
        // must be dropped.
        buttonCalls.clear();
        Open(1);
        // Sets the state outright, unlike a press, so it works the same whatever the page started
        // with.
        exEditor->CheckButton(kIdcUseExEditor, c.now);
        ASSERT_TRUE(sheet->PressButton(ui::kIdOk));
        std::vector<std::string> expected;
        for (std::string s : c.calls)
            expected.push_back(s == "update <program>" ? "update " + program : s);
        EXPECT_EQ(buttonCalls, expected) << c.was << c.now;
    }
}

TEST_F(OptionPages, CancelChangesNothing) {
    settings.ExEditor = "old";
    Open(1);
    exEditor->SetItemText(kIdcExEditor, "new");
    sheet->PressButton(ui::kIdCancel);
    EXPECT_EQ(settings.ExEditor, "old");
    // No values at all means that the key was not even created, which is stricter than finding the
    // old text there.
    EXPECT_FALSE(platform::registry_values(RootKey::current_user, kEnvKey));
    EXPECT_TRUE(buttonCalls.empty());
}

// BrowseFolder is static and works on its arguments alone, so neither a page nor the fixture is
// needed. The long text has its only slash at 0; without the length limit it would give "/"
// instead of an empty folder.
TEST(ExEditorBrowse, StartingFolder) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {"", "/opt/q3v0/bin"}, // the environment's own folder
        {"/usr/bin/editor", "/usr/bin"},
        {"/editor", "/"},
        {"editor", ""},                    // no folder in the text
        {"/" + std::string(260, 'a'), ""}, // 261 characters: none
    };
    for (const Case& c : cases)
        EXPECT_EQ(COptionExEditor::BrowseFolder(c.text, "/opt/q3v0/bin"), c.expected) << c.text;
}

} // namespace
} // namespace q3v::ide
