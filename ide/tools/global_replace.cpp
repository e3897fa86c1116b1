// The checks of the replace across files.
#include "ide/tools/global_replace.h"

#include "ide/document/encoding.h"
#include "ide/document/line_reader.h"
#include "ide/tools/global_search.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace q3v::ide {

namespace {

constexpr std::array<std::string_view, 25> kSkippedExtensions = {
    "exe", "com", "dll", "ocx", "hlp", "fnc", "lib", "ilb", "bkl", "bkm", "qlm", "bak", "dat",
    "cab", "lzh", "zip", "sys", "ini", "vxd", "inf", "$~$", "sdb", "plg", "xrf", "prn"};

struct StatusText {
    int id;
    const char* utf8;
    int level;
};
constexpr StatusText kStatusTexts[] = {
    {kStatusBadFolder, "ﾌｧｲﾙ %s のﾌｫﾙﾀﾞは無効です。", 1},
    {kStatusBadExtension, "ﾌｧｲﾙ %s の拡張子は無効です。", 1},
    {kStatusSystemFile, "ﾌｧｲﾙ %s はｼｽﾃﾑ･ﾌｧｲﾙのため無効です。", 1},
    {kStatusHiddenFile, "ﾌｧｲﾙ %s は隠しﾌｧｲﾙのため無効です。", 1},
    {kStatusReadOnlyFile, "ﾌｧｲﾙ %s は読み取り専用のため無効です。", 1},
    {kStatusBinaryFile, "ﾌｧｲﾙ %s はﾊﾞｲﾅﾘ･ﾌｧｲﾙのため無効です。", 1},
    {kStatusNotFound, "ﾌｧｲﾙ %s に文字列が見つかりません。", 1},
    {kStatusReplaced, "ﾌｧｲﾙ %s を置換しました。 Replaced:%d/Found:%d", 2},
    {kStatusClosed, "ﾌｧｲﾙ %s を閉じました。 Found:%d", 2},
    {kStatusOpenSkipped, "編集中ﾌｧｲﾙ %s の置換をｽｷｯﾌﾟしました。", 1},
    {kStatusOpenNotFound, "編集中ﾌｧｲﾙ %s に文字列が見つかりません。", 1},
    {kStatusOpenReplaced, "編集中ﾌｧｲﾙ %s を置換しました。 Replaced:%d/Found:%d", 2},
    {kStatusOpenSearched, "編集中ﾌｧｲﾙ %s を検索しました。 Found:%d", 2},
    {kStatusAborted, "ﾌｧｲﾙ %s の処理を中断しました。 Replaced:%d/Found:%d", 2},
    {kStatusOpenAborted, "編集中ﾌｧｲﾙ %s の処理を中断しました。 Replaced:%d/Found:%d", 2},
    {kStatusAbortedFound, "ﾌｧｲﾙ %s の処理を中断しました。 Found:%d", 2},
    {kStatusOpenAbortedFound, "編集中ﾌｧｲﾙ %s の処理を中断しました。 Found:%d", 2},
    {kStatusWouldChangeOnSave, "ﾌｧｲﾙ %s は保存すると内容が変わるため置換しません。", 1},
    {kStatusSaveFailed, "ﾌｧｲﾙ %s を保存できませんでした。 Replaced:%d/Found:%d", 2},
};

bool HasWildcard(std::string_view s) {
    return s.find('*') != std::string_view::npos || s.find('?') != std::string_view::npos;
}

std::string_view NameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

int ClassifyReplaceExtension(std::string_view path) {
    const std::string_view ext = FileExtension(path);
    if (ext.size() < 4) return 0;
    const std::string_view three = ext.substr(1, 3);
    if (EqualNoCase(three, "qlw")) return 1;
    for (std::string_view skipped : kSkippedExtensions)
        if (EqualNoCase(three, skipped)) return -1;
    return 0;
}

int CheckReplacePatterns(std::string_view patterns) {
    const std::vector<std::string> list = SplitFilePatterns(patterns);
    int error = 0;
    bool qlw = false;
    for (const std::string& p : list) {
        const int kind = ClassifyReplaceExtension(p);
        const std::string_view ext = FileExtension(p);
        if (kind == -1) error = 2;
        if (kind == 1) qlw = true;
        if (HasWildcard(ext)) error = 2;
        else if ((ext.empty() || ext == ".") && HasWildcard(p)) error = 3;
    }
    if (list.size() >= 2 && qlw) error = 1;
    return error;
}

int PatternErrorMessage(int error) {
    switch (error) {
    case 1: return kMsgPatternQlwWithOthers;
    case 2: return kMsgPatternBadExtension;
    case 3: return kMsgPatternWildcardNoExtension;
    default: return 0;
    }
}

std::vector<std::string> DefaultProtectedFolders(const std::string& installFolder) {
    std::vector<std::string> out{"/usr", "/etc", "/bin", "/lib", "/sbin"};
    if (!installFolder.empty()) out.push_back(installFolder);
    return out;
}

bool InProtectedFolder(std::string_view path, const std::vector<std::string>& folders) {
    for (std::string_view f : folders) {
        while (f.size() > 1 && f.back() == '/') f.remove_suffix(1);
        if (f.empty()) continue;
        if (f == "/") return true;
        // "/usr" holds "/usr/x" but not "/usrlocal/x".
        if (path.size() > f.size() && path.compare(0, f.size(), f) == 0 && path[f.size()] == '/')
            return true;
    }
    return false;
}

int CheckReplaceFile(const std::string& path, const std::vector<std::string>& protectedFolders) {
    if (InProtectedFolder(path, protectedFolders)) return kStatusBadFolder;
    if (ClassifyReplaceExtension(path) == -1) return kStatusBadExtension;
    if (IsHiddenName(NameOf(path))) return kStatusHiddenFile;
    struct stat st{};
    if (stat(path.c_str(), &st) != 0) return kStatusReadOnlyFile;
    // The permission bits decide, so a file marked read-only stays unchanged even for a
    // user whom the system would let write it.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0)
        return kStatusReadOnlyFile;
    return 0;
}

StatusLine ReplaceStatusLine(int id, const std::string& path, long replaced, long found) {
    for (const StatusText& s : kStatusTexts) {
        if (s.id != id) continue;
        std::string format;
        Utf8ToSjis(s.utf8, format, nullptr);
        std::string out;
        const long numbers[2] = {replaced, found};
        // A line with one number gives the found count.
        int next = format.find("%d") != format.rfind("%d") ? 0 : 1;
        for (size_t i = 0; i < format.size(); ++i) {
            if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
                out += path;
                ++i;
            } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'd') {
                out += std::to_string(numbers[std::min(next++, 1)]);
                ++i;
            } else {
                out += format[i];
            }
        }
        return {out, s.level};
    }
    return {};
}

