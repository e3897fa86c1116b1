/*
 * Implements the dialogs that set up a search over files, show its progress and replace across
 * files. The two setup dialogs share a base that loads the engine's options into members,
 * exchanges them with the controls and stores them back on OK or before each replace operation.
 * The engine and the members hold text in code page 932, the controls and the dialog host in
 * UTF-8, so text is converted on the way. The progress dialog runs a callback inside its modal
 * loop and relies on that callback to poll for cancellation. The replace dialog overrides some
 * engine options while open and restores them afterwards.
 */
#include "ide/tools/windows/global_search_dlg.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/line_node.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/tools/windows/find_templates.h"
#include "ide/tools/windows/res/global_templates.h"
#include "ide/tools/windows/search_boxes.h"
#include "platform/codepage.h"
#include "ui/core/string_table.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <dirent.h>
#include <sys/stat.h>

namespace q3v::ide::tools {

namespace {

// Shortest time between two turns of the event loop during a run, so that polling often costs
// little.
constexpr int kPumpIntervalMs = 50;

// The limit counts UTF-16 units, not bytes of code page 932. A combo box without a line edit is
// left alone.
void LimitCombo(QComboBox* combo, int limit) {
    if (combo && combo->lineEdit()) combo->lineEdit()->setMaxLength(limit);
}

// A folder with something in it.
bool FolderHasEntries(const std::string& utf8) {
    // A folder that is missing or cannot be read gives the same answer as an empty one.
    DIR* d = opendir(utf8.c_str());
    if (!d) return false;
    bool any = false;
    while (dirent* e = readdir(d)) {
        const std::string_view n(e->d_name);
        // Every folder lists itself and its parent, so these two do not count; the first other
        // entry settles the question.
        if (n != "." && n != "..") {
            any = true;
            break;
        }
    }
    closedir(d);
    return any;
}

// Prefers the string table and uses the fallback only when the id has no entry.
std::string Text(int id, const char* fallback) {
    const auto s = ui::LoadString(id);
    return s ? std::string(*s) : std::string(fallback);
}

} // namespace

// Can be applied twice without harm: "/src" becomes "/src/" and "/src/" stays. An empty name
// becomes "/". Looking at the last byte works in UTF-8 and in code page 932, where no second byte
// of a character equals a slash.
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string FolderOrCurrent(const std::string& cp932, GlobalDialogHost& host) {
    const std::string utf8 = ToUtf8(cp932);
    // The length is tested in UTF-8 bytes: "/a" falls back to the current folder, while "/ab" is
    // kept if it has entries.
    if (utf8.size() > 2 && FolderHasEntries(utf8)) return WithSlash(cp932);
    return WithSlash(ToCp932(host.CurrentFolder()));
}

// ---------------------------------------------------------------- both dialogs over files

CGlobalFilesDlg::CGlobalFilesDlg(const ui::DialogTemplate& tmpl, CSearchEngine& engine,
                                 GlobalDialogHost& host, QWidget* owner)
    : CQlwDialog(tmpl, owner), m_engine(engine), m_host(host) {}

// The resolved folder goes back into the engine at once, so it stays there even if the dialog is
// cancelled. The pattern is not loaded here, because the two dialogs treat an empty or refused one
// differently.
void CGlobalFilesDlg::LoadFields() {
    m_engine.m_folder = FolderOrCurrent(m_engine.m_folder, m_host);
    m_subFolder = m_engine.m_SubFolder;
    m_text = m_engine.m_searchString;
    m_folder = m_engine.m_folder;
    m_wholeWord = m_engine.m_WholeWord;
    m_matchCase = m_engine.m_MatchCase;
    m_double = m_engine.m_Double;
    m_special = m_engine.m_Special;
}

// Copies the members only, so UpdateData(true) has to run first or old values are stored. The text
// goes to both the search string and the search buffer, which keeps the two in step.
void CGlobalFilesDlg::StoreFields() {
    m_engine.m_searchString = m_text;
    m_engine.SetSearchBuffer(m_text);
    m_engine.m_folder = m_folder;
    m_engine.m_fileNamePattern = m_patterns;
    m_engine.m_SubFolder = m_subFolder;
    m_engine.m_MatchCase = m_matchCase;
    m_engine.m_WholeWord = m_wholeWord;
    m_engine.m_Double = m_double;
    m_engine.m_Special = m_special;
}

// Serves both directions. The three boxes need their text converted and so branch on the
// direction, while the check boxes are copied either way by the same calls.
void CGlobalFilesDlg::ExchangeFields(ui::DataExchange& dx) {
    if (dx.save()) {
        m_text = Box(kIdcSearchText);
        m_patterns = Box(kIdcGlobalPatterns);
        m_folder = Box(kIdcGlobalFolder);
    } else {
        SetBox(kIdcSearchText, m_text);
        SetBox(kIdcGlobalPatterns, m_patterns);
        SetBox(kIdcGlobalFolder, m_folder);
    }
    ui::DdxCheck(dx, kIdcGlobalSubFolder, m_subFolder);
    ui::DdxCheck(dx, kIdcMatchCase, m_matchCase);
    ui::DdxCheck(dx, kIdcWholeWord, m_wholeWord);
    ui::DdxCheck(dx, kIdcDistinguishWidth, m_double);
    ui::DdxCheck(dx, kIdcRegex, m_special);
}

void CGlobalFilesDlg::BrowseFolder() {
    const std::string chosen = m_host.ChooseFolder(ToUtf8(Box(kIdcGlobalFolder)));
    // An empty answer leaves the box as it was.
    if (!chosen.empty()) SetBox(kIdcGlobalFolder, ToCp932(WithSlash(chosen)));
}

// Tests the text in the form in which it will be searched: cut to the buffer size and, with the
// regex box ticked, with its escapes processed. Text that is empty after these steps counts as not
// given.
bool CGlobalFilesDlg::SearchTextGiven() const {
    std::string text = CSearchEngine::CutToBuffer(Box(kIdcSearchText));
    if (IsButtonChecked(kIdcRegex)) CSearchEngine::ProcessEscapes(text, true);
    return !text.empty();
}

std::string CGlobalFilesDlg::Box(int id) const { return ToCp932(ItemText(id)); }

// Changes only the edit text, not the list, and does nothing when the item is no combo box.
void CGlobalFilesDlg::SetBox(int id, const std::string& cp932) {
    if (auto* c = ItemAs<QComboBox>(id)) c->setEditText(QString::fromStdString(ToUtf8(cp932)));
}

// ---------------------------------------------------------------- 144

CGlobalSearchDlg::CGlobalSearchDlg(CSearchEngine& engine, GlobalDialogHost& host, QWidget* owner)
    : CGlobalFilesDlg(kGlobalSearchTemplate, engine, host, owner) {
    set_help_context(kGlobalSearchHelpTopic);
    OnNotify(kIdcGlobalDetails, ui::kBnClicked, [this] { OnDetails(); });
    OnNotify(kIdcGlobalInEdit, ui::kBnClicked, [this] { UpdateEnabling(); });
    // This box decides whether escapes are processed, and so whether the text counts as given.
    OnNotify(kIdcRegex, ui::kBnClicked, [this] { UpdateEnabling(); });
    OnNotify(kIdcGlobalBrowse, ui::kBnClicked, [this] {
        BrowseFolder();
        UpdateEnabling();
    });
}

bool CGlobalSearchDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    CenterDialog(false);
    const std::string proposed = m_host.SearchBoxText();
    LoadFields();
    const bool editor = m_host.EditorViewActive();
    // Without an editor view the option starts off, and OK then stores 0 over the engine's earlier
    // choice.
    m_inEdit = editor ? m_engine.m_InEdit : 0;
    m_patterns = m_engine.m_fileNamePattern.empty() ? "*.*" : m_engine.m_fileNamePattern;
    m_dispSrc = m_engine.m_DispSrc;
    m_dispFileName = m_engine.m_DispFileName;
    EnableItem(kIdcGlobalInEdit, editor);

