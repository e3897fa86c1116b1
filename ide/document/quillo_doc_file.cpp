// The document's file commands: Save, Save As with its name checks, auto-save, the window
// title and the archive of embedded items.
#include "ide/document/doc_messages.h"
#include "ide/util/ascii_case.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/key_record.h"
#include "ide/util/file_util.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace q3v::ide {

namespace {

constexpr std::string_view kEnv = "Quillo_Env";
// Ten characters; Serialize writes and LoadSerialized compares exactly ten bytes, without the
// closing zero, so a tag of another length means changing both.
constexpr char kArchiveTag[] = "QLW_OBJECT";
constexpr int kAutoSaveSlots = 64;

// After a save the candidates are collected again, except for a document of the open
// workspace while the project window is open: the window's refresh collects them.
void RebuildCandidatesAfterSave(DocumentHost& host, CQuilloDoc& doc) {
    if (!(host.ProjectWindowOpen() && host.IsWorkspaceDocument(doc)))
        host.RebuildCompletionCandidates();
}

// The check against files on disk is off while a save runs and back on every way out.
struct DiskCheckPause {
    DocumentHost& host;
    bool was;
    // Keeps the state it found instead of assuming it was on. OnFileSave may call OnFileSaveAs,
    // which pauses again: the inner pause finds false and puts false back, and the outer one then
    // restores the first state.
    explicit DiskCheckPause(DocumentHost& h) : host(h), was(h.SetDiskCheck(false)) {}
    ~DiskCheckPause() { host.SetDiskCheck(was); }
};

std::string folderOf(const std::string& path) {
    const size_t s = path.rfind('/');
    return s == std::string::npos ? std::string() : path.substr(0, s);
}

std::string fileNameOf(const std::string& path) {
    const size_t s = path.rfind('/');
    return s == std::string::npos ? path : path.substr(s + 1);
}

// The extension of the file-name part, with its dot; "" when none.
std::string extensionOf(const std::string& path) {
    const std::string name = fileNameOf(path);
    const size_t d = name.rfind('.');
    return d == std::string::npos || d == 0 ? std::string() : name.substr(d);
}

std::string withExtension(const std::string& path, const std::string& ext) {
    const std::string e = extensionOf(path);
    return path.substr(0, path.size() - e.size()) + ext;
}

// Description and pattern take turns between the bars. GetFilterIndexForFile counts the
// descriptions alone, so sources are 1, headers 2, the layered format 3, text 4 and all files 5.
const char* const kFilter = "ｿｰｽ･ﾌｧｲﾙ (*.c;*.asm)|*.c;*.asm|ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ (*.h;*.inc)|*.h;*.inc|"
                            "QLWﾌｧｲﾙ (*.qlw)|*.qlw|ﾃｷｽﾄ･ﾌｧｲﾙ (*.txt)|*.txt|"
                            "すべてのﾌｧｲﾙ (*.*)|*.*||";

} // namespace

// Returns the 1-based place of the first description that lists the extension, whatever the letter
// case. The closing ";" or ")" belongs to the search, so ".c" does not match "*.cpp)". Without a
// match the result is one less than the number of descriptions: with the five of kFilter, "a.xyz"
// gives 4, the text entry.
int CQuilloDoc::GetFilterIndexForFile(const std::string& name, const std::string& filter) {
    const std::string ext = LowerAscii(extensionOf(name));
    const std::string a = "*" + ext + ";", b = "*" + ext + ")";
    int described = 0, index = 0;
    size_t pos = 0;
    bool isDescription = true;
    while (pos <= filter.size()) {
        size_t bar = filter.find('|', pos);
        if (bar == std::string::npos) bar = filter.size();
        const std::string part = filter.substr(pos, bar - pos);
        if (isDescription && !part.empty()) {
            ++described;
            ++index;
            const std::string d = LowerAscii(part);
            if (!ext.empty() && (d.find(a) != std::string::npos || d.find(b) != std::string::npos))
                return index;
        }
        isDescription = !isDescription;
        pos = bar + 1;
    }
    return described - 1;
}

