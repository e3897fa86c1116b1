/*
 * Drives CEditorWindows on a real main frame, with documents read from files written to a scratch
 * folder. Each test makes its own CEditorWindows on the fixture's frame, so the frame outlives it.
 * Opening, closing or placing a window leaves events behind, so the tests run the event loop
 * before they compare window titles, the application's document list and the buffers. Where
 * prompts matter, a recording made before the windows collects them, and their ids are compared in
 * the order shown.
 */
#include "ide/app/windows/editor_windows.h"

#include "ide/app/messages.h"

#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/encoding.h"
#include "ide/document/test_files.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/dialog.h"
#include "ui/qt/splitter_wnd.h"
#include "ui/testing/dialog_script.h"

#include <QApplication>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// Member order matters: the actions take the router and the frame takes the actions and the
// profile, so each must be built before its user and destroyed after it. The test framework makes
// a new fixture for every test, so no window or file carries over.
struct EditorWindows : ::testing::Test {
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    CMainFrame frame{actions, profile};
    ide::testing::ScratchDir dir;

    // The bytes are written as given, line ends included, and the full path comes back for use in
    // an open call.
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string p = dir / name;
        ide::testing::WriteFile(p, bytes);
        return p;
    }
    // The windows' titles, sorted; they name the files' full paths (the default), the
    // scratch folder is left out.
    std::vector<std::string> Titles() {
        // The folder ends in its separator here, so that cutting it off leaves "a.c" and not
        // "/a.c".
        const std::string folder = dir / "";
        std::vector<std::string> t;
        for (ui::MdiChildWnd* c : frame.WindowList()) {
            std::string title = c->windowTitle().toStdString();
            if (title.rfind(folder, 0) == 0) title.erase(0, folder.size());
            t.push_back(title);
        }
        // The window list follows the stacking order, which changes with every activation; sorting
        // keeps the expected lists independent of it.
        std::sort(t.begin(), t.end());
        return t;
    }
    // Repeated prompts are kept, so two showings of 2012 give "2012 2012"; no prompt gives an
    // empty string.
    std::string Ids(const testing::PromptRecording& rec) {
        std::string s;
        for (const auto& p : rec.shown()) s += (s.empty() ? "" : " ") + std::to_string(p.id);
        return s;
    }
};

TEST_F(EditorWindows, EachFileInAWindowOfItsOwnAndTheRefusedOnesGone) {
    frame.show();
    testing::PromptRecording prompts;
    CEditorWindows editors(frame);
    // Of the five paths, the empty .qlw and the missing file leave no window. The UTF-8 file
    // opens, but read-only.
    editors.OpenCommandLineFiles({QString::fromStdString(File("a.c", "int a;\r\n")),
                                  QString::fromStdString(File("empty.qlw", "")),
                                  QString::fromStdString(File("b.txt", "b\r\n")),
                                  QString::fromStdString(dir / "missing.c"),
                                  QString::fromStdString(File("u8.txt", "\xf0\x9f\x98\x80\n"))});
    QApplication::processEvents();
    EXPECT_EQ(Ids(prompts), "2006 2085 2340");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"a.c", "b.txt", "u8.txt (Read Only)"}));
    CQuilloApp& app = editors.App();
    ASSERT_EQ(app.m_docList.size(), 3u);
    for (CQuilloDoc* doc : app.m_docList) {
        CChildFrame* child = editors.WindowOf(*doc);
        ASSERT_NE(child, nullptr);
        ASSERT_NE(child->Pane(0), nullptr);
        // The links must close in a circle: from the document to its window, to the view in pane 0
        // and back to the same document.
        EXPECT_EQ(child->Pane(0)->View().GetDocPtr(), doc);
        EXPECT_EQ(doc->views().size(), 1u);
        EXPECT_EQ(child->GetActiveView(), &child->Pane(0)->View());
    }
    EXPECT_EQ(app.m_changeCheck, 1);
}

