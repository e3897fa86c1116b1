// The layering command 32881 on the real frame, offscreen: its update rule, the rules dialog
// and what it stores, the question Q2301 with its box, the progress bar in the status bar,
// and a C document layered end to end.
#include "ide/app/windows/source_tools_link.h"

#include "ide/app/quillo_app.h"
#include "ide/app/windows/program_frame_for_tests.h"
#include "ide/document/test_files.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/app/windows/res/shell_templates.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/outline_text.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/tools/windows/layer_rule_dlg.h"
#include "ide/util/registry_keys.h"
#include "platform/registry.h"
#include "ui/core/prompt.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/dialog.h"
#include "ui/qt/status_bar.h"
#include "ui/testing/dialog_script.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// Ten check boxes, as many as the keys Rules() reads. Clearing 1173 shows up as the first digit
// there, the one for "If".
constexpr int kRuleIds[] = {1173, 1174, 1178, 1003, 1006, 1005, 1176, 1177, 1175, 1179};
const std::string kData = Q3V_APP_WINDOWS_TESTDATA;

const char kSource[] =
    "#include <stdio.h>\r\n"
    "\r\n"
    "struct point {\r\n"
    "    int x, y;\r\n"
    "};\r\n"
    "\r\n"
    "int sum(int n)\r\n"
    "{\r\n"
    "    int s = 0;\r\n"
    "    for (int i = 0; i < n; i++) {\r\n"
    "        if (i % 2) {\r\n"
    "            s += i;\r\n"
    "        }\r\n"
    "    }\r\n"
    "    return s;\r\n"
    "}\r\n";

