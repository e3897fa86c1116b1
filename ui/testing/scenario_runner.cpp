/*
 * Plays parsed steps one at a time from the event loop and writes a transcript of what happened.
 * When the loop is about to wait, an armed runner starts a short timer, whose tick() picks the
 * next step and hands it to act(), which calls a program hook or a built-in input helper. The
 * following step is armed before the action runs, so next_ may move on inside a nested loop while
 * an earlier step has not yet returned. Errors marked as retryable put the same step back until
 * its time limit. An event filter and two timers watch for prompts and overruns alongside, and
 * every ending meets in finish(), which acts only once.
 */
#include "ui/testing/scenario_runner.h"

#include "ui/testing/scenario_input.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

#include <cstdio>
#include <exception>
#include <memory>

namespace q3v::ui::testing {

namespace {

// How long `wait build-end` waits for the build to end.
constexpr int kBuildEndLimitMs = 60000;

// The pause between one step and the next once the loop is idle: a real display answers a
// window's map or paint with events of its own a moment later.
constexpr int kStepGapMs = 10;
// The delay before another try when a step's target is not ready, the program is busy, or a step
// is still waiting inside its own action.
constexpr int kRetryMs = 50;

// Keeps a text with newlines on one transcript line: the three characters a, newline, b become
// "a\nb" with a visible backslash and n. Quotes and backslashes are escaped too, so the closing
// quote is unambiguous.
std::string quote_text(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') (out += '\\') += c;
        else out += c;
    }
    return out + '"';
}

// The zero leaves the line to the step itself, and true marks the error as retryable, so a text
// that is still changing gets further tries before it fails.
HookResult mismatch(const std::string& what, const std::string& want, const std::string& got) {
    return HookError{"expected " + what + " " + quote_text(want) + ", got " + quote_text(got), 0, true};
}

// Unset, unparsable, zero and negative values all give the fallback: "250" yields 250, "0" yields
// the default limit.
int env_ms(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

HookResult no_hook(const char* step) {
    return HookError{std::string("this program serves no ") + step + " step"};
}

// The first line where two texts differ (1-based).
int first_difference(const QByteArray& a, const QByteArray& b) {
    // Counts newlines up to the first differing byte. If one text is the start of the other, the
    // answer is the line where the shorter ends: "a\n" against "a\nb" gives 2. Equal texts also
    // give a line, so the caller rules them out first.
    int line = 1;
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) return line;
        if (a[i] == '\n') ++line;
    }
    return line;
}

} // namespace

ScenarioOptions ScenarioOptions::FromEnvironment(const QString& scenario_path) {
    ScenarioOptions o;
    const QFileInfo info(scenario_path);
    // A case's file is "scenario", named by its folder; any other file (the one a `run` step
    // hands to a second program) by its own name.
    o.scenario_name = info.fileName() == "scenario" ? info.absoluteDir().dirName() : info.fileName();
    // The default applies only when the variable is unset, and it needs scenario_name, which must
    // therefore be worked out first.
    o.case_name = qEnvironmentVariable("Q3V_SCENARIO_CASE", o.scenario_name);
    o.transcript_path = qEnvironmentVariable("Q3V_SCENARIO_TRANSCRIPT");
    o.expected_dir = qEnvironmentVariable("Q3V_SCENARIO_EXPECTED",
                                          info.absoluteDir().filePath("expected"));
    o.update_golden = qEnvironmentVariable("Q3V_UPDATE_GOLDEN") == "1";
    o.prompt_limit_ms = env_ms("Q3V_SCENARIO_PROMPT_LIMIT", o.prompt_limit_ms);
    o.total_limit_ms = env_ms("Q3V_SCENARIO_TIMEOUT", o.total_limit_ms);
    return o;
}

ScenarioRunner::ScenarioRunner(std::vector<Step> steps, ScenarioOptions options, QObject* parent)
    : QObject(parent), steps_(std::move(steps)), options_(std::move(options)) {}

// The runner may outlive the application object, in which case there is no filter left to remove.
ScenarioRunner::~ScenarioRunner() {
    if (qApp) qApp->removeEventFilter(this);
}

void ScenarioRunner::add(const std::string& line) { transcript_ += line + '\n'; }

