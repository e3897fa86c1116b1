// The view's command table. Every command of the view has its row here; a row without
// handlers is one whose handlers come with the part of the editor that builds them (it is
// then neither run nor enabled by the view).
#include "ide/view/quillo_view.h"

namespace q3v::ide {
namespace {

// Builds a row that claims one command id, or a range of ids, and leaves its handler fields null.
// The default last of 0 marks a single id, so Later(30402) covers 30402 alone, while Later(32907,
// 32917) covers eleven ids, both ends included. When such a command gets its handlers, its Later
// row has to give way to the new row; keeping both would list the same id twice.
constexpr ui::CommandEntry<CQuilloView> Later(unsigned first, unsigned last = 0) {
    // A last of 0 becomes first here, so that a single id is a range of one, 32895 to 32895, and
    // not a range that ends below its start.
    return {first, last ? last : first, nullptr, nullptr, nullptr};
}

} // namespace

// Each row ties an id, or an inclusive range, to member functions. ui::Command takes the handler
// to run and, where given, one that updates the command's state; ui::CommandUpdate, used for 57603
// alone, names an update handler and nothing to run. Rows are grouped by subject, not sorted:
// 30301 comes after 57644, so a search may not assume rising ids. No id occurs twice, ranges
// counted, and a new row must keep that. Some rows share an update handler: a change to
// OnUpdateNotOutput touches 30204, 30205, 32872 to 32877, 32886 and 32887 together.
const ui::CommandEntry<CQuilloView> CQuilloView::kCommands[] = {
    // Editing and picture commands.
    ui::Command<CQuilloView>(32768, &CQuilloView::OnEscape),
    // The Esc of an in-place server: the environment serves no embedded items to others.
    Later(32769),
    ui::Command<CQuilloView>(30106, &CQuilloView::OnEditDelete, &CQuilloView::OnUpdateEditDelete),
    ui::Command<CQuilloView>(32103, &CQuilloView::OnImageCopy, &CQuilloView::OnUpdateImageCopy),
    ui::Command<CQuilloView>(57634, &CQuilloView::OnEditCopy, &CQuilloView::OnUpdateEditCopy),
    ui::Command<CQuilloView>(57637, &CQuilloView::OnEditPaste, &CQuilloView::OnUpdateEditPaste),
    ui::Command<CQuilloView>(57856, &CQuilloView::OnInsertObject, &CQuilloView::OnUpdateInsertObject),
    ui::Command<CQuilloView>(57872, &CQuilloView::OnOpenObject, &CQuilloView::OnUpdateOpenObject),
    // Layer, jump and dialog commands.
    ui::Command<CQuilloView>(30002, &CQuilloView::OnInsertFile, &CQuilloView::OnUpdateInsertFile),
    ui::Command<CQuilloView>(30107, &CQuilloView::OnGroupByKeyword),
    ui::Command<CQuilloView>(30200, &CQuilloView::OnOneLevelUp, &CQuilloView::OnUpdateOneLevelUp),
    ui::Command<CQuilloView>(30201, &CQuilloView::OnOneLevelDown, &CQuilloView::OnUpdateOneLevelDown),
    ui::Command<CQuilloView>(30204, &CQuilloView::OnOpenToLevelCmd, &CQuilloView::OnUpdateNotOutput),
    ui::Command<CQuilloView>(30205, &CQuilloView::OnFoldToLevelCmd, &CQuilloView::OnUpdateNotOutput),
    ui::Command<CQuilloView>(30303, &CQuilloView::OnMarkJump),
    ui::Command<CQuilloView>(30304, &CQuilloView::OnGoToLineCmd),
    ui::Command<CQuilloView>(30316, &CQuilloView::OnLayerList, &CQuilloView::OnUpdateLayerList),
    ui::Command<CQuilloView>(30801, &CQuilloView::OnFontCmd),
    ui::Command<CQuilloView>(32904, &CQuilloView::OnToFirstLevel),
    // Printing.
    ui::Command<CQuilloView>(57605, &CQuilloView::OnPageSetup),
    ui::Command<CQuilloView>(57607, &CQuilloView::OnFilePrint),
    ui::Command<CQuilloView>(57608, &CQuilloView::OnFilePrintDirect),
    ui::Command<CQuilloView>(57609, &CQuilloView::OnFilePrintPreview),
    // Renaming generated sources.
    ui::Command<CQuilloView>(32809, &CQuilloView::OnRenameSources, &CQuilloView::OnUpdateRenameSources),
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
    ui::Command<CQuilloView>(30202, &CQuilloView::OnLayerToggle, &CQuilloView::OnUpdateLayerToggle),
    ui::Command<CQuilloView>(30203, &CQuilloView::OnOpenAllLowerCmd, &CQuilloView::OnUpdateOpenAllLower),
    ui::Command<CQuilloView>(30206, &CQuilloView::OnFoldCaretLayerCmd, &CQuilloView::OnUpdateFoldCaretLayer),
    ui::Command<CQuilloView>(30207, &CQuilloView::OnOpenOneLevelCmd, &CQuilloView::OnUpdateOpenOneLevel),
    ui::Command<CQuilloView>(30208, &CQuilloView::OnFoldOneLevelCmd, &CQuilloView::OnUpdateFoldOneLevel),
    ui::Command<CQuilloView>(30311, &CQuilloView::OnWordRight, &CQuilloView::OnUpdateWordMove),
    ui::Command<CQuilloView>(30312, &CQuilloView::OnWordLeft, &CQuilloView::OnUpdateWordMove),
    Later(30402),
    ui::Command<CQuilloView>(32853, &CQuilloView::OnDeleteWordRight, &CQuilloView::OnUpdateEditableForChars),
    ui::Command<CQuilloView>(32854, &CQuilloView::OnSelectToLineStart),
    ui::Command<CQuilloView>(32855, &CQuilloView::OnSelectToLineEnd),
    ui::Command<CQuilloView>(32860, &CQuilloView::OnToggleObjectAspect, &CQuilloView::OnUpdateToggleObjectAspect),
    ui::Command<CQuilloView>(32861, &CQuilloView::OnSelectAll, &CQuilloView::OnUpdateSelectAll),
    ui::CommandRange<CQuilloView>(32872, 32877, &CQuilloView::OnShowLevel, &CQuilloView::OnUpdateNotOutput),
    ui::Command<CQuilloView>(32878, &CQuilloView::OnSelectWordRight, &CQuilloView::OnUpdateWordSelect),
    ui::Command<CQuilloView>(32879, &CQuilloView::OnSelectWord, &CQuilloView::OnUpdateWordSelect),
    ui::Command<CQuilloView>(32880, &CQuilloView::OnSelectWordLeft, &CQuilloView::OnUpdateWordSelect),
    ui::Command<CQuilloView>(32890, &CQuilloView::OnShowAllObjects, &CQuilloView::OnUpdateShowAllObjects),
    ui::Command<CQuilloView>(32891, &CQuilloView::OnIconizeAllObjects, &CQuilloView::OnUpdateIconizeAllObjects),
    Later(32895),
    Later(32896),
    Later(32907, 32917),
    ui::Command<CQuilloView>(32922, &CQuilloView::OnLineUp),
    ui::Command<CQuilloView>(32923, &CQuilloView::OnLineDown),
    ui::Command<CQuilloView>(32924, &CQuilloView::OnCharRight),
    ui::Command<CQuilloView>(32925, &CQuilloView::OnCharLeft),
    Later(32926),
    ui::Command<CQuilloView>(32941, &CQuilloView::OnJumpToSourceFile),
    Later(32942, 32943),
    ui::Command<CQuilloView>(32953, &CQuilloView::OnJumpBack, &CQuilloView::OnUpdateJumpBack),
    Later(33069),
    Later(33098),
    ui::CommandUpdate<CQuilloView>(57603, &CQuilloView::OnUpdateSave),
    ui::Command<CQuilloView>(57635, &CQuilloView::OnEditCut, &CQuilloView::OnUpdateEditCut),
    ui::Command<CQuilloView>(57639, &CQuilloView::OnPasteSpecial, &CQuilloView::OnUpdatePasteSpecial),
    ui::Command<CQuilloView>(57643, &CQuilloView::OnEditUndo, &CQuilloView::OnUpdateEditUndo),
    ui::Command<CQuilloView>(57644, &CQuilloView::OnEditRedo, &CQuilloView::OnUpdateEditRedo),
    // Jumps.
    ui::Command<CQuilloView>(30301, &CQuilloView::OnLineStartCmd, &CQuilloView::OnUpdateLineEnds),
    ui::Command<CQuilloView>(30302, &CQuilloView::OnLineEndCmd, &CQuilloView::OnUpdateLineEnds),
    ui::Command<CQuilloView>(30305, &CQuilloView::OnTopLineCmd),
    ui::Command<CQuilloView>(30306, &CQuilloView::OnHeadingLine, &CQuilloView::OnUpdateHeadingLine),
    ui::Command<CQuilloView>(30308, &CQuilloView::OnBottomLine),
    Later(30309, 30310),
    ui::Command<CQuilloView>(30313, &CQuilloView::OnMatchingBracket, &CQuilloView::OnUpdateLineEnds),
    Later(30314, 30315),
    ui::Command<CQuilloView>(32919, &CQuilloView::OnFunctionDefinition, &CQuilloView::OnUpdateFunctionDefinition),
    ui::Command<CQuilloView>(32944, &CQuilloView::OnUpSameLevel),
    ui::Command<CQuilloView>(32945, &CQuilloView::OnDownSameLevel),
    // Layers.
    ui::Command<CQuilloView>(32886, &CQuilloView::OnOpenAllCmd, &CQuilloView::OnUpdateNotOutput),
    ui::Command<CQuilloView>(32887, &CQuilloView::OnFoldAllCmd, &CQuilloView::OnUpdateNotOutput),
    // State only, from the undo and frame code.
    Later(32810),
    Later(57665),
};

// Hands out the static table without copying a row, so the span stays valid while the program runs
// and callers can only read through it. Its length comes from the array type, so a row added above
// shows up here with no other edit.
std::span<const ui::CommandEntry<CQuilloView>> CQuilloView::CommandTable() { return kCommands; }

// Counts rows, not ids: Later(32907, 32917) adds one though it stands for eleven commands, and the
// range 32872 to 32877 adds one for six. It is defined below the table, where the initializer has
// fixed the array's length.
const size_t CQuilloView::kCommandCount = std::size(CQuilloView::kCommands);

// Offers a command message to the view's own table first and to the base class after it. Only the
// run phase stops the comment scan, so asking for a command's state does not interrupt the worker.
// The stop comes before the id is looked up, so it also happens for commands that the base class
// takes or that neither handles. True means that one of the two handled the message.
bool CQuilloView::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    // A command may change lines: the comment worker stops before it runs.
    if (phase == ui::CommandPhase::run) StopCommentScan();
    // The order matters: the base class is asked only when the dispatch over kCommands returns
    // false, so a command the table has handled is not run a second time by the base class.
    return ui::DispatchCommand<CQuilloView>(this, kCommands, id, phase, cmd_ui) ||
           View::OnCmdMsg(id, phase, cmd_ui);
}

} // namespace q3v::ide