// Compares byte for byte, since both streams are binary and CR LF survives. A golden file that
// can't be opened reads as empty text, so any non-empty result fails against it.
void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string golden = kData + "/" + name;
    // The stream is a temporary that closes at the end of this statement, so the read below
    // already sees the new file and an updating run compares the text with itself.
    if (std::getenv("Q3V_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << text;
    std::ifstream in(golden, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(text, expected.str()) << "Q3V_UPDATE_GOLDEN=1 rewrites " << golden;
}

struct LayerCommand : ::testing::Test, testing::ProgramFrame {
    ide::testing::ScratchDir dir;
    std::unique_ptr<COrvexSourceTools> tools;
    CQuilloDoc* doc = nullptr;
    std::vector<std::string> failures;
    // The scripts report from inside nested dialog loops, so their messages are collected here and
    // each test checks the list after Run(). The list is declared before the scripts and so
    // outlives them on destruction.
    ui::testing::DialogScripts scripts{[this](const std::string& m) { failures.push_back(m); }};

    void SetUp() override {
        Join();
        router.SetTarget(ui::RouteLevel::main_frame, &frame);
        // A fatal failure returns from SetUp, so without the variable the deletions below touch no
        // store and the test body is not run.
        ASSERT_TRUE(std::getenv("Q3V_REGISTRY")) << "runs under the test launcher";
        tools = std::make_unique<COrvexSourceTools>(frame, editors);
        // Each test starts from the default rules.
        for (const char* k : {"If", "Switch", "Do", "Case", "While", "For", "Func", "Const", "Struct", "Ifdef"})
            CRegistry("Orvex").DeleteValue("LayerRule", k);
    }
    // Runs before the fixture's members and bases are destroyed, so the router lets go of the
    // frame while it still exists.
    void TearDown() override { router.Forget(&frame); }
    void Open(const std::string& text = kSource) {
        ide::testing::WriteFile(dir / "sum.c", text);
        doc = editors.OpenFileInNewWindow(dir / "sum.c");
        // Lets the work posted while the window opened run before a test looks at the document.
        QApplication::processEvents();
        ASSERT_NE(doc, nullptr);
    }
    // Asks the tools object directly in the update phase, without passing through the frame's own
    // command chain.
    bool Enabled() {
        ui::CmdUI cmd(kIdLayerDocument);
        tools->OnCmdMsg(kIdLayerDocument, ui::CommandPhase::update, &cmd);
        return cmd.state().enabled;
    }
    // Does not look at the update rule, so it also reaches a disabled command. It returns only
    // after the dialogs have closed, so scripts and timers have to be set up before the call.
    void Run() { tools->OnCmdMsg(kIdLayerDocument, ui::CommandPhase::run, nullptr); }
    // Typing leaves an undo record.
    void Edit() {
        doc->GetBuffer()->SetCaretLine(doc->GetBuffer()->firstLine, true);
        doc->GetActiveDocView()->OnChar(' ', 1);
    }
    // Gives one digit per key in the order listed. A value that is not stored reads as 9, so
    // "0111111111" means that "If" was stored as off and the other nine as on, with none missing.
    std::string Rules() {
        CRegistry reg("Orvex");
        std::string s;
        for (const char* k : {"If", "Switch", "Do", "Case", "While", "For", "Func", "Const", "Struct", "Ifdef"})
            s += std::to_string(reg.GetDword("LayerRule", k, 9));
        return s;
    }
};

TEST_F(LayerCommand, EnabledOnlyForAWritableEditorDocument) {
    EXPECT_FALSE(Enabled()); // no document
    Open();
    EXPECT_TRUE(Enabled());
    doc->GetBuffer()->status |= kStatusReadOnly;
    EXPECT_FALSE(Enabled());
    Run(); // reached anyway: ends silently, no dialog
    EXPECT_EQ(scripts.runs(tools::kIddLayerRule), 0);
}

TEST_F(LayerCommand, AllRulesOffStoresThemAndLeavesTheUndoBuffer) {
    testing::PromptRecording prompts;
    Open();
    Edit();
    ASSERT_FALSE(doc->GetBuffer()->undoList.empty());
    auto& sc = scripts.For(tools::kIddLayerRule);
    for (int id : kRuleIds) sc.Check(id, 0);
    sc.Press(1);
    Run();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(failures.empty()) << failures.front();
    // Zeros rather than nines prove that the values were written, not just left absent after SetUp
    // deleted them.
    EXPECT_EQ(Rules(), "0000000000");
    // The section as the store holds it, in the order the command writes it.
    std::string dump;
    const CRegistry reg("Orvex");
    // A section that can't be read gives an empty list, and with it an empty dump that differs
    // from a filled golden file.
    for (const platform::RegistryValue& v :
         platform::registry_values(reg.root(), reg.base_path() + "LayerRule").value_or(std::vector<platform::RegistryValue>{}))
        dump += v.name + "=" + std::to_string(platform::dword_value(v.data)) + "\n";
    ExpectGolden(dump, "layer_rules_store.txt");
    EXPECT_FALSE(doc->GetBuffer()->undoList.empty());
    EXPECT_EQ(scripts.runs(kMessageDlgId), 0);
    EXPECT_EQ(frame.m_wndStatusBar().Progress(), nullptr);
}

TEST_F(LayerCommand, NoToTheQuestionChangesNothingButKeepsTheRules) {
    Open();
    Edit();
    const std::string before = OutlineText(*doc);
    scripts.For(tools::kIddLayerRule).Check(1173, 0).Press(1);
    // The question as it is shown, answered No.
    scripts.AllowUnscripted(true);
    std::string text;
    bool checkBox = false, progress = false;
    QTimer poll;
    // Run() blocks in the dialogs' own loops, so a timer has to look at the question from inside.
    // The template check leaves the rules dialog to its script and acts on the question alone.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = dynamic_cast<ui::Dialog*>(QApplication::activeModalWidget());
        if (!d || d->template_id() != kMessageDlgId) return;
        text = d->ItemText(kIdcMessageText);
        checkBox = d->Item(kIdcCheck) && !d->Item(kIdcCheck)->isHidden();
        progress = frame.m_wndStatusBar().Progress() != nullptr;
        d->Press(kIdcButton2);
    });
    poll.start(5);
    Run();
    poll.stop();
    EXPECT_EQ(text, // as shown: CR LF breaks the line
              "Q2301: 階層化を行うとｱﾝﾄﾞｩ･ﾊﾞｯﾌｧをｸﾘｱします。\nよろしいですか？\n"
                    "[いいえ]を選択すると何も処理を行いません。");
    EXPECT_TRUE(checkBox);
    EXPECT_TRUE(progress); // the bar is there while the question is asked
    EXPECT_TRUE(failures.empty()) << failures.front();
    // The rules are stored before the question is asked, so answering No does not take back the
    // cleared first box.
    EXPECT_EQ(Rules(), "0111111111");
    EXPECT_EQ(OutlineText(*doc), before);
    EXPECT_FALSE(doc->GetBuffer()->undoList.empty());
    EXPECT_EQ(frame.m_wndStatusBar().Progress(), nullptr); // deleted again
}