void ScenarioRunner::Start() {
    add("scenario " + options_.scenario_name.toStdString());
    shots_ = std::make_unique<ShotBook>(options_.case_name);
    qApp->installEventFilter(this);
    // A loop that waits for events (the main loop, a dialog's, a short loop of the program's
    // own) says so before it waits; a pass of processEvents() that does not wait, as a
    // program's work calls it to see input (a macro's play between its steps, a long search),
    // only says it is awake. A step is not started inside such a pass: the work that polls is
    // not done yet, so the step would see, and write down, a moment in the middle of it.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { polling_ = true; });
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
            [this] {
                polling_ = false;
                // One armed request leads to one timer. Without tick_pending_, each time the loop
                // went to sleep before the timer fired could start another and so start steps
                // twice.
                if (!idle_armed_ || tick_pending_ || finished_) return;
                idle_armed_ = false;
                tick_pending_ = true;
                QTimer::singleShot(idle_delay_ms_, this, [this] {
                    tick_pending_ = false;
                    tick();
                });
            });
    connect(&prompt_watch_, &QTimer::timeout, this, &ScenarioRunner::watch_prompts);
    prompt_watch_.start(100);
    total_limit_.setSingleShot(true);
    // current_line_ is the last step that was begun, which is not always the one that blocks:
    // steps run inside a dialog's loop move it forward.
    connect(&total_limit_, &QTimer::timeout, this, [this] {
        fail(current_line_, "the scenario took longer than " +
                                std::to_string(options_.total_limit_ms) + " ms");
    });
    total_limit_.start(options_.total_limit_ms);
    // The main window is activated and given up to a second to become active before the
    // first step. The wait polls from a timer rather than running a nested loop: the program
    // may open a modal message box meanwhile, and the steps that answer it must not be held
    // back behind a wait that cannot return until the box closes.
    QTimer::singleShot(0, this, [this] {
        // A QPointer, because the poll below runs over many passes of the loop and the window may
        // be destroyed in between; a null window ends the wait at once.
        QPointer<QWidget> main = ScenarioMainWindow();
        if (main) {
            main->activateWindow();
            main->raise();
        }
        // A modal dialog the start-up opened stays above the main window, as a window
        // manager keeps it (the test display has none).
        if (QWidget* modal = QApplication::activeModalWidget()) modal->raise();
        auto* poll = new QTimer(this);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        connect(poll, &QTimer::timeout, this, [this, poll, clock, main] {
            if (main && !main->isActiveWindow() && clock->elapsed() < 1000) return;
            poll->stop();
            poll->deleteLater();
            arm_idle(kStepGapMs);
        });
        poll->start(10);
    });
}

// The ending is put off to a timer because QCoreApplication::exit() does nothing before the event
// loop runs. The kScenarioBad status also keeps title and status panes out of the transcript.
void ScenarioRunner::StopBadScenario(int line, const std::string& message) {
    add("scenario " + options_.scenario_name.toStdString());
    std::fprintf(stderr, "scenario: line %d: %s\n", line, message.c_str());
    QTimer::singleShot(0, this, [this, line, message] {
        finish(kScenarioBad, "bad scenario at line " + std::to_string(line) + ": " + message);
    });
}

// next_ already counts a step whose action is under way, so a step that itself closes the program
// is not reported as unrun. If the third of five steps does so, next_ is 3 and the error names the
// fourth.
void ScenarioRunner::ProgramEnding() {
    if (finished_) return;
    if (next_ < steps_.size())
        fail(steps_[next_].line, "the program ended before this step");
    else
        finish(status_, "passed");
}

// Starts no timer itself: the delay begins when the loop is next about to block. A later call
// before that replaces the delay.
void ScenarioRunner::arm_idle(int delay_ms) {
    idle_armed_ = true;
    idle_delay_ms_ = delay_ms;
}

