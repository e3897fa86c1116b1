// The view's layer, layer display, dialog and embedded-item display commands: which lines
// the layer operations get, when each command is offered, the toggle whose text says what it
// will do next, and what a played macro step gives in place of a dialog.
#include "ide/document/quillo_doc.h"
#include "ide/util/command_ids.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/source_jump.h"
#include "ide/editor/edit_codes.h"

#include <algorithm>
#include <strings.h>

namespace q3v::ide {

namespace {

// Carries out the view's layer, jump, font and embedded-item commands and decides when their menu
// entries are enabled. A command usually comes as a pair: one handler does the work, the other
// sets the state and sometimes the text of the menu entry. Dialogs are reached through the
// callbacks of m_dialogServices, which may be unset and are tested before use. While a macro
// plays, the commands that need a value read it from the played step instead. Layer commands
// change the tree through the level functions, and several then record their keyword.
constexpr uint16_t kKeywordInsertFile = 25;
constexpr uint16_t kKeywordOneLevelUp = 130;
constexpr uint16_t kKeywordOneLevelDown = 131;
// This keyword and the two caret ones below are not recorded here; they are compared with the step
// being played.
constexpr uint16_t kKeywordExpand = 132;
constexpr uint16_t kKeywordExpandCaret = 138;
constexpr uint16_t kKeywordCollapseCaret = 140;
constexpr uint16_t kKeywordTopLayer = 154;


// Menu texts of the item display command (strings 507 and 508).
constexpr const char* kTextIconizeObject = "ｵﾌﾞｼﾞｪｸﾄをｱｲｺﾝ化(&I)";
constexpr const char* kTextShowObject = "ｵﾌﾞｼﾞｪｸﾄ表示(&O)";

// Called as the last step of a command, so one that returned early leaves nothing in the
// recording.
void Record(uint16_t keyword) {
    if (IsKeyRecording()) RecordCommandKeyword(keyword);
}

} // namespace

// --- insert file ---

int CQuilloView::s_insertFilterIndex = 1;

void CQuilloView::OnInsertFile() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc) return;
    // The file is read with the encoding chosen for it; the document keeps the encoding and
    // line end it is saved with, so inserting a file never changes how the document's own
    // file is written.
    const int ownEncoding = doc->encoding, ownLineEnd = doc->lineEnd;
    // Both fields are put back whether or not the insert worked, and a missing service counts as
    // failure.
    const auto insert = [&](const std::string& path, bool layered) {
        const bool ok =
            m_dialogServices.insertFile && m_dialogServices.insertFile(*doc, path, layered);
        doc->encoding = ownEncoding;
        doc->lineEnd = ownLineEnd;
        return ok;
    };
    // A played step sets no encoding, so the file is read with the one the document has, and never
    // as layered.
    if (IsMacroPlaying()) {
        std::string path;
        if (PlayedPath(path) && !path.empty()) insert(path, false);
    } else {
        DialogServices::InsertFileChoice choice;
        if (!m_dialogServices.askInsertFiles ||
            !m_dialogServices.askInsertFiles(*this, s_insertFilterIndex, choice))
            return;
        // The dialog's list positions as the document's encoding codes.
        static constexpr int kCodes[] = {kEncDetect, kEncSjis, kEncEuc, kEncJis, kEncUnicode};
        const int pos = choice.encodingPosition;
        const size_t n = std::min(choice.paths.size(), size_t(kMaxLineBytes));
        for (size_t i = 0; i < n; ++i) {
            // Set again for each file because insert() has just restored the document's own
            // encoding. Position 2 gives kEncEuc, for example, and a position outside 0 to 4 falls
            // back to kEncSjis.
            doc->encoding = pos >= 0 && pos < 5 ? kCodes[pos] : kEncSjis;
            // The first failure ends the loop. Files inserted before it stay and are already
            // recorded; the failed one is not recorded.
            if (!insert(choice.paths[i], choice.layered)) break;
            RecordPathCommand(kKeywordInsertFile, choice.paths[i], {});
        }
    }
    // Also reached after a failed insert, since earlier files of the same choice may have changed
    // the document.
    doc->UpdateCaretPos(kCaretScroll);
    if (m_pWnd) {
        m_pWnd->Invalidate();
        m_pWnd->UpdateNow();
    }
    doc->UpdateAllViews();
}

