// RunScenarioIfRequested: reads the scenario named by Q3V_SCENARIO and starts its runner.
#include "ui/testing/scenario.h"

#include "ui/core/prompt_driven.h"
#include "ui/testing/scenario_parse.h"
#include "ui/testing/scenario_runner.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace q3v::ui::testing {

bool RunScenarioIfRequested(QApplication& app) {
    if (!ScenarioRequested()) return false;
    // The scenario answers the message boxes, on any screen.
    SetPromptsDriven(true);
    const QString path = qEnvironmentVariable("Q3V_SCENARIO");
    ScenarioOptions options = ScenarioOptions::FromEnvironment(path);
    QFile file(path);
    ParsedScenario parsed;
    if (!file.open(QIODevice::ReadOnly)) {
        parsed.error_line = 1;
        parsed.error = "cannot read the scenario " + path.toStdString();
    } else {
        parsed = ParseScenario(file.readAll().toStdString());
    }
    auto* runner = new ScenarioRunner(std::move(parsed.steps), std::move(options), &app);
    if (parsed.ok()) runner->Start();
    else runner->StopBadScenario(parsed.error_line, parsed.error);
    // The program may end by itself (its last window closed). The scenario's verdict is the
    // program's exit status; a failure ends the process here, whatever main() returns next.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, runner, [runner] {
        runner->ProgramEnding();
        if (runner->status() != kScenarioPassed) {
            std::fflush(nullptr);
            std::_Exit(runner->status());
        }
    });
    return true;
}

} // namespace q3v::ui::testing
