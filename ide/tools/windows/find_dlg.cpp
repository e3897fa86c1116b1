/*
 * Runs the full and small forms of find and replace as modeless windows over one search engine. A
 * full form reads its controls into fields, copies these to the engine, has the search string
 * prepared and then starts the search; a small form works with the options the engine already
 * holds. After a hit a full form may post its own close, and its OnDestroy then brings up the
 * small form through LeaveToSmall, guided by flags in m_state. Closing only hides a window, so
 * CreateWindow can initialise it again and show it later.
 */
#include "ide/tools/windows/find_dlg.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/tools/windows/find_templates.h"
#include "ide/tools/windows/search_boxes.h"
#include "platform/codepage.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

namespace q3v::ide::tools {

namespace {

// No document or no buffer counts as read-only, which keeps the replace buttons disabled without a
// test of their own.
bool IsEditorLineReadOnly(CQuilloDocCore* doc) {
    return !doc || !doc->GetBuffer() || IsReadOnlyLine(doc->GetBuffer()->caretLine);
}

bool IsDocReadOnly(CQuilloDocCore* doc) {
    return !doc || !doc->GetBuffer() || doc->GetBuffer()->IsReadOnly();
}

} // namespace

// ---------------------------------------------------------------- base

CSearchDlgBase::CSearchDlgBase(const ui::DialogTemplate& tmpl, int placeKind, QWidget* owner)
    : CQlwDialog(tmpl, owner), m_owner(owner), m_placeKind(placeKind) {
    // Modeless, so the user can go on editing while the dialog is open.
    setModal(false);
}

CSearchDlgBase::~CSearchDlgBase() {
    // Saves the place of a window still open at destruction; for a closed one OnDestroy has
    // already done so. The derived parts are gone by now, so no small form is brought up from
    // here.
    if (m_engine && initialized() && !m_closed) {
        DialogRect r = WindowRect();
        m_engine->KeepDialogPosition(&r, this, m_placeKind, CSearchEngine::kPlaceKeep);
        m_engine->KeepDialogPosition(&r, nullptr, m_placeKind, CSearchEngine::kPlaceSave);
    }
}

// Covers three states: never built, closed earlier, and built but perhaps hidden. On a first call
// with show set, Create does all the work and its result is returned; the raising and focusing
// below serve the later calls.
bool CSearchDlgBase::CreateWindow(bool show) {
    if (!initialized()) {
        // A template that failed to build is not tried again.
        if (!build_error().empty()) return false;
        if (show) return Create();
        // Built hidden: the template's init runs through a show that is undone at once.
        setAttribute(Qt::WA_DontShowOnScreen, true);
        Create();
        hide();
        // Cleared again, or a later show would not reach the screen either.
        setAttribute(Qt::WA_DontShowOnScreen, false);
    } else if (m_closed) {
        m_closed = false;
        // A reopened dialog goes through its init again, which reads the options and histories
        // from the engine afresh.
        OnInitDialog();
        if (show) this->show();
    } else if (show) {
        this->show();
    }
    if (show) {
        raise();
        activateWindow();
        FocusSearchBox();
        // Once the window is mapped, so the activation is not lost.
        QTimer::singleShot(0, this, [this] {
            // The window may have been closed between the call and the timer.
            if (!isVisible()) return;
            activateWindow();
            FocusSearchBox();
        });
    }
    return true;
}

void CSearchDlgBase::FocusSearchBox() {
    // The search box takes the keyboard, its text selected.
    if (auto* box = ItemAs<QComboBox>(kIdcSearchText)) {
        box->setFocus(Qt::OtherFocusReason);
        if (box->lineEdit()) box->lineEdit()->selectAll();
    }
}

// Closes from the event loop once the running handler has returned. OnFindNext relies on this: it
// still refills its list after asking for the close. With this as the timer's context, the call is
// dropped if the dialog is destroyed first.
void CSearchDlgBase::PostClose() {
    QTimer::singleShot(0, this, [this] { Close(); });
}

void CSearchDlgBase::Close() {
    if (!initialized() || m_closed) return;
    // Set before the rest, so that a second close, such as a posted one arriving after the user's
    // own, ends at the test above.
    m_closed = true;
    // Comes before hide, so the place is read while the window is still up and a small form can
    // appear before this one goes.
    OnDestroy();
    hide();
}

void CSearchDlgBase::OnCancel() { Close(); }

void CSearchDlgBase::closeEvent(QCloseEvent* e) {
    Close();
    e->accept();
}

void CSearchDlgBase::OnDestroy() {
    if (!m_engine) return;
    DialogRect r = WindowRect();
    m_engine->KeepDialogPosition(&r, this, m_placeKind, CSearchEngine::kPlaceKeep);
    m_engine->KeepDialogPosition(&r, nullptr, m_placeKind, CSearchEngine::kPlaceSave);
}

bool CSearchDlgBase::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    set_help_context(IsReplace() ? kReplaceHelpTopic : kFindHelpTopic);
    return true;
}