// The window-state list runs from the back window to the front one with each window's
// normal place and caret; reopened from such an entry a file takes the entry's place and its
// caret, and an entry for a file already open only moves the window.
TEST_F(EditorWindows, WindowStateEntriesComeBackAtTheirPlacesWithTheirCarets) {
    frame.resize(1000, 800);
    frame.show();
    CEditorWindows editors(frame);
    const std::string a = File("a.c", "int a;\r\n");
    std::string text;
    for (int n = 1; n <= 12; ++n) text += "int v" + std::to_string(n) + ";\r\n";
    const std::string b = File("b.c", text);
    // The numbers are left, top, right and bottom, so this window is 400 wide and 300 high. The
    // order of the two calls matters too: b.c is opened last and must end up in front.
    CQuilloDoc* docA = editors.OpenForWindowState(a, {10, 20, 410, 320}, false);
    CQuilloDoc* docB = editors.OpenForWindowState(b, {300, 100, 900, 500}, false);
    ASSERT_TRUE(docA && docB);
    // The arguments are column, line and left column; a left column of 0 leaves the buffer's own
    // value alone. The call also queues a zero timer that uses the editors object, and the event
    // run below lets it fire.
    editors.ApplyStatePosition(*docB, 3, 9, 0);
    QApplication::processEvents();
    const auto rect = [&](CQuilloDoc& d) {
        // Right and bottom are computed from the size because QRect::right() is one less than left
        // plus width: for 10 and 400 it gives 409, not 410.
        const QRect r = editors.WindowOf(d)->GetPlacement().normal;
        return std::vector<int>{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    };
    EXPECT_EQ(rect(*docA), (std::vector<int>{10, 20, 410, 320}));
    EXPECT_EQ(rect(*docB), (std::vector<int>{300, 100, 900, 500}));
    EXPECT_EQ(docB->GetBuffer()->caretLineNumber, 9);
    EXPECT_EQ(docB->GetBuffer()->caretColumn, 3);

    // With no project-window test given, every window is looked up among the open documents.
    const std::vector<OpenWindow> windows = editors.StateWindows(nullptr);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].path, a); // at the back
    EXPECT_EQ(windows[1].path, b); // in front
    EXPECT_EQ(windows[1].kind, OpenWindow::Kind::document);
    // A show value of 0 means neither maximized nor minimized.
    EXPECT_EQ((std::vector<uint32_t>{windows[1].show, windows[1].left, windows[1].top,
                                     windows[1].right, windows[1].bottom}),
              (std::vector<uint32_t>{0, 300, 100, 900, 500}));
    EXPECT_EQ((std::vector<uint32_t>{windows[1].buffer[0], windows[1].buffer[1]}),
              (std::vector<uint32_t>{3, 9}));

    // An open file's entry moves its window and leaves its caret.
    editors.PlaceForWindowState(*docB, {0, 0, 500, 400}, false);
    QApplication::processEvents();
    EXPECT_EQ(rect(*docB), (std::vector<int>{0, 0, 500, 400}));
    EXPECT_EQ(docB->GetBuffer()->caretLineNumber, 9);
}

TEST_F(EditorWindows, TheLayeringQuestionHasItsTextYesNoAndTheNotAgainBox) {
    RegisterStrings();
    CEditorWindows editors(frame);
    // Each row is the button pressed, whether the box is ticked, and the code expected back. The
    // two rows differ in the tick as well, so both of its states are seen to come through.
    const struct {
        int button;
        bool tick;
        int code;
    } answers[] = {{1281, true, 10}, {1282, false, 11}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.button);
        ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
        scripts.AllowUnscripted(true);
        std::string text;
        std::vector<bool> shown;
        // AskLayering does not return until the dialog is answered, so the answer has to come from
        // a timer running inside the dialog's own event loop. The function is named so that it can
        // queue itself again, every 5 ms, until the dialog is the active modal widget. Its
        // references stay valid because this scope waits in AskLayering meanwhile.
        std::function<void()> answer = [&] {
            auto* d = qobject_cast<ui::Dialog*>(QApplication::activeModalWidget());
            if (!d) {
                QTimer::singleShot(5, answer);
                return;
            }
            // Text and visibility are read before the press, which ends the dialog.
            text = d->ItemText(1284);
            for (int id : {1281, 1282, 1283, 1001}) shown.push_back(!d->Item(id)->isHidden());
            d->CheckButton(1001, a.tick ? 1 : 0);
            d->Press(a.button);
        };
        // Must be queued before the blocking call below.
        QTimer::singleShot(0, answer);
        const LayerAnswer r = editors.AskLayering();
        EXPECT_EQ(r.code, a.code);
        EXPECT_EQ(r.dontAskAgain, a.tick);
        // Only the start of the text is checked, not the wording after it.
        EXPECT_EQ(text.rfind("Q2300: ", 0), 0u) << text;
        EXPECT_EQ(shown, (std::vector<bool>{true, true, false, true}));
    }
}