// Answers 1 when saved, 0 when the document is read-only or could not be written, and 2 when
// cancelled.
int CQuilloDoc::OnFileSave() {
    CQuilloBuffer& b = *m_buffer;
    if (b.IsReadOnly()) return 0;
    DiskCheckPause pause(m_host);
    // The order matters: CheckLayersForText may show a message, so it is asked only of a titled
    // document that is no backup copy. A text document with child layers goes to Save As too.
    if (b.IsUntitled() || b.IsBackupCopyDocument() || CheckLayersForText(true, true))
        return OnFileSaveAs();
    if (CheckSourceFolders(folderOf(b.pathName)) == 2) return 2;
    // A failed write saved nothing, so it answers 0 like a read-only document.
    const int r = SaveInPlace();
    if (r != 1) return 0;
    // A reopened auto-save copy, once saved, is titled as any document of its file.
    if (freeTitle) {
        // The flag must fall before UpdateTitle, which would otherwise show the text as given,
        // here the full path, even where the file name alone is wanted.
        freeTitle = false;
        b.restoredCopy = false;
        UpdateTitle(b.pathName, 11);
    }
    RecordCommandKeyword(kKeywordSave);
    m_host.ClearSourceRenameLists(*this);
    if (!m_host.SuppressProjectRefresh()) m_host.RefreshProjectView();
    RebuildCandidatesAfterSave(m_host, *this);
    return 1;
}

// Shows the dialog until a name is accepted: 1 with choice.path set, else the dialog's answer.
int CQuilloDoc::AcceptSaveAsName(SaveAsChoice& choice) {
    const std::string backupExt = m_settings.GetString(kEnv, "BkFileExt_QLW", ".bkl");
    // A played Save As takes the recorded name and forms, without the dialog.
    if (IsMacroPlaying() && PlayingKeyword() == kKeywordSaveAs) {
        std::string played;
        if (!PlayedPath(played)) return kIdCancel;
        choice.path = played;
        choice.layered = EndsWithNoCase(played, ".qlw");
        // Recorded forms are keywords counted from a base, so base + i stands for choice i. The
        // blocks of three and four keywords must stay unbroken and in the order of the line ends
        // and encodings. With none recorded the proposed value stays.
        for (int i = 0; i < 3; ++i)
            if (PlayedOption(uint16_t(kKeywordCrLf + i))) choice.lineEnd = i;
        for (int i = 0; i < 4; ++i)
            if (PlayedOption(uint16_t(kKeywordSaveSjis + i))) choice.encoding = i;
        return kIdOk;
    }
    for (;;) {
        const int answer = m_host.AskSaveAs(choice);
        if (answer != kIdOk) return answer;
        std::string path = choice.path;
        bool refused = false;
        for (CQuilloDoc* d : m_host.OpenDocuments()) {
            if (d == this || !CFileUtil::IsSamePath(d->GetBuffer()->pathName, path)) continue;
            if (d->GetBuffer()->IsReadOnly()) {
                m_messages.ShowMessageBox(kMsgNameReadOnly, 0, {path}, kMbIconError);
            } else {
                m_messages.ShowMessageBox(kMsgNameInUse, 0, {}, kMbIconError);
            }
            // A continue here would only go on to the next document; the flag carries the refusal
            // out to the dialog loop.
            refused = true;
            break;
        }
        if (refused) continue;
        if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) {
            m_messages.ShowMessageBox(kMsgNameReadOnly, 0, {path}, kMbIconError);
            continue;
        }
        // The format and the extension must agree, whatever the letter case: layered needs ".qlw",
        // text must have neither ".qlw" nor the backup extension. A name without an extension gets
        // ".qlw" for layered and stays bare for text; its path is measured in bytes before that,
        // so 255 passes and becomes 259.
        const std::string ext = extensionOf(path);
        if (ext.empty()) {
            if (path.size() >= 256) {
                m_messages.ShowMessageBox(kMsgNameTooLong, 0, {}, kMbIconError);
                continue;
            }
            if (choice.layered) path += ".qlw";
        } else if (choice.layered ? !EndsWithNoCase(path, ".qlw")
                                  : EndsWithNoCase(path, ".qlw") ||
                                        EndsWithNoCase(path, backupExt)) {
            m_messages.ShowMessageBox(kMsgBadExtension, 0, {}, kMbIconError);
            continue;
        }
        choice.path = path;
        return kIdOk;
    }
}

