// Runs a parsed scenario inside the program's event loop. Each step starts from a timer once
// the loop is idle, so a step whose action opens a modal dialog or message box (an event loop
// of its own) does not hold up the next steps: they run inside that loop and answer it.
#pragma once

#include "ui/testing/scenario_parse.h"
#include "ui/testing/scenario_shots.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace q3v::ui::testing {

// Exit statuses of a scenario run.
enum ScenarioStatus : int { kScenarioPassed = 0, kScenarioFailed = 1, kScenarioBad = 2 };

struct ScenarioOptions {
    QString scenario_name;   // the transcript's heading: the scenario's folder
    QString case_name;       // the shots' folder below gui-shots
    QString transcript_path; // empty: standard output
    QString expected_dir;    // where `expect file` finds its golden copies
    bool update_golden = false;
    int step_limit_ms = 5000;    // a step waiting for its target (a prompt to answer …)
    int prompt_limit_ms = 10000; // a prompt nobody answers
    int total_limit_ms = 60000;  // the whole scenario
    // Called once with the status when the scenario ends; empty: the application exits
    // with it.
    std::function<void(int status)> on_finished;

    // Q3V_SCENARIO_CASE (else the scenario's folder name), Q3V_SCENARIO_TRANSCRIPT,
    // Q3V_SCENARIO_EXPECTED (else <scenario's folder>/expected), Q3V_UPDATE_GOLDEN=1,
    // Q3V_SCENARIO_PROMPT_LIMIT and Q3V_SCENARIO_TIMEOUT (milliseconds).
    static ScenarioOptions FromEnvironment(const QString& scenario_path);
};

class ScenarioRunner : public QObject {
    Q_OBJECT
public:
    ScenarioRunner(std::vector<Step> steps, ScenarioOptions options, QObject* parent = nullptr);
    ~ScenarioRunner() override;

    // Starts the steps once the event loop runs.
    void Start();
    // A scenario that did not parse: the transcript names the line, the run ends as bad.
    void StopBadScenario(int line, const std::string& message);
    // The program is ending by itself (its last window closed): steps not run fail it.
    void ProgramEnding();

    bool finished() const { return finished_; }
    int status() const { return status_; }
    const std::string& transcript() const { return transcript_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arm_idle(int delay_ms);
    void tick();
    HookResult act(const Step& step);
    HookResult expect(const ExpectStep& e);
    HookResult answer(const AnswerStep& a);
    HookResult run(const RunStep& r);
    void watch_prompts();
    void fail(int line, const std::string& message);
    void finish(int status, const std::string& result);
    void add(const std::string& line);

    std::vector<Step> steps_;
    ScenarioOptions options_;
    std::unique_ptr<ShotBook> shots_;
    size_t next_ = 0;
    int current_line_ = 0;
    bool step_logged_ = false;
    QElapsedTimer step_clock_;
    bool idle_armed_ = false;
    int idle_delay_ms_ = 0;
    bool tick_pending_ = false;
    // The program is polling its events in the middle of its own work (a pass of
    // processEvents() that does not wait), not idle in a loop that waits for more.
    bool polling_ = false;
    QTimer prompt_watch_;
    QTimer total_limit_;
    struct Prompt {
        QPointer<QMessageBox> box;
        QElapsedTimer shown;
    };
    std::vector<Prompt> prompts_;
    bool finished_ = false;
    int status_ = kScenarioPassed;
    std::string transcript_;
};

} // namespace q3v::ui::testing
