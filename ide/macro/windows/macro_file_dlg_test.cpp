// The macro file dialog offscreen: the title and help topic of each request, the title field
// of the registration requests, and the refusal of files outside the macro folder (E1600
// once per browse, at every OK), driven through the dialog scripts as a user drives it.
#include "ide/macro/windows/macro_file_dlg.h"

#include "ide/macro/macro_messages.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"
#include "ui/testing/dialog_script.h"
#include "ui/testing/shots.h"

#include <QApplication>

#include <QLineEdit>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

using ui::testing::DialogScripts;

// Each test gets its own scratch folder as the macro folder, with one macro file in it and one in
// a subfolder. Script problems collect in failures rather than stopping the run, so the tests
// check that list at their end.
struct MacroFileDialog : ::testing::Test {
    platform::testing::ScratchDir dir;
    std::vector<std::string> failures;
    DialogScripts scripts{[this](const std::string& m) { failures.push_back(m); }};
    // One list holds messages and beeps together, so comparing it checks their order and also that
    // nothing else was reported.
    std::vector<std::string> shown; // message texts and "beep"
    std::string title;
    std::string path;

    void SetUp() override {
        std::filesystem::create_directory(dir / "sub");
        for (const char* f : {"a.qmc", "sub/b.qmc"}) std::ofstream(dir / f) << "up\r\n";
    }
    MacroFileDlgServices Services() {
        return {[this](int id) { shown.push_back(FormatMacroMessage(id, {})); },
                [this] { shown.push_back("beep"); }};
    }
    // Adds the trailing slash that RunMacroFileDialog needs to join folder and name. The default
    // name is a pattern, so a script has to type a real file name before OK can succeed.
    int Run(int request, const std::string& name = "*.qmc") {
        return RunMacroFileDialog({request, dir.path() + "/", name}, title, path, Services(), nullptr);
    }
    const std::string kE1600 = "E1600: ﾏｸﾛ･ﾌｧｲﾙ用ﾌｫﾙﾀﾞ以外は選択できません。";
};

TEST(MacroFileRequests, EachRequestHasItsTitleAndHelpTopic) {
    struct Case {
        int request;
        const char* title;
        unsigned help;
        bool panel;
    } const cases[] = {
        {30502, "ｷｰ操作の保存", 5530, false},    {30503, "ｷｰ操作の読み込み", 5540, false},
        {30504, "ﾏｸﾛ実行", 5550, false},         {1, "ﾏｸﾛ･ﾌｧｲﾙの追加", 5570, true},
        {2, "ﾏｸﾛ･ﾌｧｲﾙの変更", 5580, true},
    };
    for (const Case& c : cases) {
        // The dialog is never shown here: caption, help topic and template are settled by the
        // constructor and SetInitialFolder alone.
        CMacroFileDlg dlg(c.request, true, "qmc", "/tmp/x.qmc", 0, kMacroFileFilter);
        dlg.SetInitialFolder("/usr/share/");
        EXPECT_EQ(dlg.WindowTitle(), std::string(c.title) + " /usr/share");
        EXPECT_EQ(dlg.HelpTopic(), c.help);
        EXPECT_EQ(dlg.help_context(), c.help);
        // The template id shows whether the title panel was added, which only the two registration
        // requests do.
        EXPECT_EQ(dlg.TemplateId(), c.panel ? kIddMacroFilePanel : ui::kFileDialogTemplate);
    }
    // Request 7 has no row in the table, so setting a folder must leave the caption text empty and
    // the help topic 0.
    CMacroFileDlg other(7, true, "qmc", "", 0, kMacroFileFilter);
    other.SetInitialFolder("/usr/");
    EXPECT_EQ(other.WindowTitle(), "");
    EXPECT_EQ(other.HelpTopic(), 0u);
    CMacroFileDlg root(30503, true, "qmc", "", 0, kMacroFileFilter);
    root.SetInitialFolder("/");
    EXPECT_EQ(root.WindowTitle(), "ｷｰ操作の読み込み /"); // the root keeps its slash
}

// The suggested "last.qmc" does not exist; the typed name replaces it, and the chosen path comes
// back in full.
TEST_F(MacroFileDialog, AFileInTheMacroFolderIsChosen) {
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, "a.qmc").Press(ui::kIdOk);
    EXPECT_EQ(Run(30503, dir / "last.qmc"), 1);
    EXPECT_EQ(path, dir / "a.qmc");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

