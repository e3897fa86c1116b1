// A keyword file: one keyword a line, read by the start-up merge and the keyword settings'
// import, written by their export. Files are UTF-8; a file that is not valid UTF-8 is read
// as CP932. Words come back (and go in) as CP932.
//
// Writing goes to a temporary file beside the target ("name.~WD"); Commit copies the old
// target to "name.bak" and renames the temporary over the target, so the target is either
// the old file or the new one. When that fails the old file stays and E1001 names it.
#pragma once

#include "ide/editor/editor_host.h"
#include "platform/file_lock.h"
#include "ide/util/messages.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace q3v::ide {

inline constexpr int kDetailKeywordOpenRead = 2301;
inline constexpr int kDetailKeywordCreate = 2302;
inline constexpr int kDetailKeywordReadError = 1134;
inline constexpr int kDetailKeywordNulLine = 1135;
inline constexpr int kDetailKeywordCommit = 2303;
inline constexpr int kKeywordOpenRead = 0x20;
inline constexpr int kKeywordOpenWrite = 0x1001;
// Longest line read at once; a longer one comes back as several.
inline constexpr size_t kKeywordLineBytes = 255;

// The path with its extension (from the last "." after the last "/") replaced, or appended.
std::string ChangeFileExtension(const std::string& path, const std::string& ext);

// The file operations Commit uses, replaceable in tests to make one fail.
struct KeywordFileOps {
    std::function<bool(const std::string& from, const std::string& to)> copy;
    std::function<bool(const std::string& from, const std::string& to)> rename;
};
KeywordFileOps RealKeywordFileOps();

class CKeywordFile {
  public:
    explicit CKeywordFile(MessageSink& messages);
    // Commits a file still open.
    ~CKeywordFile();
    CKeywordFile(const CKeywordFile&) = delete;
    CKeywordFile& operator=(const CKeywordFile&) = delete;

    // kKeywordOpenRead or kKeywordOpenWrite; false (after its message) when the file cannot
    // be opened, when another of our processes holds its lock, or for another mode.
    bool Open(const std::string& path, int mode);
    // 1 a line (comment and line end taken off; may be empty), 0 end of file, -1 a line that
    // cannot be read (after F0100).
    int ReadLine(std::string& text);
    bool WriteLine(const std::string& text);
    // Closes the file; a file written replaces its target (see above). False when that
    // failed.
    bool Commit();
    bool IsOpen() const { return m_open; }

    void SetOpsForTest(KeywordFileOps ops) { m_ops = std::move(ops); }

  private:
    MessageSink& m_messages;
    KeywordFileOps m_ops;
    std::string m_target;
    std::string m_temp;
    FILE* m_file = nullptr;
    std::optional<platform::FileLock> m_lock;
    bool m_open = false;
    bool m_utf8 = true;
    std::string m_data; // a file read: its bytes
    size_t m_pos = 0;
};

} // namespace q3v::ide