void GlobalReplaceWalk::WriteStatus(int id, const std::string& path, long replaced, long found) {
    std::string shown;
    Utf8ToSjis(path, shown, nullptr);
    const StatusLine line = ReplaceStatusLine(id, shown, replaced, found);
    m_history.Append(line.text, line.level);
}

void GlobalReplaceWalk::WriteReplacedLine(std::string_view text, long lineNumber,
                                          bool layeredOrOpen, const std::string& holder) {
    std::string line;
    Utf8ToSjis(m_currentPath, line, nullptr);
    line += "(" + std::to_string(lineNumber) + ")";
    if (layeredOrOpen) {
        std::string name;
        Utf8ToSjis(NameOf(holder), name, nullptr);
        for (size_t i = 0; i < name.size(); ++i) {
            const uint8_t c = uint8_t(name[i]);
            if (IsSjisLead(c) && i + 1 < name.size()) ++i;
            else if (c >= 'a' && c <= 'z') name[i] = char(c - 32);
        }
        line += "(" + name + ")";
    }
    line += ": ";
    line.append(text);
    m_history.Append(line, m_options.dispFileName == 2 ? 1 : 2);
}

int GlobalReplaceWalk::Start(const GlobalReplaceOptions& options) {
    m_options = options;
    m_history = GlobalResultDocument();
    m_walking = false;
    m_fileCount = 0;
    m_patternError = CheckReplacePatterns(options.patterns);
    if (m_patternError) return kStopped;
    auto label = [](const char* utf8, std::string_view value) {
        std::string out;
        Utf8ToSjis(utf8, out, nullptr);
        out.append(value);
        return out;
    };
    std::string folder;
    Utf8ToSjis(options.folder, folder, nullptr);
    m_history.Append(label("検索文字列   : ", m_engine.SearchBuffer()), 1);
    m_history.Append(label("置換後文字列 : ", options.replaceString), 1);
    m_history.Append(label("ﾌｧｲﾙの種類   : ", options.patterns), 1);
    m_history.Append(label("検索ﾌｫﾙﾀﾞ    : ", folder), 1);
    m_history.Append({}, 1);
    m_walk.interrupted = interrupted;
    if (!m_walk.Restart(options.folder, options.subFolders, options.patterns)) return kStopped;
    m_walking = true;
    return NextFile();
}

