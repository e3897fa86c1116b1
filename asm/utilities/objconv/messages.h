// Messages of the object converter: one table of texts and levels, a reporter that prints
// them, appends them to the error list and counts them, and the abort that fatal ones take.
#pragma once

#include <cstdio>
#include <string>

#include "asm/common/reporter.h"

namespace q3v::objconv {

enum class Msg {
    F4016_FillStart, // fill byte and start without size
    F4016_FillRange, // range beyond 0xFFFFF or beyond the ROM end
    F4101,           // invalid input file
    F4103,           // symbol with illegal attribute
    F4104,           // not linked
    F4105,           // insufficient memory
    F4106,           // illegal symbol table
    F4107,           // -u on a ROMless device
    E4200,           // undefined symbol
    E4201,           // out of address range
    W4300,           // overlapped
    W4301,           // RAM area initialised
    F4008,           // an output is an input
    F4900,           // can't open
    F4901,           // can't close
    F4902,           // can't read
    F4903,           // can't access
    F4904,           // can't write
    C4999,           // internal error
};

enum Level { kWarning = 0, kError = 1, kFatal = 2 };

// Thrown by a fatal message (or an interrupt) to reach the abort path.
struct Aborted {};

class Reporter {
  public:
    explicit Reporter(std::FILE* console = stdout) : console_(console), rep_(console) {}

    // The error list, created at the first message; empty: none.
    void set_error_list(std::string name) { error_list_name_ = std::move(name); }
    const std::string& error_list_name() const { return error_list_name_; }
    // F4008 for an output that is the input `input`; an error list that is the input is
    // dropped first, so the message does not go into it.
    [[noreturn]] void conflict(const std::string& output, const std::string& input);

    // Prints, appends and counts the message; a fatal one throws Aborted.
    void report(Msg id, ...);
    // Prints a line on the console and into the error list when one exists.
    void summary_line(const std::string& text);
    // The abort's closing line: console and error list.
    void aborted();
    // Closes the error list (renamed into place). False when that fails.
    bool close_error_list();

    int errors() const { return int(rep_.errors()); }
    int warnings() const { return int(rep_.warnings()); }
    std::FILE* console() const { return console_; }

    // The text of a message with its arguments, for tests.
    static std::string format(Msg id, ...);
    static int level(Msg id);

  private:
    // Creates the error list at the first message (F4900 when that fails).
    void create_list();

    std::FILE* console_;
    toolmsg::Reporter rep_;
    std::string error_list_name_;
    bool list_failed_ = false;
};

} // namespace q3v::objconv