// --- one level up and down ---

void CQuilloView::OnOneLevelUp() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    LINENODE *first, *last;
    LayerCommandRange(doc, &first, &last);
    // A level 1 line has no level above it to go to.
    if (!first || first->level < 2) return;
    const int kind = GetSelectionKind(doc);
    const bool block = kind == kKindLines || kind == kKindOneLine;
    // Taken before any level changes, while the range is still linked to the siblings that follow
    // it.
    LINENODE* lastSibling = GetLastSibling(last);
    // At kMaxLevel the siblings after the range cannot be lowered first, as there is no deeper
    // level. They are raised together with the range and then lowered again, provided the raise
    // worked.
    if (first->level >= kMaxLevel) {
        LINENODE* after = last->next;
        if (RaiseLevel(first, lastSibling) && after) LowerLevel(after, lastSibling, 1);
        // Without a line selection the caret is placed on the moved line again, and its number is
        // kept at 1 or more.
        if (!block) {
            CQuilloBuffer* b = doc->GetBuffer();
            b->SetCaretLine(first, true);
            b->SetCaretLineNumber(std::max(1, doc->VisibleLineNumber(first)));
            doc->UpdateCaretPos(kCaretPlaceOnly);
        }
    } else {
        // The siblings after the range are lowered before it is raised, the reverse of the order
        // used at kMaxLevel.
        if (last->next) LowerLevel(last->next, lastSibling, 0);
        RaiseLevel(first, last);
    }
    Record(kKeywordOneLevelUp);
}

void CQuilloView::OnOneLevelDown() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    LINENODE *first, *last;
    LayerCommandRange(doc, &first, &last);
    if (!first) return;
    // This handler refuses just an empty range; the level limit and the need for a line above are
    // tested in OnUpdateOneLevelDown.
    LowerLevel(first, last, 1);
    Record(kKeywordOneLevelDown);
}

// The common refusals of One Level Up and Down.
static bool LayerShiftRefused(CQuilloView& view, CQuilloDoc* doc) {
    // Tested first, as the checks after it read the buffer through doc. Callers pass GetDocPtr()
    // unchecked and rely on this.
    if (!doc || !doc->HasLines()) return true;
    const CQuilloBuffer* b = doc->GetBuffer();
    return b->IsReadOnly() || IsReadOnlyLine(b->caretLine) || view.SelectionHasReadOnlyLine(doc) ||
           view.m_env.IsDebuggerLocked();
}

void CQuilloView::OnUpdateOneLevelUp(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    if (LayerShiftRefused(*this, doc)) return cmd.Enable(false);
    LINENODE *first, *last;
    LayerCommandRange(doc, &first, &last);
    // The same level test as in OnOneLevelUp, so the entry is offered just when the command would
    // act.
    cmd.Enable(first && first->level >= 2);
}

void CQuilloView::OnUpdateOneLevelDown(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    if (LayerShiftRefused(*this, doc)) return cmd.Enable(false);
    LINENODE *first, *last;
    LayerCommandRange(doc, &first, &last);
    if (!first || first == doc->GetBuffer()->firstLine || first->level >= kMaxLevel)
        return cmd.Enable(false);
    const LINENODE* prev = GetPrevLine(first, true);
    // The range needs an earlier sibling to go under. For a first line at level 2, a line above at
    // level 2 or 3 means there is one; a line above at level 1 is its parent, and the command is
    // disabled.
    cmd.Enable(prev && prev->level >= first->level);
}

// --- open and fold to a level ---

