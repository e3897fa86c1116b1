/*
 * Edits a list of words spread over two pages that share one set of edit fields. The lists m_page1
 * and m_page2 hold the words as CP932 bytes, while the fields hold the current edits of page
 * m_page until CollectPage stores them. So paging, saving and OK each collect before they go on,
 * and whatever fills the fields must leave m_page naming the same page. The kind given to the
 * constructor selects the default words, the captions and whether the file controls are shown.
 */
#include "ide/tools/windows/keyword_edit_dlg.h"

#include "ide/editor/editor_host.h"
#include "ide/editor/keyword_file.h"
#include "ide/tools/windows/source_tool_strings.h"
#include "ide/util/windows/qlw_file_open_dlg.h"
#include "platform/codepage.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <QLineEdit>

#include <algorithm>
#include <filesystem>

namespace q3v::ide::tools {

using ui::ControlKind;

namespace {

constexpr const char* kCKeywords[] = {
    "__asm",  "auto",    "break",  "case",     "char",   "const",    "continue",
    "default", "do",     "double", "else",     "enum",   "extern",   "float",
    "for",    "goto",    "if",     "int",      "long",   "register", "return",
    "short",  "signed",  "sizeof", "static",   "struct", "switch",   "typedef",
    "union",  "unsigned", "void",  "volatile", "while"};
constexpr const char* kPreprocessorWords[] = {
    "#define", "#ifdef", "#elseif", "#else", "#endif", "#elif",  "#if",     "#ifndef",
    "#include", "#undef", "#line",  "#error", "#pragma", "#asm", "#endasm"};
// The limit for both pages together; reading a file stops there and longer default lists are cut.
constexpr int kMaxKeywords = 2 * kKeywordsPerPage;
// Counted in bytes of the path, not in characters.
constexpr int kShortFileName = 32;

ui::DialogTemplate KeywordTemplate() {
    ui::DialogTemplate t{.id = kIddKeywordEdit, .caption = "ｷｰﾜｰﾄﾞの編集", .cx = 380, .cy = 196};
    t.controls.push_back({kIdcKeywordGroup, ControlKind::GroupBox, "強調するｷｰﾜｰﾄﾞ", {7, 7, 308, 146}});
    // The fields run down columns of eight: field 9 is column 1, row 1, at x 89 and y 36. Their
    // ids must stay consecutive, because the rest of the code reaches a field as kIdcKeywordFirst
    // + i.
    for (int i = 0; i < kKeywordsPerPage; ++i) {
        const int column = i / 8, row = i % 8;
        t.controls.push_back({kIdcKeywordFirst + i, ControlKind::Edit, "",
                              {14 + column * 75, 20 + row * 16, 70, 12}});
    }
    t.controls.push_back({kIdcKeywordPage, ControlKind::Static, "Page", {14, 160, 60, 8}});
    t.controls.push_back({kIdcKeywordPrev, ControlKind::Button, "<<(&P)", {205, 157, 50, 14}});
    t.controls.push_back({kIdcKeywordNext, ControlKind::Button, ">>(&N)", {260, 157, 50, 14}});
    t.controls.push_back({kIdcKeywordFileLabel, ControlKind::Static, "ｷｰﾜｰﾄﾞﾌｧｲﾙ :  ", {7, 179, 60, 8}});
    t.controls.push_back({kIdcKeywordFileName, ControlKind::Static, "", {70, 179, 300, 8}});
    t.controls.push_back({1, ControlKind::DefButton, "OK", {323, 7, 50, 14}, ui::kGroup});
    t.controls.push_back({2, ControlKind::Button, "ｷｬﾝｾﾙ", {323, 25, 50, 14}});
    t.controls.push_back({9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {323, 43, 50, 14}});
    t.controls.push_back({kIdcKeywordInit, ControlKind::Button, "初期化(&I)", {323, 75, 50, 14}});
    t.controls.push_back({kIdcKeywordRead, ControlKind::Button, "読込み(&O)", {323, 93, 50, 14}});
    t.controls.push_back({kIdcKeywordSave, ControlKind::Button, "保存(&S)", {323, 111, 50, 14}});
    return t;
}

const ui::DialogTemplate kKeywordTemplate = KeywordTemplate();

// Keywords are the document's bytes; the fields show them as Unicode.
std::string ToField(const std::string& word) {
    // A word that cannot be converted is shown as its raw bytes rather than lost.
    return platform::cp932_to_utf8(word).value_or(word);
}
std::string FromField(const std::string& text) {
    return platform::utf8_to_cp932(text).value_or(text);
}

// A path of up to 31 bytes is shown whole; from 32 bytes on only its last component is.
std::string ShownFileName(const std::string& path) {
    if (path.size() < size_t(kShortFileName)) return path;
    return std::filesystem::path(path).filename().string();
}

} // namespace

// The '#' is not in the set, so words such as "#define" pass the test in OnOK.
const std::string& CKeywordEditDlg::SeparatorCharacters() {
    // The less-than sign stands twice, as the message has always listed it.
    static const std::string kSeparators = " ()+-/;={}<*?:%^~|&[]<!>.@\"'$\\";
    return kSeparators;
}

CKeywordEditDlg::CKeywordEditDlg(int kind, QWidget* parent)
    : CQlwDialog(kKeywordTemplate, parent), m_kind(kind) {
    RegisterSourceToolStrings();
    // The user kind matches neither test, so its default lists stay empty and both getters return
    // false for every index.
    if (kind == kKeywordKindReserved) m_defaultKeywords.assign(std::begin(kCKeywords), std::end(kCKeywords));
    if (kind == kKeywordKindCompletion) {
        m_defaultPreprocessor.assign(std::begin(kPreprocessorWords), std::end(kPreprocessorWords));
        // OnInitialize fills the pages from m_baseList, which starts out equal to the preprocessor
        // words.
        m_baseList = m_defaultPreprocessor;
    }
    OnNotify(kIdcKeywordNext, ui::kBnClicked, [this] { OnNextPage(); });
    OnNotify(kIdcKeywordPrev, ui::kBnClicked, [this] { OnPrevPage(); });
    OnNotify(kIdcKeywordInit, ui::kBnClicked, [this] { OnInitialize(); });
    OnNotify(kIdcKeywordRead, ui::kBnClicked, [this] { OnReadFile(); });
    OnNotify(kIdcKeywordSave, ui::kBnClicked, [this] { OnSaveFile(); });
}

// Returns false and leaves `word` untouched past the end, so a caller can count up from 0 until it
// fails.
bool CKeywordEditDlg::GetDefaultKeyword(int index, std::string& word) const {
    if (index < 0 || size_t(index) >= m_defaultKeywords.size()) return false;
    word = m_defaultKeywords[size_t(index)];
    return true;
}

bool CKeywordEditDlg::GetDefaultPreprocessorWord(int index, std::string& word) const {
    if (index < 0 || size_t(index) >= m_defaultPreprocessor.size()) return false;
    word = m_defaultPreprocessor[size_t(index)];
    return true;
}

bool CKeywordEditDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    for (int i = 0; i < kKeywordsPerPage; ++i)
        if (auto* e = ItemAs<QLineEdit>(kIdcKeywordFirst + i)) e->setMaxLength(kKeywordMaxChars);
    m_page = 1;
    SetItemText(kIdcKeywordPage, "Page : 1/2");
    std::vector<std::string> shown;
    // The first empty word ends the list: "if", "", "for" shows only "if". The size test keeps the
    // rest within one page.
    for (const std::string& w : m_page1) {
        if (w.empty() || shown.size() == size_t(kKeywordsPerPage)) break;
        shown.push_back(w);
    }
    ShowWords(shown);
    // Read before the switch, because OnInitialize rewrites the fields.
    const bool firstEmpty = ItemText(kIdcKeywordFirst).empty();
    switch (m_kind) {
    case kKeywordKindReserved:
        setWindowTitle(QString::fromStdString(ui::StringText(505)));
        // The defaults come in only when no words were handed over, so an existing list is kept.
        if (firstEmpty) OnInitialize();
        ShowItem(kIdcKeywordRead, false);
        ShowItem(kIdcKeywordSave, false);
        ShowItem(kIdcKeywordFileLabel, false);
        break;
    case kKeywordKindUser:
        ShowFileName();
        setWindowTitle(QString::fromStdString(ui::StringText(506)));
        break;
    case kKeywordKindCompletion:
        // A file name alone is enough to hold back the defaults; OnInitialize would clear that
        // name.
        if (m_fileName.empty() && firstEmpty) OnInitialize();
        if (!m_fileName.empty()) ShowFileName();
        setWindowTitle(QString::fromStdString(ui::StringText(539)));
        SetItemText(kIdcKeywordFileLabel, ui::StringText(540));
        SetItemText(kIdcKeywordGroup, ui::StringText(541));
        break;
    default: break;
    }
    CenterWindow();
    return true;
}