TEST_F(EditorWindows, ClosingAWindowTakesItsDocumentOutOfTheList) {
    frame.show();
    testing::PromptRecording prompts;
    CEditorWindows editors(frame);
    ASSERT_TRUE(editors.OpenFileInNewWindow(File("a.c", "int a;\r\n")));
    ASSERT_TRUE(editors.OpenFileInNewWindow(File("b.c", "int b;\r\n")));
    CQuilloApp& app = editors.App();
    ASSERT_EQ(app.m_docList.size(), 2u);
    // Kept before the close, since the list shrinks and its indexes shift.
    CQuilloDoc* second = app.m_docList[1];
    ASSERT_TRUE(editors.WindowOf(*app.m_docList[0])->MDIDestroy());
    // Qt's processEvents does not by itself carry out a deleteLater posted at this level, so
    // deferred deletions are sent explicitly before the state is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(app.m_docList, std::vector<CQuilloDoc*>{second});
    EXPECT_EQ(Titles(), std::vector<std::string>{"b.c"});
    // The same file again: the open document is found by its path.
    CQuilloDoc* found = nullptr;
    // Asking for the open file must yield the same document object and show prompt 2012, without a
    // second window.
    EXPECT_EQ(app.ActivateOpenFile(dir / "b.c", &found, 0), 3);
    EXPECT_EQ(found, second);
    EXPECT_EQ(Ids(prompts), "2012");
}

// A file opened again while open gives a read-only copy; closing the document closes its
// copies, closing a copy leaves the document.
TEST_F(EditorWindows, CloseTakesTheReadOnlyCopiesAlong) {
    frame.show();
    testing::PromptRecording prompts;
    CEditorWindows editors(frame);
    CQuilloApp& app = editors.App();
    const std::string a = File("a.c", "int a;\r\n");
    // b.c is opened first and takes index 0, so a.c lands at 1 and its copies at 2 and 3.
    ASSERT_TRUE(editors.OpenFileInNewWindow(File("b.c", "int b;\r\n")));
    // The first round opens the document itself, the other two its read-only copies, numbered (1)
    // and (2).
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.OpenFile(nullptr, a, kEncDetect, 1, false, false, true));
    QApplication::processEvents();
    ASSERT_EQ(app.m_docList.size(), 4u);
    CQuilloDoc* original = app.m_docList[1];
    EXPECT_EQ(Titles(), (std::vector<std::string>{"a.c", "a.c (Read Only) (1)",
                                                  "a.c (Read Only) (2)", "b.c"}));
    // Both copies point to the original, not the second copy to the first.
    for (size_t i = 2; i < 4; ++i) EXPECT_EQ(app.m_docList[i]->GetBuffer()->primaryDoc, original);
    // The second copy by itself.
    editors.ActivateDocWindow(*app.m_docList[3]);
    QApplication::processEvents();
    // FileClose takes no document, so the window to close is activated, and the activation
    // processed, beforehand.
    editors.FileClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"a.c", "a.c (Read Only) (1)", "b.c"}));
    // The document with the copy that is left.
    editors.ActivateDocWindow(*original);
    QApplication::processEvents();
    editors.FileClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(Titles(), std::vector<std::string>{"b.c"});
    ASSERT_EQ(app.m_docList.size(), 1u);
    // One prompt for each of the two repeated openings; neither close adds another.
    EXPECT_EQ(Ids(prompts), "2012 2012");
}

TEST_F(EditorWindows, ASplitPaneShowsTheSameDocument) {
    frame.show();
    testing::PromptRecording prompts;
    CEditorWindows editors(frame);
    ASSERT_TRUE(editors.OpenFileInNewWindow(File("s.c", "one\r\ntwo\r\n")));
    CQuilloDoc& doc = *editors.App().m_docList[0];
    CChildFrame* child = editors.WindowOf(doc);
    child->resize(400, 300);
    ASSERT_TRUE(child->Splitter()->SplitRow());
    ASSERT_NE(child->Pane(1), nullptr);
    // The new pane has a view of its own on the same document, which therefore counts two views
    // while the document list is unchanged.
    EXPECT_EQ(child->Pane(1)->View().GetDocPtr(), &doc);
    EXPECT_EQ(doc.views().size(), 2u);
    EXPECT_TRUE(child->HoldsView(child->Pane(1)->View()));
}

} // namespace
} // namespace q3v::ide::app