    LimitCombo(ItemAs<QComboBox>(kIdcSearchText), kSearchBufferBytes);
    LimitCombo(ItemAs<QComboBox>(kIdcGlobalPatterns), 256);
    LimitCombo(ItemAs<QComboBox>(kIdcGlobalFolder), 256);
    FillCombo(ItemAs<QComboBox>(kIdcSearchText), m_engine.GetSearchHistory());
    FillCombo(ItemAs<QComboBox>(kIdcGlobalPatterns), m_engine.m_fileNameHistory);
    FillCombo(ItemAs<QComboBox>(kIdcGlobalFolder), m_engine.m_folderHistory);
    if (auto* list = ItemAs<QComboBox>(kIdcGlobalEncoding)) {
        list->clear();
        for (const char* e : {"Auto Select", "Shift-JIS", "EUC", "JIS", "UNICODE", "UTF-8"})
            list->addItem(QString::fromUtf8(e));
    }
    // The members go into the boxes after the histories, so the loaded values are what shows. The
    // change signals are connected only afterwards, so this loading does not run UpdateEnabling
    // for each box.
    UpdateData(false);
    for (int id : std::initializer_list<int>{kIdcSearchText, kIdcGlobalPatterns, kIdcGlobalFolder})
        if (auto* c = ItemAs<QComboBox>(id)) {
            // The line edit's own signal: text set from outside (scripts, history) counts too.
            if (c->lineEdit()) connect(c->lineEdit(), &QLineEdit::textChanged, this, [this] { UpdateEnabling(); });
            connect(c, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabling(); });
        }

    // The details part is measured once, then folded away.
    m_detailsPixels = height() * kGlobalDetailsHeight / kGlobalSearchTemplate.cy;
    // OnDetails flips this flag, so starting from true makes the call below fold the part away and
    // subtract the height just measured.
    m_details = true;
    OnDetails();
    // Text proposed by the host takes precedence over the engine's last search string loaded
    // above.
    if (!proposed.empty()) {
        auto* c = ItemAs<QComboBox>(kIdcSearchText);
        const QString p = QString::fromStdString(ToUtf8(proposed));
        if (c) {
            const int at = c->findText(p, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (at < 0) c->insertItem(0, p);
            c->setCurrentIndex(at < 0 ? 0 : at);
            // Needed besides the index: when the index does not change, setCurrentIndex leaves the
            // edit text alone, and the engine's old string would remain.
            c->setEditText(p);
        }
    }
    UpdateEnabling();
    return true;
}

