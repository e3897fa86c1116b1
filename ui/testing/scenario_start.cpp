// RunScenarioIfRequested: reads the scenario named by Q3V_SCENARIO and starts its runner.
#include "ui/testing/scenario.h"

namespace q3v::ui::testing {

bool RunScenarioIfRequested(QApplication&) { return ScenarioRequested(); }

} // namespace q3v::ui::testing
