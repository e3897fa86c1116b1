/*
 * Tests the buffer walk on literal buffers, then whole file dialogs driven by scripts, and last
 * the colour dialog. Walk and the table cover NextPathName without a window. PanelDlg adds a panel
 * of controls and counts the callbacks it gets, and the FileDialogPanel fixture gives it a
 * temporary folder with known files. Because DoModal blocks, a script is queued before the call
 * and works the controls while the dialog runs. PanelDlg refuses its first OK, so the scripts that
 * accept a file press OK twice.
 */
#include "ide/util/windows/qlw_file_open_dlg.h"
#include "ide/util/windows/qlw_color_dialog.h"

#include "ui/qt/dialog.h"
#include "ui/testing/dialog_script.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace q3v::ui;
using Pos = CQlwFileOpenDlg::Position;

std::vector<std::string> Walk(const std::string& buffer, size_t offset, unsigned flags) {
    std::vector<std::string> out;
    Pos pos = 0;
    // The limit of 10 makes a walk that never reaches kEnd fail by comparison instead of running
    // forever.
    while (pos != CQlwFileOpenDlg::kEnd && out.size() < 10)
        out.push_back(CQlwFileOpenDlg::NextPathName(buffer, offset, flags, pos));
    return out;
}

using namespace std::string_literals;

