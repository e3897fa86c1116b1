// File > New and File > Open, the open of one file into a window, the editor's file filter
// and the reopening of auto-saved copies.
#include "ide/app/message_box.h"
#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/key_record.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

namespace q3v::ide::app {

namespace {

constexpr int kAutoSaveSlots = 64;
constexpr size_t kMaxOpenFiles = 5119;

bool isFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string nameOf(const std::string& path) {
    const size_t s = path.rfind('/');
    return s == std::string::npos ? path : path.substr(s + 1);
}

// A file's modification time as the questions show it ("" when the file is not there).
std::string dateOf(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return {};
    std::tm tm{};
    ::localtime_r(&st.st_mtime, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &tm);
    return text;
}

bool newerThan(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    if (sa.st_mtim.tv_sec != sb.st_mtim.tv_sec) return sa.st_mtim.tv_sec > sb.st_mtim.tv_sec;
    return sa.st_mtim.tv_nsec > sb.st_mtim.tv_nsec;
}

// Resets a flag to its value on entry, whatever way the scope is left.
struct FlagKeeper {
    unsigned char& flag;
    unsigned char was;
    explicit FlagKeeper(unsigned char& f) : flag(f), was(f) { f = 0; }
    ~FlagKeeper() { flag = was; }
};

} // namespace

int EncodingOfCodePosition(int position) {
    static constexpr int kCodes[] = {kEncDetect, kEncSjis, kEncEuc, kEncJis, kEncUnicode,
                                     kEncUtf8};
    return position >= 0 && position < int(std::size(kCodes)) ? kCodes[position] : kEncDetect;
}

CQuilloDoc* CQuilloApp::NewEmptyEditorDocument() {
    if (m_docList.size() >= kMaxDocuments) {
        m_messages.ShowMessageBox(kMsgTooManyWindows, 0, {}, 0);
        return nullptr;
    }
    return m_files ? m_files->CreateEditorDocument() : nullptr;
}

// Loads into a document; a failed load into a fresh one closes its window without
// questions. A failed insertion into the several-files window leaves what went in before.
bool CQuilloApp::LoadInto(CQuilloDoc& doc, const std::string& path, int mode, bool layered,
                          bool readOnly, bool addToRecent) {
    OpenView* view = m_services.GetActiveDocView(doc);
    bool ok = false;
    {
        FlagKeeper keep(m_changeCheck);
        ok = view && OpenEditorFile(doc, *view, path, mode, layered, readOnly, addToRecent, 0);
    }
    if (!ok && mode == 2) return false;
    if (!ok) {
        UnregisterDocument(doc);
        m_services.CloseDocumentWindow(doc, false, true);
        m_services.DiscardDocument(doc);
        return false;
    }
    if (m_files) m_files->UpdatePanes(doc);
    return true;
}

void CQuilloApp::TitleUntitled(CQuilloDoc& doc) {
    doc.GetBuffer()->untitledNumber = m_untitledNumber;
    GetFreeUntitledNumber();
    const std::string title = "Untitled" + std::to_string(doc.GetBuffer()->untitledNumber);
    doc.UpdateTitle(title, 11);
    m_services.UpdateTitleText(doc, title);
}

void CQuilloApp::OnFileNew() {
    if (m_files) m_files->BringMainWindowToFront();
    if (m_docList.size() >= kMaxDocuments) {
        m_messages.ShowMessageBox(kMsgTooManyWindows, 0, {}, 0);
        return;
    }
    CQuilloDoc* doc = m_files ? m_files->CreateEditorDocument() : nullptr;
    if (!doc) {
        m_messages.ShowMessageBox(kMsgNoEditWindow, 0, {}, 0);
        return;
    }
    if (LoadInto(*doc, "", 0, false, false)) TitleUntitled(*doc);
    KeyRecord record;
    record.keyword = kKeywordNewFile;
    record.codes = {kKeywordQlw};
    RecordOperation(record);
}

CQuilloDoc* CQuilloApp::NewUntitledDocument(const std::string& title) {
    CQuilloDoc* doc = NewEmptyEditorDocument();
    if (!doc || !LoadInto(*doc, "", 0, false, false)) return nullptr;
    TitleUntitled(*doc);
    if (!title.empty()) {
        doc->UpdateTitle(title, 11);
        m_services.UpdateTitleText(*doc, title);
    }
    return doc;
}

bool CQuilloApp::OpenFile(CQuilloDoc* doc, const std::string& path, int encoding, int mode,
                          bool readOnly, bool layered, bool warn) {
    if (!isFile(path)) {
        m_messages.ShowMessageBox(kMsgFileNotFound, 0, {path}, 0);
        return false;
    }
    if (m_files) m_files->BringMainWindowToFront();
    CQuilloDoc* original = nullptr;
    int open = 0;
    if (mode != 2) {
        open = ActivateOpenFile(path, &original, 0);
        if (open == 2) return false;
        if (open == 3) readOnly = true;
    }
    if (!doc) {
        // The new window is placed for the file it is made for.
        const std::string was = m_openingPath;
        m_openingPath = path;
        doc = NewEmptyEditorDocument();
        m_openingPath = was;
    }
    if (!doc) return false;
    CQuilloBuffer& b = *doc->GetBuffer();
    if (open == 3 && original) {
        b.SetReadOnly(true);
        b.primaryDoc = original;
        b.copyNumber = original->GetBuffer()->copyCount;
    }
    const bool writable = ::access(path.c_str(), W_OK) == 0;
    if (open != 3 && !writable) {
        b.SetReadOnly(false);
        if (warn) m_messages.ShowMessageBox(kMsgFileReadOnly, 0, {nameOf(path)}, 0);
    }
    doc->encoding = encoding;
    if (!LoadInto(*doc, path, mode, layered, readOnly || !writable)) return false;
    if (readOnly) b.SetReadOnly(true);
    return true;
}

int CQuilloApp::BuildFileFilter(std::string& filter) {
    filter.clear();
    int parts = 0;
    auto add = [&](const std::string& part) {
        if (part.empty()) return;
        filter += part;
        ++parts;
    };
    // The project's filter ends the list with a second bar; the entries after it need it gone.
    std::string project = m_files ? m_files->ProjectSourceFilter() : std::string();
    if (!project.empty()) project.pop_back();
    add(project.empty() ? std::string("ｿｰｽ ﾌｧｲﾙ(*.c;*.cpp;*.asm;*.s)|*.c;*.cpp;*.asm;*.s|")
                        : project);
    add("ｲﾝｸﾙｰﾄﾞ ﾌｧｲﾙ(*.h;*.inc)|*.h;*.inc|");
    add("qlwﾌｧｲﾙ(*.qlw)|*.qlw|");
    for (int n = 1; n <= 4; ++n) {
        const std::string pattern = EnvString(("UserExt" + std::to_string(n)).c_str(), "");
        if (!pattern.empty())
            add("ﾕｰｻﾞ指定" + std::to_string(n) + "(" + pattern + ")|" + pattern + "|");
    }
    add("ﾃｷｽﾄ ﾌｧｲﾙ(*.txt)|*.txt|すべて表示(*.*)|*.*||");
    return parts;
}

// An open of one file: its path, read-only and layered, and the kanji code except for the
// native and backup forms.
void CQuilloApp::RecordOpenFile(const std::string& path, const OpenChoice& choice) {
    std::vector<uint16_t> options;
    if (choice.readOnly) options.push_back(kKeywordReadOnly);
    if (choice.layered) options.push_back(kKeywordLayer);
    const std::string ext = [&] {
        const size_t dot = path.rfind('.');
        return dot == std::string::npos || path.find('/', dot) != std::string::npos ? std::string()
                                                                                    : path.substr(dot);
    }();
    const std::string backup = m_settings.GetString("Quillo_Env", "BkFileExt_QLW", ".bkl");
    if (strcasecmp(ext.c_str(), ".qlw") != 0 && strcasecmp(ext.c_str(), backup.c_str()) != 0 &&
        choice.codePosition >= 0 && choice.codePosition < 5)
        options.push_back(uint16_t(kKeywordAutoSelect + choice.codePosition));
    RecordPathCommand(kKeywordOpenFile, path, options);
}

void CQuilloApp::OnFileOpen() {
    if (m_docList.size() >= kMaxDocuments) {
        m_messages.ShowMessageBox(kMsgTooManyWindows, 0, {}, 0);
        return;
    }
    if (!m_files) return;
    OpenChoice choice;
    BuildFileFilter(choice.filter);
    choice.filterIndex = m_fileOpenFilterIndex;
    if (IsMacroPlaying() && PlayingKeyword() == kKeywordOpenFile) {
        // A played open takes the recorded path and options, without the dialog.
        std::string path;
        if (!PlayedPath(path)) return;
        choice.paths = {path};
        choice.readOnly = PlayedOption(kKeywordReadOnly);
        choice.layered = PlayedOption(kKeywordLayer);
        for (int i = 0; i < 5; ++i)
            if (PlayedOption(uint16_t(kKeywordAutoSelect + i))) choice.codePosition = i;
    } else {
        if (m_files->AskOpenFiles(choice) != kIdOk) return;
        m_fileOpenFilterIndex = choice.filterIndex;
    }
    CloseUnusedUntitled();
    const int encoding = EncodingOfCodePosition(choice.codePosition);
    CQuilloDoc* into = nullptr;
    int mode = 1;
    bool readOnly = choice.readOnly;
    if (choice.oneWindow && !choice.paths.empty()) {
        mode = 2;
        readOnly = false;
        into = NewEmptyEditorDocument();
        if (!into) return;
    }
    size_t n = 0, loaded = 0;
    for (const std::string& path : choice.paths) {
        if (++n > kMaxOpenFiles) break;
        const bool ok = OpenFile(into, path, encoding, mode, readOnly, choice.layered, true);
        if (ok) ++loaded;
        if (ok && choice.paths.size() == 1) RecordOpenFile(path, choice);
        if (!ok && mode == 2) break;
    }
    // A played open that opened nothing ends the macro after its message.
    if (loaded == 0 && IsMacroPlaying() && PlayingKeyword() == kKeywordOpenFile) MacroStopRequest = 1;
    if (mode != 2) return;
    // The window keeps the files that went in before a failure; with none it goes again.
    if (loaded == 0) {
        UnregisterDocument(*into);
        m_services.CloseDocumentWindow(*into, false, true);
        m_services.DiscardDocument(*into);
        return;
    }
    TitleUntitled(*into);
}

CQuilloDoc* CQuilloApp::OpenAutoSaveCopy(const std::string& path) {
    CQuilloDoc* doc = NewEmptyEditorDocument();
    if (!doc) return nullptr;
    const bool readOnly = !m_readOnlyCopy && ::access(path.c_str(), W_OK) != 0;
    if (readOnly) {
        m_messages.ShowMessageBox(kMsgFileReadOnly, 0, {nameOf(path)}, 0);
        doc->GetBuffer()->SetReadOnly(false);
    }
    m_readOnlyCopy = 0;
    CloseUnusedUntitled();
    // The copy is a file of the program's own, not one for the recent-file list.
    if (!LoadInto(*doc, path, 1, false, readOnly, false)) return nullptr;
    doc->GetBuffer()->untitledNumber = 0;
    return doc;
}

int CQuilloApp::DoubtOfAutoSaveCopy(const std::string& key, const std::string& copy,
                                    const std::string& file) {
    const int fd = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return kMsgAutoSaveUnreadable;
    struct stat st;
    const bool known = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!known) return kMsgAutoSaveUnreadable;
    const long long recorded = m_files->AutoSaveCopySize(key);
    if (recorded >= 0 && recorded != static_cast<long long>(st.st_size))
        return kMsgAutoSaveTruncated;
    if (!file.empty() && newerThan(file, copy)) return kMsgAutoSaveOlder;
    return 0;
}

