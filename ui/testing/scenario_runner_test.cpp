#include "ui/testing/scenario_runner.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QUrl>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace q3v::ui::testing {
namespace {

int show_box(int id, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::Warning, "Runner", QStringLiteral("box %1").arg(id), buttons,
                    ScenarioMainWindow());
    box.setObjectName("message-box");
    box.setProperty("q3vMessageId", id);
    return box.exec();
}

class ScenarioRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetScenarioHooks() = {};
        window_.setWindowTitle("Runner");
        pane_ = new QLabel("Ready");
        pane_->setObjectName("runner-status");
        window_.statusBar()->addWidget(pane_);
        window_.setCentralWidget(new QLineEdit);
        SetScenarioMainWindow(&window_);
        window_.show();
    }
    void TearDown() override {
        GetScenarioHooks() = {};
        SetScenarioMainWindow(nullptr);
    }

    struct Result {
        int status = -1;
        std::string transcript;
    };
    Result run(const char* text, ScenarioOptions o = {}) {
        const ParsedScenario p = ParseScenario(text);
        EXPECT_TRUE(p.ok()) << p.error_line << ": " << p.error;
        o.scenario_name = "t";
        o.case_name = "scenario-runner-test";
        o.transcript_path = dir_.filePath("transcript.txt");
        o.step_limit_ms = 300;
        o.prompt_limit_ms = 3000;
        o.total_limit_ms = 20000;
        QEventLoop loop;
        Result r;
        o.on_finished = [&](int s) {
            r.status = s;
            loop.quit();
            // Boxes a failed run left open hold their own loops above this one.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        };
        ScenarioRunner runner(p.steps, o);
        runner.Start();
        loop.exec();
        r.transcript = runner.transcript();
        QFile f(o.transcript_path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().toStdString(), r.transcript);
        return r;
    }
    static std::string last_line(const std::string& t) {
        const size_t end = t.find_last_not_of('\n');
        const size_t start = t.rfind('\n', end);
        return t.substr(start == std::string::npos ? 0 : start + 1, end - start);
    }

    QTemporaryDir dir_;
    QMainWindow window_;
    QLabel* pane_ = nullptr;
};

