// CIniText: the whole text of an INI-style file (workspace, project, window state) in
// memory, read and changed key by key, loaded and saved in one piece.
//
// Its rules are exact: section and key names match byte for byte, case included; nothing is
// trimmed or unquoted; a value is everything after the first '=' up to the end of its line.
// Lines end in CR LF, LF or CR; lines it adds end in CR LF. The first matching section and
// key win. The bytes are not converted (CP932 or UTF-8 as the file holds them).
#pragma once

#include "ui/core/export.h"

#include <cstddef>
#include <string>
#include <utility>

// E1022: the settings file is read-only (the text is the environment's).
inline constexpr int kMsgReadOnlySettings = 2178;

class Q3V_UICORE_API CIniText {
public:
    CIniText();
    virtual ~CIniText();

    // 1 on success (also for a missing file: the text is then empty), 0 on failure.
    int Load(const char* path);
    // 1 on success. A read-only file shows message 2178 (E1022) and answers 0; the file is
    // replaced atomically, so a failure leaves the old one.
    int Save(const char* path);
    // Whether Save tells the user about a read-only file (on by default). Callers that report
    // the failure their own way (the option plug-ins answer -1) switch it off.
    void SetReportReadOnly(bool report) { report_read_only_ = report; }
    // Sets a value; a null value deletes the key, a null key the section, all three null
    // empty the text. Texts that would break lines (a section with CR, LF or ']', a key with
    // CR, LF, '=' or a leading '[', a value with CR or LF) are refused: 0, nothing changed.
    // `file` is accepted and not used.
    int SetKey(const char* section, const char* key, const char* value,
               const char* file = nullptr);
    // The value into `buffer` (at most size - 1 bytes and a terminator), else the default;
    // the number of bytes placed, or `size` when the value was cut.
    int GetKey(const char* section, const char* key, const char* default_value, char* buffer,
               unsigned size, const char* file = nullptr) const;
    // The same as a string (not cut).
    std::string GetKey(const char* section, const char* key,
                       const char* default_value = "") const;

    // 1 and the position of the last byte of the header's line break; 0 and the text's end.
    int FindSection(const char* name, size_t* position) const;
    // 1 and the value's position; 0 and the position where a new key of the section goes.
    int FindKey(const char* key, size_t start, size_t* position) const;
    void DeleteLine(size_t position);
    void DeleteSection(size_t position);
    void Init();
    // Takes a whole text at once (a caller that edited it in its own form).
    void SetText(std::string text) { text_ = std::move(text); }
    // Ends every line in CR LF, the last one included, for files always written that way.
    void EndLinesWithCrLf();

    const std::string& text() const { return text_; }

private:
    std::string text_;
    bool report_read_only_ = true;
};
