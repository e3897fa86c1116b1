// Saving a layered document file: the header, the settings section, one record per line and
// the member table, with each member layer's source written on the way. Everything goes to a
// temporary beside the target, which the commit puts in place.
#include "ide/document/doc_messages.h"
#include "ide/document/member_source.h"
#include "ide/document/qlw_format.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/temp_writer.h"
#include "ide/util/file_util.h"
#include "platform/codepage.h"

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unordered_map>
#include <unistd.h>

namespace q3v::ide {

struct MemberTable {
    std::vector<std::array<uint8_t, kQlwMemberBytes>> records;
};

namespace {

constexpr std::string_view kEnv = "Quillo_Env";
constexpr int kMbOkCancel = 0x1;
constexpr int kMbYesNo = 0x4;

std::string ToCp932(const std::string& utf8) {
    return platform::utf8_to_cp932(utf8).value_or(utf8);
}

// A member path as the file stores it: CP932 with '/', shorter than its field.
bool StoredPathFits(const std::string& rel) {
    const auto cp = platform::utf8_to_cp932(rel);
    return cp && cp->size() < kQlwMemberPathBytes;
}

void PutString(TempWriter& out, const std::string& s, size_t& bytes) {
    out.Put(s.data(), s.size());
    out.Put("", 1);
    bytes += s.size() + 1;
}

void PutWord(TempWriter& out, int32_t v, size_t& bytes) {
    const uint32_t u = uint32_t(v);
    const char w[4] = {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
    out.Put(w, 4);
    bytes += 4;
}

mode_t NewFileMode() {
    const mode_t m = ::umask(0);
    ::umask(m);
    return 0666 & ~m;
}

// The mode a file written in place of `target` gets: the old one's, else the default.
mode_t ModeFor(const std::string& target) {
    struct stat st;
    return ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode();
}

bool FolderUsable(const std::string& path) {
    std::string folder;
    CFileUtil::SplitPath(path, &folder, nullptr);
    if (folder.empty()) return true;
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(folder.c_str(), X_OK) == 0;
}

// With SOURCE_DATE_EPOCH set, a member source written takes that time, so that the time the
// layered file records (which is the member's) is reproducible.
void StampReproducibleTime(const std::string& path) {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || !*epoch) return;
    char* end = nullptr;
    const long long t = std::strtoll(epoch, &end, 10);
    if (*end || t < 0) return;
    const struct timespec ts[2] = {{time_t(t), 0}, {time_t(t), 0}};
    ::utimensat(AT_FDCWD, path.c_str(), ts, 0);
}

std::string NameOf(const std::string& path) {
    std::string name;
    CFileUtil::SplitPath(path, nullptr, &name);
    return name;
}

} // namespace

size_t CQuilloDoc::WriteNativeSettings(TempWriter& out) {
    const CQuilloBuffer& b = *m_buffer;
    size_t bytes = 0;
    const std::string keyword = m_host.KeywordFilePath();
    PutString(out, keyword.empty() ? std::string() : ToCp932(MakeRelativePath(m_memberDocPath, keyword)),
              bytes);
    for (const auto* list : {&b.findHistory, &b.replaceHistory})
        for (size_t i = 0; i < 10; ++i) PutString(out, i < list->size() ? (*list)[i] : "", bytes);
    const PrintSettings& p = b.print;
    PutString(out, ToCp932(p.headerText), bytes);
    PutWord(out, p.headerPosition, bytes);
    PutWord(out, p.headerRule, bytes);
    PutWord(out, p.headerFullPath, bytes);
    PutString(out, ToCp932(p.footerText), bytes);
    PutWord(out, p.footerPosition, bytes);
    PutWord(out, p.footerRule, bytes);
    PutWord(out, p.footerFullPath, bytes);
    PutString(out, ToCp932(b.caption), bytes);
    PutWord(out, p.headerSourceFullPath, bytes);
    PutWord(out, p.footerSourceFullPath, bytes);
    return bytes;
}

int CQuilloDoc::WriteGeneratedSource(TempWriter& out, const std::string& docPath,
                                     MemberTable& table, ProgressBar* progress, int totalLines,
                                     bool saveAs, long long* bodyBytes) {
    CQuilloBuffer& b = *m_buffer;
    const bool generate = noSourceGeneration == 0;
    const bool single = singleSource;
    const bool trim = m_settings.GetInt(kEnv, "SpcTabDel", 0) && !autoSaving;
    const bool expandTabs = m_settings.GetInt(kEnv, "ChgTabToSpace", 0) != 0;
    const bool backup = m_settings.GetInt(kEnv, "BuckUpFile", 1) && !saveAs;
    const std::string backupExt = m_settings.GetString(kEnv, "BkFileExt_TEXT", ".bak");
    const SourceIndent indent = GetSourceIndent(m_settings);
    std::unordered_map<const LINENODE*, uint32_t> items;
    // Every item bound to a line is live, drawn or not (closed layers included).
    for (const auto& item : objectItems)
        if (item->m_bAttached && item->m_pLine)
            items.emplace(item->m_pLine, uint32_t(item->m_nNumber));

    // The member source being written.
    struct Member {
        bool open = false;
        int fd = -1;
        std::string temp, path;
        std::unique_ptr<TempWriter> writer;
        LINENODE* title = nullptr;
        bool keepLayers = false;
        size_t record = 0;
    } m;
    struct TempCleanup {
        Member& m;
        ~TempCleanup() {
            if (m.fd >= 0) ::close(m.fd);
            if (!m.temp.empty()) ::unlink(m.temp.c_str());
        }
    } cleanup{m};
    int record = -1;
    bool startsAllowed = true;
    // The member sources this save has put in place.
    std::vector<std::string> written;
    int prevLevel = b.firstLine ? b.firstLine->level : 1;

    auto recordAt = [&](int i) -> std::array<uint8_t, kQlwMemberBytes>* {
        return i >= 0 && size_t(i) < table.records.size() ? &table.records[size_t(i)] : nullptr;
    };
    auto setRecord = [&](int i, const std::string& comment, uint32_t time,
                         const std::string& rel) {
        auto* r = recordAt(i);
        if (!r) return;
        r->fill(0);
        std::memcpy(r->data(), comment.data(), std::min(comment.size(), kQlwMemberCommentBytes - 1));
        for (int k = 0; k < 4; ++k) (*r)[16 + size_t(k)] = uint8_t(time >> (8 * k));
        const std::string cp = ToCp932(rel);
        std::memcpy(r->data() + 20, cp.data(), std::min(cp.size(), kQlwMemberPathBytes - 1));
    };
    auto setRecordTime = [&](int i, uint32_t time) {
        if (auto* r = recordAt(i))
            for (int k = 0; k < 4; ++k) (*r)[16 + size_t(k)] = uint8_t(time >> (8 * k));
    };
    auto commentOf = [&](LINENODE* title) {
        return single ? singleSourceComment
                      : (title->firstChild ? LineAtomText(title->firstChild) : std::string());
    };

    auto finish = [&]() -> bool {
        if (!m.open) return true;
        m.open = false;
        m.writer->Flush();
        ::fchmod(m.fd, ModeFor(m.path));
        const int closed = ::close(m.fd);
        m.fd = -1;
        if (closed != 0) return false;
        CommitContext ctx{m_messages, m_settings, *m_ops};
        const std::string temp = m.temp;
        m.temp.clear(); // the commit removes it on failure
        errno = 0;
        if (!CommitTempFile(ctx, m.path, temp, backup, backupExt)) {
            ShowWriteFailure(m.path, errno);
            return false;
        }
        StampReproducibleTime(m.path);
        written.push_back(m.path);
        const int64_t t = GetFileModifyTime(m.path);
        setRecordTime(int(m.record), uint32_t(t));
        m.title->memberWriteTime = m.title->memberCheckTime = t;
        m_host.RefreshFunctionInfo(m.path);
        return true;
    };

    auto start = [&](LINENODE* title) -> bool {
        ++record;
        std::string path = single ? singleSourcePath : LineAtomText(title);
        const bool exists = !path.empty() && CFileUtil::IsFileExist(path);
        const bool own = exists && IsOwnMemberSource(path);
        const bool stale = (single && b.IsModified()) || path.empty() || !exists || !own;
        const bool write = generate && !autoSaving && !IsReadOnlyLine(title) &&
                           (IsLineModified(title) || writeAllSources || stale);
        const std::string comment = commentOf(title);
        if (!generate) return true;
        if (!write) {
            uint32_t time = uint32_t(title->memberCheckTime);
            if ((!IsReadOnlyLine(title) && IsLineModified(title)) || writeAllSources || stale) {
                const int64_t t = GetFileModifyTime(path);
                title->memberWriteTime = title->memberCheckTime = t;
                time = uint32_t(t);
            }
            setRecord(record, comment, time, path.empty() ? "" : MakeRelativePath(docPath, path));
            return true;
        }
        std::string ext;
        if (exists && !own) {
            // A file of that name that this document did not write is not overwritten
            // without asking; No keeps it and gives the member a name of its own.
            if (m_messages.ShowMessageBox(kMsgReplaceForeignSource, 0, {path}, kMbYesNo) !=
                kIdYes) {
                CFileUtil::GetExtension(path, ext);
                path.clear();
            }
        }
        if (path.empty()) {
            if (ext.empty()) {
                SetLineFlags(title, GetLineFlags(title) & ~LF_COMMENT_STYLE);
                const bool c = IsCBlock(title);
                AddLineFlags(title, c ? kStyleC : kStyleAsm);
                ext = c ? ".c" : ".asm";
            }
            path = MakeMemberSourceName(docPath, ext, title, false);
            if (path.empty()) return false;
            if (single)
                singleSourcePath = path;
            else
                SetLineAtomText(title, path);
        }
        const std::string rel = MakeRelativePath(docPath, path);
        if (!StoredPathFits(rel)) {
            m_messages.ShowMessageBox(kMsgNameTooLong, 0, {}, kMbIconError);
            return false;
        }
        setRecord(record, comment, 0, rel);
        m.temp = CreateTempBeside(path, &m.fd);
        if (m.temp.empty()) return false;
        m.writer = std::make_unique<TempWriter>(m.fd, -1);
        m.open = true;
        m.path = path;
        m.title = title;
        m.keepLayers = HasLineFlag(title, kKeepLayers);
        m.record = size_t(record);
        prevLevel = b.firstLine->level;
        // The header line names the document relative to the member source.
        std::string header = MakeRelativePath(path, docPath);
        if (header.empty()) header = docPath;
        m.writer->Put(MakeMarkerComment(title, ToCp932(header)) + "\r\n");
        return true;
    };

    int index = 0, percent = 0;
    long long bytes = 0;
    std::string text, rec;
    for (LINENODE* l = b.firstLine; l && index < kMaxWalk; l = GetNextLine(l, true), ++index) {
        if (progress && totalLines > 0) {
            const int p = index * 100 / totalLines;
            for (; percent < p && percent < 100; ++percent) progress->StepIt();
        }
        if (l->level == 1 && startsAllowed) {
            if (single) {
                startsAllowed = false;
                if (!start(l)) return 0;
            } else {
                if (!finish()) return 0;
                if (IsTitleLine(l) && !start(l)) return 0;
            }
        }
        GetLineString(l, 0, text);
        if (trim) {
            const size_t before = text.size();
            TrimTrailingBlanks(text);
            if (text.size() != before) SetLineString(l, 0, text);
        }
        uint32_t flags = GetLineFlags(l) & ~(LF_READ_ONLY | LF_MODIFIED | LF_GROUPED);
        const auto item = (flags & LF_OBJECT) ? items.find(l) : items.end();
        const bool object = item != items.end();
        if (object)
            text = std::to_string(item->second);
        else
            flags &= ~LF_OBJECT;
        rec.clear();
        for (int k = 0; k < 4; ++k) rec += char(uint8_t(flags >> (8 * k)));
        rec += char(l->level);
        rec += text;
        rec += char(kQlwRecordEnd);
        out.Put(rec);
        bytes += (long long)rec.size();

        if (m.open) {
            std::string line = text;
            if (m.keepLayers && l->level != prevLevel) {
                std::string marker;
                if (l->level > prevLevel) {
                    marker = kMarkerOpen;
                } else {
                    for (int k = 0; k < prevLevel - l->level; ++k) marker += kMarkerClose;
                }
                line += "\t\t\t" + MakeMarkerComment(m.title, marker);
            }
            if (object) {
                LINENODE* style = single ? b.firstLine : GetTopLevelLine(l);
                line = MakeMarkerComment(style, std::string(kObjectMarker) + text);
            }
            if (expandTabs) line = ExpandTabsForSource(line, b.tabWidth);
            line += "\r\n";
            m.writer->Put(IndentPrefix(indent, l->level, b.indentWidth) + line);
        }
        prevLevel = l->level;
    }
    if (!finish()) return 0;
    for (const auto& r : table.records) out.Put(reinterpret_cast<const char*>(r.data()), r.size());

    // The sources under their names from before the rename dialog go, except those this
    // save wrote and those a layer still names; a file this document did not write is kept.
    if (!autoSaving) {
        std::vector<std::string> named;
        GetSourceFileList(named);
        auto kept = [&](const std::string& p) {
            for (const auto* list : {&written, &named})
                for (const std::string& w : *list)
                    if (w.size() == p.size() && ::strcasecmp(w.c_str(), p.c_str()) == 0) return true;
            return false;
        };
        for (const std::string& old : m_host.OldSourcesToDelete(*this))
            if (!old.empty() && !kept(old) && IsOwnMemberSource(old)) ::unlink(old.c_str());
    }
    *bodyBytes = bytes;
    return 1;
}

int CQuilloDoc::SaveNativeFile(const std::string& path, ProgressBar* progress, bool saveAs) {
    CQuilloBuffer& b = *m_buffer;
    struct Relock {
        EditLock& lock;
        std::string path;
        bool held;
        bool active = true;
        ~Relock() {
            if (held && active) lock.Acquire(path);
        }
    } relock{editLock, editLock.Path(), editLock.Held()};
    editLock.Release();

    // A byte 0xFF ends a line record: a text holding one cannot be stored.
    {
        int n = 0;
        std::string text;
        for (LINENODE* l = b.firstLine; l && n < kMaxWalk; l = GetNextLine(l, true)) {
            ++n;
            GetLineString(l, 0, text);
            if (text.find('\xff') != std::string::npos) {
                m_messages.ShowMessageBox(kMsgRecordEndInText, 0, {std::to_string(n)},
                                          kMbIconError);
                return 0;
            }
        }
    }
    m_memberDocPath = path;
    struct ClearSaving {
        std::string& p;
        ~ClearSaving() { p.clear(); }
    } clearSaving{m_memberDocPath};

    const bool generate = noSourceGeneration == 0;
    std::string targetFolder;
    CFileUtil::SplitPath(path, &targetFolder, nullptr);
    bool invalidShown = false;
    // A member source whose folder is missing goes beside the document (asked once).
    auto checkFolder = [&](std::string& memberPath) -> bool {
        if (FolderUsable(memberPath)) return true;
        if (!invalidShown) {
            invalidShown = true;
            if (m_messages.ShowMessageBox(kMsgSourcePathInvalid, 0, {}, kMbOkCancel) == kIdCancel)
                return false;
        }
        memberPath = CFileUtil::AppendPath(targetFolder, NameOf(memberPath));
        return true;
    };
    auto fits = [&](const std::string& memberPath) {
        if (memberPath.empty() || StoredPathFits(MakeRelativePath(path, memberPath))) return true;
        m_messages.ShowMessageBox(kMsgNameTooLong, 0, {}, kMbIconError);
        return false;
    };
    if (singleSource && !autoSaving && generate && !singleSourcePath.empty()) {
        std::string p = singleSourcePath;
        if (!checkFolder(p)) return 0;
        singleSourcePath = p;
    }
    int titles = 0;
    for (LINENODE* l = b.firstLine; l && titles < kMaxWalk; l = l->next) {
        if (!IsTitleLine(l)) continue;
        ++titles;
        if (!generate || singleSource || autoSaving) continue;
        std::string p = LineAtomText(l);
        if (p.empty()) continue;
        if (!checkFolder(p)) return 0;
        if (p != LineAtomText(l)) SetLineAtomText(l, p);
        if (!fits(p)) return 0;
    }
    if (singleSource && generate && !autoSaving && !fits(singleSourcePath)) return 0;
    const int memberCount = singleSource ? 1 : titles;

    int fd = -1;
    const std::string temp = CreateTempBeside(path, &fd);
    if (temp.empty()) {
        ShowWriteFailure(path, errno);
        return 0;
    }
    struct TempGuard {
        std::string path;
        int fd;
        bool keep = false;
        ~TempGuard() {
            if (fd >= 0) ::close(fd);
            if (!keep) ::unlink(path.c_str());
        }
    } guard{temp, fd};

    QlwHeader h;
    std::memcpy(h.raw, "QLW", 3);
    h.raw[3] = kQlwVersion;
    h.Put32(kQlwMemberCount, uint32_t(memberCount));
    h.raw[kQlwTabWidth] = uint8_t(b.tabWidth);
    h.raw[kQlwIndentWidth] = uint8_t(b.indentWidth);
    h.Put16(kQlwCaretColumn, uint16_t(std::clamp(b.caretColumn, 0, kMaxLineBytes)));
    h.Put32(kQlwCaretLine, uint32_t(b.caretLine ? VisibleLineNumber(b.caretLine) : 0));
    const NativeViewSettings view = m_host.GetNativeViewSettings(*this);
    h.Put16(kQlwScreenFontSize, uint16_t(view.screenSize));
    h.PutFace(kQlwScreenFontFace, ToCp932(view.screenFace));
    h.Put16(kQlwPrintFontSize, uint16_t(view.printSize));
    h.PutFace(kQlwPrintFontFace, ToCp932(view.printFace));
    h.Put32(kQlwPrintHeaderFooter, view.printHeaderFooter ? 1 : 0);
    h.Put32(kQlwNoSourceGeneration, generate ? 0 : 1);
    h.Put32(kQlwKeywordMode, uint32_t(m_host.KeywordMode()));
    h.Put16(kQlwHeaderFontSize, uint16_t(view.headerSize));
    h.PutFace(kQlwHeaderFontFace, ToCp932(view.headerFace));
    h.Put16(kQlwFooterFontSize, uint16_t(view.footerSize));
    h.PutFace(kQlwFooterFontFace, ToCp932(view.footerFace));
    h.Put32(kQlwWrapPrinting, view.wrapPrinting ? 1 : 0);
    h.Put32(kQlwResultView, view.resultView ? 1 : 0);

    TempWriter out(fd, m_writeFault);
    out.Put(reinterpret_cast<const char*>(h.raw), kQlwHeaderBytes);
    const size_t settingsBytes = WriteNativeSettings(out);
    const uint32_t bodyOffset = uint32_t(kQlwHeaderBytes + settingsBytes);
    h.Put32(kQlwBodyOffset, bodyOffset);

    int totalLines = 0;
    for (LINENODE* l = b.firstLine; l && totalLines < kMaxWalk; l = GetNextLine(l, true))
        ++totalLines;
    MemberTable table;
    table.records.resize(size_t(memberCount));
    long long bodyBytes = 0;
    if (!WriteGeneratedSource(out, path, table, progress, totalLines, saveAs, &bodyBytes))
        return 0;
    h.Put32(kQlwTableOffset, uint32_t(bodyOffset + bodyBytes));
    h.Put32(kQlwSingleSource, singleSource ? 1 : 0);
    const std::string objects = EncodeObjectSectionOfDocument();
    if (!objects.empty()) {
        h.Put32(kQlwObjectOffset, uint32_t(out.Written()));
        out.Put(objects);
    }
    out.Flush();
    if (progress && totalLines > 0)
        for (int i = std::min(100, (totalLines - 1) * 100 / totalLines); i < 100; ++i)
            progress->StepIt();
    if (::pwrite(fd, h.raw, kQlwHeaderBytes, 0) != ssize_t(kQlwHeaderBytes))
        throw std::system_error(errno ? errno : EIO, std::generic_category(), "write");
    ::fchmod(fd, ModeFor(path));
    const int closed = ::close(fd);
    guard.fd = -1;
    if (closed != 0) throw std::system_error(errno, std::generic_category(), "close");
    if (bodyBytes < 1) {
        ShowWriteFailure(path, 0);
        return 0;
    }

    const bool backup = m_settings.GetInt(kEnv, "BuckUpFile", 1) && !saveAs && !autoSaving;
    const std::string ext = m_settings.GetString(kEnv, "BkFileExt_QLW", ".bkl");
    CommitContext ctx{m_messages, m_settings, *m_ops};
    guard.keep = true; // the commit removes it on failure
    errno = 0;
    if (!CommitTempFile(ctx, path, temp, backup, ext)) {
        ShowWriteFailure(path, errno);
        return 0;
    }

    if (!autoSaving && !b.autoSaveName.empty()) {
        const std::string rec = m_host.GetAutoSaveRecord(b.autoSaveName);
        const std::string copy = rec.substr(0, rec.find(';'));
        if (!copy.empty()) ::unlink(copy.c_str());
        m_host.DeleteAutoSaveRecord(b.autoSaveName);
        b.SetAutoSaveName("");
    }
    b.SetNativeDocument();
    b.ClearAutoSavePending();
    if (autoSaving) return 1;
    // The layers now stand in their member sources.
    if (noSourceGeneration == 0) linkedSources = true;

    for (LINENODE* l = b.firstLine; l; l = l->next) ClearLineModified(l, true);
    b.ClearModified();
    UpdateTitle(path, 11);
    if (m_settings.GetInt(kEnv, "SaveUndoClr", 0) || m_settings.GetInt(kEnv, "SpcTabDel", 0))
        ClearUndo();
    else
        m_savedUndoPos = b.GetUndoPosition();

    // The member sources added or gone since the last save, as the projects see them.
    if (!singleSource && m_host.WorkspaceOpen()) {
        std::vector<std::string> old = std::move(memberSources), now;
        memberSources.clear();
        for (LINENODE* l = b.firstLine; l; l = l->next) {
            const std::string p = IsTitleLine(l) ? LineAtomText(l) : std::string();
            if (!p.empty()) now.push_back(p);
        }
        memberSources = now;
        auto drop = [](std::vector<std::string>& a, std::vector<std::string>& b2) {
            for (auto it = a.begin(); it != a.end();) {
                auto hit = std::find_if(b2.begin(), b2.end(), [&](const std::string& x) {
                    return CFileUtil::IsSamePath(x, *it);
                });
                if (hit == b2.end()) {
                    ++it;
                    continue;
                }
                b2.erase(hit);
                it = a.erase(it);
            }
        };
        drop(old, now);
        bool tell = false;
        for (const auto& p : old) tell = tell || m_host.FileInAnyProject(p);
        for (const auto& p : now) tell = tell || !m_host.FileInAnyProject(p);
        if (tell) m_messages.ShowMessageBox(kMsgSourcesAddedRemoved, 0, {}, kMbIconInformation);
    }
    return 1;
}

} // namespace q3v::ide