// The level and flag: from the played step, or asked for (the last choice offered again).
static bool ChooseLevel(CQuilloView& view, bool fold, int& level, bool& fromCaret) {
    // A played step must carry a number from 1 to kMaxLevel, or the command does nothing. The kept
    // choice is neither read nor changed on this path.
    if (IsMacroPlaying()) {
        int32_t n = 0;
        if (!PlayedNumber(n)) return false;
        level = n;
        fromCaret = PlayedOption(fold ? kKeywordCollapseCaret : kKeywordExpandCaret);
        return level >= 1 && level <= kMaxLevel;
    }
    // Opening and folding remember their last choice separately, in static members that the views
    // share.
    CQuilloView::LevelChoice& kept = fold ? CQuilloView::s_foldToLevel : CQuilloView::s_openToLevel;
    level = kept.level;
    fromCaret = kept.fromCaret;
    if (!view.m_dialogServices.askLevel || !view.m_dialogServices.askLevel(view, fold, level, fromCaret))
        return false;
    // Checked before the choice is kept, so an out-of-range answer is not offered the next time.
    if (level < 1 || level > kMaxLevel) return false;
    kept.level = level;
    kept.fromCaret = fromCaret;
    return true;
}

void CQuilloView::OnOpenToLevelCmd() {
    int level = 0;
    bool fromCaret = false;
    if (GetDocPtr() && ChooseLevel(*this, false, level, fromCaret)) OpenToLevel(fromCaret, level);
}

void CQuilloView::OnFoldToLevelCmd() {
    int level = 0;
    bool fromCaret = false;
    if (GetDocPtr() && ChooseLevel(*this, true, level, fromCaret)) FoldToLevel(fromCaret, level);
}

// --- dialogs of other parts ---

void CQuilloView::OnGroupByKeyword() {
    if (GetDocPtr() && m_dialogServices.keywordGroup) m_dialogServices.keywordGroup(*this);
}

void CQuilloView::OnMarkJump() {
    if (GetDocPtr() && m_dialogServices.markJump) m_dialogServices.markJump(*this);
}

void CQuilloView::OnGoToLineCmd() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc) return;
    if (IsMacroPlaying()) {
        int32_t n = 0;
        if (!PlayedNumber(n)) return;
        int count = 0;
        for (LINENODE* l = doc->GetBuffer()->firstLine; l && count < kMaxWalk;
             l = GetNextLine(l, false))
            ++count;
        // A number beyond the end goes to the last line: step value 500 in a document of 120 lines
        // gives 120.
        GoToLine(doc, std::min(n, count), false);
        return;
    }
    if (!m_dialogServices.goToLine) return;
    // The flag is up just while the callback runs, so jumps made inside it can be told from
    // others; OnLayerList raises it around its own jump too.
    m_bGoToLineCommand = true;
    m_dialogServices.goToLine(*this);
    m_bGoToLineCommand = false;
}

void CQuilloView::OnJumpToSourceFile() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines() || !m_dialogServices.sourceJump) return;
    const std::vector<MemberBlock> blocks = MemberBlocks(doc->GetBuffer()->firstLine);
    std::vector<std::string> paths;
    int index = -1, line = 1;
    if (blocks.empty()) {
        // The document itself.
        const CQuilloBuffer* b = doc->GetBuffer();
        // With no member blocks the document is offered as the single entry, by its path or its
        // untitled number, and index stays -1.
        paths.push_back(!b->pathName.empty() ? b->pathName
                                             : "Untitled" + std::to_string(b->untitledNumber));
        if (!m_dialogServices.sourceJump(*this, paths, index, line)) return;
        GoToLine(doc, std::clamp(line, 1, kMaxWalk), true);
        return;
    }
    for (const MemberBlock& m : blocks) paths.push_back(m.path);
    // The first file is preselected unless the one used last time, compared without regard to
    // case, is in the list.
    index = 0;
    for (size_t i = 0; i < paths.size(); ++i)
        if (strcasecmp(paths[i].c_str(), doc->sourceJumpFile.c_str()) == 0) {
            index = int(i);
            break;
        }
    if (!m_dialogServices.sourceJump(*this, paths, index, line)) return;
    // The callback can change index, so it is tested before it is used. It fits blocks as well as
    // paths because both have the same order.
    if (index < 0 || size_t(index) >= blocks.size()) return;
    const MemberBlock& block = blocks[size_t(index)];
    // The answer is a line of the chosen file, and SourceJumpLine turns it into a line of this
    // document.
    GoToLine(doc, SourceJumpLine(block, line), true);
    // Remembered after a jump was made, so cancelling the dialog keeps the earlier choice.
    doc->sourceJumpFile = block.path;
}