int GlobalReplaceWalk::NextFile() {
    m_currentPath.clear();
    m_currentOpen = false;
    if (!m_walking) return kNoMoreFiles;
    GlobalSearchRun run(m_engine);
    run.interrupted = interrupted;
    std::string folder, path;
    for (int files = 0; files < kGlobalMaxFiles; ++files) {
        if (interrupted && interrupted()) return kStopped;
        if (!m_walk.Next(&folder, &path)) break;
        if (path.size() >= kGlobalPathBytes) continue;
        ++m_fileCount;
        if (InProtectedFolder(path, m_options.protectedFolders)) {
            WriteStatus(kStatusBadFolder, path);
            continue;
        }
        if (ClassifyReplaceExtension(path) == -1) {
            WriteStatus(kStatusBadExtension, path);
            continue;
        }
        if (isOpen && isOpen(path)) {
            m_currentPath = path;
            m_currentOpen = true;
            return kFileReady;
        }
        if (const int status = CheckReplaceFile(path, {})) {
            WriteStatus(status, path);
            continue;
        }
        const int found = run.SearchForReplace(m_options, folder, path);
        if (found < 0) return kStopped;
        if (found == 2) {
            WriteStatus(kStatusBinaryFile, path);
            continue;
        }
        if (found == 1) {
            // Checked before the file is opened for replacing: a save must not change
            // anything but the replaced text. A layered document is no text file: its own
            // writer saves it.
            if (ClassifySearchFile(folder, path).kind == kSearchKindPlain &&
                !WritesBackUnchanged(path, m_options.encoding)) {
                WriteStatus(kStatusWouldChangeOnSave, path);
                continue;
            }
            m_currentPath = path;
            return kFileReady;
        }
    }
    m_walking = false;
    return kNoMoreFiles;
}

bool WritesBackUnchanged(const std::string& path, int encodingChoice) {
    std::string original;
    {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return false;
        char chunk[65536];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) original.append(chunk, n);
        std::fclose(f);
    }
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    TextLineReader reader;
    if (!reader.Open(fd, nullptr)) {
        close(fd);
        return original.empty();
    }
    static const int kChoice[] = {kEncDetect, kEncSjis, kEncEuc, kEncJis, kEncUnicode, kEncUtf8};
    const int chosen = encodingChoice >= 0 && encodingChoice <= 5 ? kChoice[encodingChoice]
                                                                   : kEncDetect;
    int encoding = chosen;
    int docLineEnd = -1;
    std::vector<char> buf(kWorkBufferLineBytes, 0);
    std::string rebuilt, text;
    bool same = true;
    for (bool first = true;; first = false) {
        int nul = 0, lineEnd = kEolUnknown;
        if (chosen != kEncDetect || first) encoding = chosen;
        const int r = reader.ReadLine(buf.data(), &nul, encoding, lineEnd);
        if (r == kReadFailed || nul) {
            same = false;
            break;
        }
        const bool last = r != kReadMore;
        if (docLineEnd < 0) docLineEnd = lineEnd;
        text.clear();
        const std::string_view line(buf.data());
        switch (encoding) {
        case kEncEuc: SjisToEuc(line, text); break;
        case kEncJis: SjisToJis(line, text); break;
        case kEncUnicode:
            if (first) text = "\xff\xfe";
            SjisToUtf16(line, text);
            break;
        case kEncUtf8:
            if (first && reader.Findings().utf8Bom) text = "\xef\xbb\xbf";
            SjisToUtf8(line, text);
            break;
        default: text.assign(line); break;
        }
        // The editor writes its one line end after every line but an empty last one that
        // stands for the line end before it.
        const bool skip = last && line.empty() &&
                          (docLineEnd == kEolCrLf || docLineEnd == kEolCr);
        if (!skip) {
            if (encoding == kEncJis) text += "\x1b(B";
            std::string end;
            if (docLineEnd == kEolCrLf || docLineEnd == kEolCr) end += '\r';
            if (docLineEnd == kEolCrLf || docLineEnd == kEolLf) end += '\n';
            if (encoding == kEncUnicode)
                for (char c : end) text += std::string{c, '\0'};
            else
                text += end;
        }
        rebuilt += text;
        if (rebuilt.size() > original.size() ||
            original.compare(0, rebuilt.size(), rebuilt) != 0) {
            same = false;
            break;
        }
        if (last) break;
    }
    const ReadFindings findings = reader.Findings();
    reader.Close();
    close(fd);
    return same && findings.firstUnmappedLine == 0 && findings.firstSplitLine == 0 &&
           rebuilt == original;
}

} // namespace q3v::ide