TEST_F(ScenarioRunnerTest, HooksGetTheStepsAndTheBlockWithLineNumbers) {
    std::vector<std::string> seen;
    ScenarioHooks& h = GetScenarioHooks();
    h.command = [&](int id) -> HookResult {
        seen.push_back("command " + std::to_string(id));
        pane_->setText("ran");
        return std::nullopt;
    };
    h.menu = [&](const std::vector<std::string>& path) -> HookResult {
        seen.push_back("menu " + path.at(0) + "|" + path.at(1));
        return std::nullopt;
    };
    h.dialog = [&](int id, const std::vector<ScenarioLine>& body) -> HookResult {
        std::string s = "dialog " + std::to_string(id);
        for (const auto& l : body) s += " " + std::to_string(l.number) + ":" + l.text;
        seen.push_back(s);
        return std::nullopt;
    };
    h.message_dialog = [&](const std::string& kind, const std::vector<std::string>& args)
        -> HookResult {
        seen.push_back("message-dialog " + kind + " " + args.at(0));
        return std::nullopt;
    };
    h.status_panes = [] { return std::vector<StatusPane>{{0, "zero"}, {59137, "NUM"}}; };
    const Result r = run("command 57664\n"
                         "menu Help > About\n"
                         "dialog 100 {\n"
                         "  set 1001 x\n"
                         "  press 1\n"
                         "}\n"
                         "message-dialog error \"a b\"\n"
                         "expect status id 59137 NUM\n"
                         "expect status 0 zero\n");
    EXPECT_EQ(r.status, kScenarioPassed) << r.transcript;
    EXPECT_EQ(seen, (std::vector<std::string>{"command 57664", "menu Help|About",
                                              "dialog 100 4:set 1001 x 5:press 1",
                                              "message-dialog error a b"}));
    EXPECT_NE(r.transcript.find("line 3: dialog 100 {\n"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("title: \"Runner\"\nstatus 0: \"zero\"\n"
                                "status 1 (id 59137): \"NUM\"\nresult: passed\n"),
              std::string::npos)
        << r.transcript;
}

TEST_F(ScenarioRunnerTest, FailuresNameTheirLine) {
    struct Case {
        const char* scenario;
        std::function<void(ScenarioHooks&)> hooks;
        const char* result;
    };
    const Case cases[] = {
        {"type x\ndialog 100 {\n  press 1\n  set 9999 y\n}\n",
         [](ScenarioHooks& h) {
             h.dialog = [](int, const std::vector<ScenarioLine>& body) -> HookResult {
                 return HookError{"no control 9999 in dialog 100", body.at(1).number};
             };
         },
         "result: failed at line 4: no control 9999 in dialog 100"},
        {"dialog 100 {\n}\n", {}, "result: failed at line 1: this program serves no dialog step"},
        {"\nmessage 2105 a\n", {}, "result: failed at line 2: this program serves no message step"},
        {"message-dialog error\n", {},
         "result: failed at line 1: this program serves no message-dialog step"},
        {"expect document x\n", {},
         "result: failed at line 1: this program serves no expect document step"},
        {"command 5\n",
         [](ScenarioHooks& h) {
             h.command = [](int) -> HookResult { throw std::runtime_error("boom"); };
         },
         "result: failed at line 1: the step failed with an exception: boom"},
        {"dialog 7 {\n}\n",
         [](ScenarioHooks& h) {
             h.dialog = [](int, const std::vector<ScenarioLine>&) -> HookResult {
                 return HookError{"dialog 7 is not open", 0, true};
             };
         },
         "result: failed at line 1: dialog 7 is not open"},
        {"expect title Other\n", {},
         "result: failed at line 1: expected title \"Other\", got \"Runner\""},
        {"expect status 0 Busy\n", {},
         "result: failed at line 1: expected status pane 0 \"Busy\", got \"Ready\""},
        {"expect status 3 Busy\n", {}, "result: failed at line 1: no status pane 3"},
        {"click nowhere\n", {}, "result: failed at line 1: no visible widget \"nowhere\""},
        {"answer 7 OK\n", {}, "result: failed at line 1: no prompt 7 is open"},
        {"menu File>Exit\n", {}, "result: failed at line 1: the main window has no menu bar"},
        {"command 6\n", {}, "result: failed at line 1: no command 6"},
    };
    for (const Case& c : cases) {
        GetScenarioHooks() = {};
        if (c.hooks) c.hooks(GetScenarioHooks());
        const Result r = run(c.scenario);
        EXPECT_EQ(r.status, kScenarioFailed) << c.scenario;
        EXPECT_EQ(last_line(r.transcript), c.result) << r.transcript;
    }
}

TEST_F(ScenarioRunnerTest, AHookNotReadyIsCalledAgain) {
    int calls = 0;
    GetScenarioHooks().dialog = [&](int, const std::vector<ScenarioLine>&) -> HookResult {
        if (++calls < 3) return HookError{"not open yet", 0, true};
        return std::nullopt;
    };
    const Result r = run("dialog 100 {\n}\nexpect title Runner\n");
    EXPECT_EQ(r.status, kScenarioPassed) << r.transcript;
    EXPECT_EQ(calls, 3);
    // The step is written once, however often it was tried.
    EXPECT_EQ(r.transcript.find("line 1:"), r.transcript.rfind("line 1:"));
}

// Prompts stack: only the front one can be answered, and each must be.
TEST_F(ScenarioRunnerTest, PromptsAreAnsweredFrontFirst) {
    std::vector<int> answers;
    GetScenarioHooks().message = [&](int id, const std::vector<std::string>&) -> HookResult {
        answers.push_back(show_box(id, QMessageBox::Ok | QMessageBox::Cancel));
        return std::nullopt;
    };
    const Result good = run("message 1\nmessage 2\nanswer 2 Cancel\nanswer 1 OK\n");
    EXPECT_EQ(good.status, kScenarioPassed) << good.transcript;
    EXPECT_EQ(answers, (std::vector<int>{QMessageBox::Cancel, QMessageBox::Ok}));
    EXPECT_NE(good.transcript.find("line 1: message 1\n  prompt 1 (warning; OK Cancel): \"box 1\"\n"
                                   "line 2: message 2\n  prompt 2 (warning; OK Cancel): \"box 2\"\n"),
              std::string::npos)
        << good.transcript;

    const Result behind = run("message 1\nmessage 2\nanswer 1 OK\n");
    EXPECT_EQ(last_line(behind.transcript), "result: failed at line 3: prompt 1 is behind another window");
    const Result button = run("message 3\nanswer 3 Yes\n");
    EXPECT_EQ(last_line(button.transcript),
              "result: failed at line 2: prompt 3 has no Yes button (it has OK Cancel)");
    const Result open = run("message 4\n");
    EXPECT_EQ(open.status, kScenarioFailed);
    EXPECT_EQ(last_line(open.transcript), "result: failed: prompt 4 is still open at the end");
}

// Work that polls its events between its parts (a macro playing its steps) is not an idle
// loop: the next step waits until the work has ended or waits in a loop of its own, here the
// box it ends with, whose prompt is thus always written before that step.
TEST_F(ScenarioRunnerTest, NoStepStartsWhileTheProgramPollsItsEvents) {
    struct Case {
        const char* name;
        std::function<void()> poll;
    };
    const Case cases[] = {
        {"a pass that does not wait", [] { QCoreApplication::processEvents(); }},
        {"passes for a while", [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> seen;
        GetScenarioHooks().command = [&](int) -> HookResult {
            // The work runs after the command returned, as a posted command does.
            QMetaObject::invokeMethod(
                &window_,
                [&] {
                    for (int part = 0; part < 4; ++part) {
                        // Each part takes longer than the runner's gap between steps.
                        std::this_thread::sleep_for(std::chrono::milliseconds(30));
                        c.poll();
                        seen.push_back("part " + std::to_string(part));
                    }
                    show_box(5, QMessageBox::Ok);
                    seen.push_back("answered");
                },
                Qt::QueuedConnection);
            return std::nullopt;
        };
        GetScenarioHooks().status_panes = [&] {
            seen.push_back("step");
            return std::vector<StatusPane>{{0, "zero"}};
        };
        const Result r = run("command 1\nwait idle\nexpect status 0 zero\nanswer 5 OK\n");
        EXPECT_EQ(r.status, kScenarioPassed) << r.transcript;
        EXPECT_NE(r.transcript.find("line 1: command 1\n  prompt 5 (warning; OK): \"box 5\"\n"
                                    "line 2: wait idle\nline 3: expect status 0 zero\n"),
                  std::string::npos)
            << r.transcript;
        // (The end of the run reads the panes again for the transcript.)
        seen.resize(std::min<size_t>(seen.size(), 6));
        EXPECT_EQ(seen, (std::vector<std::string>{"part 0", "part 1", "part 2", "part 3", "step",
                                                  "answered"}));
    }
}

// While the program says it is busy (a macro playing) no step starts, not even inside a loop
// of the work's own that waits; a step answers the work's question, which is modal.
TEST_F(ScenarioRunnerTest, NoStepStartsWhileTheProgramIsBusyButItsQuestionIsAnswered) {
    bool busy = false;
    std::vector<std::string> seen;
    GetScenarioHooks().busy = [&] { return busy; };
    GetScenarioHooks().command = [&](int) -> HookResult {
        QMetaObject::invokeMethod(
            &window_,
            [&] {
                busy = true;
                show_box(5, QMessageBox::Ok);
                seen.push_back("answered");
                QEventLoop loop;
                QTimer::singleShot(150, &loop, &QEventLoop::quit);
                loop.exec();
                seen.push_back("waited");
                busy = false;
            },
            Qt::QueuedConnection);
        return std::nullopt;
    };
    GetScenarioHooks().status_panes = [&] {
        seen.push_back("step");
        return std::vector<StatusPane>{{0, "zero"}};
    };
    const Result r = run("command 1\nanswer 5 OK\nwait idle\nexpect status 0 zero\n");
    EXPECT_EQ(r.status, kScenarioPassed) << r.transcript;
    seen.resize(std::min<size_t>(seen.size(), 3));
    EXPECT_EQ(seen, (std::vector<std::string>{"answered", "waited", "step"}));
}

// Keys and typed text reach the focus widget of a modal dialog, which has its own loop.
// Writes down the input-method events and file drops it gets.
class Pad : public QWidget {
public:
    std::vector<std::string> log;
    Pad() {
        setObjectName("pad");
        setAttribute(Qt::WA_InputMethodEnabled);
        setFocusPolicy(Qt::StrongFocus);
        setAcceptDrops(true);
    }

protected:
    void inputMethodEvent(QInputMethodEvent* e) override {
        log.push_back("pre[" + e->preeditString().toStdString() + "] commit[" +
                      e->commitString().toStdString() + "]");
    }
    void dragEnterEvent(QDragEnterEvent* e) override { e->acceptProposedAction(); }
    void dropEvent(QDropEvent* e) override {
        std::string files = "drop";
        for (const QUrl& u : e->mimeData()->urls()) files += " " + u.toLocalFile().toStdString();
        log.push_back(files);
        e->acceptProposedAction();
    }
};

TEST_F(ScenarioRunnerTest, ImeAndDropStepsReachTheWidget) {
    auto* pad = new Pad;
    window_.setCentralWidget(pad);
    window_.activateWindow();
    pad->setFocus();
    QApplication::processEvents();
    const Result r = run("ime preedit にほん\nime preedit\nime commit 日本語\n"
                         "drop pad b.c /tmp/a.h \"c d.txt\"\n");
    EXPECT_EQ(r.status, kScenarioPassed) << r.transcript;
    const std::string here = QDir::currentPath().toStdString();
    EXPECT_EQ(pad->log, (std::vector<std::string>{
                            "pre[にほん] commit[]", "pre[] commit[]", "pre[] commit[日本語]",
                            "drop " + here + "/b.c /tmp/a.h " + here + "/c d.txt"}));
    const Result refused = run("drop runner-status x.c\n");
    EXPECT_NE(refused.status, kScenarioPassed);
}

// Writes down each mouse event with its buttons and keys, and sets its cursor on a press.
class Board : public QWidget {
public:
    std::vector<std::string> log;
    Board() {
        setObjectName("board");
        resize(200, 100);
    }

protected:
    void note(const char* what, QMouseEvent* e) {
        log.push_back(std::string(what) + " " + std::to_string(int(e->position().x())) + "," +
                      std::to_string(int(e->position().y())) +
                      ((e->buttons() & Qt::LeftButton) ? " left" : "") +
                      ((e->modifiers() & Qt::ControlModifier) ? " ctrl" : "") +
                      ((e->modifiers() & Qt::ShiftModifier) ? " shift" : ""));
    }
    void mousePressEvent(QMouseEvent* e) override {
        note("press", e);
        setCursor(e->modifiers() & Qt::ControlModifier ? Qt::CrossCursor : Qt::SizeAllCursor);
    }
    void mouseMoveEvent(QMouseEvent* e) override { note("move", e); }
    void mouseReleaseEvent(QMouseEvent* e) override { note("release", e); }
};

TEST_F(ScenarioRunnerTest, MouseStepsDragWithTheButtonHeld) {
    auto* board = new Board;
    window_.setCentralWidget(board);
    QApplication::processEvents();
    const Result r = run("mouse press board 5 6 ctrl\nexpect cursor board cross\n"
                         "mouse move board 50 60 ctrl\nmouse release board 50 60\n"
                         "mouse press board 1 1\nexpect cursor board size-all\n"
                         "mouse release board 1 1 shift\n");
    EXPECT_EQ(r.status, kScenarioPassed) << r.transcript;
    EXPECT_EQ(board->log, (std::vector<std::string>{"press 5,6 left ctrl", "move 50,60 left ctrl",
                                                    "release 50,60", "press 1,1 left",
                                                    "release 1,1 shift"}));
    // A release without a press, a position outside the widget, and a wrong cursor fail.
    EXPECT_NE(run("mouse release board 1 1\n").status, kScenarioPassed);
    EXPECT_NE(run("mouse move board 500 1\n").status, kScenarioPassed);
    const Result wrong = run("mouse press board 5 6\nexpect cursor board cross\nmouse release board 5 6\n");
    EXPECT_NE(wrong.status, kScenarioPassed);
    EXPECT_NE(wrong.transcript.find("got \"size-all\""), std::string::npos) << wrong.transcript;
    run("mouse release board 5 6\n");
}

TEST_F(ScenarioRunnerTest, KeysGoToTheModalDialogsFocusWidget) {
    std::string typed;
    int result = -1;
    GetScenarioHooks().command = [&](int) -> HookResult {
        QDialog d(&window_);
        d.setWindowTitle("Edit");
        auto* edit = new QLineEdit(&d);
        (new QVBoxLayout(&d))->addWidget(edit);
        d.show();
        d.activateWindow();
        edit->setFocus();
        result = d.exec();
        typed = edit->text().toStdString();
        return std::nullopt;
    };
    const Result r = run("command 1\ntype ab ﾌｧｲﾙ\nkey Backspace\nkey Esc\n");
    EXPECT_EQ(r.status, kScenarioPassed) << r.transcript;
    EXPECT_EQ(typed, "ab ﾌｧｲ");
    EXPECT_NE(r.transcript.find("line 1: command 1\n  dialog \"Edit\"\nline 2:"), std::string::npos)
        << r.transcript;
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(ScenarioRunnerTest, CommandFallbackNeverRunsADisabledAction) {
    int runs = 0;
    auto* a = new QAction("Locked", &window_);
    a->setProperty("q3vCommandId", 5);
    a->setEnabled(false);
    QObject::connect(a, &QAction::triggered, [&] { ++runs; });
    EXPECT_EQ(last_line(run("command 5\n").transcript),
              "result: failed at line 1: command 5 is disabled");
    EXPECT_EQ(runs, 0);
    a->setEnabled(true);
    EXPECT_EQ(run("command 5\n").status, kScenarioPassed);
    EXPECT_EQ(runs, 1);
}

TEST_F(ScenarioRunnerTest, ExpectFileAgainstExpectedAndItsUpdate) {
    QTemporaryDir work;
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    QFile f("out.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("one\ntwo\n");
    f.close();
    ScenarioOptions o;
    o.expected_dir = work.filePath("expected");
    EXPECT_EQ(last_line(run("expect file out.txt\n", o).transcript),
              "result: failed at line 1: no expected/out.txt");
    o.update_golden = true;
    EXPECT_EQ(run("expect file out.txt\n", o).status, kScenarioPassed);
    o.update_golden = false;
    EXPECT_EQ(run("expect file out.txt\n", o).status, kScenarioPassed);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("one\nthree\n");
    f.close();
    EXPECT_EQ(last_line(run("expect file out.txt\n", o).transcript),
              "result: failed at line 1: file out.txt differs from expected/out.txt at line 2");
    EXPECT_EQ(last_line(run("expect file gone.txt\n", o).transcript),
              "result: failed at line 1: file gone.txt was not written");
    QDir::setCurrent(old);
}

} // namespace
} // namespace q3v::ui::testing

namespace q3v::ui::testing {
namespace {

// Without Q3V_SCENARIO the driver leaves the program alone: no runner, no filter, no timer.
TEST(ScenarioStart, InertWithoutTheVariable) {
    qunsetenv("Q3V_SCENARIO");
    auto& app = *static_cast<QApplication*>(QCoreApplication::instance());
    const auto children = app.children().size();
    EXPECT_FALSE(ScenarioRequested());
    EXPECT_FALSE(RunScenarioIfRequested(app));
    EXPECT_EQ(app.children().size(), children);
}

} // namespace
} // namespace q3v::ui::testing