// Writes every field, blanking those past the end of `words`, so nothing from the previous page
// remains. Words beyond one page are ignored, which lets callers pass a whole default list.
void CKeywordEditDlg::ShowWords(const std::vector<std::string>& words) {
    for (int i = 0; i < kKeywordsPerPage; ++i)
        SetItemText(kIdcKeywordFirst + i, size_t(i) < words.size() ? ToField(words[size_t(i)]) : "");
}

void CKeywordEditDlg::ShowFileName() { SetItemText(kIdcKeywordFileName, ShownFileName(m_fileName)); }

// Rebuilds the current page's list from the fields, dropping empty fields and words already on
// either page. Fields "if", "", "for", "if" give the list "if", "for", so gaps close when the page
// is next shown.
void CKeywordEditDlg::CollectPage() {
    std::vector<std::string>& list = PageList(m_page);
    // Must come before the duplicate tests, or the page's own former words would count as
    // duplicates and be dropped.
    list.clear();
    for (int i = 0; i < kKeywordsPerPage; ++i) {
        const std::string word = FromField(ItemText(kIdcKeywordFirst + i));
        if (word.empty()) continue;
        if (std::find(m_page1.begin(), m_page1.end(), word) != m_page1.end()) continue;
        if (std::find(m_page2.begin(), m_page2.end(), word) != m_page2.end()) continue;
        list.push_back(word);
    }
}

