/*
 * Builds message heads and sends text to two channels: a console flushed after each text, and an
 * optional error list, whose write failures are the ones reported to the caller. A list opened
 * here borrows the stream of an output file that closing either commits or abandons.
 */
#include "asm/common/reporter.h"

#include <ostream>

namespace q3v::toolmsg {

const char* severity_word(std::string_view code) {
    return is_warning(code) ? "warning" : "error";
}

std::string message_head(std::string_view code) {
    std::string h = kToolWord;
    h += ' ';
    h += severity_word(code);
    h += ' ';
    return h;
}

bool Channel::write(std::string_view text) const {
    if (file_) {
        // The error flag also stays set from earlier failed writes, so one failure makes later
        // calls return false too.
        return std::fwrite(text.data(), 1, text.size(), file_) == text.size() &&
               !std::ferror(file_);
    }
    if (stream_) {
        *stream_ << text;
        return bool(*stream_);
    }
    // A channel to nowhere counts as success.
    return true;
}

void Channel::flush() const {
    if (file_) std::fflush(file_);
    if (stream_) stream_->flush();
}

bool Reporter::open_error_list(const std::string& name) {
    if (!own_list_.open(name)) return false;
    list_ = own_list_.stream();
    return true;
}

bool Reporter::close_error_list(bool keep, bool end_mark) {
    // An attached list is left alone here, still in use.
    if (!own_list_.is_open()) return true;
    // Dropped first, as the stream belongs to the file about to be finished.
    list_ = {};
    if (!keep) {
        own_list_.abandon();
        return true;
    }
    if (end_mark) std::fputc(0x1A, own_list_.stream());
    return own_list_.commit();
}

void Reporter::abandon_error_list() {
    own_list_.abandon();
    list_ = {};
}

bool Reporter::print(std::string_view console_text, std::string_view list_text) {
    to_console(console_text);
    return to_list(list_text);
}

void Reporter::to_console(std::string_view text) {
    console_.write(text);
    console_.flush();
}

bool Reporter::to_list(std::string_view text) {
    if (!list_) return true;
    listed_ = true;
    return list_.write(text);
}

} // namespace q3v::toolmsg
