// The output window in orvex's frame: made once, read-only and titled "OutPut", emptied
// between runs, and an ordinary editor window once saved under a name.
#include "ide/app/windows/output_window.h"

#include "ide/app/windows/child_frame.h"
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
#include "ui/qt/resources.h"
#include "ui/testing/dialog_script.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>

#include <unistd.h>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

using q3v::ui::testing::DialogScripts;

struct OutputWindow : ::testing::Test {
    void SetUp() override { frame.show(); }
    std::vector<std::string> Lines(CQuilloDoc& doc) {
        std::vector<std::string> out;
        for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true)) {
            std::string t;
            doc.GetLineString(l, 0, t);
            out.push_back(t);
        }
        return out;
    }
    // The child window shows the icon of that id (and the id has a picture).
    bool ShowsIcon(CEditorWindows& editors, CQuilloDoc& doc, int id) {
        QApplication::processEvents();
        const QImage want = ui::Resources::IconSet(id).pixmap(32).toImage();
        return !want.isNull() &&
               editors.WindowOf(doc)->windowIcon().pixmap(32).toImage() == want;
    }
    // Output lines as the tools' text arrives: the store is opened for the writing only.
    void Append(CQuilloDoc& doc, const std::vector<std::string>& lines) {
        CQuilloBuffer& b = *doc.GetBuffer();
        b.ClearReadOnly(false);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i) {
                ASSERT_TRUE(doc.SplitLineAtCaret());
            }
            ASSERT_EQ(doc.InsertText(lines[i]), 0);
        }
        b.SetReadOnly(false);
    }

    ide::testing::ScratchDir dir;
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    CMainFrame frame{actions, profile};
    testing::PromptRecording prompts;
    std::vector<std::string> failures;
    DialogScripts scripts{[this](const std::string& m) { failures.push_back(m); }};
};