void CKeywordEditDlg::ShowPage() { ShowWords(PageList(m_page)); }

void CKeywordEditDlg::SetPage(int page) {
    m_page = page;
    SetItemText(kIdcKeywordPage, "Page : " + std::to_string(page) + "/2");
}

void CKeywordEditDlg::OnNextPage() {
    // Has to run while m_page still names the page on screen; after SetPage the fields would be
    // stored in the other page's list. With two pages, next and previous both lead to the other
    // one.
    CollectPage();
    SetPage(m_page == 2 ? 1 : 2);
    ShowPage();
}

void CKeywordEditDlg::OnPrevPage() {
    CollectPage();
    SetPage(m_page == 1 ? 2 : 1);
    ShowPage();
}

void CKeywordEditDlg::OnInitialize() {
    // Splits by position: the first kKeywordsPerPage words go to page 1, the following ones to
    // page 2. It appends, so both lists must be cleared first.
    auto distribute = [this](const std::vector<std::string>& words) {
        for (size_t i = 0; i < words.size() && i < size_t(kMaxKeywords); ++i)
            (i < size_t(kKeywordsPerPage) ? m_page1 : m_page2).push_back(words[i]);
    };
    switch (m_kind) {
    case kKeywordKindReserved: {
        m_page1.clear();
        m_page2.clear();
        SetPage(1);
        ShowWords(m_defaultKeywords);
        distribute(m_defaultKeywords);
        break;
    }
    // There are no default words here, so this just empties both lists and the fields, and
    // detaches the file name. The page number can stay, as both pages are now blank.
    case kKeywordKindUser:
        m_page1.clear();
        m_page2.clear();
        ShowWords({});
        m_fileName.clear();
        SetItemText(kIdcKeywordFileName, "");
        break;
    case kKeywordKindCompletion:
        m_fileName.clear();
        SetItemText(kIdcKeywordFileName, "");
        m_page1.clear();
        m_page2.clear();
        SetPage(1);
        ShowWords(m_defaultPreprocessor);
        distribute(m_baseList);
        break;
    default: break;
    }
}