void CGlobalSearchDlg::DoDataExchange(ui::DataExchange& dx) {
    ExchangeFields(dx);
    ui::DdxCheck(dx, kIdcGlobalInEdit, m_inEdit);
    ui::DdxCheck(dx, kIdcGlobalDispSrc, m_dispSrc);
    int radio = m_dispFileName;
    ui::DdxRadio(dx, kIdcGlobalDispAll, radio);
    // Only 0 and 1 are taken as they are; any other radio value is stored as 2.
    if (dx.save()) m_dispFileName = radio == 0 ? 0 : radio == 1 ? 1 : 2;
    ui::DdxCbIndex(dx, kIdcGlobalEncoding, m_encoding);
}

// Adds or removes the same number of pixels each time, so two calls restore the height. The
// measured value must be set before the first call.
void CGlobalSearchDlg::OnDetails() {
    m_details = !m_details;
    const int delta = m_details ? m_detailsPixels : -m_detailsPixels;
    setFixedHeight(height() + delta);
    resize(width(), height());
    SetItemText(kIdcGlobalDetails, Text(m_details ? kStrDetailsShown : kStrDetailsHidden,
                                        m_details ? "詳細設定(&D) <<" : "詳細設定(&D) >>"));
    // These are hidden and disabled together. The display choices in the next loop are only
    // disabled, which still keeps the Tab key from reaching them while the part is folded.
    for (int id : std::initializer_list<int>{kIdcDistinguishWidth, kIdcRegex, kIdcGlobalDispSrc}) {
        ShowItem(id, m_details);
        EnableItem(id, m_details);
    }
    for (int id : std::initializer_list<int>{kIdcGlobalDisplayGroup, kIdcGlobalDispAll, kIdcGlobalDispFound, kIdcGlobalDispFlat})
        EnableItem(id, m_details);
    // The encoding box also depends on the in-edit option, so it is left to this call.
    UpdateEnabling();
}

// Derives the enabled state from the controls alone, so it can be called after any change and in
// any order.
void CGlobalSearchDlg::UpdateEnabling() {
    const bool inEdit = IsButtonChecked(kIdcGlobalInEdit) != 0;
    for (int id : std::initializer_list<int>{kIdcGlobalSubFolder, kIdcGlobalPatternsLabel, kIdcGlobalPatterns,
                   kIdcGlobalFolderLabel, kIdcGlobalFolder, kIdcGlobalBrowse})
        EnableItem(id, !inEdit);
    for (int id : std::initializer_list<int>{kIdcGlobalEncodingLabel, kIdcGlobalEncoding}) EnableItem(id, !inEdit && m_details);
    // A search in the open editors needs only text; a search over files also needs a pattern and a
    // folder.
    const bool ok = SearchTextGiven() &&
                    (inEdit || (!ItemText(kIdcGlobalPatterns).empty() && !ItemText(kIdcGlobalFolder).empty()));
    EnableItem(1, ok);
}

