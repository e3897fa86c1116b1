#include "ide/app/windows/frame_search.h"

#include "ide/app/app_settings.h"
#include "ide/app/message_box.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/main_frame.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/key_record.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/tools/match_visibility.h"
#include "ide/tools/search_strings.h"
#include "platform/codepage.h"
#include "ui/core/command.h"
#include "ui/core/prompt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace q3v::ide::app {

namespace {

constexpr std::string_view kEnvSection = "Quillo_Env";

} // namespace

CFrameSearch::CFrameSearch(CMainFrame& frame, CEditorWindows& editors)
    : frame_(frame), editors_(editors) {
    RegisterSearchStrings();
    engine_ = std::make_unique<CSearchEngine>(this);
    QWidget* owner = &frame;
    find_ = std::make_unique<tools::CFindDlg>(owner);
    replace_ = std::make_unique<tools::CReplaceDlg>(owner);
    findMini_ = std::make_unique<tools::CFindMiniDlg>(owner);
    replaceMini_ = std::make_unique<tools::CReplaceMiniDlg>(owner);
    for (tools::CSearchDlgBase* d : std::initializer_list<tools::CSearchDlgBase*>{
             find_.get(), replace_.get(), findMini_.get(), replaceMini_.get()}) {
        d->m_engine = engine_.get();
        d->m_host = this;
        d->m_state = &state_;
        d->setObjectName(QString("search-dialog-%1").arg(d->template_id()));
    }
    find_->m_mini = findMini_.get();
    replace_->m_mini = replaceMini_.get();
}

CFrameSearch::~CFrameSearch() {
    replaceMini_.reset();
    findMini_.reset();
    replace_.reset();
    find_.reset();
    engine_.reset();
}

CQuilloDoc* CFrameSearch::ActiveQuilloDoc() { return editors_.ActiveDocument(); }

CQuilloDocCore* CFrameSearch::ActiveDocument() { return ActiveQuilloDoc(); }

void CFrameSearch::RefreshActiveView() {
    CQuilloDoc* doc = ActiveQuilloDoc();
    if (!doc) return;
    if (auto* child = dynamic_cast<CChildFrame*>(frame_.MDIGetActive()))
        if (QuilloViewWindow* pane = child->ActivePane()) pane->View().EnsureCaretVisible(doc);
    doc->UpdateAllViews();
}

void CFrameSearch::ShowFindDialog() {
    if (!findMini_->initialized() || !findMini_->IsOpen()) findMini_->CreateWindow(false);
    findMini_->setEnabled(false);
    state_.switchSmallFind = false;
    find_->CreateWindow(true);
}

void CFrameSearch::ShowReplaceDialog() {
    if (!replaceMini_->initialized() || !replaceMini_->IsOpen()) replaceMini_->CreateWindow(false);
    replaceMini_->setEnabled(false);
    state_.switchSmallReplace = false;
    replace_->CreateWindow(true);
}

void CFrameSearch::DoFind() {
    KeyRecordSink* sink = GetKeyRecordSink();
    const bool played = sink && sink->IsMacroPlaying();
    if (played) engine_->m_lastFindSucceeded = 0;
    engine_->DoFind();
    RefreshActiveView();
    if (played && !engine_->m_lastFindSucceeded && playedStepFailed) playedStepFailed();
}

bool CFrameSearch::PlayReplace() {
    // Without an editor there is nothing to replace in, and nothing fails.
    if (!ActiveQuilloDoc()) return true;
    engine_->m_replacedCount = 0;
    engine_->m_lastFindSucceeded = 0;
    // Without its two texts the step is passed over.
    if (!engine_->PlayReplace()) return true;
    RefreshActiveView();
    return engine_->m_replacedCount > 0 || engine_->m_lastFindSucceeded;
}

void CFrameSearch::FindWordAtCaret(int down) {
    engine_->FindWordAtCaret(down);
    RefreshActiveView();
}

void CFrameSearch::FocusSmallDialogOk() {
    for (tools::CSearchDlgBase* d : std::initializer_list<tools::CSearchDlgBase*>{findMini_.get(), replaceMini_.get()})
        if (d->IsOpen() && d->isVisible() && d->Item(1) && d->Item(1)->isEnabled()) {
            d->activateWindow();
            d->Item(1)->setFocus();
            return;
        }
}

bool CFrameSearch::DialogActive() const {
    for (const tools::CSearchDlgBase* d : std::initializer_list<const tools::CSearchDlgBase*>{
             find_.get(), replace_.get(), findMini_.get(), replaceMini_.get()})
        if (d->IsOpen() && d->isVisible() && d->isEnabled() && d->isActiveWindow()) return true;
    return false;
}

