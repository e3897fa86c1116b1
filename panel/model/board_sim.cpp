// The simulation step: signals pass from the INPUT column through the grid to the OUTPUT
// column within one step, each panel reading its neighbours' outputs of this step.
#include "panel/model/jumper_part.h"
#include "panel/model/panel_board.h"

#include <algorithm>

namespace q3v::panel {

void CPanelBoard::SimulateStep(int clock) {
    for (int y = 1; y <= kRows; ++y) {
        CPanelCell* c = GetCell(kInputColumn, y);
        if (!c || c->IsContinuation()) continue;
        c->GetPart()->Simulate(clock);
        c->RefreshImages();
    }
    // R signal of the panel covering (x, y) at its own row offset; 0 for an empty slot.
    auto right_of = [&](int x, int y) {
        CPanelCell* top = TopCell(x, y);
        return top ? top->GetConnector('R', y - GetPanelTop(x, y).y) : 0;
    };
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) {
            CPanelCell* top = TopCell(x, y);
            if (!top) continue;
            int k = y - GetPanelTop(x, y).y;
            if (top->HasLeftConnector(k)) top->SetConnector('L', k, right_of(x == 1 ? kInputColumn : x - 1, y));
            if (k == 0 && y >= 2 && top->HasUpConnector(0)) {
                CPanelCell* above = TopCell(x, y - 1);
                top->SetConnector('U', 0, above ? above->GetConnector('D', 0) : 0);
            }
            if (IsJumperIn(top->GetBitmapId())) {
                std::vector<Position> ins, outs;
                FindJumperPartners(x, y, ins, outs);
                // The signals are bits: an input from above and from the left is still 1.
                int value = std::min(1, top->GetConnector('U', 0) + top->GetConnector('L', 0));
                for (const Position& p : outs) GetCell(p.x, p.y)->SetConnector('L', 0, value);
            }
            top->GetPart()->Simulate(clock);
            top->RefreshImages();
        }
    for (int y = 1; y <= kRows; ++y) {
        CPanelCell* top = TopCell(kOutputColumn, y);
        if (!top) continue;
        int k = y - GetPanelTop(kOutputColumn, y).y;
        if (top->HasLeftConnector(k)) top->SetConnector('L', k, right_of(kColumns, y));
        if (k == 0 && top->GetPart()->Simulate(clock)) top->RefreshImages();
    }
}

void CPanelBoard::BeginSimulation() {
    ForEachColumn([&](int x) {
        for (int y = 1; y <= kRows; ++y)
            if (CPanelCell* c = GetCell(x, y); c && !c->IsContinuation()) c->SetSimulationMode(1);
    });
}

void CPanelBoard::EndSimulation() {
    ForEachColumn([&](int x) {
        for (int y = 1; y <= kRows; ++y)
            if (CPanelCell* c = GetCell(x, y); c && !c->IsContinuation()) c->SetSimulationMode(0);
    });
}

} // namespace q3v::panel