// Uses the stored place if it can be loaded and applied. Otherwise the dialog is centred on
// request, a small one goes beside its owner, and a full one that asked for no centring stays
// where it is. The place that results is kept in the engine.
void CSearchDlgBase::RestorePlacement(bool centreWhenNone) {
    if (!m_engine) return;
    DialogRect r = WindowRect();
    const bool placed = m_engine->KeepDialogPosition(&r, this, m_placeKind, CSearchEngine::kPlaceLoad) &&
                        m_engine->KeepDialogPosition(&r, this, m_placeKind, CSearchEngine::kPlaceApply);
    if (!placed) {
        if (centreWhenNone) CenterDialog(false);
        else if (IsSmall()) PlaceBesideOwner();
        r = WindowRect();
        m_engine->KeepDialogPosition(&r, this, m_placeKind, CSearchEngine::kPlaceKeep);
    }
}

void CSearchDlgBase::PlaceBesideOwner() {
    // Inside the owner's right edge, below its bars, where it covers the least text; on the
    // desktop in any case.
    QWidget* owner = m_owner ? m_owner->window() : nullptr;
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QRect area = owner ? owner->frameGeometry() : desk;
    const QSize s = frameGeometry().size();
    const int margin = 16;
    // With an owner at left 0 and 1000 wide, right() is 999, so a dialog 300 wide gets 999 - 300 -
    // 16 = 683.
    int left = area.right() - s.width() - margin;
    // A fifth of the owner's height, but at most 120: 400 gives 80 and 900 gives 120.
    int top = area.top() + std::min(area.height() / 5, 120);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A dialog wider than the desktop therefore starts at its left edge.
    left = std::clamp(left, desk.left(), std::max(desk.left(), desk.right() - s.width()));
    top = std::clamp(top, desk.top(), std::max(desk.top(), desk.bottom() - s.height()));
    move(left, top);
}