void ScenarioRunner::tick() {
    if (finished_) return;
    // A step waiting inside its own action (a menu opening, a shot) keeps the loop running;
    // the next step must not start in there.
    if (WaitingInStep()) {
        arm_idle(kRetryMs);
        return;
    }
    // The timer can come due in a processEvents() pass that does not wait: awake has set the flag
    // and aboutToBlock has not cleared it. The tick is put off with the same delay until a loop
    // really waits.
    if (polling_) {
        arm_idle(idle_delay_ms_);
        return;
    }
    // Busy work holds the steps back, except under a modal window: the work may itself be waiting
    // for that window, and only a further step can answer it.
    if (const ScenarioHooks& hooks = GetScenarioHooks();
        hooks.busy && hooks.busy() && !QApplication::activeModalWidget()) {
        arm_idle(kRetryMs);
        return;
    }
    if (next_ >= steps_.size()) {
        finish(status_, "passed");
        return;
    }
    // Kept to tell, after act() returns, whether other steps ran in the meantime.
    const size_t index = next_;
    const Step& step = steps_[index];
    // A retry comes back with this flag set, so the step is logged once and its clock keeps
    // running from the first try.
    if (!step_logged_) {
        add("line " + std::to_string(step.line) + ": " + step.text);
        step_logged_ = true;
        step_clock_.start();
        current_line_ = step.line;
    }
    // The next step is armed before this one acts: an action that opens a modal dialog
    // returns only when the dialog closes, and the following steps are what closes it.
    ++next_;
    // Cleared before the action, since the next step may start inside it and must write its own
    // heading and restart the clock.
    step_logged_ = false;
    // A timed wait does not block here. Its timer arms the next step after the given time: 200
    // means 200 ms, then an idle loop, then the usual gap of 10 ms.
    if (const auto* w = std::get_if<WaitStep>(&step.action); w && !w->idle)
        QTimer::singleShot(w->ms, this, [this] { arm_idle(kStepGapMs); });
    else
        arm_idle(kStepGapMs);
    // From here act() may take a long time and let later ticks run. Exceptions are turned into
    // step errors so that none passes through Qt's event handling.
    HookResult r;
    try {
        r = act(step);
    } catch (const std::exception& e) {
        r = HookError{std::string("the step failed with an exception: ") + e.what()};
    } catch (...) {
        r = HookError{"the step failed with an exception"};
    }
    // The run may have ended during the action, by a quit step or a time limit; a late error then
    // has nothing to add.
    if (!r || finished_) return;
    const auto* wait = std::get_if<WaitStep>(&step.action);
    const int limit = wait && wait->build_end ? kBuildEndLimitMs : options_.step_limit_ms;
    // Retried only if no later step has started: with index 4, next_ must still be 5. Otherwise
    // going back would run the steps after it a second time.
    if (r->retry && next_ == index + 1 && step_clock_.elapsed() < limit) {
        next_ = index; // not ready yet: the same step again
        step_logged_ = true;
        arm_idle(kRetryMs);
        return;
    }
    // A hook can name a line of its own, such as one inside a dialog step's body; zero means the
    // step's line.
    fail(r->line ? r->line : step.line, r->message);
}

HookResult ScenarioRunner::act(const Step& step) {
    ScenarioHooks& hooks = GetScenarioHooks();
    // One overload for each kind of step. std::visit does not compile if a kind has none, so a new
    // step type has to be handled here. For commands and menus the program's hook comes first,
    // with a general Qt route as the fallback.
    struct Visitor {
        ScenarioRunner& runner;
        ScenarioHooks& hooks;
        const Step& step;
        HookResult operator()(const KeyStep& k) { return SendKeys(k); }
        HookResult operator()(const TypeStep& t) { return TypeText(t.text); }
        HookResult operator()(const CommandStep& c) {
            return hooks.command ? hooks.command(c.id) : TriggerCommandAction(c.id);
        }
        HookResult operator()(const MenuStep& m) {
            return hooks.menu ? hooks.menu(m.path) : OpenMenuPath(m.path);
        }
        HookResult operator()(const ClickStep& c) { return Click(c); }
        HookResult operator()(const MouseStep& m) { return Mouse(m); }
        HookResult operator()(const ImeStep& i) { return SendInputMethod(i); }
        HookResult operator()(const DropStep& d) { return DropFiles(d); }
        HookResult operator()(const RunStep& r) { return runner.run(r); }
        HookResult operator()(const AnswerStep& a) { return runner.answer(a); }
        HookResult operator()(const DialogStep& d) {
            if (!d.module.empty())
                return hooks.module_dialog ? hooks.module_dialog(d.module, d.template_id, d.body)
                                           : no_hook("dialog");
            return hooks.dialog ? hooks.dialog(d.template_id, d.body) : no_hook("dialog");
        }
        // The pause of a timed wait is made in tick(), so only the build end is checked here.
        // While the build runs, the retryable error brings the step back, up to kBuildEndLimitMs.
        HookResult operator()(const WaitStep& w) {
            if (w.build_end && hooks.building && hooks.building())
                return HookError{"the build did not end", 0, true};
            return std::nullopt;
        }
        HookResult operator()(const ClockStep& c) { return AdvanceClock(c.ms); }
        HookResult operator()(const ExpectStep& e) { return runner.expect(e); }
        HookResult operator()(const ShotStep& s) {
            std::string error;
            if (runner.shots_->Take(s.name, step.line, step.text, &error)) return std::nullopt;
            return HookError{error};
        }
        // Steps after a quit are dropped without failing the run, though a prompt still open makes
        // finish() turn the pass into a failure.
        HookResult operator()(const QuitStep&) {
            runner.finish(runner.status_, "passed");
            return std::nullopt;
        }
        HookResult operator()(const MessageStep& m) {
            return hooks.message ? hooks.message(m.id, m.args) : no_hook("message");
        }
        HookResult operator()(const MessageDialogStep& m) {
            return hooks.message_dialog ? hooks.message_dialog(m.kind, m.args)
                                        : no_hook("message-dialog");
        }
    };
    return std::visit(Visitor{*this, hooks, step}, step.action);
}