// The first run ticks the box and the second shows only the rules dialog. Replacing the tools
// object is enough to bring the question back, so the choice lasts as long as that object and is
// not read from the store.
TEST_F(LayerCommand, TheBoxMakesLaterRunsSkipTheQuestionUntilTheNextStart) {
    Open();
    scripts.For(tools::kIddLayerRule).Press(1);
    scripts.For(kMessageDlgId).Check(kIdcCheck, 1).Press(kIdcButton1);
    Run();
    EXPECT_EQ(scripts.runs(kMessageDlgId), 1);
    scripts.For(tools::kIddLayerRule).Press(1);
    Run();
    EXPECT_EQ(scripts.runs(tools::kIddLayerRule), 2);
    EXPECT_EQ(scripts.runs(kMessageDlgId), 1); // not asked again
    // A new start asks again.
    tools = std::make_unique<COrvexSourceTools>(frame, editors);
    scripts.For(tools::kIddLayerRule).Press(1);
    scripts.For(kMessageDlgId).Press(kIdcButton2);
    Run();
    EXPECT_EQ(scripts.runs(kMessageDlgId), 2);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(LayerCommand, TheRangeBoxIsEnabledOnlyWithASelection) {
    Open();
    scripts.AllowUnscripted(true);
    for (const int mode : {0, 1}) {
        doc->GetBuffer()->selectionMode = mode;
        // Stays -1 if the dialog never came up, which matches neither mode and fails the check
        // below.
        int enabled = -1;
        // Queued before Run() and fired inside the dialog's modal loop. It cancels the dialog, so
        // the document is not layered and the next mode starts from the same text.
        QTimer::singleShot(0, [&] {
            if (auto* d = dynamic_cast<ui::Dialog*>(QApplication::activeModalWidget())) {
                enabled = d->Item(tools::kIdcLayerRangeOnly)->isEnabled() ? 1 : 0;
                d->done(ui::kIdCancel);
            }
        });
        Run();
        EXPECT_EQ(enabled, mode) << mode;
    }
    doc->GetBuffer()->selectionMode = 0;
}

TEST_F(LayerCommand, ACDocumentIsLayeredEndToEndAndItsUndoCleared) {
    Open();
    Edit();
    scripts.For(tools::kIddLayerRule).Press(1);
    scripts.For(kMessageDlgId).Press(kIdcButton1);
    Run();
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_TRUE(doc->GetBuffer()->undoList.empty());
    EXPECT_TRUE(doc->GetBuffer()->IsModified());
    EXPECT_TRUE(doc->GetBuffer()->IsAutoSavePending());
    EXPECT_NE(doc->GetTitle().find(" (変更)"), std::string::npos);
    EXPECT_EQ(frame.m_wndStatusBar().Progress(), nullptr);
    EXPECT_EQ(Rules(), "1111111111");
    // The outline is taken after Edit() has typed its space, so the golden text belongs to the
    // edited source.
    ExpectGolden(OutlineText(*doc), "layered_sum.txt");
}

TEST(LayerProgress, TheBarSitsInTheMessagePaneByTenthsOfItsHeight) {
    ui::StatusBar bar;
    bar.SetIndicators({{0, "ready"}, {100, "INS"}});
    bar.resize(600, 40);
    bar.show();
    QApplication::processEvents();
    QLabel* pane = bar.Pane(0);
    ASSERT_NE(pane, nullptr);
    // The fixed height makes the numbers below independent of font and style: 18 / 10 is 1 in
    // integer division.
    pane->setFixedHeight(18); // t = 1
    QProgressBar* p = bar.ShowProgress();
    ASSERT_NE(p, nullptr);
    const QRect r = p->geometry();
    EXPECT_EQ(r.left(), 3);
    EXPECT_EQ(r.top(), 4);
    // The edge is computed as top plus height because QRect::bottom() would give one less, 16
    // instead of 17.
    EXPECT_EQ(r.top() + r.height(), 17);
    EXPECT_EQ(r.left() + r.width(), pane->width() / 3);
    EXPECT_TRUE(bar.Text().isEmpty());
    bar.HideProgress();
}

} // namespace
} // namespace q3v::ide::app