DialogRect CSearchDlgBase::WindowRect() {
    const QRect g = frameGeometry();
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void CSearchDlgBase::MoveTo(int left, int top, int width, int height) {
    move(left, top);
    // A zero width or height means that only the position is applied.
    if (width > 0 && height > 0) resize(width, height);
}

CQuilloDocCore* CSearchDlgBase::ActiveDoc() const { return m_host ? m_host->ActiveDocument() : nullptr; }

int CSearchDlgBase::Env(const char* key, int fallback) const {
    return m_host ? m_host->GetEnvInt(key, fallback) : fallback;
}

// The engine works in CP932 and the controls in UTF-8; BoxText and SetBoxText convert at this
// border.
std::string CSearchDlgBase::BoxText(int id) const {
    return ToCp932(ItemText(id));
}

void CSearchDlgBase::SetBoxText(int id, const std::string& cp932) {
    const std::string utf8 = ToUtf8(cp932);
    if (auto* c = ItemAs<QComboBox>(id)) c->setEditText(QString::fromStdString(utf8));
    else SetItemText(id, utf8);
    // Remembered as the last acceptable text, to which the box returns when a character is
    // refused.
    m_goodText[id] = utf8;
}

void CSearchDlgBase::WatchCp932Box(int id) {
    auto* combo = ItemAs<QComboBox>(id);
    if (!combo || !combo->lineEdit()) return;
    // The edit counts characters and not bytes, so UpdateFindButton still cuts its converted copy
    // to the engine's buffer.
    combo->lineEdit()->setMaxLength(kSearchBufferBytes);
    // Text set from outside (history, caret word, scripts) updates the buttons too.
    connect(combo->lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (IsOpen()) UpdateButtons();
    });
    // textEdited reports only the user's own edits, so the setText below does not bring control
    // back here.
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, id, combo](const QString& t) {
        if (platform::utf8_to_cp932(t.toStdString())) {
            m_goodText[id] = t.toStdString();
            return;
        }
        // A character without a CP932 form is not taken.
        if (m_host) m_host->Beep();
        // Puts the cursor back where it stood before the refused character. Typing one after the
        // "a" of "abc" leaves the cursor at 2, and 2 - 1 = 1. The bounds keep it inside the
        // restored text.
        const int pos = combo->lineEdit()->cursorPosition();
        const QString good = QString::fromStdString(m_goodText[id]);
        combo->lineEdit()->setText(good);
        combo->lineEdit()->setCursorPosition(std::min(int(good.size()), std::max(0, pos - 1)));
    });
}

void CSearchDlgBase::FillSearchCombo() {
    if (m_engine) FillCombo(ItemAs<QComboBox>(kIdcSearchText), m_engine->GetSearchHistory());
}

// Tells whether a search could start, and sets button 1 accordingly if enable is given. fromList
// reads the chosen list item, because the edit need not show it yet when the selection notice
// arrives.
bool CSearchDlgBase::UpdateFindButton(bool regex, bool enable, bool fromList) {
    std::string text;
    if (fromList) {
        auto* c = ItemAs<QComboBox>(kIdcSearchText);
        if (c && c->currentIndex() >= 0)
            text = platform::utf8_to_cp932(c->itemText(c->currentIndex()).toStdString()).value_or("");
    } else {
        text = BoxText(kIdcSearchText);
    }
    text = CSearchEngine::CutToBuffer(text);
    // Works on a local copy, so the test is on the text after its escapes are resolved while the
    // box keeps what was typed.
    if (regex) CSearchEngine::ProcessEscapes(text, true);
    const bool ok = !text.empty() && ActiveDoc() != nullptr;
    if (enable) EnableItem(1, ok);
    return ok;
}

void CSearchDlgBase::SetDialogCaption(bool caretBlockOnly, bool replace) {
    setWindowTitle(QString::fromStdString(SearchDialogCaption(ActiveDoc(), caretBlockOnly, replace)));
}

// Calls come in pairs around a replace. The first remembers the focused control and marks the
// engine busy, which stops PutCaretWordInDialog from overwriting the boxes if the dialog is
// activated meanwhile; the second undoes both.
void CSearchDlgBase::HoldDialogFocus(bool on, bool check) {
    if (!m_state || !m_engine) return;
    if (on) {
        m_state->heldFocus = focusWidget();
        m_engine->m_dialogBusy = 1;
        return;
    }
    if (QWidget* w = m_state->heldFocus) {
        // A disabled control cannot take the focus, so with check set the next one in the chain
        // gets it.
        if (check && !w->isEnabled()) w->nextInFocusChain()->setFocus();
        else w->setFocus();
    }
    m_state->heldFocus = nullptr;
    m_engine->m_dialogBusy = 0;
}