// A box that is missing or covered may still come to the front, so those errors are retried. A
// missing or disabled button is reported without asking for a retry.
HookResult ScenarioRunner::answer(const AnswerStep& a) {
    const std::string id = std::to_string(a.message_id);
    QMessageBox* box = FindMessageBox(a.message_id);
    if (!box) return HookError{"no prompt " + id + " is open", 0, true};
    if (QApplication::activeModalWidget() != box)
        return HookError{"prompt " + id + " is behind another window", 0, true};
    QAbstractButton* button =
        box->button(static_cast<QMessageBox::StandardButton>(a.standard_button));
    if (!button)
        return HookError{"prompt " + id + " has no " + a.button + " button (it has " +
                         MessageBoxButtons(*box) + ")"};
    if (!button->isEnabled()) return HookError{"the " + a.button + " button is disabled"};
    // Dropped from the list before the click, because the click can set off work that runs for
    // long, and an answered prompt must not count against the prompt limit.
    std::erase_if(prompts_, [box](const Prompt& p) { return p.box == box; });
    QTest::mouseClick(button, Qt::LeftButton);
    return std::nullopt;
}

// Most comparisons go through mismatch(), so a value that arrives late still passes if it does so
// within the step limit.
HookResult ScenarioRunner::expect(const ExpectStep& e) {
    ScenarioHooks& hooks = GetScenarioHooks();
    switch (e.what) {
    case ExpectStep::What::Title: {
        // A title that holds a path names the work folder as @W@.
        const std::string got = WindowTitleText(ActiveWindow());
        const std::string want = WithWorkFolder(e.text);
        return got == want ? std::nullopt : mismatch("title", e.text, got);
    }
    case ExpectStep::What::Status: {
        const auto panes = hooks.status_panes ? hooks.status_panes()
                                              : StatusBarPanes(ScenarioMainWindow());
        const std::string which = (e.by_id ? "status pane id " : "status pane ") +
                                  std::to_string(e.pane);
        const StatusPane* pane = nullptr;
        // By id or by position from zero, so pane 1 is the second one. The loop does not stop at a
        // match: of several panes with the same id the last is used.
        for (size_t i = 0; i < panes.size(); ++i)
            if (e.by_id ? panes[i].id == e.pane : static_cast<int>(i) == e.pane) pane = &panes[i];
        if (!pane) return HookError{"no " + which, 0, true};
        return pane->text == e.text ? std::nullopt : mismatch(which, e.text, pane->text);
    }
    case ExpectStep::What::Document: {
        if (!hooks.document_text) return no_hook("expect document");
        const auto text = hooks.document_text();
        if (!text) return HookError{"no active document", 0, true};
        return *text == e.text ? std::nullopt : mismatch("document", e.text, *text);
    }
    case ExpectStep::What::Cursor: {
        QWidget* w = FindWidget(e.path);
        if (!w) return HookError{"no visible widget \"" + e.path + "\"", 0, true};
        // A scroll area's content is drawn in its viewport, which has a cursor of its own, so that
        // is the one compared.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) w = area->viewport();
        const int shape = w->cursor().shape();
        if (shape == CursorShapeByName(e.text)) return std::nullopt;
        return mismatch("cursor of " + e.path, e.text, CursorShapeName(shape));
    }
    case ExpectStep::What::File: break;
    }
    QFile written(QString::fromStdString(e.path));
    // A file not there yet is retried, as the program may still be about to write it.
    if (!written.open(QIODevice::ReadOnly))
        return HookError{"file " + e.path + " was not written", 0, true};
    const QByteArray got = written.readAll();
    const QString golden = options_.expected_dir + "/" + QString::fromStdString(e.path);
    QFile want(golden);
    // In update mode the program's output becomes the expected file and the step passes without a
    // comparison. A short write counts as a failure.
    if (options_.update_golden) {
        QDir().mkpath(QFileInfo(golden).absolutePath());
        if (!want.open(QIODevice::WriteOnly | QIODevice::Truncate) || want.write(got) != got.size())
            return HookError{"cannot write expected/" + e.path};
        return std::nullopt;
    }
    if (!want.open(QIODevice::ReadOnly)) return HookError{"no expected/" + e.path};
    const QByteArray expected = want.readAll();
    // Compared byte for byte, so line endings and a missing last newline count. A difference is
    // retried, since the file may have been read half written.
    if (got == expected) return std::nullopt;
    return HookError{"file " + e.path + " differs from expected/" + e.path + " at line " +
                         std::to_string(first_difference(got, expected)),
                     0, true};
}

