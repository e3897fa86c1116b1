// The designer's document on the evaluation board: opening, saving, unsaved changes,
// editing entry points, the build hand-over and the open that drops lines.
#include "panel/app/document.h"
#include "panel/app/files_for_tests.h"
#include "panel/app/zentro_fixture_for_tests.h"

#include "panel/app/zentro_strings.h"

#include <gtest/gtest.h>

namespace q3v::panel::app {
namespace {

using testing::ReadText;
using testing::StartedDesigner;

// The document's first view, with a selection the test sets.
class FakeView : public ui::View, public DocumentView {
  public:
    GridSelection GetSelection() const override { return selection; }
    void OnSimulationStart() override { ++starts; }
    void OnSimulationStop() override { ++stops; }
    void OnUpdate(ui::View*, std::intptr_t, void*) override { ++updates; }
    GridSelection selection;
    int starts = 0, stops = 0, updates = 0;
};

// One panel in each section: the DGIN lands in column -1, the AND in cell (1, 1) and the LAMP in
// column -2. The tests' selections point there, written as column, row, column, row. Files are
// compared with this text byte for byte, line ends included.
constexpr const char* kDesign = "INPUT\r\nI_01:DGIN H,P0.0\r\nPROCESS\r\n0101:AND R\r\nOUTPUT\r\nO_01:LAMP H,P2.0\r\n";
// Line 3 names no panel kind, line 4 a port the board does not have.
constexpr const char* kLossy =
    "INPUT\r\nI_01:DGIN H,P0.0\r\nI_02:BOGUS 1\r\nI_03:DGIN H,P9.9\r\nOUTPUT\r\nO_01:LAMP H,P2.0\r\n";

struct DocumentTest : ::testing::Test {
    StartedDesigner d;
    FakeView view;
    void SetUp() override {
        ASSERT_TRUE(d.started);
        d.doc->AddView(&view);
    }
    std::string Write(const std::string& name, const char* text) { return d.account.write(name, text); }
};

// The extension alone decides here, since each file holds the same design: B.LOC opens, d.txt does
// not, and "loc" is refused because it has no dot and so no extension.
TEST_F(DocumentTest, OpenAcceptsLocAndDefInAnyCaseAndRefusesOthers) {
    struct Case {
        const char* name;
        bool opens;
    } cases[] = {{"a.loc", true}, {"B.LOC", true}, {"c.def", true}, {"d.txt", false}, {"loc", false}};
    for (const Case& c : cases) {
        const std::string path = Write(c.name, kDesign);
        // Starting from an empty document keeps the cases apart: a refused open must show an empty
        // path, no panels and the Untitled title, not what the case before left.
        d.doc->OnNewDocument();
        if (!c.opens) d.prompts.Expect(kZsNoLocFile, ui::kIdOk);
        EXPECT_EQ(c.opens, d.doc->OnOpenDocument(path)) << c.name;
        EXPECT_EQ(c.opens ? path : "", d.doc->GetPathName()) << c.name;
        const CPanelBoard& board = *d.doc->GetPanelBoard();
        // The ranges are column -1, column -2 and columns 1 to 16, each over rows 1 to 40. kDesign
        // has one panel in each, so an open gives 1 + 1 + 1 = 3.
        EXPECT_EQ(c.opens ? 3 : 0, board.CountPanels(-1, 1, -1, 40) + board.CountPanels(-2, 1, -2, 40) +
                                       board.CountPanels(1, 1, 16, 40))
            << c.name;
        EXPECT_FALSE(d.doc->IsModified()) << c.name;
        EXPECT_EQ(std::string("Zentro Lumo  [ Q3V0EVAL-ASM ] - ") + (c.opens ? c.name : "Untitled"),
                  d.window.titles.back());
    }
    EXPECT_TRUE(d.prompts.done());
}

// Save needs a path, a change and an idle frame, so one row of the five enables it. Save As and
// CanBuild ask only that no build is running; the missing path is caught later, in OnBuild.
TEST_F(DocumentTest, SaveIsEnabledOnlyForANamedModifiedDocument) {
    const std::string path = Write("a.loc", kDesign);
    struct Case {
        bool named, modified, busy, save, save_as;
    } cases[] = {
        {false, false, false, false, true}, {false, true, false, false, true}, {true, false, false, false, true},
        {true, true, false, true, true},    {true, true, true, false, false},
    };
    for (const Case& c : cases) {
        d.doc->OnNewDocument();
        if (c.named) d.doc->OnOpenDocument(path);
        d.doc->SetModifiedFlag(c.modified);
        d.frame->SetCompiling(c.busy);
        EXPECT_EQ(c.save, d.doc->CanFileSave()) << c.named << c.modified << c.busy;
        EXPECT_EQ(c.save_as, d.doc->CanFileSaveAs()) << c.named << c.modified << c.busy;
        EXPECT_EQ(!c.busy, d.doc->CanBuild());
        d.frame->SetCompiling(false);
    }
}

TEST_F(DocumentTest, CopyMarksModifiedSoNewAsksAndOkDiscards) {
    d.doc->OnOpenDocument(Write("a.loc", kDesign));
    // Cleared by hand, so that the check below passes only if CopySelection sets it again.
    d.doc->m_bBuildNeeded = false;
    view.selection = {-1, 1, -1, 1};
    const int updates = view.updates;
    d.doc->CopySelection();
    EXPECT_TRUE(d.doc->IsModified());
    EXPECT_TRUE(d.doc->m_bBuildNeeded);
    EXPECT_GT(view.updates, updates);

    d.prompts.Expect(kZsNotSavedContinue, ui::kIdCancel);
    EXPECT_FALSE(d.doc->SaveModified()) << "Cancel stops the New";
    d.prompts.Expect(kZsNotSavedContinue, ui::kIdOk);
    // OK only permits going on: SaveModified writes nothing to the file, and it is OnNewDocument
    // that drops the changes.
    ASSERT_TRUE(d.doc->SaveModified());
    d.doc->OnNewDocument();
    EXPECT_FALSE(d.doc->IsModified());
    EXPECT_EQ("", d.doc->GetPathName());
    EXPECT_EQ(nullptr, d.doc->GetCell(-1, 1));
    EXPECT_EQ(kDesign, ReadText(d.account / "a.loc")) << "discarded, not saved";
    EXPECT_EQ("Zentro Lumo  [ Q3V0EVAL-ASM ] - Untitled", d.window.titles.back());
    EXPECT_TRUE(d.prompts.done());
}

// Cancel at the question must end the command before a file dialog is shown, hence the empty list
// of asked dialogs. After OK the dialog's answer becomes both the document's path and the first
// recent entry.
TEST_F(DocumentTest, OpenCommandAsksAboutChangesBeforeTheDialog) {
    const std::string path = Write("a.loc", kDesign);
    d.doc->SetModifiedFlag(true);
    d.prompts.Expect(kZsNotSavedContinue, ui::kIdCancel);
    d.doc->OnFileOpen();
    EXPECT_TRUE(d.window.asked.empty());
    d.prompts.Expect(kZsNotSavedContinue, ui::kIdOk);
    d.window.answers.push_back(path);
    d.doc->OnFileOpen();
    ASSERT_EQ(1u, d.window.asked.size());
    EXPECT_EQ("loc", d.window.asked[0].default_ext);
    EXPECT_TRUE(d.window.asked[0].must_exist);
    EXPECT_EQ(d.app.m_settings.m_strSave, d.window.asked[0].initial_folder);
    EXPECT_EQ(path, d.doc->GetPathName());
    EXPECT_EQ(path, d.app.m_recent.Entries().front());
}

TEST_F(DocumentTest, SaveAsWritesTheChosenFileAndRenamesTheDocument) {
    d.doc->OnOpenDocument(Write("a.loc", kDesign));
    view.selection = {-1, 1, -1, 1};
    d.doc->DeleteSelection();
    const std::string target = d.account / "b.loc";
    d.window.answers.push_back(target);
    d.doc->OnFileSaveAs();
    EXPECT_EQ(target, d.doc->GetPathName());
    EXPECT_FALSE(d.doc->IsModified());
    EXPECT_EQ(std::string::npos, ReadText(target).find("DGIN"));
    EXPECT_EQ(kDesign, ReadText(d.account / "a.loc"));
    EXPECT_EQ("Zentro Lumo  [ Q3V0EVAL-ASM ] - b.loc", d.window.titles.back());
    EXPECT_TRUE(d.window.asked[0].ask_overwrite);
    EXPECT_EQ(d.app.m_settings.m_strSave + "/*.loc", d.window.asked[0].initial_name);
}

// The refusal leaves nothing half started: no runner is made and the frame does not enter the
// compiling state.
TEST_F(DocumentTest, BuildWithoutAPathIsRefused) {
    d.doc->SetModifiedFlag(true);
    d.prompts.Expect(kZsCannotBuild, ui::kIdOk);
    d.doc->OnBuild();
    EXPECT_FALSE(d.frame->IsCompiling());
    EXPECT_EQ(nullptr, d.doc->GetBuildRunner());
    EXPECT_TRUE(d.prompts.done());
}

// With the setting 0 the build starts while the file keeps the old design and the document stays
// modified. With 1 the file is written first, so the flag is clear and the text differs from
// kDesign. Each round writes and opens the file anew, so the second does not depend on the first.
TEST_F(DocumentTest, BuildSavesFirstOnlyWhenTheSettingSaysSo) {
    for (int save_first : {0, 1}) {
        const std::string path = Write("a.loc", kDesign);
        d.doc->OnOpenDocument(path);
        view.selection = {1, 1, 1, 1};
        d.doc->DeleteSelection();
        d.app.m_settings.m_bSaveBeforeCompile = save_first;
        d.doc->OnBuild();
        EXPECT_TRUE(d.frame->IsCompiling());
        EXPECT_EQ(save_first == 0, d.doc->IsModified()) << save_first;
        EXPECT_EQ(save_first == 0, ReadText(path) == kDesign) << save_first;
        ASSERT_NE(nullptr, d.doc->GetBuildRunner());
        const BuildRequest& r = d.doc->GetBuildRunner()->request();
        EXPECT_EQ(path, r.location_file);
        EXPECT_EQ(d.app.m_settings.m_strWork, r.work_folder);
        EXPECT_EQ(d.app.m_strBoardFolder, r.board_folder);
        // The request points at the document's own board, not at a copy.
        EXPECT_EQ(d.doc->GetPanelBoard(), r.board);
        EXPECT_TRUE(r.build_needed);
        EXPECT_EQ(d.frame.get(), r.messages);
        // The stand-in's end message clears the compiling state.
        d.dispatcher.RunPending();
        EXPECT_FALSE(d.frame->IsCompiling());
    }
}

// The long ZDG3 name is cut to seven characters: ZDG36012345 becomes ZDG3601. ZDG46012345 goes
// through whole, and ZDG3, shorter than seven, stays as it is.
TEST_F(DocumentTest, DeviceNameHandedToTheBuild) {
    struct Case {
        const char* device;
        const char* handed;
    } cases[] = {{"ZDG36012345", "ZDG3601"}, {"ZDG3601", "ZDG3601"}, {"ZDG46012345", "ZDG46012345"},
                 {"Q3V0E60", "Q3V0E60"}, {"ZDG3", "ZDG3"}};
    const std::string path = Write("a.loc", kDesign);
    d.doc->OnOpenDocument(path);
    for (const Case& c : cases) {
        d.app.m_board.m_strDevice = c.device;
        d.doc->OnBuild();
        EXPECT_EQ(c.handed, d.doc->GetBuildRunner()->request().device) << c.device;
        // Ends this build, so that the next case does not start while the frame is still
        // compiling.
        d.dispatcher.RunPending();
    }
}

TEST_F(DocumentTest, EditingEntryPointsWorkOnTheSelection) {
    d.doc->OnOpenDocument(Write("a.loc", kDesign));
    EXPECT_EQ(0, d.doc->CountSelectedPanels()) << "no selection";
    // A left edge of 0 stands for no selection, even though the right edge reaches the filled cell
    // (1, 1).
    view.selection = {0, 1, 1, 1};
    EXPECT_EQ(0, d.doc->CountSelectedPanels()) << "no left edge";
    view.selection = {1, 1, 1, 3};
    EXPECT_EQ(1, d.doc->CountSelectedPanels());
    view.selection = {1, 1, 1, 1};
    d.doc->RepeatPanel('D');
    EXPECT_NE(nullptr, d.doc->GetCell(1, 2));
    EXPECT_TRUE(d.doc->IsModified());
    d.doc->SetModifiedFlag(false);
    view.selection = {};
    d.doc->RepeatPanel('D');
    EXPECT_FALSE(d.doc->IsModified()) << "without a selection nothing happens";
    // This works on the whole board, so it goes ahead with the empty selection and takes the AND
    // from (1, 1) to (2, 1).
    d.doc->MoveAllPanels('R');
    EXPECT_TRUE(d.doc->IsModified());
    EXPECT_NE(nullptr, d.doc->GetCell(2, 1));
    EXPECT_TRUE(d.doc->CanUndo());
}

// The document keeps the simulating state itself and tells the view once for each change.
TEST_F(DocumentTest, SimulationEntryPointsTellTheView) {
    d.doc->StartSimulation();
    EXPECT_TRUE(d.doc->IsSimulating());
    EXPECT_EQ(1, view.starts);
    d.doc->StopSimulation();
    EXPECT_FALSE(d.doc->IsSimulating());
    EXPECT_EQ(1, view.stops);
}

// An open that drops lines lists them, says once that saving leaves them out, and the
// first Save asks for a file instead of overwriting the file they stand in.
TEST_F(DocumentTest, LossyOpenListsTheLinesAndTheFirstSaveAsksForAFile) {
    const std::string path = Write("lossy.loc", kLossy);
    d.prompts.Expect(kZsLossyOpen, ui::kIdOk);
    ASSERT_TRUE(d.doc->OnOpenDocument(path));
    EXPECT_TRUE(d.prompts.done());
    EXPECT_EQ((std::vector<std::string>{"line 3: unknown tag", "line 4: unknown or excluded port"}),
              d.doc->DroppedLines());
    EXPECT_EQ("Lines left out when " + path + " was read:\r\nline 3: unknown tag\r\nline 4: unknown or excluded port\r\n",
              d.frame->GetOutputBar().BuildText());
    EXPECT_EQ(kTabBuild, d.frame->GetOutputBar().TopWindow());
    EXPECT_FALSE(d.window.output_hidden);

    view.selection = {-2, 1, -2, 1};
    d.prompts.Expect(59400, ui::kIdOk); // the lamp's settings are complete
    d.doc->DeleteSelection();
    d.window.answers.push_back(std::nullopt); // Cancel in the file dialog
    // The document has a path, yet this Save opens the file dialog because of the dropped lines.
    // Cancel leaves the file and the change as they were, and the next Save asks again.
    d.doc->OnFileSave();
    EXPECT_EQ(kLossy, ReadText(path)) << "the file keeps its lines";
    EXPECT_TRUE(d.doc->IsModified());

    const std::string other = d.account / "reduced.loc";
    d.window.answers.push_back(other);
    d.doc->OnFileSave();
    EXPECT_EQ(kLossy, ReadText(path));
    EXPECT_EQ(other, d.doc->GetPathName());
    // Saving to another file empties the list, and with it goes the reason to ask.
    EXPECT_TRUE(d.doc->DroppedLines().empty());

    // From now on Save is a plain save.
    view.selection = {-1, 1, -1, 1};
    d.doc->DeleteSelection();
    d.doc->OnFileSave();
    // Two dialogs in all: the cancelled one and the one answered with reduced.loc. A third would
    // mean that the last Save asked again.
    EXPECT_EQ(2u, d.window.asked.size());
    EXPECT_EQ(std::string::npos, ReadText(other).find("DGIN"));
}

// The save before a build must respect the dropped lines too: even with the setting on and the
// document modified, the file keeps its text, and the build starts all the same.
TEST_F(DocumentTest, LossyOpenIsNotSavedOverByABuild) {
    const std::string path = Write("lossy.loc", kLossy);
    d.prompts.Expect(kZsLossyOpen, ui::kIdOk);
    d.doc->OnOpenDocument(path);
    d.doc->SetModifiedFlag(true);
    d.app.m_settings.m_bSaveBeforeCompile = 1;
    d.doc->OnBuild();
    EXPECT_EQ(kLossy, ReadText(path));
    EXPECT_TRUE(d.frame->IsCompiling());
    d.dispatcher.RunPending();
}

// The extension is an accepted one, so the refusal comes from the reading and has a message of its
// own.
TEST_F(DocumentTest, AFileThatCannotBeReadIsRefused) {
    d.prompts.Expect(kZsCannotOpenFile, ui::kIdOk);
    EXPECT_FALSE(d.doc->OnOpenDocument(d.account / "missing.loc"));
    EXPECT_EQ("", d.doc->GetPathName());
}

} // namespace
} // namespace q3v::panel::app