// Offers the word at the caret, or the selection, as the text to search for. By default only the
// search box takes it, since SrchReverse falls back to 1 and ReplaceReverse to 0. An empty word
// leaves the boxes alone.
void CSearchDlgBase::PutCaretWordInDialog(bool opening, bool replaceBoxAllowed) {
    if (!m_engine || m_engine->m_dialogBusy) return;
    const bool srch = Env("SrchReverse", 1) != 0;
    const bool repl = Env("ReplaceReverse", 0) != 0;
    CQuilloDocCore* doc = ActiveDoc();
    if ((!srch && !repl) || !doc) return;
    bool fromSelection = false;
    const std::string word = CaretWordText(*doc, opening, Env("SrchTopOfStruct", 0) != 0,
                                           Env("DelTopOfUnderLine", 0) != 0, &fromSelection);
    if (word.empty()) return;
    if (srch) SetBoxText(kIdcSearchText, word);
    // A word under the caret may go into the replace box at once, but a selection only when the
    // caller allows it.
    if (IsReplace() && repl && (!fromSelection || replaceBoxAllowed)) SetBoxText(kIdcReplaceText, word);
}

void CSearchDlgBase::OnActivate(int state) { OnActivateFrom(state, nullptr); }

void CSearchDlgBase::OnActivateFrom(int state, QWidget* other) {
    SetActiveDialog(state, other);
    // Losing activation is passed on above and changes nothing else.
    if (state == ui::kWaInactive) return;
    if (IsSmall()) {
        UpdateButtons();
        if (m_engine) SetDialogCaption(m_engine->m_FindInSrc, IsReplace());
        const bool switched =
            m_state && (IsReplace() ? m_state->switchSmallReplace : m_state->switchSmallFind);
        // Applies only to a small form reached by the switch from the full one; otherwise
        // activating it starts no search.
        if (m_engine && m_host && switched)
            TakeSelectionOnActivate(*m_engine, *m_host, IsReplace() ? kIdReplace : kIdFind);
        return;
    }
    // Only coming from the owner window refreshes the history and the word. Returning from
    // elsewhere leaves the typed text in place.
    if (other && other == m_owner) {
        FillSearchCombo();
        PutCaretWordInDialog(false, m_state && m_state->caretWordDocs.count(ActiveDoc()) != 0);
    }
    UpdateButtons();
    SetDialogCaption(IsButtonChecked(kIdcCaretBlockOnly), IsReplace());
}

void CSearchDlgBase::Find(int direction) {
    if (!m_engine || !ActiveDoc()) return;
    // The search may move the focus, so the control that had it gets it back, and pressing the
    // button again repeats the search.
    QWidget* had = focusWidget();
    m_engine->m_Direction = direction;
    m_engine->DoFind();
    if (had) had->setFocus();
}

void CSearchDlgBase::OnDetails() {
    if (!m_host) return;
    const int was = m_host->GetEnvInt("SrchReverse", 1);
    // Turned off for the length of the command, so that the full dialog opens with the last search
    // text and not with the caret word. This relies on SendFrameCommand returning only when the
    // command is done. The value read before, 1 if there was none, is then written back.
    m_host->SetEnvInt("SrchReverse", 0);
    m_host->SendFrameCommand(IsReplace() ? kIdReplace : kIdFind);
    m_host->SetEnvInt("SrchReverse", was);
}

// Hands over from a closing full form. If the small form is not wanted it is told to close, which
// does nothing when it was never built or is closed already.
void CSearchDlgBase::LeaveToSmall(CSearchDlgBase* mini, bool wanted, int focusId) {
    if (!mini) return;
    if (!wanted) {
        mini->PostClose();
        return;
    }
    // Built hidden first, so that the attribute below is in place before the window is shown and
    // it does not take activation from the editor.
    mini->CreateWindow(false);
    mini->setEnabled(true);
    mini->setAttribute(Qt::WA_ShowWithoutActivating, true);
    mini->show();
    mini->raise();
    if (focusId)
        if (QWidget* w = mini->Item(focusId)) w->setFocus();
}