// Only observes: each path returns false, so the event goes on to its window. Spontaneous show
// events come from the window system, as when a window is restored, and would log the same window
// again.
bool ScenarioRunner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow() || finished_) return false;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        const QVariant id = box->property("q3vMessageId");
        std::string text = box->text().toStdString();
        add("  prompt " + (id.isValid() ? std::to_string(id.toInt()) : std::string("-")) + " (" +
            MessageBoxIconName(*box) + "; " + MessageBoxButtons(*box) + "): " + quote_text(text));
        // The prompt's clock starts as it is shown. Other dialogs are logged but get no entry, so
        // only the limit on the whole scenario applies to them.
        Prompt p{box, {}};
        p.shown.start();
        prompts_.push_back(std::move(p));
    } else if (qobject_cast<QDialog*>(w)) {
        add("  dialog " + quote_text(WindowTitleText(w)));
    }
    return false;
}

// Runs every 100 ms, inside a message box's own loop too. Closed or destroyed boxes are dropped
// first, so the property read below always has a live box.
void ScenarioRunner::watch_prompts() {
    std::erase_if(prompts_, [](const Prompt& p) { return !p.box || !p.box->isVisible(); });
    for (const Prompt& p : prompts_)
        if (p.shown.elapsed() > options_.prompt_limit_ms) {
            const QVariant id = p.box->property("q3vMessageId");
            fail(current_line_, "prompt " + (id.isValid() ? std::to_string(id.toInt()) : "-") +
                                    " was not answered within " +
                                    std::to_string(options_.prompt_limit_ms) + " ms");
            return;
        }
}

void ScenarioRunner::fail(int line, const std::string& message) {
    if (finished_) return;
    std::fprintf(stderr, "scenario: line %d: %s\n", line, message.c_str());
    finish(kScenarioFailed, "failed at line " + std::to_string(line) + ": " + message);
}

// Safe to reach from several sides, as the first call wins. finished_ is set before anything else
// because the hooks called below are program code, and whatever they set off must not end the run
// again.
void ScenarioRunner::finish(int status, const std::string& result) {
    if (finished_) return;
    finished_ = true;
    prompt_watch_.stop();
    total_limit_.stop();
    std::string verdict = result;
    // A pass is withdrawn if a prompt is still visible, for example when the last step opened one
    // that nothing answered.
    if (status == kScenarioPassed) {
        std::erase_if(prompts_, [](const Prompt& p) { return !p.box || !p.box->isVisible(); });
        if (!prompts_.empty()) {
            const QVariant id = prompts_.front().box->property("q3vMessageId");
            status = kScenarioFailed;
            verdict = "failed: prompt " + (id.isValid() ? std::to_string(id.toInt()) : "-") +
                      " is still open at the end";
            std::fprintf(stderr, "scenario: %s\n", verdict.c_str());
        }
    }
    status_ = status;
    if (status != kScenarioBad) {
        QWidget* main = ScenarioMainWindow();
        add("title: " + quote_text(WindowTitleText(main)));
        std::vector<StatusPane> panes;
        // An exception from the program's hook costs only the pane lines; the result line and the
        // exit status still follow.
        try {
            const ScenarioHooks& hooks = GetScenarioHooks();
            panes = hooks.status_panes ? hooks.status_panes() : StatusBarPanes(main);
        } catch (...) {
        }
        for (size_t i = 0; i < panes.size(); ++i)
            add("status " + std::to_string(i) +
                (panes[i].id ? " (id " + std::to_string(panes[i].id) + ")" : std::string()) +
                ": " + quote_text(panes[i].text));
    }
    add("result: " + verdict);
    // Written in one go at the end, so a process killed before this point leaves no transcript
    // from this run.
    if (options_.transcript_path.isEmpty()) {
        std::fwrite(transcript_.data(), 1, transcript_.size(), stdout);
        std::fflush(stdout);
    } else {
        QDir().mkpath(QFileInfo(options_.transcript_path).absolutePath());
        QFile f(options_.transcript_path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(transcript_.data(), transcript_.size());
    }
    if (qApp) qApp->removeEventFilter(this);
    // Comes last, after the transcript is written and the filter removed, so the callback sees a
    // completed run and nothing here uses the runner afterwards.
    if (options_.on_finished) options_.on_finished(status_);
    else QCoreApplication::exit(status_);
}

} // namespace q3v::ui::testing
