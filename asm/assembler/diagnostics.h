// The one reporter of assembler messages: formats "file(line) : RAQ3V0 error E....: text",
// writes to the standard output and the error list, buffers the messages of the current
// statement for the assemble list, counts errors and warnings, and ends the run on fatal ones.
#pragma once

#include "asm/assembler/messages.h"
#include "asm/common/reporter.h"

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace q3v::asm_ {

// Severity as passed by callers (independent of the message letter).
enum class Severity : int { Warning = 1, Error = 2, Fatal = 3, Warning2 = 4 };

// Thrown after a fatal message has been printed; main() runs the abort clean-up and ends
// with the exit code. Nothing below main() catches it.
struct AbortRun {
    int exit_code = 2;
};

struct StatementMessage {
    Severity severity;
    Msg msg;
    std::string arg;
};

// Where a message is reported: the current file and line (supplied by the source reader).
struct Location {
    std::string file;
    unsigned line = 0;
};

class Diagnostics {
  public:
    explicit Diagnostics(std::ostream& out) : out_(toolmsg::Channel(&out)) {}

    void set_warning_level(int level) { warning_level_ = level; }
    int warning_level() const { return warning_level_; }
    // 0 before and between the passes' reading, 1, 2 (the message rules depend on it).
    void set_pass(int pass) { pass_ = pass; }
    int pass() const { return pass_; }
    void set_location_source(std::function<Location()> f) { where_ = std::move(f); }
    // The error list stream (null while none is open).
    void set_error_list(std::ostream* s) { out_.attach_error_list(toolmsg::Channel(s)); }

    // The one entry for all messages. Never returns for Severity::Fatal (throws AbortRun).
    void report(Severity sev, Msg msg, std::string_view arg = {});
    void error(Msg msg, std::string_view arg = {}) { report(Severity::Error, msg, arg); }
    void warning(Msg msg, std::string_view arg = {}) { report(Severity::Warning, msg, arg); }
    [[noreturn]] void fatal(Msg msg, std::string_view arg = {});
    // Read/write failure of a file (F2913..F2920): "file(line) : CODE text", then abort.
    [[noreturn]] void io_failure(Msg msg, std::string_view file_name);
    // Its line alone, for a failure met while the run is ending aborted anyway.
    void io_failure_line(Msg msg, std::string_view file_name);

    // Start of every statement: clears the per-statement buffer.
    void begin_statement(uint32_t statement_number) {   // every line: inline
        if (!stmt_.empty()) clear_statement_messages(); // rare: apart, out of the way
        stmt_overflow_ = false;
        stmt_number_ = statement_number;
    }
    const std::vector<StatementMessage>& statement_messages() const { return stmt_; }
    // How many messages were raised so far, those the warning level holds back included.
    uint64_t reports() const { return reports_; }

    // Totals over the run. A message printed in pass 1 that pass 2 does not raise again
    // still counts; one raised in both passes counts once.
    unsigned errors() const;
    unsigned warnings() const;

    // A text line to the error list ("Pass1 Start\n"); the standard output gets it as well.
    void pass_line(std::string_view line);

  private:
    [[gnu::noinline]] void clear_statement_messages();
    void print(Severity sev, Msg msg, std::string_view arg, bool fatal);
    void count(Severity sev, Msg msg, std::string_view arg, const Location& loc);

    toolmsg::Reporter out_; // the counts are the tally's, below
    std::function<Location()> where_;
    int warning_level_ = 1;
    int pass_ = 0;
    std::vector<StatementMessage> stmt_;
    bool stmt_overflow_ = false;
    uint32_t stmt_number_ = 0;
    uint64_t reports_ = 0;
    // Occurrences per reading (0: start-up and pass 1, 1: pass 2) of each printed message.
    using Key = std::tuple<std::string, unsigned, uint16_t, std::string>;
    struct Tally {
        unsigned first = 0, second = 0;
        bool warning = false;
    };
    std::map<Key, Tally> tally_;
};

} // namespace q3v::asm_
