// Playback on the real frame and editor windows, offscreen.
#include "ide/app/windows/frame_macro_commands.h"

#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ui/qt/command_actions.h"
#include "ui/testing/dialog_script.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

struct FramePlayback : ::testing::Test {
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    CMainFrame frame{actions, profile};
    ide::testing::ScratchDir dir;
    std::unique_ptr<CEditorWindows> editors;
    std::unique_ptr<FrameMacroCommands> macros;
    CQuilloDoc* doc = nullptr;

    void SetUp() override {
        router.SetTarget(ui::RouteLevel::main_frame, &frame);
        frame.show();
        editors = std::make_unique<CEditorWindows>(frame);
        macros = std::make_unique<FrameMacroCommands>(frame, *editors, actions);
        frame.SetMacroCommands(macros.get());
    }
    void TearDown() override {
        macros.reset();
        editors.reset();
        router.Forget(&frame);
    }
    void Open(const std::string& text) {
        const std::string p = dir / "a.txt";
        ide::testing::WriteFile(p, text);
        doc = editors->OpenFileInNewWindow(p);
        ASSERT_NE(doc, nullptr);
        QApplication::processEvents();
    }
    void Load(const std::string& program) {
        const std::string p = dir / "m.qmc";
        ide::testing::WriteFile(p, program);
        macros->Recorder().SetMacroFilePath(p);
        ASSERT_EQ(macros->Recorder().LoadMacroFile(), 1);
    }
    std::string Text() {
        std::string all, line;
        for (LINENODE* l = doc->GetBuffer()->firstLine; l; l = l->next) {
            doc->GetLineString(l, 0, line);
            all += line + "\n";
        }
        return all;
    }
    QWidget* ViewWidget() { return editors->WindowOf(*doc)->Pane(0); }
};

TEST_F(FramePlayback, TextKeysAndCommandsReachTheViewAndTheRouter) {
    testing::PromptRecording prompts;
    Open("one\r\ntwo\r\n");
    frame.SetOverwriteMode();
    // Typing restores the frame's mode; Backspace and Enter go in as characters; the typing
    // mode switch is a command through the router.
    Load("insert \"abc\"\r\nbackspace 2\r\ninsertreturn\r\ndown\r\noverwriteswitch\r\n");
    macros->Recorder().Play();
    EXPECT_EQ(Text(), "a\none\ntwo\n\n");
    EXPECT_FALSE(frame.IsOverwriteMode());
    EXPECT_TRUE(prompts.shown().empty());
    // Play and save are disabled without a recording: they do not run.
    macros->Recorder().ClearRecording();
    EXPECT_EQ(actions.Dispatch(30501, ui::CommandSource::macro), ui::CommandResult::disabled);
}

TEST_F(FramePlayback, ARepeatOfThreeHundredMovesTwoHundredFiftyFiveLines) {
    testing::PromptRecording prompts;
    std::string text;
    for (int i = 0; i < 400; ++i) text += "l" + std::to_string(i) + "\r\n";
    Open(text);
    Load("down 300\r\n");
    macros->Recorder().Play();
    EXPECT_EQ(doc->GetBuffer()->caretLineNumber, 256);
}

TEST_F(FramePlayback, EscStopsWithItsMessageAndTypedLettersAreDropped) {
    testing::PromptRecording prompts;
    Open("z\r\n");
    Load("insert \"a\"\r\ninsert \"b\"\r\n");
    QWidget* view = ViewWidget();
    view->setFocus();
    QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    macros->Recorder().Play();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].id, 2073);
    EXPECT_EQ(Text().find('x'), std::string::npos);
    EXPECT_EQ(Text().find('b'), std::string::npos);
}

TEST_F(FramePlayback, TheRecordingOfTypingAndArrowsPlaysBackAlike) {
    testing::PromptRecording prompts;
    Open("\r\n");
    macros->OnToggleRecording();
    CQuilloView& view = editors->WindowOf(*doc)->Pane(0)->View();
    for (char c : std::string("ab")) view.OnChar(uint8_t(c), 1);
    view.OnChar(13, 1);
    view.OnChar('c', 1);
    view.OnKeyDown(0x25, 1, 0); // Left
    view.OnChar('d', 1);
    macros->OnToggleRecording();
    const std::string typed = Text();
    EXPECT_EQ(typed, "ab\ndc\n\n");
    std::string file;
    macro::MacroError error;
    ASSERT_TRUE(macros->Recorder().WriteMacroText(file, error));
    EXPECT_EQ(file, "insert \"ab\"\r\ninsertreturn\r\ninsert \"c\"\r\nleft\r\ninsert \"d\"\r\n");
    macros->Recorder().Play();
    EXPECT_EQ(Text(), "ab\ndab\ndcc\n\n");
}

TEST_F(FramePlayback, DebugOnABadLineOpensTheMacroFileAtThatLine) {
    testing::PromptRecording prompts;
    std::vector<std::string> failures;
    ui::testing::DialogScripts scripts{[&](const std::string& m) { failures.push_back(m); }};
    scripts.For(413).Press(1281); // the message dialog's first button, Debug
    const std::string p = dir / "bad.qmc";
    ide::testing::WriteFile(p, "save\r\nup\r\nup x\r\n");
    macros->Recorder().SetMacroFilePath(p);
    EXPECT_EQ(macros->Recorder().LoadMacroFile(), 0);
    EXPECT_EQ(scripts.runs(413), 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(macros->Recorder().HasRecording());
    CQuilloDoc* opened = editors->ActiveDocument();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetBuffer()->pathName, p);
    EXPECT_EQ(opened->GetBuffer()->caretLineNumber, 3);
}

} // namespace
} // namespace q3v::ide::app
