/*
 * Edits INI text in place, as one string with byte positions and no parsed model, so untouched
 * lines keep their exact bytes. SetKey and both GetKey forms first call FindSection, pass its
 * position to FindKey, and then read or change the text at the position found there. Positions are
 * valid only until the next change to text_. Load and Save move the whole text between memory and
 * disk, so edits reach the file only through Save.
 */
#include "ui/core/ini_text.h"

#include "platform/current_folder.h"
#include "platform/locked_rewrite.h"
#include "platform/open_file.h"
#include "platform/profile.h"
#include "ui/core/prompt.h"

#include <climits>
#include <cstring>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// FindKey matches only key names shorter than this many bytes.
constexpr size_t kKeyCompareLimit = 5120;

bool is_break(char c) {
    return c == '\r' || c == '\n';
}

// The position after the line break that starts at p (CR LF, CR or LF).
size_t past_break(const std::string& t, size_t p) {
    // CR LF counts as one break, but CR CR or LF LF as two, so blank lines survive. At a byte that
    // is no break, p comes back unchanged.
    if (p < t.size() && t[p] == '\r') {
        ++p;
        if (p < t.size() && t[p] == '\n') ++p;
    } else if (p < t.size() && t[p] == '\n') {
        ++p;
    }
    return p;
}

size_t line_end(const std::string& t, size_t p) {
    while (p < t.size() && !is_break(t[p]))
        ++p;
    return p;
}

bool ends_in_break(const std::string& t) {
    return !t.empty() && is_break(t.back());
}

// `name` as given, `full` resolved against the current folder.
bool is_file(std::string_view name, const std::string& full) {
    struct stat st;
    return name.size() < PATH_MAX && !full.empty() && ::stat(full.c_str(), &st) == 0 &&
           !S_ISDIR(st.st_mode);
}

} // namespace

CIniText::CIniText() {
    Init();
}

CIniText::~CIniText() = default;

void CIniText::Init() {
    text_.clear();
}

int CIniText::Load(const char* path) {
    if (!path) return 0;
    // Cleared before the file is looked at, so after a failed read the text is empty and not that
    // of the previous file.
    text_.clear();
    const std::string full = q3v::platform::resolve_path(path);
    if (!is_file(path, full)) return 1;
    std::string data;
    if (!q3v::platform::read_file_into(full, data)) return 0;
    const size_t nul = data.find('\0'); // a zero byte ends the text
    if (nul != std::string::npos) data.resize(nul);
    text_ = std::move(data);
    return 1;
}

int CIniText::Save(const char* path) {
    if (!path) return 0;
    const std::string full = q3v::platform::resolve_path(path);
    // Replacing the file puts a new one in its place, which the old file's mode would not prevent,
    // so write permission is checked explicitly. A file that does not exist yet skips the check
    // and is created.
    if (is_file(path, full) && ::access(full.c_str(), W_OK) != 0) {
        if (!report_read_only_) return 0;
        q3v::ui::Prompt(kMsgReadOnlySettings, {path}, q3v::ui::kMbOk | q3v::ui::kMbIconExclamation);
        return 0;
    }
    return q3v::platform::replace_file_locked(full, text_) ? 1 : 0;
}

int CIniText::FindSection(const char* name, size_t* position) const {
    if (!name) {
        if (position) *position = 0;
        return 0;
    }
    const size_t n = std::strlen(name);
    size_t p = 0;
    while (p < text_.size()) {
        // A header counts only at the start of a line, with a line break directly after ']'. "[A]
        // " does not match, nor does "[A]" as the last bytes of the text.
        if (text_[p] == '[' && text_.compare(p + 1, n, name, n) == 0 && p + 1 + n + 1 < text_.size() &&
            text_[p + 1 + n] == ']' && is_break(text_[p + 2 + n])) {
            const size_t brk = p + 2 + n;
            // For "[A]\r\n" at offset 0 the break starts at 3 and past_break gives 5, so the
            // position is 4, the LF.
            const size_t last = past_break(text_, brk) - 1;
            if (position) *position = last;
            return 1;
        }
        p = past_break(text_, line_end(text_, p));
    }
    if (position) *position = text_.size();
    return 0;
}

int CIniText::FindKey(const char* key, size_t start, size_t* position) const {
    size_t p = start;
    if (p < text_.size() && is_break(text_[p])) ++p; // start is the header's last break byte
    const size_t n = key ? std::strlen(key) : 0;
    for (;;) {
        if (p >= text_.size()) {
            if (position) *position = text_.size();
            return 0;
        }
        // Any line that starts with '[' ends the section, whether or not it is a well-formed
        // header.
        if (text_[p] == '[') {
            // After the section's last non-blank line, before the blank lines that precede
            // the next header.
            size_t q = p;
            // In "[A]\r\na=1\r\n\r\n[B]" the next header is at 12; q backs up to 8 and past_break
            // gives 10, so a new key lands right after a=1 and the blank line stays in front of
            // [B].
            while (q > 0 && is_break(text_[q - 1]))
                --q;
            if (position) *position = std::min(past_break(text_, q), text_.size());
            return 0;
        }
        const size_t end = line_end(text_, p);
        // The length test keeps '=' within this line, and requiring it right after the name stops
        // "ab" from matching "abc=1".
        if (key && n < kKeyCompareLimit && end - p > n && text_.compare(p, n, key, n) == 0 &&
            text_[p + n] == '=') {
            if (position) *position = p + n + 1;
            return 1;
        }
        p = past_break(text_, end);
    }
}