// Entering the subfolder gives the first message and ends the watching. The two OKs on b.qmc give
// one each, because that check ignores the watching flag. Going up and into the subfolder again
// adds none, which makes three.
TEST_F(MacroFileDialog, BrowsingAwayTellsOnceAndEveryOkOutsideIsRefused) {
    scripts.For(ui::kFileDialogTemplate)
        .SetText(ui::kIdFileName, "sub") // into the subfolder: told
        .Press(ui::kIdOk)
        .SetText(ui::kIdFileName, "b.qmc") // refused
        .Press(ui::kIdOk)
        .SetText(ui::kIdFileName, "..") // back and away again: not told
        .Press(ui::kIdOk)
        .SetText(ui::kIdFileName, "sub")
        .Press(ui::kIdOk)
        .SetText(ui::kIdFileName, "b.qmc") // refused again
        .Press(ui::kIdOk)
        .Press(ui::kIdCancel);
    EXPECT_EQ(Run(30504, dir / "a.qmc"), ui::kIdCancel);
    EXPECT_EQ(shown, (std::vector<std::string>{kE1600, kE1600, kE1600}));
    // A refused file followed by Cancel must not leak into the caller's path.
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

// The first OK finds an empty title, beeps and leaves the dialog open with the file name still
// typed, so the second OK needs only a title. Of the 40 characters entered, the field's limit
// keeps 32.
TEST_F(MacroFileDialog, TheTitleFieldTakesThirtyTwoCharactersAndAnEmptyOneBeeps) {
    title = "新しい登録";
    scripts.For(kIddMacroFilePanel)
        .SetText(kIdcMacroTitle, "")
        .SetText(ui::kIdFileName, "a.qmc")
        .Press(ui::kIdOk) // beeps and stays
        .SetText(kIdcMacroTitle, std::string(40, 'x'))
        .Press(ui::kIdOk);
    // An assertion rather than an expectation, since title and path mean little if the dialog was
    // not accepted.
    ASSERT_EQ(Run(1), 1);
    EXPECT_EQ(shown, std::vector<std::string>{"beep"});
    EXPECT_EQ(title, std::string(32, 'x'));
    EXPECT_EQ(path, dir / "a.qmc");
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(MacroFileDialog, TheTitleFieldOpensWithTheTitleSelected) {
    CMacroFileDlg dlg(2, true, "qmc", dir / "a.qmc", ui::kOfnFileMustExist, kMacroFileFilter);
    dlg.SetInitialFolder(dir.path() + "/");
    std::string t = "整形";
    // The dialog keeps this pointer and reads it while initialising, so the string is set before
    // show and must outlive the dialog's use of it.
    dlg.SetTitleText(&t);
    dlg.show();
    auto* edit = qobject_cast<QLineEdit*>(dlg.Item(kIdcMacroTitle));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text().toStdString(), "整形");
    EXPECT_EQ(edit->selectedText().toStdString(), "整形");
    EXPECT_EQ(edit->maxLength(), 32);
    EXPECT_EQ(dlg.GetItemText(kIdcMacroTitleLabel), "ﾀｲﾄﾙ(&L) :");
    // Watching turns on at the very end of OnInitDialog, so this also shows that initialisation
    // ran through without a modal loop.
    EXPECT_TRUE(dlg.Watching());
    dlg.reject();
}

// Takes a picture of the registration form of the dialog and expects nothing of its content.
TEST_F(MacroFileDialog, Shot) {
    CMacroFileDlg dlg(1, true, "qmc", dir / "*.qmc", ui::kOfnFileMustExist | ui::kOfnHideReadOnly | ui::kOfnShowHelp,
                      kMacroFileFilter);
    dlg.SetInitialFolder(dir.path() + "/");
    std::string t = "新しい登録";
    dlg.SetTitleText(&t);
    dlg.show();
    // Lets pending layout and paint events run, so the picture shows the finished dialog.
    QApplication::processEvents();
    ui::testing::save_shot("macro-registration", "02-macro-file", dlg.grab().toImage());
    dlg.reject();
}

} // namespace
} // namespace q3v::ide::macro