// Makes a new selection the search text and sends the given command. Returns false, with the
// engine unchanged, if there is no document or selection, SrchReverse is off, m_Special is set, or
// the text is what the engine already searches for.
bool TakeSelectionOnActivate(CSearchEngine& engine, SearchDialogHost& host, int command) {
    CQuilloDocCore* doc = host.ActiveDocument();
    if (!doc || !host.GetEnvInt("SrchReverse", 1) || engine.m_Special) return false;
    bool fromSelection = false;
    const std::string sel = CaretWordText(*doc, false, false, false, &fromSelection);
    if (!fromSelection || sel.empty()) return false;
    std::string a, b;
    // Both texts go through the same normalising, so differences the search ignores do not count.
    // With case not matched, a selected "Abc" equals a buffer of "ABC" and nothing is sent.
    engine.NormalizeText(a, sel, engine.m_Double ? 0 : 1, sel.size());
    engine.NormalizeText(b, engine.SearchBuffer(), engine.m_Double ? 0 : 1, engine.SearchBuffer().size());
    // The engine's normalising folds case only when case is not matched.
    if (a == b) return false;
    // The string, the buffer and the prepared pattern have to agree before the command is sent,
    // since the command may search at once.
    engine.m_searchString = sel;
    engine.SetSearchBuffer(sel);
    engine.PreparePattern();
    host.SendFrameCommand(command);
    return true;
}

// ---------------------------------------------------------------- find

// ---------------------------------------------------------------- both full dialogs

void CFullSearchDlg::LoadOptions() {
    m_wholeWord = m_engine->m_WholeWord;
    m_matchCase = m_engine->m_MatchCase;
    m_double = m_engine->m_Double;
    m_special = m_engine->m_Special;
    m_findInSrc = m_engine->m_FindInSrc;
    m_text = ToUtf8(m_engine->m_searchString);
}

// The reverse of LoadOptions, run after UpdateData(true) has refreshed the fields. m_showSmall is
// left to the derived dialogs, which keep it in separate engine fields, m_FindMini and
// m_ReplaceMini.
void CFullSearchDlg::StoreOptions() {
    m_engine->m_WholeWord = m_wholeWord;
    m_engine->m_MatchCase = m_matchCase;
    m_engine->m_Double = m_double;
    m_engine->m_Special = m_special;
    m_engine->m_FindInSrc = m_findInSrc;
    m_engine->m_searchString = ToCp932(m_text);
}

void CFullSearchDlg::ExchangeOptions(ui::DataExchange& dx) {
    ui::DdxCbString(dx, kIdcSearchText, m_text);
    ui::DdxCheck(dx, kIdcMatchCase, m_matchCase);
    ui::DdxCheck(dx, kIdcDistinguishWidth, m_double);
    ui::DdxCheck(dx, kIdcWholeWord, m_wholeWord);
    ui::DdxCheck(dx, kIdcRegex, m_special);
    ui::DdxCheck(dx, kIdcShowSmall, m_showSmall);
    ui::DdxCheck(dx, kIdcCaretBlockOnly, m_findInSrc);
}

// ---------------------------------------------------------------- find

CFindDlg::CFindDlg(QWidget* owner) : CFullSearchDlg(kFindTemplate, 0, owner) {
    OnNotify(kIdcSearchText, ui::kCbnEditChange, [this] { UpdateButtons(); });
    OnNotify(kIdcSearchText, ui::kCbnSelChange, [this] {
        // Reads the list item and not the edit, as the last argument asks.
        UpdateFindButton(IsButtonChecked(kIdcRegex), true, true);
    });
    OnNotify(kIdcRegex, ui::kBnClicked, [this] { UpdateButtons(); });
    OnNotify(kIdcCaretBlockOnly, ui::kBnClicked,
             [this] { SetDialogCaption(IsButtonChecked(kIdcCaretBlockOnly), false); });
}

