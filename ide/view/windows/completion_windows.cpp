/*
 * Puts the completion list and the argument hint on the screen and links them to the editor view.
 * The view calls the ViewCompletion hooks, which refresh settings and candidates and pass keys and
 * characters to the CompletionController. The controller works back through two interfaces: it
 * fills and shows the pop-ups, and it reads or changes the document through ViewCompletion. Text
 * is CP932 on the document's side and is converted where it enters or leaves a Qt widget. Both
 * pop-ups ask for the caret's spot anew at each placement, so they must be open before they are
 * placed.
 */
#include "ide/view/windows/completion_windows.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/popup_place.h"
#include "ide/editor/edit_codes.h"
#include "platform/codepage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace q3v::ide {

QString FromCp932(const std::string& text) {
    // Text that can't be converted is passed on with its bytes unchanged, so a failed conversion
    // doesn't empty the item.
    return QString::fromStdString(platform::cp932_to_utf8(text).value_or(text));
}

std::string ToCp932(const QString& text) {
    const std::string u = text.toStdString();
    return platform::utf8_to_cp932(u).value_or(u);
}

namespace {

// Frameless, on top, shown without activation and never given the focus: the editor keeps
// the keyboard while a pop-up shows.
void MakePopup(QWidget* w) {
    w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setFocusPolicy(Qt::NoFocus);
}

PopupArea AvailableAt(QPoint p) {
    QScreen* s = QGuiApplication::screenAt(p);
    // No screen contains a point that lies outside them all, such as a caret scrolled off the
    // edge; the primary screen then sets the limits.
    if (!s) s = QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // QRect's right() and bottom() name the last pixel inside, so one is added to get the edges
    // just past the area: a width of 1024 from 0 gives right() = 1023 and an edge of 1024.
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// The pop-up's present size goes into the choice of place, so any resize has to come before this
// call.
void Place(QWidget* w, PopupKind kind, const CaretScreenSpot& c) {
    const PopupSpot s = PlacePopup(kind, c.topLeft.x(), c.topLeft.y(), c.lineHeight, w->width(),
                                   w->height(), AvailableAt(c.topLeft));
    w->move(s.x, s.y);
}

} // namespace

// The dialog has no Qt parent, so its creator must destroy it; the list inside is its child and
// goes with it.
CCompletionListDlg::CCompletionListDlg(std::function<CaretScreenSpot()> caret, QWidget*)
    : m_caret(std::move(caret)), m_list(new QListWidget(this)) {
    MakePopup(this);
    setObjectName("CompletionList");
    m_list->setObjectName("list1326");
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(1, 1, 1, 1);
    l->addWidget(m_list);
    // 114 × 40 dialog units at the usual 6 × 13-pixel base.
    resize(171 + 40, 80);
    // onChoose is looked up at the time of the click, so it can be set after construction or left
    // empty.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        if (onChoose) onChoose();
    });
}

bool CCompletionListDlg::Open() {
    show();
    return true;
}

// Closing also drops the items and the selection, so a caller that needs the chosen text must read
// it first.
void CCompletionListDlg::Close() {
    hide();
    m_list->clear();
}

void CCompletionListDlg::SetItems(const std::vector<std::string>& items) {
    m_list->clear();
    for (const std::string& i : items) m_list->addItem(FromCp932(i));
}

std::vector<std::string> CCompletionListDlg::Items() const {
    std::vector<std::string> out;
    for (int i = 0; i < m_list->count(); ++i) out.push_back(ToCp932(m_list->item(i)->text()));
    return out;
}

int CCompletionListDlg::Selected() const { return m_list->currentRow(); }

void CCompletionListDlg::Select(int index) {
    m_list->setCurrentRow(index);
    // With a negative index no row is current and no highlight remains, and Selected() then gives
    // -1.
    if (index < 0) m_list->clearSelection();
}

void CCompletionListDlg::PlaceAtCaret() {
    if (isVisible() && m_caret) Place(this, PopupKind::list, m_caret());
}

CArgHintDlg::CArgHintDlg(std::function<CaretScreenSpot()> caret, QWidget*)
    : m_caret(std::move(caret)), m_text(new QLabel(this)), m_up(new QToolButton(this)),
      m_down(new QToolButton(this)) {
    MakePopup(this);
    setObjectName("ArgHint");
    m_text->setObjectName("list1336");
    m_up->setObjectName("spin1192up");
    m_down->setObjectName("spin1192down");
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        // A click on an arrow must not take the keyboard from the editor.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(14, 11);
    }
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->setContentsMargins(0, 0, 0, 0);
    spin->addWidget(m_up);
    spin->addWidget(m_down);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 4, 1);
    row->setSpacing(4);
    row->addLayout(spin);
    row->addWidget(m_text, 1);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    setPalette(p);
    resize(255, 24); // 170 × 16 dialog units
    connect(m_up, &QToolButton::clicked, this, [this] {
        if (onSpin) onSpin(-1);
    });
    connect(m_down, &QToolButton::clicked, this, [this] {
        if (onSpin) onSpin(1);
    });
}