void CQuilloView::OnLayerList() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc) return;
    if (!IsMacroPlaying()) {
        if (m_dialogServices.layerList) m_dialogServices.layerList(*this);
        return;
    }
    std::string name;
    if (!PlayedPath(name) || name.empty()) return;
    int n = 1;
    // n is the number of line l, and it also advances when a line is skipped by continue. The walk
    // and GoToLine are both given true, where OnGoToLineCmd gives both false; the two flags have
    // to agree or the number would name another line.
    for (LINENODE* l = doc->GetBuffer()->firstLine; l && n <= kMaxWalk;
         l = GetNextLine(l, true), ++n) {
        // Just level 1 titles that carry a file name can match.
        if (l->level != 1 || !IsTitleLine(l) || !l->fileAtom) continue;
        const std::string file = LocalAtoms().GetAtomName(l->fileAtom);
        if (strcasecmp(file.c_str(), name.c_str()) != 0) continue;
        m_bGoToLineCommand = true;
        GoToLine(doc, n, true);
        m_bGoToLineCommand = false;
        return;
    }
}

void CQuilloView::OnUpdateLayerList(ui::CmdUI& cmd) {
    // When the service is set, its answer alone decides; otherwise having a document is enough.
    cmd.Enable(m_dialogServices.isEditViewActive ? m_dialogServices.isEditViewActive()
                                                 : GetDocPtr() != nullptr);
}

void CQuilloView::OnFontCmd() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !m_dialogServices.chooseFont) return;
    std::string face = m_strFontName;
    int size = m_nFontSize;
    bool asDefault = false;
    if (!m_dialogServices.chooseFont(*this, face, size, asDefault)) return;
    if (asDefault && m_dialogServices.setDefaultFont) m_dialogServices.setDefaultFont(face, size);
    m_logFont.faceName = face;
    CreateEditorFonts(face, size);
    if (m_pWnd) {
        const ui::ViewRect rc = m_pWnd->ClientRect();
        // The same window holds a different number of lines and columns in the new font, so its
        // size is worked out before the caret is scrolled into view and created again.
        UpdateVisibleSize(rc.right - rc.left, rc.bottom - rc.top);
    }
    doc->UpdateCaretPos(kCaretScroll);
    CreateCaretForTypingMode();
    if (m_pWnd) {
        m_pWnd->Invalidate();
        m_pWnd->UpdateNow();
    }
    doc->ApplyFontToOtherViews(this, face, size, m_logFont);
}

// --- to the first level at the caret ---

void CQuilloView::OnToFirstLevel() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines() || !m_pWnd) return;
    CQuilloBuffer* b = doc->GetBuffer();
    if (!b->caretLine) return;
    // Saved before the caret moves, so that the jump back returns to where the command was given.
    SetJumpBackPoint(b->caretLine, b->caretColumn);
    if (m_env.Settings().GetInt("Quillo_Env", "ResetSel", 0)) {
        m_pWnd->Invalidate();
        UpdateChangedLines(doc, true);
    }
    LINENODE* target = b->caretLine;
    // Steps back line by line to the nearest line of level 1. From a level 3 line whose lines
    // above have levels 2 and 1, it takes two steps. If the lines run out first, the earliest one
    // reached is the target.
    for (int n = 0; target && target->level >= 2 && n < kMaxWalk; ++n) {
        LINENODE* prev = GetPrevLine(target, true);
        if (!prev) break;
        target = prev;
    }
    ExtendSelectionToLine(doc, target);
    bool moved;
    // Read after ExtendSelectionToLine, which may have changed the selection. With a selection the
    // view scrolls to its first line; otherwise the caret goes to column 0.
    if (b->selectionMode != kSelNone) {
        moved = doc->ScrollToLine(b->blockStartLine, 1, false, 0, true) != 0;
    } else {
        if (UnderlineOn()) RedrawCaretLine(false);
        // The layers above the target are opened before scrolling, since a line in a closed layer
        // has no row to scroll to.
        doc->OpenParentLayers(target);
        moved = doc->ScrollToLine(target, 1, false, 0, true) != 0;
        b->SetCaretColumn(0);
    }
    if (moved) {
        UpdateVScrollBar();
        m_pWnd->Invalidate();
    }
    doc->UpdateCaretPos(kCaretScroll);
    m_pWnd->UpdateNow();
    Record(kKeywordTopLayer);
}

