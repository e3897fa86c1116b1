// The view's command table.
#include "ide/editor/quillo_view.h"

namespace q3v::ide {

const ui::CommandEntry<CQuilloView> CQuilloView::kCommands[] = {
    ui::CommandUpdate<CQuilloView>(57603, nullptr),
};

bool CQuilloView::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand<CQuilloView>(this, kCommands, id, phase, cmd_ui) ||
           View::OnCmdMsg(id, phase, cmd_ui);
}

} // namespace q3v::ide