bool CArgHintDlg::Open() {
    show();
    return true;
}

void CArgHintDlg::Close() { hide(); }

void CArgHintDlg::SetText(const std::string& prototype) {
    // The length is kept in CP932 bytes, where a double-byte character counts as two; PlaceAtCaret
    // bases its width estimate on it.
    m_bytes = prototype.size();
    m_text->setText(FromCp932(prototype));
}

void CArgHintDlg::EnableSpin(bool on) {
    m_up->setEnabled(on);
    m_down->setEnabled(on);
}

QString CArgHintDlg::Text() const { return m_text->text(); }
// EnableSpin switches both arrows together, so one of them answers for the pair.
bool CArgHintDlg::SpinEnabled() const { return m_up->isEnabled(); }

void CArgHintDlg::PlaceAtCaret() {
    // Wide enough for the prototype; the height stays.
    const int average = m_text->fontMetrics().averageCharWidth();
    // The larger of the estimate and the measured text wins, so a prototype in wide glyphs isn't
    // cut off.
    const int textWidth = std::max(HintWidth(average, m_bytes),
                                   m_text->fontMetrics().horizontalAdvance(m_text->text()));
    // The 30 pixels hold the left margin 2, the arrows 14, the gap 4 and the right margin 4, which
    // makes 24, and leave 6 spare. The resize comes before Place, which reads the width.
    resize(textWidth + 30, height());
    if (isVisible() && m_caret) Place(this, PopupKind::hint, m_caret());
}

// The windows are made before the controller, which takes references to them. As the last member,
// the controller is also destroyed first, while the windows and the candidate set still exist. The
// callbacks capture `this`, so the object must stay at its address.
ViewCompletion::ViewCompletion(CQuilloView& view, QWidget* window)
    : m_view(view), m_window(window) {
    const auto spot = [this] { return CaretSpot(); };
    m_listWindow = std::make_unique<CCompletionListDlg>(spot, window);
    m_hintWindow = std::make_unique<CArgHintDlg>(spot, window);
    m_controller = std::make_unique<CompletionController>(*this, *m_listWindow, *m_hintWindow);
    m_controller->candidates = &m_candidates;
    m_listWindow->onChoose = [this] { m_controller->InsertSelection(); };
    m_hintWindow->onSpin = [this](int step) { m_controller->StepPrototype(step); };
    m_view.m_pCompletion = this;
}

ViewCompletion::~ViewCompletion() {
    // Another object may have been attached to the view since; its registration is left alone.
    if (m_view.m_pCompletion == this) m_view.m_pCompletion = nullptr;
}

void ViewCompletion::ReadSettings() {
    SettingsReader& s = m_view.Env().Settings();
    CompletionSettings& c = m_controller->settings;
    c.on = s.GetInt("Quillo_Env", "InTellisence", 1) != 0;
    c.functions = s.GetInt("Quillo_Env", "ItsDispFncList", 1) != 0;
    c.reserved = s.GetInt("Quillo_Env", "PasteReserveWord", 1) != 0;
    c.minChars = CompletionSettings::MinCharsFrom(s.GetInt("Quillo_Env", "InTellisenceChar", 5));
    auto& words = m_controller->reservedWords;
    words.clear();
    // Reading stops at the first empty entry, so the numbering must have no gap: with 0, 1 and 3
    // set, only 0 and 1 are taken.
    for (int i = 0; i < 64; ++i) {
        const std::string w = s.GetString("Quillo_Env", "Keyword_Paste" + std::to_string(i), "");
        if (w.empty()) break;
        words.push_back(platform::utf8_to_cp932(w).value_or(w));
    }
    if (extraWords)
        for (std::string& w : extraWords()) words.push_back(std::move(w));
}

void ViewCompletion::RebuildCandidates(bool always) {
    CQuilloDoc* doc = m_view.GetDocPtr();
    if (!doc) return;
    // The undo position and the visible line count are folded into one number that stands for the
    // text's state: position 2 with 10 lines gives 2000016. If neither it nor `generation` has
    // changed, the existing set is kept, which spares a scan at each typed character.
    const long long version = doc->GetBuffer()->undoPosition * 1000003LL +
                              doc->GetBuffer()->visibleLineCount;
    if (!always && version == m_builtVersion && generation == m_builtGeneration) return;
    m_builtVersion = version;
    m_builtGeneration = generation;
    m_candidates.Clear();
    // On a false answer the document's own text is scanned as well, into the same set.
    if (workspaceCandidates && workspaceCandidates(*doc, m_candidates)) return;
    ScanDefinitions(doc->GetBuffer()->firstLine, m_candidates);
}

