/*
 * Reads or writes a text file line by line, with CP932 in memory and UTF-8 as the written form.
 * Opening for reading loads everything at once and ReadLine steps through that copy. Opening for
 * writing sends lines to a temporary, which Commit renames over the target. An empty m_target
 * marks the reading mode, and Commit ends either mode.
 */
#include "ide/editor/keyword_file.h"

#include "platform/codepage.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace q3v::ide {

namespace fs = std::filesystem;

// A dot counts only after the last slash: "a.b/list" becomes "a.b/list.bak", while "a/list.txt"
// becomes "a/list.bak".
std::string ChangeFileExtension(const std::string& path, const std::string& ext) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        return path.substr(0, dot) + ext;
    return path + ext;
}

KeywordFileOps RealKeywordFileOps() {
    KeywordFileOps ops;
    ops.copy = [](const std::string& from, const std::string& to) {
        std::error_code ec;
        // The error_code overload reports failure through the result instead of throwing.
        return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
    };
    ops.rename = [](const std::string& from, const std::string& to) {
        return std::rename(from.c_str(), to.c_str()) == 0;
    };
    return ops;
}

CKeywordFile::CKeywordFile(MessageSink& messages)
    : m_messages(messages), m_ops(RealKeywordFileOps()) {}

// A writer destroyed while open still replaces its target with what was written.
CKeywordFile::~CKeywordFile() {
    if (m_open) Commit();
}

namespace {

// Checks lead bytes and the number of continuation bytes. Empty and plain ASCII text pass.
bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = uint8_t(s[i]);
        size_t n = 0;
        if (c < 0x80) n = 0;
        else if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if ((c & 0xF0) == 0xE0) n = 2;
        else if (c >= 0xF0 && c <= 0xF4) n = 3;
        else return false;
        // i + n is the last byte of the character. With E3 81 at the end of the text, 0 + 2
        // reaches the size 2 and is refused before the loop could read past it.
        if (n > 0 && i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k)
            if ((uint8_t(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

} // namespace

bool CKeywordFile::Open(const std::string& path, int mode) {
    if (m_open) return false;
    if (mode == kKeywordOpenRead) {
        // Reading denies writing to the others: a shared lock, refused while another of our
        // processes writes it.
        if (platform::file_locked_by_other(path)) {
            m_lock = platform::FileLock::try_lock(path, platform::FileLock::Mode::shared);
            if (!m_lock) {
                m_messages.ShowMessageBox(kMsgFileInUse, 0, {path}, kMbIconError);
                return false;
            }
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            m_messages.ShowMessageBox(kMsgFileNotFound, kDetailKeywordOpenRead, {path},
                                      kMbIconError);
            // Commit returns early while m_open is false, so the lock has to be released here.
            m_lock.reset();
            return false;
        }
        std::ostringstream all;
        all << in.rdbuf();
        m_data = all.str();
        // Left in place, the byte order mark would become part of the first line.
        if (m_data.compare(0, 3, "\xEF\xBB\xBF") == 0) m_data.erase(0, 3);
        // Decided once for the whole file: one malformed byte makes ReadLine hand out all lines
        // unconverted.
        m_utf8 = ValidUtf8(m_data);
        m_pos = 0;
        m_target.clear();
        m_temp.clear();
        m_open = true;
        return true;
    }
    if (mode == kKeywordOpenWrite) {
        if (platform::file_locked_by_other(path)) {
            m_messages.ShowMessageBox(kMsgFileInUse, 0, {path}, kMbIconError);
            return false;
        }
        const std::string temp = ChangeFileExtension(path, ".~WD");
        // The target is not touched yet; a temporary left from before is truncated.
        m_file = std::fopen(temp.c_str(), "wb");
        if (!m_file) {
            m_messages.ShowMessageBox(kMsgFileNotFound, kDetailKeywordCreate, {path},
                                      kMbIconError);
            return false;
        }
        m_target = path;
        m_temp = temp;
        m_open = true;
        return true;
    }
    return false;
}

// Returns 1 for a line, 0 at the end or when not open for reading, and -1 after reporting bad
// content. Blank and comment-only lines also give 1 with empty text, so only the result tells the
// end.
int CKeywordFile::ReadLine(std::string& text) {
    text.clear();
    if (!m_open || !m_target.empty()) return 0;
    if (m_pos >= m_data.size()) return 0;
    // At most 255 bytes; the line end goes.
    size_t end = m_pos;
    while (end < m_data.size() && end - m_pos < kKeywordLineBytes && m_data[end] != '\n') ++end;
    std::string line = m_data.substr(m_pos, end - m_pos);
    // A line over the limit continues in the next call: 300 bytes come as 255 and 45. The newline
    // is skipped only once it is reached.
    m_pos = end < m_data.size() && m_data[end] == '\n' ? end + 1 : end;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A NUL at the start marks the file as broken, while a later one just cuts the line.
    if (!line.empty() && line[0] == '\0') {
        m_messages.ShowMessageBox(kMsgFileBroken, kDetailKeywordNulLine, {}, kMbIconError);
        return -1;
    }
    if (const size_t nul = line.find('\0'); nul != std::string::npos) line.resize(nul);
    if (const size_t cut = line.find("//"); cut != std::string::npos) line.resize(cut);
    if (m_utf8) {
        const std::optional<std::string> cp = platform::utf8_to_cp932(line);
        if (!cp) {
            m_messages.ShowMessageBox(kMsgFileBroken, kDetailKeywordReadError, {},
                                      kMbIconError);
            return -1;
        }
        text = *cp;
    } else {
        text = line;
    }
    return 1;
}

bool CKeywordFile::WriteLine(const std::string& text) {
    if (!m_file) return false;
    // Text that cannot be converted is written with its bytes as they are.
    const std::string utf8 = platform::cp932_to_utf8(text).value_or(text);
    return std::fwrite(utf8.data(), 1, utf8.size(), m_file) == utf8.size() &&
           std::fputc('\n', m_file) != EOF;
}

bool CKeywordFile::Commit() {
    if (!m_open) return true;
    // Cleared first, so a second Commit or the destructor finds nothing left to do.
    m_open = false;
    m_lock.reset();
    m_data.clear();
    if (m_target.empty()) return true;
    bool ok = true;
    if (m_file) {
        ok = std::fflush(m_file) == 0;
        // fclose stands before ok so that the file is closed even when the flush failed.
        ok = std::fclose(m_file) == 0 && ok;
        m_file = nullptr;
    }
    // The backup is a copy, so the target is never missing: the temporary then replaces the
    // target in one rename within its folder.
    std::error_code ec;
    // A first save has no target and skips the backup. If the copy fails, the rename is not tried
    // and the old file stays.
    if (ok && fs::exists(m_target, ec)) ok = m_ops.copy(m_target, ChangeFileExtension(m_target, ".bak"));
    if (ok) ok = m_ops.rename(m_temp, m_target);
    if (!ok) {
        // The old file stays where it was; what was written is kept in the temporary.
        m_messages.ShowMessageBox(kMsgFileNotFound, kDetailKeywordCommit, {m_target},
                                  kMbIconError);
    }
    m_target.clear();
    m_temp.clear();
    return ok;
}

} // namespace q3v::ide
