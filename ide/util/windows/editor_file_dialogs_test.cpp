/*
 * Drives the file dialogs with scripted input and checks what they show and return. A test queues
 * its steps under a panel id before it runs the dialog, because DoModal doesn't return until a
 * step closes it. Tests of results go through AskOpenFiles and AskSaveAs; those that look at
 * controls build the dialog class themselves, so that the object is still there after closing.
 * Script errors gather in the fixture's failures list, which the tests expect to be empty at their
 * end.
 */
#include "ide/util/windows/editor_file_dialogs.h"
#include "ide/util/messages.h"
#include "ide/util/registry_keys.h"
#include "ide/util/windows/editor_file_open_dlg.h"
#include "ide/util/windows/editor_file_save_as_dlg.h"
#include "ide/util/windows/file_properties_dlg.h"
#include "ide/util/windows/editor_file_templates.h"
#include "ide/util/windows/source_save_options_dlg.h"

#include "ui/core/prompt.h"
#include "ui/qt/control_access.h"
#include "ui/qt/dialog.h"
#include "ui/testing/dialog_script.h"
#include "ui/testing/shots.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace q3v::ide::util;
using namespace q3v::ui;
using q3v::ui::testing::DialogScripts;

// Description and pattern pairs, closed by an empty one. The layered type is third, as AskSaveAs
// needs. Filter indexes count from 1 but Select on kIdFileType counts from 0, so the layered type
// is index 3 in a request and position 2 in a script.
const std::string kFilter =
    "テキスト (*.txt)|*.txt|C (*.c)|*.c|QLW (*.qlw)|*.qlw|すべて (*.*)|*.*||";

// Gives a test its own folder with three small files, which QTemporaryDir removes afterwards. The
// failures list is declared before scripts because the callback in scripts appends to it: members
// are destroyed in reverse order, so the list outlives its user.
class EditorFileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* f : {"a.txt", "b.txt", "main.c"}) {
            QFile file(dir.filePath(f));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("text\n");
        }
    }
    std::string Dir() const { return dir.path().toStdString(); }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    // False for a control that is missing as well as for one that is disabled, so a false result
    // alone doesn't prove that the control exists.
    bool Enabled(const FileDialog& d, int id) const { return d.Item(id) && d.Item(id)->isEnabled(); }
    int Checked(const FileDialog& d, int id) const { return ControlCheck(d.Item(id)); }

    std::vector<std::string> failures;
    DialogScripts scripts{[this](const std::string& m) { failures.push_back(m); }};
    QTemporaryDir dir;
};