bool CFindDlg::OnInitDialog() {
    CSearchDlgBase::OnInitDialog();
    WatchCp932Box(kIdcSearchText);
    RestorePlacement(true);
    if (m_engine) {
        LoadOptions();
        m_direction = m_engine->m_Direction;
        m_showSmall = m_engine->m_FindMini;
    }
    // The order matters: the list is filled first, UpdateData then puts in the last search text,
    // and the caret word comes last so that it wins over that text.
    FillSearchCombo();
    UpdateData(false);
    PutCaretWordInDialog(true, true);
    UpdateButtons();
    SetDialogCaption(m_findInSrc, false);
    return true;
}

void CFindDlg::DoDataExchange(ui::DataExchange& dx) {
    ExchangeOptions(dx);
    ui::DdxRadio(dx, kIdcUp, m_direction);
    ui::DdxCheck(dx, kIdcFromEnd, m_fromEnd);
}

void CFindDlg::UpdateButtons() { UpdateFindButton(IsButtonChecked(kIdcRegex), true); }

void CFindDlg::CopyOptionsToEngine() {
    StoreOptions();
    // 0 searches up; any other value of the radio group counts as down.
    m_engine->m_Direction = m_direction == 0 ? 0 : 1;
    m_engine->m_FindMini = m_showSmall;
    m_engine->m_fromEnd = m_fromEnd;
}

void CFindDlg::OnFindNext() {
    if (!m_engine || !ActiveDoc()) return;
    UpdateData(true);
    CopyOptionsToEngine();
    m_engine->PrepareSearchString(false);
    const int r = m_engine->DoFind();
    // The option holds for one search, so both the field and the check box are cleared after it.
    m_fromEnd = 0;
    CheckButton(kIdcFromEnd, 0);
    // With a small form attached, a hit closes this dialog whether or not the small one is wanted.
    // The flag tells OnDestroy whether to show it or close it.
    if ((r == kFindFound || r == kFindFoundHidden) && m_mini) {
        if (m_state) m_state->switchSmallFind = m_showSmall != 0;
        PostClose();
    } else if (QWidget* box = Item(kIdcSearchText)) {
        box->setFocus();
    }
    FillSearchCombo();
}

// Searches downwards for a text given by code. The options come from the dialog's fields, not from
// its controls, as UpdateData is not called here. Direction and the small-form choice are put back
// afterwards, while the search string stays. Without an engine the result is kFindNotFound.
int CFindDlg::FindDirect(const std::string& cp932) {
    if (!m_engine) return kFindNotFound;
    if (!initialized()) CreateWindow(false);
    CopyOptionsToEngine();
    // Read after CopyOptionsToEngine, so the values restored at the end are the dialog's own.
    const int direction = m_engine->m_Direction, mini = m_engine->m_FindMini;
    m_engine->m_Direction = 1;
    m_engine->m_FindMini = 0;
    m_engine->m_fromEnd = m_fromEnd;
    m_fromEnd = 0;
    if (initialized()) CheckButton(kIdcFromEnd, 0);
    m_engine->m_searchString = cp932;
    m_engine->PrepareSearchString(false);
    const int r = m_engine->DoFind();
    m_engine->m_Direction = direction;
    m_engine->m_FindMini = mini;
    return r;
}

void CFindDlg::OnDestroy() {
    CSearchDlgBase::OnDestroy();
    // The focus goes to the button that repeats the last direction: the up button for 0, otherwise
    // button 1.
    LeaveToSmall(m_mini, m_state && m_state->switchSmallFind, m_direction == 0 ? kIdcFindUp : 1);
}

// ---------------------------------------------------------------- replace

CReplaceDlg::CReplaceDlg(QWidget* owner) : CFullSearchDlg(kReplaceTemplate, 2, owner) {
    OnNotify(kIdcSearchText, ui::kCbnEditChange, [this] { UpdateButtons(); });
    OnNotify(kIdcSearchText, ui::kCbnSelChange, [this] { UpdateButtons(); });
    OnNotify(kIdcReplaceText, ui::kCbnEditChange, [this] {
        // Once the user edits the replacement, a selection in this document no longer overwrites
        // it on activation. OnInitDialog puts the document back into the set.
        if (m_state) m_state->caretWordDocs.erase(ActiveDoc());
    });
    OnNotify(kIdcRegex, ui::kBnClicked, [this] { UpdateFindButton(IsButtonChecked(kIdcRegex), true); });
    OnNotify(kIdcCaretBlockOnly, ui::kBnClicked,
             [this] { SetDialogCaption(IsButtonChecked(kIdcCaretBlockOnly), true); });
    OnNotify(kIdcReplaceNext, ui::kBnClicked, [this] { OnReplaceNext(); });
    OnNotify(kIdcReplaceAll, ui::kBnClicked, [this] { OnReplaceAll(); });
}

