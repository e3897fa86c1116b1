// The view's command table. Every command of the view has its row here; a row without
// handlers is one whose handlers come with the part of the editor that builds them (it is
// then neither run nor enabled by the view).
#include "ide/editor/quillo_view.h"

namespace q3v::ide {
namespace {

constexpr ui::CommandEntry<CQuilloView> Later(unsigned first, unsigned last = 0) {
    return {first, last ? last : first, nullptr, nullptr, nullptr};
}

} // namespace

const ui::CommandEntry<CQuilloView> CQuilloView::kCommands[] = {
    // Editing and picture commands.
    Later(32768),
    Later(32769),
    Later(30106),
    Later(32103),
    Later(57634),
    Later(57637),
    Later(57856),
    // Layer, jump and dialog commands.
    Later(30002),
    Later(30107),
    Later(30200),
    Later(30201),
    Later(30204),
    Later(30205),
    Later(30303),
    Later(30304),
    Later(30316),
    Later(30801),
    Later(32904),
    // Printing.
    Later(57605),
    Later(57607),
    Later(57608),
    Later(57609),
    // Renaming generated sources.
    Later(32809),
    // Editing, clipboard, layer, display, menu and window commands.
    Later(30101),
    Later(30102),
    Later(30113, 30118),
    ui::Command<CQuilloView>(30126, &CQuilloView::OnPrevPage),
    ui::Command<CQuilloView>(30127, &CQuilloView::OnNextPage),
    Later(30202),
    Later(30203),
    Later(30206, 30208),
    Later(30311),
    Later(30312),
    Later(30402),
    Later(32853, 32855),
    Later(32860),
    Later(32861),
    Later(32872, 32880),
    Later(32890),
    Later(32891),
    Later(32895),
    Later(32896),
    Later(32901),
    Later(32907, 32917),
    Later(32922, 32926),
    Later(32941, 32943),
    Later(32953),
    Later(33069),
    Later(33098),
    Later(57603),
    Later(57635),
    Later(57639),
    Later(57643),
    Later(57644),
    // Jumps.
    Later(30301),
    Later(30302),
    Later(30305),
    Later(30306),
    Later(30308, 30310),
    Later(30313, 30315),
    Later(32919),
    Later(32944),
    Later(32945),
    // Layers.
    Later(32886),
    Later(32887),
    // State only, from the undo and frame code.
    Later(32810),
    Later(57665),
};

const size_t CQuilloView::kCommandCount = std::size(CQuilloView::kCommands);

bool CQuilloView::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand<CQuilloView>(this, kCommands, id, phase, cmd_ui) ||
           View::OnCmdMsg(id, phase, cmd_ui);
}

} // namespace q3v::ide