// The project folder named here doesn't exist and differs from the saved one, so a dialog that
// preferred the workspace would fail both folder checks.
TEST_F(EditorFileDialogs, OpenStartsInTheSavedFolderEvenWithAWorkspace) {
    FileDialogSettings s;
    s.use_open_close_path = true;
    s.open_close_dir = Dir();
    s.workspace_open = true;
    s.project_dir = "/nonexistent-project";
    CFileOpenDlg dlg(true, "", "", kOfnExplorer, kFilter, nullptr, 5010, s);
    scripts.For(kFileOpenPanelId).Press(kIdCancel);
    EXPECT_EQ(dlg.DoModal(), kIdCancel);
    EXPECT_EQ(dlg.start_folder, Dir());
    EXPECT_EQ(dlg.Folder(), Dir());
    // The streamed text is evaluated only when the expectation fails, so front() isn't called on
    // an empty list.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

// The script never touches the layer box: its checked state, and the read_layer value of 1 after
// OK, come from the setting alone.
TEST_F(EditorFileDialogs, ReadLayerOnLocksItsBoxChecked) {
    FileDialogSettings s;
    s.use_open_close_path = true;
    s.open_close_dir = Dir();
    s.read_layer_on = true;
    CFileOpenDlg dlg(true, "", "", kOfnExplorer, kFilter, nullptr, 5010, s);
    scripts.For(kFileOpenPanelId).SetText(kIdFileName, "a.txt").Press(kIdOk);
    ASSERT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_EQ(Checked(dlg, kIdcReadLayer), 1);
    EXPECT_FALSE(Enabled(dlg, kIdcReadLayer));
    EXPECT_TRUE(Enabled(dlg, kIdcLayerRule)); // "LayerAllOn" is off
    EXPECT_EQ(dlg.read_layer, 1);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(EditorFileDialogs, OpenChoicesComeBackFromTheCall) {
    // Both rows pick the same two files; "one file" in the second name is about the several-files
    // box being off, not about the number of paths. That box alone decides between
    // kOpenSeveralInOne and kOpenPlain here, as the layer box stays off.
    struct Case {
        const char* what;
        bool multi_box;
        int encoding_pos;
        int want_mode;
        bool want_read_only;
    } cases[] = {
        {"several files clear the read-only box", true, 1, kOpenSeveralInOne, false},
        {"one file keeps it", false, 5, kOpenPlain, true},
    };
    for (const Case& c : cases) {
        FileDialogSettings s;
        s.use_open_close_path = true;
        s.open_close_dir = Dir();
        OpenRequest req;
        req.filter = kFilter;
        auto& sc = scripts.For(kFileOpenPanelId);
        sc.Check(kIdReadOnly).Select(kIdcEncodingList, c.encoding_pos);
        // Pressed after the read-only box was checked, so the row shows that this press clears it:
        // read_only comes back false, against true in the row without the press.
        if (c.multi_box) sc.Press(kIdcMultiFile);
        sc.SetText(kIdFileName, "\"a.txt\" \"b.txt\"").Press(kIdOk);
        OpenChoice out;
        ASSERT_EQ(AskOpenFiles(nullptr, s, req, out), kIdOk) << c.what;
        EXPECT_EQ(out.mode, c.want_mode) << c.what;
        EXPECT_EQ(out.one_window, c.multi_box) << c.what;
        EXPECT_FALSE(out.layered) << c.what;
        EXPECT_EQ(out.read_only, c.want_read_only) << c.what;
        EXPECT_EQ(out.encoding, c.encoding_pos) << c.what;
        EXPECT_EQ(out.paths, (std::vector<std::string>{Path("a.txt"), Path("b.txt")})) << c.what;
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(EditorFileDialogs, TheLayeredTypeDisablesTheEncodingList) {
    FileDialogSettings s;
    s.use_open_close_path = true;
    s.open_close_dir = Dir();
    CFileOpenDlg dlg(true, "", "", kOfnExplorer, kFilter, nullptr, 5020, s);
    // Position 2 is the layered type. Cancel is enough, since the test looks at the controls and
    // not at a result.
    scripts.For(kFileOpenPanelId).Select(kIdFileType, 2).Press(kIdCancel);
    dlg.DoModal();
    EXPECT_FALSE(Enabled(dlg, kIdcEncodingList));
    EXPECT_FALSE(Enabled(dlg, kIdcEncodingLabel));
    // isHidden asks whether the control itself was hidden. isVisible would be false for all
    // controls by now, because the dialog is closed.
    EXPECT_TRUE(dlg.Item(kIdcMultiFile)->isHidden()); // File > Insert
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(EditorFileDialogs, TheRuleButtonReadsAndWritesTheRegistry) {
    CRegistry app("Orvex");
    // Case is the third rule, so this 0 has to turn up at index 2 of the rules handed to the rule
    // dialog.
    app.WriteDword("LayerRule", "Case", 0);
    FileDialogSettings s;
    s.use_open_close_path = true;
    s.open_close_dir = Dir();
    s.read_layer_on = true;
    s.registry = &app;
    CFileOpenDlg dlg(true, "", "", kOfnExplorer, kFilter, nullptr, 5010, s);
    LayerRules seen{};
    // Stands in for the rule dialog. It keeps a copy of the rules as they arrive, then changes one
    // and answers true, which counts as OK.
    dlg.rule_dialog = [&](LayerRules& r) {
        seen = r;
        r[3] = 0; // Do off
        return true;
    };
    // The Open dialog itself is cancelled, yet the changed rules are expected in the registry:
    // they are written when the rule dialog is accepted, not when the Open dialog is.
    scripts.For(kFileOpenPanelId).Press(kIdcLayerRule).Press(kIdCancel);
    dlg.DoModal();
    EXPECT_EQ(seen, (LayerRules{1, 1, 0, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(app.GetDword("LayerRule", "Case", 9), 0u);
    EXPECT_EQ(app.GetDword("LayerRule", "Do", 9), 0u);
    EXPECT_EQ(app.GetDword("LayerRule", "Switch", 9), 1u);
    EXPECT_TRUE(dlg.layer_rules_changed);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

// Records the name field after each type change.
class NamesSaveAs : public CFileSaveAsDlg {
public:
    using CFileSaveAsDlg::CFileSaveAsDlg;
    // Has one entry per call of OnTypeChange. The two names expected below match the two scripted
    // selections, so setting the filter index beforehand must not add a third.
    std::vector<std::string> names;

protected:
    void OnTypeChange() override {
        // The base class goes first because it does the renaming; recording before it would store
        // the old name.
        CFileSaveAsDlg::OnTypeChange();
        names.push_back(GetItemText(kIdFileName));
    }
};

// Starting from main.c, the layered type gives main.qlw, and going back to the text type gives
// main.txt when text_ext is empty or main.c when it is ".c". The last type chosen is the text one,
// which is why the LF radio is enabled and the source box is not.
TEST_F(EditorFileDialogs, TypeChangesRenameMainC) {
    struct Case {
        std::string text_ext;
        std::vector<std::string> want;
    } cases[] = {
        {"", {"main.qlw", "main.txt"}},
        {".c", {"main.qlw", "main.c"}},
    };
    for (const Case& c : cases) {
        FileDialogSettings s;
        NamesSaveAs dlg(false, "", Path("main.c"), kOfnExplorer, kFilter, nullptr, 5030, s);
        dlg.text_ext = c.text_ext;
        dlg.set_filter_index(2);
        scripts.For(kFileSaveAsPanelId)
            .Select(kIdFileType, 2)
            .Select(kIdFileType, 0)
            .Press(kIdCancel);
        dlg.DoModal();
        EXPECT_EQ(dlg.names, c.want);
        EXPECT_TRUE(Enabled(dlg, kIdcLf));
        EXPECT_FALSE(Enabled(dlg, kIdcCreateSource));
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(EditorFileDialogs, SaveAsCodes) {
    // Choosing a line end also moves the encoding: LF brings EUC and CR LF brings Shift-JIS.
    // Choosing an encoding leaves the line end alone, so LF followed by JIS ends as JIS with LF.
    // Plain zeros in the document columns mean Shift-JIS and CR LF. The second number of a press
    // pair is not used.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> presses; // radio ids pressed in order
        int doc_encoding, doc_line_end;
        int want_encoding, want_line_end;
    } cases[] = {
        {"the document's codes preselected", {}, kSaveJis, kLineEndCr, kSaveJis, kLineEndCr},
        {"LF selects EUC", {{kIdcLf, 0}}, kSaveShiftJis, kLineEndCrLf, kSaveEuc, kLineEndLf},
        {"then another encoding", {{kIdcLf, 0}, {kIdcJis, 0}}, 0, 0, kSaveJis, kLineEndLf},
        {"CR LF back to Shift-JIS", {{kIdcCrLf, 0}}, kSaveEuc, kLineEndLf, kSaveShiftJis,
         kLineEndCrLf},
        {"UTF-8", {{kIdcUtf8, 0}}, 0, kLineEndLf, kSaveUtf8, kLineEndLf},
        {"UTF-8 from the document", {}, kSaveUtf8, kLineEndLf, kSaveUtf8, kLineEndLf},
    };
    for (const Case& c : cases) {
        FileDialogSettings s;
        SaveAsRequest req;
        // SetUp doesn't create this name, so the overwrite prompt that AskSaveAs asks for has no
        // existing file to ask about.
        req.path = Path("new.txt");
        req.filter = kFilter;
        req.encoding = c.doc_encoding;
        req.line_end = c.doc_line_end;
        auto& sc = scripts.For(kFileSaveAsPanelId);
        for (auto [id, unused] : c.presses) sc.Press(id);
        sc.Press(kIdOk);
        SaveAsResult out;
        ASSERT_EQ(AskSaveAs(nullptr, s, req, out), kIdOk) << c.what;
        EXPECT_EQ(out.encoding, c.want_encoding) << c.what;
        EXPECT_EQ(out.line_end, c.want_line_end) << c.what;
        EXPECT_EQ(out.path, Path("new.txt")) << c.what;
        EXPECT_FALSE(out.layered) << c.what;
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(EditorFileDialogs, SaveAsSourceBoxAndRenameButton) {
    // The box on screen is the reverse of no_source_file: false shows it on. In "box switched on"
    // the value goes in as true, one click turns the box on, and false comes back.
    struct Case {
        const char* what;
        bool no_source_in;
        bool click_box; // the box clicked once before OK
        bool press_rename;
        bool no_source_out;
        int renames;
    } cases[] = {
        {"box left on", false, false, false, false, 0},
        {"box left off", true, false, false, true, 0},
        {"box switched off", false, true, false, true, 0},
        {"box switched on", true, true, false, false, 0},
        {"the rename button runs the rename step", false, false, true, false, 1},
        {"the rename button enabled once the box is on", true, true, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileDialogSettings s;
        SaveAsRequest req;
        req.path = Path("lay.qlw");
        req.filter = kFilter;
        // The layered type is needed here, as the source box is disabled for the text type.
        req.filter_index = 3;
        req.no_source_file = c.no_source_in;
        int renames = 0;
        req.rename_source = [&renames] { ++renames; };
        auto& sc = scripts.For(kFileSaveAsPanelId);
        // Comes before the rename press, because in the last row the rename button is enabled only
        // by this click.
        if (c.click_box) sc.Press(kIdcCreateSource);
        if (c.press_rename) sc.Press(kIdcRenameSource);
        sc.Press(kIdOk);
        SaveAsResult out;
        ASSERT_EQ(AskSaveAs(nullptr, s, req, out), kIdOk);
        EXPECT_EQ(out.no_source_file, c.no_source_out);
        EXPECT_EQ(renames, c.renames);
        EXPECT_TRUE(out.layered);
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(EditorFileDialogs, SaveOptionsRefuseLevelsOutOfRange) {
    q3v::ui::ScriptedPrompts prompts([this](const std::string& m) { failures.push_back(m); });
    // Queued before the dialog runs, one for each value refused below: 200 is above the range and
    // 0 is below it. The third OK, with 127, must raise no prompt, which the count of two shown
    // prompts confirms.
    prompts.Expect(kMsgNumberRange, kIdOk).Expect(kMsgNumberRange, kIdOk);
    CSourceSaveOptionsDlg dlg;
    dlg.replacement = 1;
    dlg.levels = 3;
    scripts.For(kSourceSaveOptionsId)
        .SetText(kIdcLevels, "200")
        .Press(kIdOk) // refused: the dialog stays
        .SetText(kIdcLevels, "0")
        .Press(kIdOk) // refused
        .SetText(kIdcLevels, "127")
        .Check(kIdcConvert)
        .Press(kIdcReplaceNone)
        .Press(kIdOk);
    ASSERT_EQ(dlg.DoModal(), kIdOk);
    // The typed 127 is kept although the later press of kIdcReplaceNone, which sets replacement to
    // 2, leaves the levels field disabled.
    EXPECT_EQ(dlg.levels, 127);
    EXPECT_EQ(dlg.convert, 1);
    EXPECT_EQ(dlg.replacement, 2);
    EXPECT_FALSE(dlg.Item(kIdcLevels)->isEnabled());
    EXPECT_TRUE(prompts.done());
    // An ASSERT, since the next check reads the first element and must not run on an empty list.
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[0].text, "1 から 127 までの整数を入力してください。");
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(EditorFileDialogs, PropertiesOfGeneratedPlainAndMissingFiles) {
    {
        // The inner block closes the file before a dialog reads it, so the text is on disk by
        // then. Its first line names the source as "~prj/main.qlw", and the dialog is expected to
        // show "prj/main.qlw", without the tilde.
        QFile gen(dir.filePath("gen.c"));
        ASSERT_TRUE(gen.open(QIODevice::WriteOnly));
        gen.write("/* ~prj/main.qlw */\r\nint x;\r\n");
    }
    ::chmod(Path("main.c").c_str(), 0444);
    // One row per kind of file. main.c has just lost its write permission, so it alone shows the
    // read-only controls. gone.c was never created: name and folder are still taken from its path,
    // and the time field holds the not-found message instead of a time.
    struct Case {
        std::string path;
        std::string name, folder, qlw;
        bool read_only;
        bool missing;
    } cases[] = {
        {Path("gen.c"), "gen.c", Dir(), "prj/main.qlw", false, false},
        {Path("main.c"), "main.c", Dir(), "", true, false},
        {Path("gone.c"), "gone.c", Dir(), "", false, true},
    };
    for (const Case& c : cases) {
        CFilePropertiesDlg dlg;
        dlg.path = c.path;
        scripts.For(kFilePropertiesId).Press(1);
        dlg.DoModal();
        EXPECT_EQ(dlg.ItemText(kIdcPropName), c.name);
        EXPECT_EQ(dlg.ItemText(kIdcPropFolder), c.folder);
        EXPECT_EQ(dlg.ItemText(kIdcPropQlw), c.qlw);
        EXPECT_EQ(dlg.ItemText(kIdcPropTime) == "ファイルが見つかりません", c.missing) << c.path;
        EXPECT_EQ(!dlg.Item(kIdcPropReadOnly)->isHidden(), c.read_only) << c.path;
        EXPECT_EQ(!dlg.Item(kIdcPropAttrLabel)->isHidden(), c.read_only) << c.path;
    }
    ::chmod(Path("main.c").c_str(), 0644);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

// Saves a picture of each dialog and compares none of them; the test's one check is that the
// scripts ran without complaint. The pictures are taken after DoModal returns, which works because
// grab renders a widget even when it is not on screen.
TEST_F(EditorFileDialogs, Shots) {
    FileDialogSettings s;
    s.use_open_close_path = true;
    s.open_close_dir = Dir();
    CFileOpenDlg open(true, "", "", kOfnExplorer, kFilter, nullptr, 5010, s);
    scripts.For(kFileOpenPanelId).Select(kIdcEncodingList, 1).Press(kIdCancel);
    open.DoModal();
    q3v::ui::testing::save_shot("editor-file-dialogs", "01-open", open.grab().toImage());
    CFileSaveAsDlg save(false, "", Path("main.c"), kOfnExplorer, kFilter, nullptr, 5030, s);
    scripts.For(kFileSaveAsPanelId).Press(kIdcLf).Press(kIdCancel);
    save.DoModal();
    q3v::ui::testing::save_shot("editor-file-dialogs", "02-save-as", save.grab().toImage());
    CSourceSaveOptionsDlg options;
    options.replacement = 0;
    scripts.For(kSourceSaveOptionsId).Press(kIdCancel);
    options.DoModal();
    q3v::ui::testing::save_shot("editor-file-dialogs", "03-options", options.grab().toImage());
    CFilePropertiesDlg props;
    ::chmod(Path("main.c").c_str(), 0444);
    // main.c is read-only while this dialog runs, so the picture includes the attribute label and
    // the read-only mark, which stay hidden for a writable file.
    props.path = Path("main.c");
    scripts.For(kFilePropertiesId).Press(1);
    props.DoModal();
    ::chmod(Path("main.c").c_str(), 0644);
    q3v::ui::testing::save_shot("editor-file-dialogs", "04-properties", props.grab().toImage());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

} // namespace