// --- the one-level toggle and the layer display commands ---

void CQuilloView::OnLayerToggle() {
    // The flag was set by the last OnUpdateLayerToggle, so the command does what its menu text
    // promised. A played step ignores the flag: kKeywordExpand opens, and another keyword folds.
    bool open = m_bLayerToggle;
    if (IsMacroPlaying()) open = PlayingKeyword() == kKeywordExpand;
    if (open) OpenOneLevel();
    else FoldOneLevel();
}

void CQuilloView::OnUpdateLayerToggle(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    LINENODE* line = LayerCommandLine(doc);
    // The keys follow a tab, which menus show as a separate column: "Fold" with "Ctrl+F" becomes
    // "Fold\tCtrl+F". Without a shortcut the text stays as it is.
    const auto withKeys = [this](unsigned id, std::string text) {
        const std::string keys = m_dialogServices.shortcutText ? m_dialogServices.shortcutText(id)
                                                               : std::string();
        if (!keys.empty()) text += "\t" + keys;
        return text;
    };
    const auto menuText = [this](unsigned id) {
        return m_dialogServices.commandString ? m_dialogServices.commandString(id) : std::string();
    };
    if (line && IsTitleLine(line)) {
        const bool isOpen = HasLineFlag(line, LF_OPEN);
        // An open title leaves the flag false, so the next toggle folds it; a closed one leaves it
        // true. Text and shortcut are those of the matching one-level command.
        m_bLayerToggle = !isOpen;
        const unsigned chosen = isOpen ? kCmdFoldOneLevel : kCmdOpenOneLevel;
        const std::string text = menuText(chosen);
        if (!text.empty()) cmd.SetText(withKeys(chosen, text));
        cmd.Enable(true);
        return;
    }
    // Away from a title the entry goes back to its general text and is disabled, with the flag
    // reset to open.
    m_bLayerToggle = true;
    const std::string text = menuText(kCmdLayerToggle);
    if (!text.empty()) cmd.SetText(withKeys(kCmdLayerToggle, text));
    cmd.Enable(false);
}

void CQuilloView::OnOpenOneLevelCmd() { OpenOneLevel(); }
void CQuilloView::OnFoldOneLevelCmd() { FoldOneLevel(); }
void CQuilloView::OnOpenAllLowerCmd() { OpenAllLower(); }
void CQuilloView::OnFoldCaretLayerCmd() { FoldCaretLayer(); }
void CQuilloView::OnOpenAllCmd() { OpenAll(); }
void CQuilloView::OnFoldAllCmd() { FoldAll(); }

void CQuilloView::OnUpdateOpenOneLevel(ui::CmdUI& cmd) {
    LINENODE* line = LayerCommandLine(GetDocPtr());
    // Open and fold exclude each other: a closed title enables the one, an open title the other,
    // and a line that is no title neither.
    cmd.Enable(line && IsClosedTitle(line));
}

void CQuilloView::OnUpdateFoldOneLevel(ui::CmdUI& cmd) {
    LINENODE* line = LayerCommandLine(GetDocPtr());
    cmd.Enable(line && IsOpenTitle(line));
}

void CQuilloView::OnUpdateOpenAllLower(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    // Tests the caret line itself, not the line LayerCommandLine picks for the one-level commands,
    // and needs it to have a child.
    const LINENODE* caret = doc ? doc->GetBuffer()->caretLine : nullptr;
    cmd.Enable(caret && caret->firstChild);
}