bool CReplaceDlg::OnInitDialog() {
    CSearchDlgBase::OnInitDialog();
    WatchCp932Box(kIdcSearchText);
    WatchCp932Box(kIdcReplaceText);
    RestorePlacement(false);
    if (m_engine) {
        LoadOptions();
        m_showSmall = m_engine->m_ReplaceMini;
        m_replaceText = ToUtf8(m_engine->m_replaceString);
    }
    FillSearchCombo();
    FillReplaceCombo();
    UpdateData(false);
    PutCaretWordInDialog(true, true);
    UpdateButtons();
    SetDialogCaption(m_findInSrc, true);
    if (m_state && ActiveDoc()) m_state->caretWordDocs.insert(ActiveDoc());
    return true;
}

void CReplaceDlg::FillReplaceCombo() {
    if (m_engine) FillCombo(ItemAs<QComboBox>(kIdcReplaceText), m_engine->GetReplaceHistory());
}

void CReplaceDlg::DoDataExchange(ui::DataExchange& dx) {
    ExchangeOptions(dx);
    ui::DdxCbString(dx, kIdcReplaceText, m_replaceText);
    ui::DdxCheck(dx, kIdcFromEnd, m_allFromTop);
}

void CReplaceDlg::UpdateButtons() {
    const bool ok = UpdateFindButton(IsButtonChecked(kIdcRegex), true);
    CQuilloDocCore* doc = ActiveDoc();
    // Replacing the next match also needs a writable caret line; replacing all asks only about the
    // document as a whole.
    EnableItem(kIdcReplaceNext, ok && !IsDocReadOnly(doc) && !IsEditorLineReadOnly(doc));
    EnableItem(kIdcReplaceAll, ok && !IsDocReadOnly(doc));
}

// Shared start of the three actions. False means there is no engine or document and nothing was
// copied, so the callers stop. Replace always works downwards.
bool CReplaceDlg::ReadAndCopyOptions() {
    if (!m_engine || !ActiveDoc()) return false;
    UpdateData(true);
    StoreOptions();
    m_engine->m_Direction = 1;
    m_engine->m_replaceString = ToCp932(m_replaceText);
    return true;
}

void CReplaceDlg::OnFindNext() {
    // The check box concerns Replace All alone, so the other actions clear it before the fields
    // are read.
    m_allFromTop = 0;
    CheckButton(kIdcFromEnd, 0);
    if (!ReadAndCopyOptions()) return;
    m_engine->m_ReplaceMini = m_showSmall;
    m_engine->PrepareSearchString(true);
    const int r = m_engine->DoFind();
    UpdateButtons();
    // Unlike the find dialog, this one stays open after a hit unless the small form was asked for.
    if ((r == kFindFound || r == kFindFoundHidden) && m_mini && m_showSmall) {
        if (m_state) m_state->switchSmallReplace = true;
        PostClose();
    } else if (QWidget* box = Item(kIdcSearchText)) {
        box->setFocus();
    }
    FillSearchCombo();
    FillReplaceCombo();
}

void CReplaceDlg::OnReplaceNext() {
    m_allFromTop = 0;
    CheckButton(kIdcFromEnd, 0);
    if (!ReadAndCopyOptions()) return;
    // Held until the lists are refilled, so that neither the replace nor an activation during it
    // changes the texts or loses the focus.
    HoldDialogFocus(true, false);
    m_engine->PrepareSearchString(true);
    m_engine->ReplaceAndFindNext();
    FillSearchCombo();
    FillReplaceCombo();
    HoldDialogFocus(false, true);
    UpdateButtons();
}