void CGlobalSearchDlg::OnOK() {
    // OnOK can be reached without a click on the button, so a disabled button has to stop it here
    // too.
    if (auto* b = ItemAs<QPushButton>(1); b && !b->isEnabled()) return;
    UpdateData(true);
    StoreFields();
    m_engine.m_InEdit = m_inEdit;
    m_engine.m_DispSrc = m_dispSrc;
    m_engine.m_DispFileName = m_dispFileName;
    EndDialog(ui::kIdOk);
}

// ---------------------------------------------------------------- 372

CSearchingDlg::CSearchingDlg(Run run, QWidget* owner)
    : CQlwDialog(kSearchingTemplate, owner), m_run(std::move(run)) {}

bool CSearchingDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    CenterDialog(false);
    raise();
    activateWindow();
    // The run starts from a timer, so that OnInitDialog can return and the modal loop can show the
    // window first. Run directly, it would hold up the window until the search was over.
    QTimer::singleShot(100, this, [this] {
        // While this is set, OnCancel only raises its flag and does not end the dialog under the
        // running callback.
        m_running = true;
        m_sincePump.start();
        if (m_run) m_run(*this);
        m_running = false;
        // Also the result of a run that finished, so callers have to ask Cancelled for the
        // difference.
        EndDialog(ui::kIdCancel);
    });
    return true;
}

bool CSearchingDlg::Interrupted() {
    if (m_cancelled) return true;
    // The clock starts with the run. Polls at 10 and 30 ms return at once, one at 60 ms turns the
    // event loop and restarts the clock. A clock that was never started counts as due.
    if (!m_sincePump.isValid() || m_sincePump.elapsed() >= kPumpIntervalMs) {
        // A short loop of its own rather than one pass: it waits a millisecond for input,
        // so the window system, timers and whatever watches for an idle loop all get a turn.
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
        m_sincePump.restart();
    }
    // Read again after the loop, since a press on Cancel is delivered inside it.
    return m_cancelled;
}

void CSearchingDlg::Progress(const std::string& cp932Name) {
    std::string text = Text(5016, "I3207: 現在 %s を検索中です。");
    const size_t at = text.find("%s");
    // Plain replacement, not formatting, so a percent sign in a file name stays as it is. A text
    // without the marker is shown unchanged.
    if (at != std::string::npos) text.replace(at, 2, ToUtf8(cp932Name));
    SetItemText(kIdcGlobalProgress, text);
}

void CSearchingDlg::OnCancel() {
    m_cancelled = true;
    // While the run goes on, it ends the dialog when it sees the flag.
    if (!m_running) EndDialog(ui::kIdCancel);
}

} // namespace q3v::ide::tools

// ---------------------------------------------------------------- 469

namespace q3v::ide::tools {

namespace {

// Disabled while a walk runs, in this order.
constexpr int kWalkControls[] = {kIdcSearchText, kIdcReplaceText, kIdcGlobalPatterns,
                                 kIdcGlobalFolder, kIdcGlobalBrowse, kIdcGlobalSubFolder,
                                 kIdcMatchCase, kIdcWholeWord, kIdcDistinguishWidth, kIdcRegex,
                                 kIdcGlobalPromptSrc, 1, kIdcReplaceNext, kIdcGlobalReplaceFile,
                                 kIdcReplaceAll};

// Narrows what the box offers, in the same order; the engine's own history keeps the refused
// patterns for the search dialog.
std::vector<std::string> AcceptedPatterns(const std::vector<std::string>& history) {
    std::vector<std::string> out;
    for (const std::string& h : history)
        if (CheckReplacePatterns(h) == 0) out.push_back(h);
    return out;
}

} // namespace

CGlobalReplaceDlg::CGlobalReplaceDlg(CSearchEngine& engine, GlobalReplaceSession& session,
                                     GlobalDialogHost& host, QWidget* owner)
    : CGlobalFilesDlg(kGlobalReplaceTemplate, engine, host, owner), m_session(session) {
    set_help_context(kGlobalReplaceHelpTopic);
    OnNotify(kIdcReplaceNext, ui::kBnClicked, [this] { OnReplaceNext(); });
    OnNotify(kIdcGlobalReplaceFile, ui::kBnClicked, [this] { OnReplaceAllInFile(); });
    OnNotify(kIdcReplaceAll, ui::kBnClicked, [this] { OnReplaceInAllFiles(); });
    OnNotify(kIdcRegex, ui::kBnClicked, [this] { UpdateButtons(); });
    OnNotify(kIdcGlobalBrowse, ui::kBnClicked, [this] {
        BrowseFolder();
        UpdateButtons();
    });
}

CGlobalReplaceDlg::~CGlobalReplaceDlg() {
    // For a dialog destroyed without passing through the closing branch of OnCancel. That branch
    // has already restored the options and set the flag, so changes made since then are not
    // overwritten.
    if (!m_closed) {
        m_engine.m_InEdit = m_savedInEdit;
        m_engine.m_Direction = m_savedDirection;
        m_engine.m_quiet = m_savedQuiet;
    }
}

bool CGlobalReplaceDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    CenterDialog(false);
    // Each of the three options is saved before it is overridden; the other order would save the
    // dialog's own value and leave it in the engine for good.
    m_savedQuiet = m_engine.m_quiet;
    m_engine.m_quiet = 1;
    m_session.m_interrupt = false;
    m_savedDirection = m_engine.m_Direction;
    m_engine.m_Direction = 1;
    m_savedInEdit = m_engine.m_InEdit;
    m_engine.m_InEdit = 0;
    m_session.options.protectedFolders = protectedFolders;