void CQuilloView::OnUpdateFoldCaretLayer(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    const LINENODE* caret = doc ? doc->GetBuffer()->caretLine : nullptr;
    cmd.Enable(caret && caret->level > 1);
}

void CQuilloView::OnShowLevel(unsigned id) {
    static constexpr int kLevels[] = {1, 2, 0, 3, 4, 5};
    if (id < 32872 || id > 32877) return;
    // Id 32875 is index 3 and gives level 3. The 0 at index 2 marks id 32874 as having no level,
    // so it does nothing.
    const int level = kLevels[id - 32872];
    if (level) ShowToLevel(level);
}

void CQuilloView::OnUpdateNotOutput(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    // Either sign is enough to disable the entry: the document's own mark or the service's answer
    // for this view.
    const bool output = doc && (doc->outputWindow ||
                                (m_dialogServices.isOutputView && m_dialogServices.isOutputView(*this)));
    cmd.Enable(doc && !output);
}

// --- embedded items' display ---

void CQuilloView::OnToggleObjectAspect() {
    if (!m_pSelection) return;
    const int aspect = m_pSelection->GetDrawAspect();
    if (aspect == kAspectContent) m_pSelection->SetDrawAspect(kAspectIcon);
    else if (aspect == kAspectIcon) m_pSelection->SetDrawAspect(kAspectContent);
    // The extent is taken again after the switch because an icon and the full content differ in
    // size. An item in some other aspect keeps it.
    m_pSelection->UpdateItemExtent();
    if (m_pWnd) m_pWnd->Invalidate();
}

void CQuilloView::OnUpdateToggleObjectAspect(ui::CmdUI& cmd) {
    if (!m_pSelection) return cmd.Enable(false);
    const int aspect = m_pSelection->GetDrawAspect();
    // The text names what the command will do, the opposite of what is shown now. For another
    // aspect the text is left alone, but the entry is still enabled.
    if (aspect == kAspectContent) cmd.SetText(kTextIconizeObject);
    else if (aspect == kAspectIcon) cmd.SetText(kTextShowObject);
    cmd.Enable(true);
}

// Every item of the document takes the aspect.
static void SetAllAspects(CQuilloView& view, int aspect) {
    CQuilloDoc* doc = view.GetDocPtr();
    if (!doc || !view.m_dialogServices.items) return;
    for (CQuilloCntrItem* item : view.m_dialogServices.items(*doc)) {
        item->SetDrawAspect(aspect);
        item->UpdateItemExtent();
    }
    // The items' sizes have changed by now, so the caret is placed again before the redraw and the
    // scroll bars.
    doc->UpdateCaretPos(kCaretPlaceOnly);
    view.RedrawLines(0, 0);
    view.m_env.UpdatePaneScrollBars(view);
    // The qualified name calls the base class version rather than the document's own, and a null
    // sender leaves no view out.
    doc->ui::Document::UpdateAllViews(nullptr, kHintWholeView, nullptr);
}

// Enabled at the first item that shows otherwise.
static bool AnyItemShows(CQuilloView& view, int aspect) {
    CQuilloDoc* doc = view.GetDocPtr();
    if (!doc || !view.m_dialogServices.items) return false;
    // Stops at the first match; a document without items gives false, which disables both
    // commands.
    for (CQuilloCntrItem* item : view.m_dialogServices.items(*doc))
        if (item->GetDrawAspect() == aspect) return true;
    return false;
}

void CQuilloView::OnShowAllObjects() { SetAllAspects(*this, kAspectContent); }
void CQuilloView::OnIconizeAllObjects() { SetAllAspects(*this, kAspectIcon); }
// Asks for the opposite aspect: showing all is worth offering while some item is still an icon.
// Iconizing all is the mirror case, and with mixed items both are enabled.
void CQuilloView::OnUpdateShowAllObjects(ui::CmdUI& cmd) { cmd.Enable(AnyItemShows(*this, kAspectIcon)); }
void CQuilloView::OnUpdateIconizeAllObjects(ui::CmdUI& cmd) {
    cmd.Enable(AnyItemShows(*this, kAspectContent));
}

} // namespace q3v::ide