// Returns false when the user cancels or no path results. When m_chooseFile is set, it replaces
// the dialog and its answer is passed on unchanged.
bool CKeywordEditDlg::ChooseFile(bool open, std::string& path) {
    if (m_chooseFile) return m_chooseFile(open, path);
    // The Save dialog does not ask for an existing file: a new keyword file may be saved.
    const unsigned flags = open ? ui::kOfnHideReadOnly | ui::kOfnFileMustExist | ui::kOfnPathMustExist
                                : ui::kOfnHideReadOnly | ui::kOfnOverwritePrompt | ui::kOfnPathMustExist;
    CQlwFileOpenDlg dlg(open, ui::StringText(520), open ? "" : ui::StringText(519), flags,
                        ui::StringText(518), this);
    dlg.setWindowTitle(QString::fromStdString(ui::StringText(open ? 521 : 522)));
    if (dlg.DoModal() != ui::kIdOk) return false;
    path = dlg.GetPathName();
    return !path.empty();
}

// Asks again after a failed open or read, until a file is read or the choice is cancelled. The
// words are gathered in a local list first, so the pages keep their contents until a read has
// succeeded.
void CKeywordEditDlg::OnReadFile() {
    MessageSink& messages = m_messages ? *m_messages : PromptMessages();
    for (;;) {
        std::string path;
        if (!ChooseFile(true, path)) return;
        CKeywordFile file(messages);
        if (!file.Open(path, kKeywordOpenRead)) continue;
        std::vector<std::string> words;
        std::string line;
        int got = 0;
        // The size test comes first, so a full list stops before another read and `got` keeps its
        // last positive value. Zero ends the file normally, and a negative value is a failure.
        while (words.size() < size_t(kMaxKeywords) && (got = file.ReadLine(line)) > 0) {
            if (line.empty()) continue;
            // Keeps the first occurrence of a repeated word, in file order.
            if (std::find(words.begin(), words.end(), line) == words.end()) words.push_back(line);
        }
        file.Commit();
        if (got < 0) continue;
        m_page1.clear();
        m_page2.clear();
        SetPage(1);
        const size_t split = std::min(words.size(), size_t(kKeywordsPerPage));
        m_page1.assign(words.begin(), words.begin() + long(split));
        ShowWords(m_page1);
        // When the words overflow page 1, the dialog ends up on page 2: three words too many leave
        // those three on screen. The page number and the fields change together, as the next
        // CollectPage relies on it.
        if (words.size() > split) {
            SetPage(2);
            m_page2.assign(words.begin() + long(split), words.end());
            ShowWords(m_page2);
        }
        m_fileName = path;
        ShowFileName();
        return;
    }
}

void CKeywordEditDlg::OnSaveFile() {
    std::string path;
    if (!ChooseFile(false, path)) return;
    CKeywordFile file(m_messages ? *m_messages : PromptMessages());
    if (!file.Open(path, kKeywordOpenWrite)) return;
    // Brings the edits on screen into the lists before they are written. It follows the open, so a
    // cancelled or failed save leaves the lists as they were.
    CollectPage();
    for (const std::string& w : m_page1)
        if (!file.WriteLine(w)) break;
    // The page boundary is not written to the file. Reading splits by count alone, so words from
    // page 2 move up to page 1 if that one was not full.
    for (const std::string& w : m_page2)
        if (!file.WriteLine(w)) break;
    file.Commit();
    m_fileName = path;
    ShowFileName();
}

void CKeywordEditDlg::OnOK() {
    if (m_kind == kKeywordKindCompletion) {
        const std::string& separators = SeparatorCharacters();
        for (int i = 0; i < kKeywordsPerPage; ++i) {
            // Tested as UTF-8, where ASCII separators cannot match inside a longer character; in
            // CP932 the second byte of a character can equal "\" or "|".
            const std::string text = ItemText(kIdcKeywordFirst + i);
            if (text.empty() || text.find_first_of(separators) == std::string::npos) continue;
            ui::Prompt(kMsgSeparatorInKeyword, {separators}, ui::kMbOk | ui::kMbIconExclamation);
            // The dialog stays open at the first offending field, and the lists are not touched.
            FocusEditSelectAll(kIdcKeywordFirst + i);
            return;
        }
    }
    // The lists are the dialog's result, so the page on screen has to be stored before it closes.
    CollectPage();
    EndDialog(ui::kIdOk);
}

} // namespace q3v::ide::tools
