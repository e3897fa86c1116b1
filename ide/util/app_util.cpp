#include "ide/util/app_util.h"

#include "ide/util/file_util.h"
#include "ide/util/messages.h"
#include "ide/util/registry_keys.h"
#include "platform/codepage.h"
#include "platform/command_words.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "ui/core/esc_watch.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/prompt.h"
#include "ui/core/shell.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fstream>

namespace q3v::ide::util {

namespace {

template <typename T> int format_unsigned(char* buffer, T value) {
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value = T(value / 10);
    } while (value);
    for (int i = 0; i < n; ++i)
        buffer[i] = digits[n - 1 - i];
    buffer[n] = '\0';
    return n;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

bool equal_nocase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool folder_has_entries(const std::string& folder) {
    DIR* d = ::opendir(folder.c_str());
    if (!d) return false;
    bool any = false;
    while (dirent* e = ::readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            any = true;
            break;
        }
    ::closedir(d);
    return any;
}

} // namespace

int FormatUInt(char* buffer, uint32_t value) {
    return format_unsigned(buffer, value);
}
int FormatUShort(char* buffer, uint16_t value) {
    return format_unsigned(buffer, value);
}
int FormatByte(char* buffer, uint8_t value) {
    return format_unsigned(buffer, value);
}

uint32_t ParseUInt(const char* text) {
    uint32_t v = 0;
    for (int i = 0; text && i < 9 && text[i] >= '0' && text[i] <= '9'; ++i)
        v = v * 10 + uint32_t(text[i] - '0');
    return v;
}

uint16_t ParseUShort(const char* text) {
    uint16_t v = 0;
    for (int i = 0; text && i < 5 && text[i] >= '0' && text[i] <= '9'; ++i)
        v = uint16_t(v * 10 + (text[i] - '0'));
    return v;
}

const char* GetLastCharPtr(const char* text) {
    if (!text || !*text) return text;
    size_t n = 0;
    while (n < 260 && text[n + 1])
        ++n;
    return text + n;
}

bool IsLeadByteAt(const char* text, size_t position) {
    if (!text) return false;
    size_t i = 0;
    while (i < position && text[i]) {
        i += platform::is_cp932_lead(uint8_t(text[i])) && text[i + 1] ? 2 : 1;
    }
    return i == position && text[i] && platform::is_cp932_lead(uint8_t(text[i]));
}

void AbbreviateText(const char* text, size_t maximum, char* buffer, size_t size) {
    if (!text || !buffer || maximum >= size) return;
    std::memset(buffer, 0, size);
    const size_t len = std::strlen(text);
    if (len <= maximum) {
        std::memcpy(buffer, text, len);
        return;
    }
    const size_t target = maximum >= 3 ? maximum - 3 : 0;
    size_t cut = 0;
    for (size_t i = 0; i < len;) {
        if (i >= target) break;
        size_t next = i + 1;
        while (next < len && (uint8_t(text[next]) & 0xC0) == 0x80)
            ++next; // a UTF-8 character stays whole
        if (next > target) break;
        cut = next;
        i = next;
    }
    std::memcpy(buffer, text, cut);
    std::memcpy(buffer + cut, "...", std::min<size_t>(3, maximum - cut));
}

Rect RedrawLines(ViewWindow& window, const ViewRows& v, int code, int n) {
    const Rect client = window.ClientRect();
    Rect band = client;
    const int h = v.row_height;
    switch (code) {
    case 20:
        if (v.caret_row >= 0) band.top = v.caret_row * h;
        break;
    case 40:
        band.bottom = h;
        break;
    case 50:
        if (v.rows > 1) band.top = (v.rows - 1) * h;
        break;
    case 60:
        band.bottom = n * h;
        break;
    case 70:
        if (v.rows > 1) band.top = std::max(0, v.rows - 1 - n) * h;
        break;
    default:
        break;
    }
    if (band.top > band.bottom) band = client;
    window.Invalidate(band, true);
    window.Update();
    return band;
}

int GetSelectionKind(const SelectionState& s) {
    if (s.mode == 0) return 0;
    if (s.mode == 1) return 1;
    return s.start_line_no != s.end_line_no || s.start_is_layer_title ? 8 : 24;
}

std::string GetDocFileName(const DocFileState& doc) {
    if (doc.flags & kDocNew) return {};
    if (!(doc.flags & kDocLayered) || doc.no_source_file) return doc.path;
    if (doc.saved_to_source) return doc.has_current_line ? doc.source_path : doc.path;
    if (!doc.level1_file) return doc.path;
    return *doc.level1_file;
}

void FormatNameWithFolder(bool is_output_document, const std::string& path, std::string& out) {
    if (is_output_document || path.empty()) return;
    std::string folder, name;
    CFileUtil::SplitPath(path, &folder, &name);
    out = name + "(" + folder + ")";
}

int GetQlwFileKind(const std::string& path, const std::string& second_extension) {
    if (!CFileUtil::IsFileExist(path)) return 0;
    std::string ext;
    CFileUtil::GetExtension(path, ext);
    if (!equal_nocase(ext, ".qlw") && !(second_extension.size() && equal_nocase(ext, second_extension)))
        return 3;
    const std::string full = CFileUtil::ResolvePath(path);
    const std::string id = platform::profile_get_string(full, "QLW", "ID", "").substr(0, 19);
    if (equal_nocase(id, "QLW") || equal_nocase(id, "QLW3")) return 1;
    std::ifstream in(full, std::ios::binary);
    if (!in) return 0;
    char head[4] = {};
    in.read(head, 4);
    if (in.gcount() == 4 && std::memcmp(head, "QLW", 3) == 0 && (head[3] == 4 || head[3] == 5))
        return 2;
    return 3;
}

int CheckDocFileInUse(DocFileState& doc) {
    if ((doc.flags & kDocNew) || !CFileUtil::IsFileExist(doc.path)) return 0;
    if (!CFileUtil::IsFileInUse(doc.path)) {
        doc.held_by_other = false;
        return 0;
    }
    if (!doc.held_by_other) {
        ui::Prompt(kMsgFileInUse, {}, ui::kMbOk | ui::kMbIconStop);
        doc.held_by_other = true;
        doc.flags |= kDocReadOnly;
        if (doc.update_title) doc.update_title(12);
    }
    return 2;
}

void LockDocFile(DocFileState& doc) {
    if ((doc.flags & (kDocNew | kDocEditLock | kDocReadOnly)) || !CFileUtil::IsFileExist(doc.path))
        return;
    if (!doc.skip_in_use_check && CheckDocFileInUse(doc) == 2) return;
    doc.lock = platform::FileLock::try_lock(CFileUtil::ResolvePath(doc.path));
    if (doc.lock) doc.flags |= kDocEditLock;
}

void UnlockDocFile(DocFileState& doc) {
    if (!(doc.flags & kDocEditLock) || (doc.flags & kDocNew)) return;
    doc.lock.reset();
    doc.flags &= ~uint32_t(kDocEditLock);
}

namespace {
template <typename Match> int find_document(std::vector<DocumentEntry>& docs, Match match) {
    for (size_t i = 0; i < docs.size(); ++i) {
        DocumentEntry& d = docs[i];
        if (d.is_new) {
            char number[4];
            FormatByte(number, uint8_t(d.untitled_number));
            d.path = std::string("Untitled") + number;
        }
        if (match(d.path)) return int(i);
    }
    return -1;
}
} // namespace

int FindDocumentByPath(std::vector<DocumentEntry>& docs, const std::string& path) {
    return find_document(docs, [&](const std::string& p) { return CFileUtil::IsSamePath(p, path); });
}

int FindDocumentByName(std::vector<DocumentEntry>& docs, const std::string& name) {
    return find_document(docs, [&](const std::string& p) { return CFileUtil::IsSamePath(p, name); });
}

std::string GetFreeAutoSaveKey(const CRegistry& registry) {
    for (int n = 1; n <= 64; ++n) {
        char number[4];
        FormatByte(number, uint8_t(n));
        const std::string name = std::string("TempFileName") + number;
        if (registry.GetString("Quillo_AutoSave", name.c_str(), "").empty()) return name;
    }
    return {};
}

namespace {
int pick(int own, bool use_own, int global, std::initializer_list<int> allowed, int fallback) {
    auto ok = [&](int v) { return std::find(allowed.begin(), allowed.end(), v) != allowed.end(); };
    if (!ok(global)) global = fallback;
    return use_own && ok(own) ? own : global;
}
} // namespace

int GetTabSize(const WidthSettings& s, const int* document_tab) {
    return pick(document_tab ? *document_tab : -1, document_tab && s.tab_per_document, s.tab,
                {2, 4, 8}, 4);
}

int GetIndentSize(const WidthSettings& s, const int* document_indent) {
    return pick(document_indent ? *document_indent : -1, document_indent && s.indent_per_document,
                s.indent, {0, 2, 4, 8}, 4);
}

std::string MakePathInBaseFolder(const std::string& base_folder, const std::string& path) {
    if (CFileUtil::IsFullPath(path)) return path;
    return CFileUtil::AppendPath(base_folder, path);
}

std::string GetShortcutText(const KeyTable& keys, uint32_t command) {
    for (size_t i = 0; i < keys.Count(); ++i)
        if (keys.CommandAt(i) == command) return keys.KeyTextAt(i);
    return {};
}

std::string SelectFolder(const std::string& start_in) {
    std::string start = start_in.empty() ? start_in : CFileUtil::AddBackslash(start_in);
    if (start.size() < 3 || !folder_has_entries(CFileUtil::ResolvePath(start)))
        start = CFileUtil::GetCurrentFolder();
    const auto title = ui::LoadString(kStrSelectFolder);
    return ui::ChooseFolder({start, std::string(title.value_or("")), kFolderLabel});
}

bool ShellOpen(const std::string& file, const std::string& folder) {
    return ui::ShellOpenFile(file, folder);
}

int RunProcess(const std::string& command_line, int /*show*/, bool wait, int* exit_code) {
    platform::ProcessOptions options;
    options.argv = platform::split_command_words(command_line);
    if (!wait) {
        auto child = platform::ChildProcess::start(options);
        if (!child) return 0;
        child->detach();
        return 1;
    }
    ui::ResetEsc();
    const platform::RunResult r = platform::run_process(options, [] { return ui::PollEsc(); });
    if (exit_code) *exit_code = r.exit_code;
    switch (r.outcome) {
    case platform::RunOutcome::not_started: return 0;
    case platform::RunOutcome::ended: return 1;
    case platform::RunOutcome::cancelled: return 2;
    }
    return 0;
}

} // namespace q3v::ide::util