    LoadFields();
    m_replaceText = m_engine.m_replaceString;
    // A refused pattern such as "*.exe" leaves the box empty, which keeps the buttons off until
    // another one is entered.
    m_patterns = CheckReplacePatterns(m_engine.m_fileNamePattern) == 0 ? m_engine.m_fileNamePattern : "";
    m_promptSrc = m_engine.m_PromptSrc;
    LimitCombo(ItemAs<QComboBox>(kIdcSearchText), kSearchBufferBytes);
    LimitCombo(ItemAs<QComboBox>(kIdcReplaceText), kSearchBufferBytes);
    LimitCombo(ItemAs<QComboBox>(kIdcGlobalPatterns), 256);
    LimitCombo(ItemAs<QComboBox>(kIdcGlobalFolder), 256);
    RefillBoxes();
    UpdateData(false);
    for (int id : std::initializer_list<int>{kIdcSearchText, kIdcGlobalPatterns, kIdcGlobalFolder})
        if (auto* c = ItemAs<QComboBox>(id)) {
            // Run refills the boxes while m_busy is set; without this test every refill would
            // recompute the buttons in the middle of an operation. Run does it once at the end.
            if (c->lineEdit())
                connect(c->lineEdit(), &QLineEdit::textChanged, this, [this] { if (!m_busy) UpdateButtons(); });
            connect(c, &QComboBox::currentIndexChanged, this, [this] { if (!m_busy) UpdateButtons(); });
        }
    UpdateButtons();
    return true;
}

void CGlobalReplaceDlg::RefillBoxes() {
    FillCombo(ItemAs<QComboBox>(kIdcReplaceText), m_engine.GetReplaceHistory());
    FillCombo(ItemAs<QComboBox>(kIdcSearchText), m_engine.GetSearchHistory());
    FillCombo(ItemAs<QComboBox>(kIdcGlobalPatterns), AcceptedPatterns(m_engine.m_fileNameHistory));
    FillCombo(ItemAs<QComboBox>(kIdcGlobalFolder), m_engine.m_folderHistory);
}

void CGlobalReplaceDlg::DoDataExchange(ui::DataExchange& dx) {
    ExchangeFields(dx);
    if (dx.save())
        m_replaceText = Box(kIdcReplaceText);
    else
        SetBox(kIdcReplaceText, m_replaceText);
    ui::DdxCheck(dx, kIdcGlobalPromptSrc, m_promptSrc);
}

bool CGlobalReplaceDlg::InputValid() {
    return SearchTextGiven() && !ItemText(kIdcGlobalPatterns).empty() && !ItemText(kIdcGlobalFolder).empty();
}

