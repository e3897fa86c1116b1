/*
 * Turns message codes into text lines, decides which of them are shown, and keeps the totals. A
 * call to report() passes the warning level first, then print() applies the limits of the current
 * statement, and count() enters the printed line in the tally. The limits depend on set_pass() and
 * on begin_statement() being called for each statement. Fatal messages skip buffer and tally and
 * leave by throwing AbortRun.
 */
#include "asm/assembler/diagnostics.h"

#include <algorithm>
#include <cstdio>

namespace q3v::asm_ {

namespace {
constexpr size_t kStatementBuffer = 5;

std::string format_line(const Location& loc, Msg msg, std::string_view arg) {
    const MessageDef& d = message(msg);
    std::string text = message_text(msg, arg);
    char head[64];
    std::snprintf(head, sizeof head, "(%u) : %s %s %4s: ", loc.line, toolmsg::kToolWord,
                  toolmsg::severity_word(d.code), d.code);
    return loc.file + head + text + "\n";
}
} // namespace

void Diagnostics::clear_statement_messages() {
    stmt_.clear();
}

void Diagnostics::report(Severity sev, Msg msg, std::string_view arg) {
    // Counted before the warning level is looked at, so held-back messages show in reports() too.
    ++reports_;
    switch (sev) {
    case Severity::Error:
        break;
    case Severity::Fatal:
        fatal(msg, arg);
    case Severity::Warning2:
        if (warning_level_ < 2) return;
        sev = Severity::Warning;
        break;
    case Severity::Warning:
        if (warning_level_ == 0) return;
        break;
    default:
        fatal(Msg::C2921);
    }
    print(sev, msg, arg, false);
}

void Diagnostics::print(Severity sev, Msg msg, std::string_view arg, bool) {
    // Outside the two passes there is no statement, so neither the limit nor the duplicate test
    // applies.
    if (pass_ == 1 || pass_ == 2) {
        if (stmt_overflow_) return;
        // Only the code is compared: the same message with another argument is dropped as well.
        for (const auto& m : stmt_)
            if (m.msg == msg) return;
        if (stmt_.size() < kStatementBuffer) {
            stmt_.push_back({sev, msg, std::string(arg)});
        } else {
            // The sixth message is printed as W2711 but keeps its own severity, so a sixth error
            // still counts as an error.
            msg = Msg::W2711;
            arg = {};
            stmt_overflow_ = true;
        }
    }
    Location loc = where_ ? where_() : Location{};
    out_.print(format_line(loc, msg, arg));
    count(sev, msg, arg, loc);
}

void Diagnostics::count(Severity sev, Msg msg, std::string_view arg, const Location& loc) {
    Tally& t = tally_[Key{loc.file, loc.line, static_cast<uint16_t>(msg), std::string(arg)}];
    t.warning = sev == Severity::Warning;
    if (pass_ == 2)
        ++t.second;
    else
        ++t.first;
}

unsigned Diagnostics::errors() const {
    unsigned n = 0;
    // One occurrence in each pass gives max(1, 1) = 1, one in pass 1 alone max(1, 0) = 1.
    for (const auto& [k, t] : tally_)
        if (!t.warning) n += std::max(t.first, t.second);
    return n;
}

unsigned Diagnostics::warnings() const {
    unsigned n = 0;
    for (const auto& [k, t] : tally_)
        if (t.warning) n += std::max(t.first, t.second);
    return n;
}

void Diagnostics::fatal(Msg msg, std::string_view arg) {
    Location loc = where_ ? where_() : Location{};
    std::string line = format_line(loc, msg, arg);
    out_.print(line, line + "Program aborted.\n");
    throw AbortRun{2};
}

void Diagnostics::io_failure(Msg msg, std::string_view file_name) {
    io_failure_line(msg, file_name);
    throw AbortRun{2};
}

void Diagnostics::io_failure_line(Msg msg, std::string_view file_name) {
    Location loc = where_ ? where_() : Location{};
    char head[32];
    std::snprintf(head, sizeof head, "(%u) : %4s ", loc.line, message(msg).code);
    out_.to_console(loc.file + head + message_text(msg, file_name) + "\n");
}

void Diagnostics::pass_line(std::string_view line) {
    out_.print(line);
}

} // namespace q3v::asm_
