// The numbered messages of the console tools: the "RAQ3V0 error" / "RAQ3V0 warning" head,
// the console and the error list they are printed on, and the count of errors and warnings.
// Each tool keeps its own table of texts and its rules of which message ends the run.
#pragma once

#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/output_file.h"

namespace q3v::toolmsg {

inline constexpr const char* kToolWord = "RAQ3V0";

// A message is a warning when its code starts with W; every other is an error.
constexpr bool is_warning(std::string_view code) {
    return !code.empty() && code[0] == 'W';
}
// "warning" or "error" for a message code.
const char* severity_word(std::string_view code);
// "RAQ3V0 warning " or "RAQ3V0 error " for a message code.
std::string message_head(std::string_view code);

// Where text goes: a C stream, a C++ stream or nowhere.
class Channel {
  public:
    Channel() = default;
    Channel(std::FILE* file) : file_(file) {}
    Channel(std::ostream* stream) : stream_(stream) {}
    explicit operator bool() const { return file_ || stream_; }
    std::FILE* file() const { return file_; }
    // False when the write failed.
    bool write(std::string_view text) const;
    void flush() const;

  private:
    std::FILE* file_ = nullptr;
    std::ostream* stream_ = nullptr;
};

class Reporter {
  public:
    explicit Reporter(Channel console = Channel(stdout)) : console_(console) {}

    void set_console(Channel console) { console_ = console; }
    std::FILE* console() const { return console_.file(); }

    // Creates the error list `name` (renamed into place when it is kept). False when it
    // cannot be created.
    bool open_error_list(const std::string& name);
    // An error list the tool opens and closes itself (an empty channel: none).
    void attach_error_list(Channel list) { list_ = list; }
    bool has_error_list() const { return bool(list_); }
    // Ends the error list opened here: kept after the end byte 1AH when `end_mark`, else
    // removed. False when keeping it failed.
    bool close_error_list(bool keep, bool end_mark = true);
    void abandon_error_list();

    // Text to the console (flushed) and to the error list; false when the list's write failed.
    bool print(std::string_view console_text, std::string_view list_text);
    bool print(std::string_view text) { return print(text, text); }
    void to_console(std::string_view text);
    // Text to the error list alone; false when the write failed.
    bool to_list(std::string_view text);
    // Something has been written to the error list.
    bool listed() const { return listed_; }

    // Counts a message by its code.
    void count(std::string_view code) { is_warning(code) ? ++warnings_ : ++errors_; }
    unsigned errors() const { return errors_; }
    unsigned warnings() const { return warnings_; }
    unsigned messages() const { return errors_ + warnings_; }

  private:
    Channel console_;
    Channel list_;
    platform::OutputFile own_list_;
    bool listed_ = false;
    unsigned errors_ = 0, warnings_ = 0;
};

} // namespace q3v::toolmsg