void CFrameSearch::CloseDialogs() {
    for (tools::CSearchDlgBase* d : std::initializer_list<tools::CSearchDlgBase*>{
             find_.get(), replace_.get(), findMini_.get(), replaceMini_.get()})
        d->Close();
}

void CFrameSearch::FindDirect(const std::string& utf8) {
    const auto cp932 = platform::utf8_to_cp932(utf8);
    if (!cp932) {
        Beep();
        return;
    }
    find_->FindDirect(*cp932);
    RefreshActiveView();
}

int CFrameSearch::ShowMessage(int id, int detail, const std::vector<std::string>& args) {
    if (args.empty()) return ShowMessageBoxById(id, detail);
    const auto a = [&](size_t i) { return i < args.size() ? std::string_view(args[i]) : std::string_view(); };
    if (args.size() == 1) return ShowMessageBoxDetailFmt(id, detail, a(0));
    return ShowMessageBoxArgs(id, a(0), a(1), a(2), detail);
}

int CFrameSearch::AskWithKey(int id, const std::string& keyText, int /*keyCommand*/) {
    const int r = ShowMessageBoxFmt(id, keyText);
    return r == ui::kIdYes ? kAnswerWrapYes : r;
}

std::string CFrameSearch::GetShortcutText(int command) {
    return shortcutText ? shortcutText(command) : std::string();
}

void CFrameSearch::Beep() { BeepIfEnabled(); }

int CFrameSearch::GetEnvInt(std::string_view key, int fallback) {
    int* v = FindNumberSetting(editors_.App().m_set, kEnvSection, key);
    return v ? *v : fallback;
}

int CFrameSearch::GetEnvInt(const std::string& key, int fallback) {
    return GetEnvInt(std::string_view(key), fallback);
}

void CFrameSearch::SetEnvInt(const std::string& key, int value) {
    if (int* v = FindNumberSetting(editors_.App().m_set, kEnvSection, key)) *v = value;
}

void CFrameSearch::SendFrameCommand(int command) {
    if (ui::CommandRouter* router = ui::GetCommandRouter())
        router->Execute(unsigned(command), ui::CommandSource::program);
}

// A layered document that keeps one source file per top-level layer (not stored as one file).
bool CFrameSearch::KeepsSourceDivided(CQuilloDocCore& doc) {
    auto* document = dynamic_cast<CQuilloDoc*>(&doc);
    return document && document->GetBuffer()->IsNativeDocument() && !document->singleSource;
}

void CFrameSearch::SetWaitCursor(bool on) {
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void CFrameSearch::KeepMatchVisible(CQuilloDocCore& doc) {
    RefreshActiveView();
    CQuilloDoc* d = ActiveQuilloDoc();
    auto* child = dynamic_cast<CChildFrame*>(frame_.MDIGetActive());
    QuilloViewWindow* pane = child ? child->ActivePane() : nullptr;
    // A zero-length match is the caret alone, which a scroll may carry along.
    if (!d || d != &doc || !pane || d->GetBuffer()->selectionMode == kSelNone) return;
    std::vector<DialogRect> covers;
    for (tools::CSearchDlgBase* dlg : std::initializer_list<tools::CSearchDlgBase*>{
             find_.get(), findMini_.get(), replace_.get(), replaceMini_.get()})
        if (dlg->IsOpen() && dlg->isVisible()) covers.push_back(dlg->WindowRect());
    if (covers.empty()) return;
    CQuilloView& view = pane->View();
    // The match on the screen: its row below the view's top line, its columns as cells.
    const CQuilloBuffer& b = *d->GetBuffer();
    const int row = view.GetLineNumber(d, b.caretLine) - 1;
    if (row < 0) return;
    const int cell = std::max(1, view.GetCharWidth());
    const int x1 = view.GetColumnX(d, std::min(b.anchorColumn, b.caretColumn)) * cell;
    const int x2 = std::max(x1 + cell, view.GetColumnX(d, std::max(b.anchorColumn, b.caretColumn)) * cell);
    const QPoint at = pane->viewport()->mapToGlobal(QPoint(x1, row * view.GetLineHeight()));
    const DialogRect match{at.x(), at.y(), at.x() + x2 - x1, at.y() + view.GetLineHeight()};
    const int shift = FreeMatchShift(match, row, view.GetLineHeight(), view.ViewVisibleRows(), covers);
    if (shift == 0) return;
    view.ScrollTopBy(d, shift);
    view.UpdateVScrollBar();
    pane->viewport()->update();
}

DialogRect CFrameSearch::DesktopRect() {
    QRect all;
    for (QScreen* s : QGuiApplication::screens()) all = all.united(s->availableGeometry());
    if (all.isEmpty()) return {0, 0, 1280, 1024}; // no screen: the common desktop
    return {all.left(), all.top(), all.left() + all.width(), all.top() + all.height()};
}

} // namespace q3v::ide::app