// Takes any position within the line. SetKey passes the start of the value, which for an empty
// value is the line break itself, and the same line is still removed.
void CIniText::DeleteLine(size_t position) {
    if (position > text_.size()) return;
    size_t begin = position;
    while (begin > 0 && !is_break(text_[begin - 1]))
        --begin;
    const size_t end = past_break(text_, line_end(text_, position));
    text_.erase(begin, end - begin);
}

// Expects the position FindSection reports. The section runs up to the next '[' at the start of a
// line or to the end of the text, so blank lines before the next header go with it.
void CIniText::DeleteSection(size_t position) {
    if (position >= text_.size()) return;
    // Back over the header's line break, then to the start of the header line.
    size_t begin = position + 1;
    while (begin > 0 && is_break(text_[begin - 1]))
        --begin;
    while (begin > 0 && !is_break(text_[begin - 1]))
        --begin;
    size_t end = position + 1;
    while (end < text_.size() && !(text_[end] == '[' && is_break(text_[end - 1])))
        ++end;
    text_.erase(begin, end - begin);
}

int CIniText::SetKey(const char* section, const char* key, const char* value, const char*) {
    using namespace q3v::platform;
    if (!section && !key && !value) {
        text_.clear();
        return 1;
    }
    if (!section) return 0;
    // All names and the value are checked before the first change, so a refusal leaves the text as
    // it was.
    if (!profile_section_name_ok(section) || (key && !profile_key_name_ok(key)) ||
        (value && !profile_value_ok(value)))
        return 0;
    const bool deletion = !key || !value;
    const std::string key_line = deletion ? "" : std::string(key) + "=" + value + "\r\n";
    size_t pos = 0;
    if (!FindSection(section, &pos)) {
        // Deleting from a section that is not there counts as success, as does deleting a missing
        // key below.
        if (deletion) return 1;
        // Without this the new header would be glued to an unfinished last line.
        if (!text_.empty() && !ends_in_break(text_)) text_ += "\r\n";
        text_ += "[" + std::string(section) + "]\r\n" + key_line;
        return 1;
    }
    if (!key) {
        DeleteSection(pos);
        return 1;
    }
    size_t at = 0;
    if (!FindKey(key, pos, &at)) {
        if (deletion) return 1;
        std::string line = key_line;
        // Only the end of the text can lack a break; an insertion point before another header
        // always follows one.
        if (at == text_.size() && !ends_in_break(text_)) line = "\r\n" + line;
        text_.insert(at, line);
        return 1;
    }
    if (!value) {
        DeleteLine(at);
        return 1;
    }
    // Only the value's bytes are replaced, so the line keeps its own kind of break.
    text_.replace(at, line_end(text_, at) - at, value);
    return 1;
}

int CIniText::GetKey(const char* section, const char* key, const char* default_value,
                     char* buffer, unsigned size, const char*) const {
    if (!buffer || size == 0) return 0;
    const char* def = default_value ? default_value : "";
    // The default goes in first and simply stays when the lookup fails. A cut default returns size
    // - 1, unlike a cut value, which returns size.
    const size_t dn = std::min<size_t>(std::strlen(def), size - 1);
    std::memcpy(buffer, def, dn);
    buffer[dn] = '\0';
    size_t s = 0, at = 0;
    if (text_.empty() || !key || !FindSection(section, &s) || !FindKey(key, s, &at))
        return int(dn);
    const size_t end = line_end(text_, at);
    // With size 4, a value of 3 bytes fits and returns 3; one of 4 or more is cut to 3 bytes plus
    // the terminator and returns 4.
    const size_t taken = std::min<size_t>(end - at, size);
    if (taken < size) {
        std::memcpy(buffer, text_.data() + at, taken);
        buffer[taken] = '\0';
        return int(taken);
    }
    std::memcpy(buffer, text_.data() + at, size - 1);
    buffer[size - 1] = '\0';
    return int(size);
}

std::string CIniText::GetKey(const char* section, const char* key,
                             const char* default_value) const {
    size_t s = 0, at = 0;
    if (text_.empty() || !key || !FindSection(section, &s) || !FindKey(key, s, &at))
        return default_value ? default_value : "";
    return text_.substr(at, line_end(text_, at) - at);
}

void CIniText::EndLinesWithCrLf() {
    std::string out;
    out.reserve(text_.size() + text_.size() / 16 + 2);
    // A last line without a break gets one, while an empty text stays empty because the loop never
    // runs.
    for (size_t p = 0; p < text_.size();) {
        const size_t end = line_end(text_, p);
        out.append(text_, p, end - p);
        out += "\r\n";
        p = past_break(text_, end);
    }
    text_ = std::move(out);
}