bool CQuilloApp::RestoreAutoSavedFiles() {
    if (!m_files) return false;
    bool any = false;
    const bool fullPath = m_set.DispFull != 0;
    for (int n = 1; n <= kAutoSaveSlots; ++n) {
        const std::string key = "TempFileName" + std::to_string(n);
        const std::string rec = m_files->GetAutoSaveRecord(key);
        if (rec.empty()) continue;
        const size_t semi = rec.find(';');
        const std::string copy = rec.substr(0, semi);
        const std::string file = semi == std::string::npos ? std::string() : rec.substr(semi + 1);
        // A record without a copy has nothing to give back.
        if (copy.empty()) {
            m_files->DeleteAutoSaveRecord(key);
            continue;
        }
        // A copy that is gone or does not reopen keeps its record for a later start.
        if (!isFile(copy)) continue;
        // A copy that may not hold the newer text is reopened only when the user, shown both
        // dates, asks for it; otherwise it stays for a later start.
        const int doubt = DoubtOfAutoSaveCopy(key, copy, file);
        if (doubt != 0 &&
            m_messages.ShowMessageBox(doubt, 0,
                                      {file.empty() ? nameOf(copy) : file, dateOf(copy),
                                       file.empty() ? std::string("-") : dateOf(file)},
                                      0) != kIdYes)
            continue;
        CQuilloDoc* doc = OpenAutoSaveCopy(copy);
        if (!doc) continue;
        any = true;
        CQuilloBuffer& b = *doc->GetBuffer();
        b.SetFileTime(0);
        b.SetPathName(file);
        std::string title;
        if (file.empty()) {
            b.untitledNumber = m_untitledNumber;
            GetFreeUntitledNumber();
            b.SetUntitled();
            title = "Untitled" + std::to_string(b.untitledNumber) + " ";
        }
        b.SetModified();
        // The copy and its record stay until the document is saved, auto-saved or closed.
        b.SetAutoSaveName(key);
        title += (fullPath ? file : nameOf(file)) + " (復元したﾌｧｲﾙ)";
        doc->freeTitle = true;
        doc->UpdateTitle(title, 11);
        m_services.UpdateTitleText(*doc, title);
        b.restoredCopy = true;
    }
    return any;
}

} // namespace q3v::ide::app