bool ViewCompletion::BeforeKeyDown(unsigned vk) {
    // The list sees the key first. The hint gets it only if the list's handler returned true, so a
    // key that the list uses doesn't also step the prototype.
    return m_controller->OnListKeyDown(vk) && m_controller->OnHintKeyDown(vk);
}

bool ViewCompletion::BeforeEnter() { return m_controller->OnEnter(); }

void ViewCompletion::BeforeBackspace() {
    CQuilloDoc* doc = m_view.GetDocPtr();
    if (!doc || !m_controller->HintShown()) return;
    const CQuilloBuffer* b = doc->GetBuffer();
    std::string text;
    doc->GetLineString(b->caretLine, 0, text);
    // The character is still in the line at this point, so the one left of the caret is the one
    // about to go. In "f(" with the caret at column 2, text[1] is '(' and the controller is told
    // of it with -1. A column past the end of the line counts as its end.
    const int col = std::min(b->caretColumn, int(text.size()));
    if (col > 0 && (text[size_t(col - 1)] == '(' || text[size_t(col - 1)] == ')'))
        m_controller->OnParen(text[size_t(col - 1)], -1);
}

void ViewCompletion::AfterChar(unsigned ch) {
    ReadSettings();
    // Settings and candidates must be fresh before OnChar looks at them. Control characters such
    // as Enter and Backspace don't cause a rebuild.
    if (ch == '(' || ch >= 0x20) RebuildCandidates();
    m_controller->OnChar(ch);
}

void ViewCompletion::CloseAll() { m_controller->CloseAll(); }

bool ViewCompletion::CanComplete() {
    CQuilloDoc* doc = m_view.GetDocPtr();
    if (!doc) return false;
    const CQuilloBuffer* b = doc->GetBuffer();
    if (b->IsReadOnly() || !b->caretLine || IsReadOnlyLine(b->caretLine)) return false;
    // Completion is allowed with no selection or a plain character selection; other selection
    // modes refuse it.
    return b->selectionMode == kSelNone || b->selectionMode == kSelChars;
}

bool ViewCompletion::CaretLineCode(std::string& text) {
    CQuilloDoc* doc = m_view.GetDocPtr();
    return doc && GetCodeLineText(doc->GetBuffer()->caretLine, text);
}

std::string ViewCompletion::LastWordAbove() {
    CQuilloDoc* doc = m_view.GetDocPtr();
    if (!doc) return {};
    std::string text, word;
    LINENODE* l = doc->GetBuffer()->caretLine;
    for (int n = 0; l && n < kMaxWalk; ++n) {
        l = GetPrevLine(l, true);
        if (!l || !GetCodeLineText(l, text)) return {};
        // Blank lines are passed over, and the first line with text decides: the word is taken
        // from its end, and the search goes no higher. A line that gives no code text ends the
        // search with an empty result.
        if (text.find_first_not_of(" \t") == std::string::npos) continue;
        ExtractWordBefore(int(text.size()), text, &word, true);
        return word;
    }
    return {};
}

CaretPlace ViewCompletion::Caret() {
    CQuilloDoc* doc = m_view.GetDocPtr();
    if (!doc) return {};
    return {doc->GetBuffer()->caretLineNumber, doc->GetBuffer()->caretColumn};
}

int ViewCompletion::InsertAtCaret(const std::string& text) {
    CQuilloDoc* doc = m_view.GetDocPtr();
    if (!doc) return 0;
    if (text.empty()) return 0;
    return doc->InsertText(text);
}

void ViewCompletion::ShowMessage(int id) {
    if (CQuilloDoc* doc = m_view.GetDocPtr())
        doc->Messages().ShowMessageBox(id, 0, {}, kMbIconError);
}

void ViewCompletion::MoveCaretToColumn(int column) {
    CQuilloDoc* doc = m_view.GetDocPtr();
    if (!doc) return;
    // The buffer's column is set first, since ShowEditCaret works from the document it is given.
    doc->GetBuffer()->SetCaretColumn(column);
    m_view.ShowEditCaret(doc);
}

CaretScreenSpot ViewCompletion::CaretSpot() const {
    CaretScreenSpot s;
    CQuilloDoc* doc = m_view.GetDocPtr();
    // A height of at least 1 keeps the row's offset usable, and it is set before the early return
    // so that the default spot has it too.
    s.lineHeight = std::max(m_view.GetLineHeight(), 1);
    if (!doc || !m_window) return s;
    const int row = std::max(m_view.GetCaretRow(doc), 0);
    const int x = m_view.GetColumnX(doc, doc->GetBuffer()->caretColumn);
    // Column and row are turned into pixels within the window and then into screen coordinates: x
    // = 5 at a character width of 8 and row 3 at a line height of 16 give (40, 48). A negative row
    // has been raised to 0.
    s.topLeft = m_window->mapToGlobal(QPoint(x * m_view.GetCharWidth(), row * s.lineHeight));
    return s;
}

} // namespace q3v::ide

#include "moc_completion_windows.cpp"
