// The view's command table. Every command of the view has its row here; a row without
// handlers is one whose handlers come with the part of the editor that builds them (it is
// then neither run nor enabled by the view).
#include "ide/editor/quillo_view.h"

namespace q3v::ide {
namespace {

// Makes a row with an id range and three null pointers in place of handlers. A `last` of 0 means a
// single id: Later(32768) covers 32768 to 32768, while Later(30206, 30208) covers three ids, both
// ends included. Because 0 is the marker, it cannot be given as a real upper end.
constexpr ui::CommandEntry<CQuilloView> Later(unsigned first, unsigned last = 0) {
    return {first, last ? last : first, nullptr, nullptr, nullptr};
}

} // namespace

// Rows are grouped by subject, not sorted by id. No id falls into two rows, counting the ranges
// too, so the order does not decide which row matches; a new row has to keep clear of the existing
// ranges, such as 32907 to 32917. A Command row names a run handler and may add an update handler,
// as 30126 does without one; a CommandUpdate row names an update handler only. Several ids can
// share one update handler: 30115, 30117, 30118 and 32853 are all enabled through
// OnUpdateEditableForChars, so a change there affects the four of them.
const ui::CommandEntry<CQuilloView> CQuilloView::kCommands[] = {
    // Editing and picture commands.
    Later(32768),
    Later(32769),
    ui::Command<CQuilloView>(30106, &CQuilloView::OnEditDelete, &CQuilloView::OnUpdateEditDelete),
    ui::Command<CQuilloView>(32103, &CQuilloView::OnImageCopy, &CQuilloView::OnUpdateImageCopy),
    ui::Command<CQuilloView>(57634, &CQuilloView::OnEditCopy, &CQuilloView::OnUpdateEditCopy),
    ui::Command<CQuilloView>(57637, &CQuilloView::OnEditPaste, &CQuilloView::OnUpdateEditPaste),
    ui::Command<CQuilloView>(57856, &CQuilloView::OnInsertObject),
    // Layer, jump and dialog commands.
    ui::CommandUpdate<CQuilloView>(30002, &CQuilloView::OnUpdateInsertFile),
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
    ui::Command<CQuilloView>(30101, &CQuilloView::OnAppendCut, &CQuilloView::OnUpdateAppendCut),
    ui::Command<CQuilloView>(30102, &CQuilloView::OnAppendCopy, &CQuilloView::OnUpdateAppendCopy),
    ui::Command<CQuilloView>(30113, &CQuilloView::OnInsertLineTabs, &CQuilloView::OnUpdateInsertLineTabs),
    ui::Command<CQuilloView>(30114, &CQuilloView::OnRemoveLineTabs, &CQuilloView::OnUpdateRemoveLineTabs),
    ui::Command<CQuilloView>(30115, &CQuilloView::OnDeleteWord, &CQuilloView::OnUpdateEditableForChars),
    ui::Command<CQuilloView>(30116, &CQuilloView::OnDeleteLine, &CQuilloView::OnUpdateDeleteLine),
    ui::Command<CQuilloView>(30117, &CQuilloView::OnDeleteToLineStart, &CQuilloView::OnUpdateEditableForChars),
    ui::Command<CQuilloView>(30118, &CQuilloView::OnDeleteToLineEnd, &CQuilloView::OnUpdateEditableForChars),
    ui::Command<CQuilloView>(30126, &CQuilloView::OnPrevPage),
    ui::Command<CQuilloView>(30127, &CQuilloView::OnNextPage),
    Later(30202),
    Later(30203),
    Later(30206, 30208),
    ui::Command<CQuilloView>(30311, &CQuilloView::OnWordRight, &CQuilloView::OnUpdateWordMove),
    ui::Command<CQuilloView>(30312, &CQuilloView::OnWordLeft, &CQuilloView::OnUpdateWordMove),
    Later(30402),
    ui::Command<CQuilloView>(32853, &CQuilloView::OnDeleteWordRight, &CQuilloView::OnUpdateEditableForChars),
    Later(32854, 32855),
    Later(32860),
    ui::Command<CQuilloView>(32861, &CQuilloView::OnSelectAll, &CQuilloView::OnUpdateSelectAll),
    Later(32872, 32877),
    ui::Command<CQuilloView>(32878, &CQuilloView::OnSelectWordRight, &CQuilloView::OnUpdateWordSelect),
    ui::Command<CQuilloView>(32879, &CQuilloView::OnSelectWord, &CQuilloView::OnUpdateWordSelect),
    ui::Command<CQuilloView>(32880, &CQuilloView::OnSelectWordLeft, &CQuilloView::OnUpdateWordSelect),
    Later(32890),
    Later(32891),
    Later(32895),
    Later(32896),
    Later(32901),
    Later(32907, 32917),
    ui::Command<CQuilloView>(32922, &CQuilloView::OnLineUp),
    ui::Command<CQuilloView>(32923, &CQuilloView::OnLineDown),
    ui::Command<CQuilloView>(32924, &CQuilloView::OnCharRight),
    ui::Command<CQuilloView>(32925, &CQuilloView::OnCharLeft),
    Later(32926),
    Later(32941, 32943),
    ui::Command<CQuilloView>(32953, &CQuilloView::OnJumpBack, &CQuilloView::OnUpdateJumpBack),
    Later(33069),
    Later(33098),
    ui::CommandUpdate<CQuilloView>(57603, &CQuilloView::OnUpdateSave),
    ui::Command<CQuilloView>(57635, &CQuilloView::OnEditCut, &CQuilloView::OnUpdateEditCut),
    ui::Command<CQuilloView>(57639, &CQuilloView::OnPasteSpecial, &CQuilloView::OnUpdatePasteSpecial),
    ui::Command<CQuilloView>(57643, &CQuilloView::OnEditUndo, &CQuilloView::OnUpdateEditUndo),
    ui::Command<CQuilloView>(57644, &CQuilloView::OnEditRedo, &CQuilloView::OnUpdateEditRedo),
    // Jumps.
    ui::CommandUpdate<CQuilloView>(30301, &CQuilloView::OnUpdateLineEnds),
    ui::CommandUpdate<CQuilloView>(30302, &CQuilloView::OnUpdateLineEnds),
    Later(30305),
    ui::CommandUpdate<CQuilloView>(30306, &CQuilloView::OnUpdateHeadingLine),
    Later(30308, 30310),
    ui::CommandUpdate<CQuilloView>(30313, &CQuilloView::OnUpdateLineEnds),
    Later(30314, 30315),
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

// Taken from the array itself, so adding or removing a row needs no second edit. It has to stand
// after the initialiser that fixes the array's length. It counts rows, not ids: Later(30206,
// 30208) adds one.
const size_t CQuilloView::kCommandCount = std::size(CQuilloView::kCommands);

// Entry point for both phases of a command. In the run phase StopCommentScan clears the worker's
// run flag and then blocks until the thread has been joined, so no scan started earlier is still
// reading lines when a handler edits them. This happens before the table is searched, hence also
// for an id that the view passes on to its base class. Other phases skip the stop, so update
// handlers may run while the worker is still scanning.
bool CQuilloView::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    // A command may change lines: the comment worker stops before it runs.
    if (phase == ui::CommandPhase::run) StopCommentScan();
    // The || makes the table come first: the base class sees the command only when DispatchCommand
    // has returned false, and the result is true if either of them took it.
    return ui::DispatchCommand<CQuilloView>(this, kCommands, id, phase, cmd_ui) ||
           View::OnCmdMsg(id, phase, cmd_ui);
}

} // namespace q3v::ide