TEST_F(OutputWindow, MadeOnceReadOnlyAndTitledOutPut) {
    CEditorWindows editors(frame);
    CQuilloApp& app = editors.App();
    CQuilloDoc* doc = ShowOutputWindow(editors);
    ASSERT_NE(doc, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(app.m_outputDocument, doc);
    EXPECT_TRUE(editors.IsOutputWindow(doc));
    EXPECT_TRUE(doc->outputWindow);
    const CQuilloBuffer& b = *doc->GetBuffer();
    EXPECT_EQ(b.pathName, "OutPut");
    EXPECT_TRUE(b.IsReadOnly());
    EXPECT_FALSE(b.IsUntitled());
    EXPECT_TRUE(b.IsTextDocument());
    // Read-only, yet no " (Read Only)": the output window is never edited by hand.
    EXPECT_EQ(doc->GetTitle(), "OutPut");
    EXPECT_EQ(editors.WindowOf(*doc)->windowTitle().toStdString(), "OutPut");
    EXPECT_TRUE(ShowsIcon(editors, *doc, kOutputWindowIcon));
    EXPECT_EQ(app.m_editMaxSizeOverride, -1);
    EXPECT_EQ(app.m_changeCheck, 1);
    // Asked again, the same window comes up.
    editors.FileNew();
    QApplication::processEvents();
    ASSERT_EQ(app.m_docList.size(), 2u);
    EXPECT_TRUE(ShowsIcon(editors, *app.m_docList[1], kEditorWindowIcon));
    EXPECT_EQ(ShowOutputWindow(editors), doc);
    EXPECT_EQ(app.m_docList.size(), 2u);
    EXPECT_EQ(editors.ActiveDocument(), doc);
    // Save does nothing to a read-only document.
    EXPECT_EQ(doc->OnFileSave(), 0);
    EXPECT_NE(::access((dir / "OutPut").c_str(), F_OK), 0);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(OutputWindow, ClearingLeavesOneEmptyReadOnlyLine) {
    CEditorWindows editors(frame);
    CQuilloDoc* doc = ShowOutputWindow(editors);
    ASSERT_NE(doc, nullptr);
    Append(*doc, {"main.c(3) : error", "main.c(9) : warning", "done"});
    ASSERT_EQ(Lines(*doc).size(), 3u);
    doc->ClearAllText();
    EXPECT_EQ(Lines(*doc), std::vector<std::string>{""});
    EXPECT_TRUE(doc->GetBuffer()->IsReadOnly());
    // An empty window stays as it is.
    doc->ClearAllText();
    EXPECT_EQ(Lines(*doc), std::vector<std::string>{""});
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(OutputWindow, SavedUnderANameItIsAnOrdinaryWindow) {
    CRegistry env{"Orvex"};
    env.WriteDword("Quillo_Env", "UseOpenCloseParth", 1);
    env.WriteString("Quillo_Env", "PathOpenCloseDir", dir.path().c_str());
    CEditorWindows editors(frame);
    CQuilloDoc* doc = ShowOutputWindow(editors);
    ASSERT_NE(doc, nullptr);
    Append(*doc, {"build log"});
    scripts.For(util::kFileSaveAsPanelId).SetText(ui::kIdFileName, "log.txt").Press(kIdOk);
    EXPECT_EQ(doc->OnFileSaveAs(), 1);
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(ide::testing::ReadFile(dir / "log.txt"), "build log\r\n");
    EXPECT_EQ(editors.App().m_outputDocument, nullptr);
    EXPECT_FALSE(doc->outputWindow);
    EXPECT_FALSE(doc->GetBuffer()->IsReadOnly());
    EXPECT_EQ(doc->GetTitle(), dir / "log.txt");
    EXPECT_TRUE(ShowsIcon(editors, *doc, kEditorWindowIcon));
    // A new output window can be made beside it.
    CQuilloDoc* next = ShowOutputWindow(editors);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, doc);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(OutputWindow, ClosedItIsForgotten) {
    CEditorWindows editors(frame);
    EXPECT_FALSE(CloseOutputWindow(editors));
    CQuilloDoc* doc = ShowOutputWindow(editors);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(CloseOutputWindow(editors));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(editors.App().m_outputDocument, nullptr);
    EXPECT_TRUE(editors.App().m_docList.empty());
    EXPECT_TRUE(frame.WindowList().empty());
}

// Cascade and the tilings arrange the editor windows; with "OutputWnd" on the output
// window keeps its rectangle and the others share the client area without it.
TEST_F(OutputWindow, ArrangingLeavesItAloneWhenDocked) {
    frame.resize(1000, 800);
    for (const int docked : {0, 1}) {
        SCOPED_TRACE(docked);
        CEditorWindows editors(frame);
        editors.App().m_set.OutputWnd = docked;
        CQuilloDoc* out = ShowOutputWindow(editors);
        ASSERT_NE(out, nullptr);
        editors.FileNew();
        editors.FileNew();
        QApplication::processEvents();
        ASSERT_EQ(frame.WindowList().size(), 3u);
        CChildFrame& outWnd = *editors.WindowOf(*out);
        if (outWnd.isMaximized()) outWnd.showNormal();
        const QRect kept(10, 500, 300, 120);
        const QRect area = frame.MdiClient()->viewport()->rect();
        for (const int how : {0, 1, 2}) {
            SCOPED_TRACE(how);
            outWnd.setGeometry(kept);
            if (how == 0) frame.MDICascade();
            else frame.MDITile(how == 1);
            QApplication::processEvents();
            EXPECT_EQ(outWnd.geometry() == kept, docked == 1);
            std::vector<CChildFrame*> others;
            for (CQuilloDoc* d : editors.App().m_docList)
                if (d != out) others.push_back(editors.WindowOf(*d));
            ASSERT_EQ(others.size(), 2u);
            for (CChildFrame* c : others) EXPECT_FALSE(c->isMaximized());
            if (how == 2 && docked) { // side by side, halves of the whole width
                EXPECT_EQ(others[0]->geometry().width(), area.width() / 2);
                EXPECT_EQ(others[1]->geometry().right(), area.right());
            }
        }
    }
}

} // namespace
} // namespace q3v::ide::app
