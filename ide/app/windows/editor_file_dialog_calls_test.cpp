// File > Open and Save As of orvex's editor windows through the editor's own file dialogs,
// driven by dialog scripts: what the user picks in the dialogs reaches the documents and
// the files written.
#include "ide/app/windows/editor_file_dialog_calls.h"

#include "ide/app/env_host.h"

#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/util/registry_keys.h"
#include "ide/util/windows/editor_file_templates.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/file_dialog.h"
#include "ui/testing/dialog_script.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

using namespace q3v::ide::util;
using q3v::ui::testing::DialogScripts;

struct FileDialogCalls : ::testing::Test {
    void SetUp() override {
        // Both dialogs start in the scratch folder, so names typed alone land there.
        env.WriteDword("Quillo_Env", "UseOpenCloseParth", 1);
        env.WriteString("Quillo_Env", "PathOpenCloseDir", dir.path().c_str());
        frame.show();
    }
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string p = dir / name;
        ide::testing::WriteFile(p, bytes);
        return p;
    }
    std::string Ids() {
        std::string s;
        for (const auto& p : prompts.shown()) s += (s.empty() ? "" : " ") + std::to_string(p.id);
        return s;
    }

    CRegistry env{"Orvex"};
    ide::testing::ScratchDir dir;
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    CMainFrame frame{actions, profile};
    testing::PromptRecording prompts;
    std::vector<std::string> failures;
    DialogScripts scripts{[this](const std::string& m) { failures.push_back(m); }};
};

TEST_F(FileDialogCalls, OpenReadsTheChosenFilesWithTheChosenCodeAndBoxes) {
    // "EUC" is position 2 of the list; "日本" in EUC-JP.
    File("a.txt", "\xc6\xfc\xcb\xdc\n");
    File("b.txt", "b\n");
    CEditorWindows editors(frame);
    scripts.For(kFileOpenPanelId)
        .Select(ui::kIdFileType, 4) // the text type (1-based 5)
        .Select(kIdcEncodingList, 2)
        .Check(ui::kIdReadOnly)
        .SetText(ui::kIdFileName, "\"a.txt\" \"b.txt\"")
        .Press(kIdOk);
    editors.FileOpen();
    QApplication::processEvents();
    EXPECT_TRUE(failures.empty()) << failures.front();
    CQuilloApp& app = editors.App();
    ASSERT_EQ(app.m_docList.size(), 2u);
    EXPECT_EQ(app.m_fileOpenFilterIndex, 5);
    const char* const names[] = {"a.txt (Read Only)", "b.txt (Read Only)"};
    for (size_t i = 0; i < 2; ++i) {
        CQuilloDoc& doc = *app.m_docList[i];
        EXPECT_EQ(doc.encoding, kEncEuc) << i;
        EXPECT_TRUE(doc.GetBuffer()->IsReadOnly()) << i;
        EXPECT_EQ(doc.GetTitle(), dir / names[i]);
    }
    // Shift-JIS bytes of "日本" in the line store.
    CQuilloDoc& a = *app.m_docList[0];
    std::string line;
    a.GetLineString(a.GetBuffer()->firstLine, 0, line);
    EXPECT_EQ(line, "\x93\xfa\x96\x7b");
    EXPECT_EQ(Ids(), "");
}

TEST_F(FileDialogCalls, ACancelledOpenOpensNothing) {
    CEditorWindows editors(frame);
    scripts.For(kFileOpenPanelId).SetText(ui::kIdFileName, "a.txt").Press(kIdCancel);
    editors.FileOpen();
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_TRUE(editors.App().m_docList.empty());
}