int CQuilloDoc::OnFileSaveAs() {
    CQuilloBuffer& b = *m_buffer;
    DiskCheckPause pause(m_host);
    SaveAsChoice choice;
    choice.filter = kFilter;
    choice.encoding = encoding == kEncDetect ? kEncSjis : encoding;
    choice.lineEnd = lineEnd == kEolUnknown ? kEolCrLf : lineEnd;
    // A new document is proposed under a name made from its first line (its title would
    // carry the modified marker).
    std::string proposed = b.IsUntitled() ? MakeMemberSourceName("", ".c", b.firstLine, true)
                                          : b.pathName;
    if (b.IsBackupCopyDocument() || CheckLayersForText(false, false))
        proposed = withExtension(proposed, ".qlw");
    choice.path = proposed;
    choice.layered = EndsWithNoCase(proposed, ".qlw");
    choice.filterIndex = GetFilterIndexForFile(proposed, choice.filter);
    choice.noSourceGeneration = noSourceGeneration;
    choice.renameSource = [this] { m_host.RenameSourceOnSave(*this); };
    // Raised for this call alone; the guard below lowers it on each return and also when an
    // exception passes through.
    writeAllSources = true;
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{writeAllSources};

    // The pending source renames are dropped whatever the outcome.
    struct DropRenames {
        DocumentHost& host;
        CQuilloDoc& doc;
        ~DropRenames() { host.ClearSourceRenameLists(doc); }
    } drop{m_host, *this};

    const int answer = AcceptSaveAsName(choice);
    if (answer != kIdOk) return answer == kIdCancel ? 2 : answer;
    const std::string& path = choice.path;
    // Applied before the folder check, so that the check sees the new source names. A cancelled
    // dialog has returned already and applies nothing.
    ApplySourceRenames(m_host.PendingSourceRenames(*this));
    if (CheckSourceFolders(folderOf(path)) == 2) return 2;
    const int oldEncoding = encoding, oldLineEnd = lineEnd;
    const int oldNoSource = noSourceGeneration;
    const bool native = EndsWithNoCase(path, ".qlw");
    if (!native) {
        encoding = choice.encoding;
        lineEnd = choice.lineEnd;
    } else {
        // The layered file writes generated sources only when the dialog asked for them.
        SetSourceGeneration(choice.noSourceGeneration != 0 ? 1 : 0, true);
    }
    int r = 0;
    try {
        r = native ? SaveNativeFile(path, nullptr, true) : SaveTextFile(path, nullptr, true);
    } catch (const std::system_error& e) {
        ShowWriteFailure(path, e.code().value());
        r = 0;
    }
    if (r != 1) {
        // A failed write leaves the document as it was.
        encoding = oldEncoding;
        lineEnd = oldLineEnd;
        noSourceGeneration = oldNoSource;
        return 0;
    }
    // From here on the write has succeeded. Kind, path and marks change only now, so a failed
    // write does not leave the document under a name that was not written.
    if (native) b.SetNativeDocument(); else b.SetTextDocument();
    b.SetPathName(path);
    SetPathName(path);
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) b.SetFileTime(st.st_mtime);
    m_host.AddRecentName(path);
    // This mark, read-only, the output window's and freeTitle must all be cleared before
    // UpdateTitle, which chooses the name and suffixes by them.
    b.ClearUntitled();
    b.SetFunctionListStale(true);
    if (!m_host.SuppressProjectRefresh()) m_host.RefreshProjectView();
    b.ClearReadOnly(false);
    b.ClearReadOnly(true);
    if (outputWindow) {
        m_host.ForgetOutputWindow(this);
        outputWindow = false;
    }
    freeTitle = false;
    if (s_lineWatch) s_lineWatch->PathChanged(*this);
    UpdateTitle(path, 11);
    RebuildCandidatesAfterSave(m_host, *this);
    if (native) {
        RecordPathCommand(kKeywordSaveAs, path, {});
    } else {
        // The reverse of AcceptSaveAsName's loops: lineEnd 1 is recorded as kKeywordCrLf + 1 and
        // played back as 1. The clamps keep any other value from reaching a keyword outside the
        // block.
        RecordPathCommand(kKeywordSaveAs, path,
                          {uint16_t(kKeywordCrLf + std::clamp(lineEnd, 0, 2)),
                           uint16_t(kKeywordSaveSjis + std::clamp(encoding, 0, 3))});
    }
    return 1;
}