// The s suffix keeps the NULs inside the literals; a plain C string would be cut at the first one.
// Each offset is the index of the first name: 3 after "/w" and its NUL, 7 after "/w/src" and its
// NUL, blank or slash.
TEST(CQlwFileOpenDlg, NextPathNameTable) {
    const unsigned multi = kOfnAllowMultiSelect | kOfnExplorer;
    struct Case {
        const char* what;
        std::string buffer;
        size_t offset;
        unsigned flags;
        std::vector<std::string> paths;
    } cases[] = {
        {"single selection", "/w/src/a.c\0\0"s, 7, kOfnExplorer, {"/w/src/a.c"}},
        {"one file of a multiple selection", "/w/src/a.c\0\0"s, 7, multi, {"/w/src/a.c"}},
        {"names in the folder", "/w/src\0a.c\0b.c\0\0"s, 7, multi, {"/w/src/a.c", "/w/src/b.c"}},
        {"a typed full path", "/w/src\0a.c\0/etc/x.h\0\0"s, 7, multi,
         {"/w/src/a.c", "/etc/x.h"}},
        {"a network name", "/w\0//host/share/m.c\0b.c\0\0"s, 3, multi,
         {"//host/share/m.c", "/w/b.c"}},
        {"the root folder", "/\0a.c\0b.c\0\0"s, 2, multi, {"/a.c", "/b.c"}},
        {"a folder ending with a slash", "/w/\0a.c\0\0"s, 4, multi, {"/w/a.c"}},
        {"old style, blanks between", "/w/src a.c b.c"s, 7, kOfnAllowMultiSelect,
         {"/w/src/a.c", "/w/src/b.c"}},
        {"old style, one name", "/w/src/a.c"s, 7, kOfnAllowMultiSelect, {"/w/src/a.c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Walk(c.buffer, c.offset, c.flags), c.paths) << c.what;

    Pos end = CQlwFileOpenDlg::kEnd;
    // Starting at kEnd gives an empty string and leaves the position where it was.
    EXPECT_EQ(CQlwFileOpenDlg::NextPathName("/w\0a\0\0"s, 3, multi, end), "");
    EXPECT_EQ(end, CQlwFileOpenDlg::kEnd);
}

TEST(CQlwFileOpenDlg, PathsComeFromTheBuffer) {
    // kOfnExplorer is not passed here, so the next check shows that the constructor adds it.
    CQlwFileOpenDlg dlg(true, "c", "", kOfnAllowMultiSelect, "C (*.c)|*.c||");
    EXPECT_EQ(dlg.flags() & kOfnExplorer, unsigned(kOfnExplorer));
    EXPECT_EQ(dlg.GetStartPosition(), CQlwFileOpenDlg::kEnd); // nothing chosen yet
    dlg.SetFileBuffer("/w\0a.c\0/x/b.c\0\0"s, 3);
    Pos pos = dlg.GetStartPosition();
    EXPECT_EQ(dlg.GetNextPathName(pos), "/w/a.c");
    EXPECT_EQ(dlg.GetNextPathName(pos), "/x/b.c");
    EXPECT_EQ(pos, CQlwFileOpenDlg::kEnd);
    // GetPathName starts over with a position of its own, so the finished walk above does not
    // affect it.
    EXPECT_EQ(dlg.GetPathName(), "/w/a.c");
}

TEST(FileDialog, NameFiltersFromTheFilterString) {
    // Labels and patterns alternate between the bars. A label that lacks its pattern gets it
    // appended, with blanks for semicolons, and *.* becomes *.
    EXPECT_EQ(FileDialog::NameFilters("テキスト (*.txt)|*.txt|Layered|*.qlw;*.qls|すべて (*.*)|*.*||"),
              QStringList({"テキスト (*.txt)", "Layered (*.qlw *.qls)", "すべて (*)"}));
    EXPECT_TRUE(FileDialog::NameFilters("").isEmpty());
}

const DialogTemplate kPanel = {
    .id = 1545,
    .cx = 200,
    .cy = 30,
    .style = kDialogChild,
    .controls = {{-1, ControlKind::Static, "文字コード:", {5, 5, 40, 8}},
                 {1200, ControlKind::ComboList, "SJIS|EUC|UTF8", {50, 3, 60, 40}},
                 {1201, ControlKind::Check, "レイヤー読み込み", {120, 4, 70, 10}}}};

// Records what the dialog calls back, under help context 33. The slash added to the folder makes
// the file name argument a folder with no name after it.
class PanelDlg : public CQlwFileOpenDlg {
public:
    PanelDlg(const std::string& folder, unsigned flags)
        : CQlwFileOpenDlg(true, "txt", folder + "/", flags,
                          "テキスト (*.txt)|*.txt|C (*.c)|*.c|すべて (*.*)|*.*||", nullptr, 33) {
        EXPECT_TRUE(SetPanel(kPanel)) << panel_error();
        OnNotify(1201, kBnClicked, [this] { ++panel_clicks; });
    }
    std::vector<int> types;
    int folder_changes = 0, ok_presses = 0, refusals = 0, panel_clicks = 0, inits = 0;
    bool panel_below = false;

protected:
    void OnInitDialog() override {
        ++inits;
        // Set by code, which must not count as a click: panel_clicks is expected to stay 0.
        SetCheck(1201, 1);
    }
    void OnTypeChange() override { types.push_back(filter_index()); }
    void OnFolderChange() override { ++folder_changes; }
    bool OnFileNameOK() override {
        ++ok_presses;
        QWidget* name = Item(kIdFileName);
        // The two controls may have different parents, so both are mapped to the dialog before
        // their vertical positions are compared.
        panel_below = Item(1200)->mapTo(this, QPoint(0, 0)).y() > name->mapTo(this, QPoint(0, 0)).y();
        // Runs before the refusal, so the flags and the buffer are up to date even on the press
        // that returns true. The base class's answer is dropped.
        CQlwFileOpenDlg::OnFileNameOK();
        if (ok_presses == 1) {
            ++refusals;
            return true; // the first press is refused: the dialog stays
        }
        return false;
    }
};

class FileDialogPanel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* f : {"a.txt", "b.txt", "m.c"}) {
            QFile file(dir.filePath(f));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
        QFile other(dir.filePath("sub/c.txt"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        // A dialog left waiting (a message box of the file dialog) fails the test.
        QTimer::singleShot(8000, &watchdog_, [] {
            // A loop, because closing a message box can bring back the dialog below it as the
            // active modal one.
            while (QWidget* w = QApplication::activeModalWidget()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ADD_FAILURE() << "left waiting: " << w->metaObject()->className() << " "
                              << (box ? box->text() : w->windowTitle()).toStdString();
                w->close();
            }
        });
    }
    // The context of the timer: when the fixture goes, the pending timer goes with it and cannot
    // fire in a later test.
    QObject watchdog_;
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(FileDialogPanel, TypeChangeVetoAndReadOnlyBox) {
    PanelDlg dlg(dir.path().toStdString(), kOfnFileMustExist);
    std::vector<std::string> failures;
    q3v::ui::testing::DialogScripts scripts([&](const std::string& m) { failures.push_back(m); });
    scripts.For(1545)
        .Select(kIdFileType, 1)
        .Select(kIdFileType, 0)
        .Check(kIdReadOnly)
        .Select(1200, 2)
        .SetText(kIdFileName, "a.txt")
        .Press(kIdOk)  // refused
        .Press(kIdOk); // taken
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(dlg.inits, 1);
    // Filter indexes count from 1, so selecting rows 1 and then 0 gives 2 and 1.
    EXPECT_EQ(dlg.types, std::vector<int>({2, 1}));
    EXPECT_EQ(dlg.ok_presses, 2);
    EXPECT_EQ(dlg.refusals, 1);
    EXPECT_TRUE(dlg.panel_below);
    EXPECT_TRUE(dlg.flags() & kOfnReadOnly);
    EXPECT_EQ(dlg.GetItemText(1200), "UTF8");
    EXPECT_EQ(dlg.GetPathName(), Path("a.txt"));
    EXPECT_EQ(dlg.panel_clicks, 0);
}

TEST_F(FileDialogPanel, ReadOnlyBoxClearedAndHidden) {
    {
        // Starts with the flag set, so its absence at the end shows that clearing the box clears
        // the flag.
        PanelDlg dlg(dir.path().toStdString(), kOfnReadOnly);
        ASSERT_NE(dlg.Item(kIdReadOnly), nullptr);
        q3v::ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
        scripts.For(1545).Check(kIdReadOnly, 0).SetText(kIdFileName, "b.txt").Press(1).Press(1);
        EXPECT_EQ(dlg.DoModal(), kIdOk);
        EXPECT_FALSE(dlg.flags() & kOfnReadOnly);
    }
    PanelDlg hidden(dir.path().toStdString(), kOfnHideReadOnly);
    // With the box hidden there is no control at all, and ReadOnlyChecked answers false.
    EXPECT_EQ(hidden.Item(kIdReadOnly), nullptr);
    EXPECT_FALSE(hidden.ReadOnlyChecked());
}

TEST_F(FileDialogPanel, FolderChangeAndMultipleSelection) {
    PanelDlg dlg(dir.path().toStdString(), kOfnAllowMultiSelect | kOfnFileMustExist);
    q3v::ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    // Several names are typed in quotes. The third lies outside the folder, so the buffer keeps it
    // as a full path next to two bare names.
    const std::string typed = "\"a.txt\" \"b.txt\" \"" + Path("sub/c.txt") + "\"";
    scripts.For(1545)
        .SetText(kIdFileName, "sub")
        .Press(kIdOk) // a folder name opens the folder
        .SetText(kIdFileName, "..")
        .Press(kIdOk)
        .SetText(kIdFileName, typed)
        .Press(kIdOk)
        .Press(kIdOk);
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    // One change for entering "sub" and one for going back with "..".
    EXPECT_EQ(dlg.folder_changes, 2);
    EXPECT_EQ(dlg.ok_presses, 2); // entering folders is no OK press
    std::vector<std::string> paths;
    for (Pos pos = dlg.GetStartPosition(); pos != CQlwFileOpenDlg::kEnd;)
        paths.push_back(dlg.GetNextPathName(pos));
    EXPECT_EQ(paths, std::vector<std::string>({Path("a.txt"), Path("b.txt"), Path("sub/c.txt")}));
}

TEST_F(FileDialogPanel, TypedRelativeNameGivesThePlainPath) {
    // A name typed with ".." from a sub-folder names the file without the detour.
    PanelDlg dlg((dir.path() + "/sub").toStdString(), kOfnFileMustExist);
    q3v::ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(1545).SetText(kIdFileName, "../a.txt").Press(kIdOk).Press(kIdOk);
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_EQ(dlg.GetPathName(), Path("a.txt"));
}

TEST_F(FileDialogPanel, CancelAndHelp) {
    RecordingHelp help;
    PanelDlg dlg(dir.path().toStdString(), kOfnShowHelp);
    q3v::ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(1545).Press(kIdHelp).Press(kIdCancel);
    EXPECT_EQ(dlg.DoModal(), kIdCancel);
    EXPECT_EQ(help.requests(), std::vector<RecordingHelp::Request>({{33, ""}}));
    // Without a context number there is no help topic.
    CQlwFileOpenDlg none(true, "", "", kOfnShowHelp, "");
    // Without a panel the script finds the dialog under kFileDialogTemplate and not under the
    // panel's 1545.
    scripts.For(kFileDialogTemplate).Press(kIdHelp).Press(kIdCancel);
    EXPECT_EQ(none.DoModal(), kIdCancel);
    EXPECT_EQ(help.requests().size(), 1u);
}

TEST(CQlwColorDialog, HasAHelpButtonThatDoesNothing) {
    RecordingHelp help;
    CQlwColorDialog dlg(Color::Rgb(10, 20, 30), kCcRgbInit);
    EXPECT_TRUE(dlg.flags() & kCcShowHelp);
    std::array<Color, 16> custom{};
    custom[3] = Color::Rgb(1, 2, 3);
    ColorDialog::SetCustomColors(custom);
    bool had_help = false;
    // Queued before DoModal blocks, it runs once the dialog's event loop starts; accept then ends
    // that loop.
    QTimer::singleShot(0, [&] {
        auto* button = dlg.findChild<QPushButton*>("id9");
        had_help = button != nullptr;
        if (button) button->click();
        dlg.accept();
    });
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_TRUE(had_help);
    EXPECT_TRUE(help.requests().empty());
    EXPECT_EQ(dlg.GetColor(), Color::Rgb(10, 20, 30));
    // Custom colours belong to the class and not to one dialog, so the entry set above must
    // outlast the run.
    EXPECT_EQ(ColorDialog::CustomColors()[3], Color::Rgb(1, 2, 3));
}

} // namespace