void CReplaceDlg::OnReplaceAll() {
    const int fromTop = IsButtonChecked(kIdcFromEnd);
    if (ReadAndCopyOptions()) {
        HoldDialogFocus(true, false);
        m_engine->m_replaceAllFromTop = fromTop;
        m_engine->PrepareSearchString(true);
        m_engine->ReplaceAllInDocument();
        // Reset at once, so that a later replace all from the small form does not inherit it.
        m_engine->m_replaceAllFromTop = 0;
        FillSearchCombo();
        FillReplaceCombo();
        HoldDialogFocus(false, true);
        UpdateButtons();
    }
    // Outside the test, so the check is cleared even when nothing could be replaced.
    m_allFromTop = 0;
    CheckButton(kIdcFromEnd, 0);
}

void CReplaceDlg::OnDestroy() {
    CSearchDlgBase::OnDestroy();
    // The 0 leaves the small form's focus as it is.
    LeaveToSmall(m_mini, m_state && m_state->switchSmallReplace, 0);
}

// ---------------------------------------------------------------- small find

CFindMiniDlg::CFindMiniDlg(QWidget* owner) : CSearchDlgBase(kFindMiniTemplate, 1, owner) {
    OnNotify(kIdcFindUp, ui::kBnClicked, [this] { Find(0); });
    // The small forms use this id for the button that opens the full dialog.
    OnNotify(kIdcFromEnd, ui::kBnClicked, [this] { OnDetails(); });
}

bool CFindMiniDlg::OnInitDialog() {
    CSearchDlgBase::OnInitDialog();
    RestorePlacement(false);
    UpdateButtons();
    return true;
}

void CFindMiniDlg::UpdateButtons() {
    // There is no text box to test here, so an active document is enough to enable both buttons.
    const bool on = ActiveDoc() != nullptr;
    EnableItem(1, on);
    EnableItem(kIdcFindUp, on);
}



// ---------------------------------------------------------------- small replace

CReplaceMiniDlg::CReplaceMiniDlg(QWidget* owner) : CSearchDlgBase(kReplaceMiniTemplate, 3, owner) {
    OnNotify(kIdcFindUp, ui::kBnClicked, [this] { Find(0); });
    OnNotify(kIdcReplaceNext, ui::kBnClicked, [this] { Replace(false); });
    OnNotify(kIdcReplaceAll, ui::kBnClicked, [this] { Replace(true); });
    OnNotify(kIdcFromEnd, ui::kBnClicked, [this] { OnDetails(); });
}

bool CReplaceMiniDlg::OnInitDialog() {
    CSearchDlgBase::OnInitDialog();
    RestorePlacement(false);
    UpdateButtons();
    return true;
}

void CReplaceMiniDlg::UpdateButtons() {
    CQuilloDocCore* doc = ActiveDoc();
    EnableItem(1, doc != nullptr);
    EnableItem(kIdcFindUp, doc != nullptr);
    EnableItem(kIdcReplaceNext, doc && !IsDocReadOnly(doc) && !IsEditorLineReadOnly(doc));
    EnableItem(kIdcReplaceAll, doc && !IsDocReadOnly(doc));
}

// Replace and find the next, or replace every occurrence, with the options the full dialog
// left: the small form always searches downwards.
void CReplaceMiniDlg::Replace(bool all) {
    if (!m_engine || !ActiveDoc()) return;
    HoldDialogFocus(true, false);
    m_engine->m_Direction = 1;
    m_engine->PrepareSearchString(true);
    // Neither call sets m_replaceAllFromTop, which the full dialog leaves at 0 after its own run.
    if (all)
        m_engine->ReplaceAllInDocument();
    else
        m_engine->ReplaceAndFindNext();
    HoldDialogFocus(false, true);
    UpdateButtons();
}

} // namespace q3v::ide::tools