std::string CQuilloDoc::FreeAutoSaveKey() {
    for (int n = 1; n <= kAutoSaveSlots; ++n) {
        const std::string key = "TempFileName" + std::to_string(n);
        // An empty record marks a free slot, and the lowest is taken. With only TempFileName7 free
        // that key is returned, with none free an empty string.
        if (m_host.GetAutoSaveRecord(key).empty()) return key;
    }
    return {};
}

bool CQuilloDoc::AutoSave() {
    CQuilloBuffer& b = *m_buffer;
    if (b.IsReadOnly()) return false;
    std::string key = b.autoSaveName, copy;
    if (!key.empty()) {
        const std::string rec = m_host.GetAutoSaveRecord(key);
        // The record is copy;path. If it has been deleted, copy stays empty and a new temporary
        // file is made below under the same key.
        copy = rec.substr(0, rec.find(';'));
    } else {
        // All records taken: this document waits rather than overwrite another's copy.
        key = FreeAutoSaveKey();
        if (key.empty()) return false;
    }
    if (copy.empty()) copy = m_host.MakeTempFile();
    if (copy.empty()) return false;
    autoSaving = true;
    int r = 0;
    try {
        r = b.IsNativeDocument() ? SaveNativeFile(copy, nullptr, false)
                                 : SaveTextFile(copy, nullptr, false);
    } catch (const std::system_error&) {
        r = 0;
    }
    autoSaving = false;
    if (r != 1) return false;
    // Recorded only once the copy is in place, so a record never names a partial copy.
    b.SetAutoSaveName(key);
    m_host.SetAutoSaveRecord(key, copy + ";" + (b.IsUntitled() ? std::string() : b.pathName));
    b.ClearAutoSavePending();
    if (!m_host.SuppressProjectRefresh()) m_host.RefreshProjectView();
    return true;
}

// Mode 12 ignores text and takes the name from the current title; any other mode builds it anew.
void CQuilloDoc::UpdateTitle(const std::string& text, int mode) {
    const CQuilloBuffer& b = *m_buffer;
    std::string name;
    if (mode == 12) {
        const std::string cur = GetTitle().substr(0, 520);
        if (freeTitle) {
            // A title given as it stands (a reopened auto-save copy's " (復元したﾌｧｲﾙ)")
            // loses only the suffixes added here.
            size_t end = cur.size();
            // npos is larger than any length, so a suffix that is absent does not move end; the
            // earliest one found cuts the name.
            for (const char* suffix : {" (変更)", " (Read Only)", " (記録中)"})
                end = std::min(end, cur.find(suffix));
            name = cur.substr(0, end);
        } else {
            name = cur.substr(0, cur.find(" ("));
        }
    } else if (outputWindow) {
        name = "OutPut";
    } else if (freeTitle || b.IsUntitled()) {
        name = text;
    } else {
        name = m_host.DisplayFullPath() ? text : fileNameOf(text);
    }
    if (!b.caption.empty()) {
        name = b.caption.size() >= 260 ? b.caption
                                       : (b.caption + " " + name).substr(0, 260);
    }
    // Modified comes first: a changed read-only copy shows " (変更)" and neither " (Read Only)" nor
    // its copy number.
    if (b.IsModified()) {
        name += " (変更)";
    } else if (b.IsReadOnly() && !outputWindow && !outputDocument && !freeTitle) {
        name += " (Read Only)";
        if (b.copyNumber > 0) name += " (" + std::to_string(b.copyNumber) + ")";
    }
    if (keyRecording) name += " (記録中)";
    SetTitle(name);
    m_host.TitleChanged(*this);
}

void CQuilloDoc::Serialize(std::string& archive) const {
    const std::string section = EncodeObjectSectionOfDocument();
    if (!section.empty()) {
        archive += section;
        return;
    }
    archive.append(kArchiveTag, 10);
    archive.append(4, '\0');
}

bool CQuilloDoc::LoadSerialized(const std::string& archive) const {
    // The length is tested first, so that memcmp does not read past a short string; nothing after
    // the tag is looked at.
    return archive.size() >= 10 && std::memcmp(archive.data(), kArchiveTag, 10) == 0;
}

} // namespace q3v::ide