// Knows three states. At rest everything can be edited. During an operation all walk controls are
// off and only button 2 is left, as the abort. Between two steps of a walk the search settings
// stay locked and just the buttons for going on are enabled.
void CGlobalReplaceDlg::UpdateButtons(bool walking) {
    const bool valid = InputValid();
    if (!walking && !m_session.Walking()) {
        SetItemText(2, "閉じる(&L)");
        // Switches on the whole list first, then corrects the four action buttons, which are part
        // of it.
        for (int id : kWalkControls) EnableItem(id, true);
        EnableItem(1, valid);
        EnableItem(kIdcReplaceNext, valid);
        EnableItem(kIdcReplaceAll, valid);
        EnableItem(kIdcGlobalReplaceFile, false);
        return;
    }
    SetItemText(2, "中止(&E)");
    for (int id : kWalkControls) EnableItem(id, false);
    if (m_busy) return;
    CQuilloDocCore* doc = m_session.CurrentDocument();
    // Both a read-only document and a read-only line at the caret block replacing. Without a
    // document this is false, but the test for Next below lets that case through, so a walk can
    // move on to its next file.
    const bool writable = doc && !doc->GetBuffer()->IsReadOnly() &&
                          !(doc->GetBuffer()->caretLine && HasLineFlag(doc->GetBuffer()->caretLine, LF_READ_ONLY));
    EnableItem(1, valid);
    EnableItem(kIdcReplaceNext, valid && (writable || !doc));
    EnableItem(kIdcReplaceAll, valid);
    // Needs a match that was found and a file that is still current.
    EnableItem(kIdcGlobalReplaceFile, valid && m_engine.m_lastFindSucceeded && m_session.HasCurrentFile());
}

// The order matters: controls to members, then members to the engine and the session options. The
// folder and patterns are handed to the session in UTF-8, the replacement text stays in code page
// 932.
void CGlobalReplaceDlg::TakeControls() {
    UpdateData(true);
    StoreFields();
    m_engine.m_replaceString = m_replaceText;
    m_engine.m_PromptSrc = m_promptSrc;
    GlobalReplaceOptions& o = m_session.options;
    o.folder = ToUtf8(m_folder);
    o.patterns = ToUtf8(m_patterns);
    o.subFolders = m_subFolder != 0;
    o.encoding = 0;
    o.replaceString = m_replaceText;
    o.protectedFolders = protectedFolders;
}

void CGlobalReplaceDlg::Run(const std::function<void()>& op, bool addReplaceHistory) {
    // Events can be handled while an operation runs, so a second click may arrive here; it is
    // dropped.
    if (m_busy) return;
    TakeControls();
    m_busy = true;
    m_declined = false;
    // m_busy is already set, so this call stops after switching everything off and does not enable
    // the buttons for a paused walk.
    UpdateButtons(true);
    // Tested before the operation, which may start the walk: pattern and folder enter the
    // histories once per walk and not at each step.
    if (!m_session.Walking()) {
        CSearchEngine::AddToHistory(m_engine.m_fileNameHistory, m_engine.m_fileNamePattern, false);
        CSearchEngine::AddToHistory(m_engine.m_folderHistory, m_engine.m_folder, false);
    }
    m_engine.PrepareSearchString(true);
    op();
    // A declined operation replaced nothing worth remembering, so its replacement text stays out
    // of the history.
    if (addReplaceHistory && !m_declined) m_engine.AddReplaceHistory(false);
    // Done before m_busy is cleared, so the change signals of the boxes stay quiet; the update
    // below then sees the final state.
    RefillBoxes();
    m_busy = false;
    UpdateButtons();
}

void CGlobalReplaceDlg::OnFindNext() {
    Run([this] { m_session.FindNext(); });
}

void CGlobalReplaceDlg::OnReplaceNext() {
    Run([this] { m_session.ReplaceNext(); });
}

void CGlobalReplaceDlg::OnReplaceAllInFile() {
    if (!m_session.HasCurrentFile()) return;
    Run([this] { m_session.ReplaceAllInFile(); });
}

void CGlobalReplaceDlg::OnReplaceInAllFiles() {
    // A false result marks the operation as declined, which Run reads right after the callback.
    // Run clears the flag at the start, so an earlier refusal does not carry over.
    Run([this] { m_declined = !m_session.ReplaceInAllFiles(); });
}

void CGlobalReplaceDlg::OnCancel() {
    // Closes only at rest. During an operation or a walk the same button aborts and the dialog
    // stays open.
    if (!m_busy && !m_session.Walking()) {
        m_session.m_interrupt = false;
        m_engine.m_InEdit = m_savedInEdit;
        m_engine.m_Direction = m_savedDirection;
        m_engine.m_quiet = m_savedQuiet;
        // Tells the destructor that the options are already restored.
        m_closed = true;
        EndDialog(ui::kIdCancel);
        return;
    }
    // Abort: the walk starts over with the next button.
    m_session.Abort();
    SetItemText(kIdcGlobalProgress, "");
    UpdateButtons();
}

} // namespace q3v::ide::tools