// A new document saved under a name typed into the real Save As dialog, with the encoding
// and line end picked there; the bytes on disk are the chosen form.
TEST_F(FileDialogCalls, SaveAsWritesTheNameEncodingAndLineEndChosen) {
    struct Case {
        const char* what;
        int encodingRadio, lineEndRadio;
        int wantEncoding, wantLineEnd;
        const char* bytes;
    } cases[] = {
        {"UTF-8, CR LF", kIdcUtf8, kIdcCrLf, kEncUtf8, kEolCrLf,
         "\xe6\x97\xa5\xe6\x9c\xac x\r\nend\r\n"},
        // LF preselects EUC; Shift-JIS chosen after it wins.
        {"LF then Shift-JIS", kIdcShiftJis, kIdcLf, kEncSjis, kEolLf, "\x93\xfa\x96\x7b x\nend\n"},
        {"LF alone gives EUC", 0, kIdcLf, kEncEuc, kEolLf, "\xc6\xfc\xcb\xdc x\nend\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        CEditorWindows editors(frame);
        editors.FileNew();
        QApplication::processEvents();
        CQuilloDoc* doc = editors.ActiveDocument();
        ASSERT_NE(doc, nullptr) << c.what;
        doc->InsertText("\x93\xfa\x96\x7b x");
        doc->SplitLineAtCaret();
        doc->InsertText("end");
        const std::string name = "out" + std::to_string(++n) + ".txt";
        auto& s = scripts.For(kFileSaveAsPanelId);
        s.SetText(ui::kIdFileName, name).Press(c.lineEndRadio);
        if (c.encodingRadio) s.Press(c.encodingRadio);
        s.Press(kIdOk);
        editors.FileSaveAs();
        EXPECT_TRUE(failures.empty()) << c.what << ": " << failures.front();
        EXPECT_EQ(ide::testing::ReadFile(dir / name), c.bytes) << c.what;
        EXPECT_EQ(doc->encoding, c.wantEncoding) << c.what;
        EXPECT_EQ(doc->lineEnd, c.wantLineEnd) << c.what;
        EXPECT_EQ(doc->GetBuffer()->pathName, dir / name) << c.what;
        EXPECT_EQ(doc->GetTitle(), dir / name) << c.what;
    }
    EXPECT_EQ(Ids(), "");
}

// The dialog opens with the document's own code and line end, and an OK keeps the
// source-file options of the panel in the environment's settings.
TEST_F(FileDialogCalls, SaveAsStartsFromTheDocumentAndKeepsTheSourceOptions) {
    env.WriteDword("Quillo_Env", "LayerIndent", 1);
    env.WriteDword("Quillo_Env", "NoReplaceLayer", 7);
    const std::string path = File("e.txt", "\xc6\xfc\n");
    CEditorWindows editors(frame);
    ASSERT_TRUE(editors.OpenFileInNewWindow(path));
    CQuilloDoc* doc = editors.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->encoding, kEncEuc);
    ASSERT_EQ(doc->lineEnd, kEolLf);
    // Nothing picked: the radios the dialog preselected from the document write the file.
    scripts.For(kFileSaveAsPanelId).SetText(ui::kIdFileName, "f.txt").Press(kIdOk);
    editors.FileSaveAs();
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(ide::testing::ReadFile(dir / "f.txt"), "\xc6\xfc\n");
    EXPECT_EQ(env.GetDword("Quillo_Env", "LayerIndent", 99), 1u);
    EXPECT_EQ(env.GetDword("Quillo_Env", "NoReplaceLayer", 99), 7u);
    EXPECT_EQ(env.GetDword("Quillo_Env", "ChgTabToSpace", 99), 0u);
}

TEST_F(FileDialogCalls, TheTextExtensionOfTheProposedNameGoesToTheDialog) {
    struct Case {
        const char* path;
        const char* ext;
    } cases[] = {{"/w/main.c", ".c"}, {"/w/main.QLW", ""}, {"/w.d/noext", ""}, {"", ""}};
    for (const Case& c : cases) {
        SaveAsChoice choice;
        choice.path = c.path;
        EXPECT_EQ(SaveAsRequestFrom(choice).text_ext, c.ext) << c.path;
    }
}

TEST_F(FileDialogCalls, TheSourceFileChoiceAndTheRenameStepReachTheDialogAndComeBack) {
    for (int noSource : {0, 1}) {
        SaveAsChoice choice;
        choice.path = "/w/lay.qlw";
        choice.noSourceGeneration = noSource;
        int renames = 0;
        choice.renameSource = [&renames] { ++renames; };
        const util::SaveAsRequest req = SaveAsRequestFrom(choice);
        EXPECT_EQ(req.no_source_file, noSource != 0);
        ASSERT_TRUE(req.rename_source);
        req.rename_source();
        EXPECT_EQ(renames, 1);
        // The box's answer, whatever the document had, is the choice handed back.
        util::SaveAsResult answer;
        answer.path = "/w/lay.qlw";
        answer.filter_index = 3;
        answer.no_source_file = noSource == 0;
        TakeSaveAsAnswer(answer, choice);
        EXPECT_EQ(choice.noSourceGeneration, noSource == 0 ? 1 : 0);
    }
}

// Button 1170 of the Open dialog: the layering-rule dialog shows the rules it is given and
// hands back the ones confirmed.
TEST_F(FileDialogCalls, OpenDialogRuleButtonRunsTheRuleDialog) {
    env.WriteDword("Quillo_Env", "ReadLayerOn", 1);
    env.WriteDword("LayerRule", "Case", 0);
    EnvSettings settings;
    util::FileDialogSettings s = FileDialogSettingsFrom(settings, &env);
    ASSERT_TRUE(s.rule_dialog);
    util::LayerRules values{1, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    scripts.For(215).Check(1173, 0).Check(1178, 1).Press(1);
    EXPECT_TRUE(s.rule_dialog(values));
    EXPECT_TRUE(failures.empty()) << failures.front();
    // "If" off, "Case" on, in the values' order If, Switch, Case, ...
    EXPECT_EQ(values, (util::LayerRules{0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

} // namespace
} // namespace q3v::ide::app
