/*
 * Looks up a message by its id, formats it and sends it to the console and the error list.
 * report() is the central path: console first, then the list, which is created on demand, then
 * either the throw of Aborted for a fatal level or the count. A failure to create or close the
 * list is printed directly on the console and kept in list_failed_, which stops later attempts to
 * create it. aborted() ends a broken run and closes the list if one is open.
 */
#include "asm/utilities/objconv/messages.h"

#include <cstdarg>
#include <vector>

#include "asm/common/text_format.h"

namespace q3v::objconv {

using toolmsg::vformat;

namespace {

struct MessageDef {
    Msg id;
    int level;
    const char* text;
};

// The converter's messages: text and level, in one place.
constexpr MessageDef kMessages[] = {
    {Msg::F4016_FillStart, kFatal,
     "F4016: Illegal parameter '-u%03xh,%05xh'\nPlease enter '%s --', if you want help "
     "messages."},
    {Msg::F4016_FillRange, kFatal,
     "F4016: Illegal parameter '-u%03xh,%05xh,%05xh'\nPlease enter '%s --', if you want help "
     "messages."},
    {Msg::F4101, kFatal, "F4101: '%s' Invalid input file (or made by different hostmachine)"},
    {Msg::F4103, kFatal, "F4103: Symbol '%s' illegal attribute"},
    {Msg::F4104, kFatal, "F4104: '%s' Illegal input file - not linked"},
    {Msg::F4105, kFatal, "F4105: Insufficient memory in hostmachine"},
    {Msg::F4106, kFatal, "F4106: Illegal symbol table"},
    {Msg::F4107, kFatal, "F4107: Can't specify -U option for ROMless device"},
    {Msg::E4200, kError, "E4200: Undefined symbol '%s'"},
    {Msg::E4201, kError, "E4201: Out of address range"},
    {Msg::W4300, kWarning, "W4300: %04lXH - %04lXH overlapped"},
    {Msg::W4301, kWarning, "W4301: Can't initialize RAM area '%04lxh - %04lxh'"},
    {Msg::F4008, kFatal, "F4008: File specification conflicted '%s' and '%s'"},
    {Msg::F4900, kFatal, "F4900: Can't open file '%s'"},
    {Msg::F4901, kFatal, "F4901: Can't close file '%s'"},
    {Msg::F4902, kFatal, "F4902: Can't read file '%s'"},
    {Msg::F4903, kFatal, "F4903: Can't access file '%s'"},
    {Msg::F4904, kFatal, "F4904: Can't write file '%s'"},
    {Msg::C4999, kFatal, "C4999: Object Converter internal error"},
};

const MessageDef& def(Msg id) {
    for (const MessageDef& d : kMessages)
        if (d.id == id) return d;
    // An id without an entry falls back to the last one, so C4999 has to stay at the end of the
    // table.
    return kMessages[sizeof kMessages / sizeof kMessages[0] - 1];
}

} // namespace

int Reporter::level(Msg id) {
    return def(id).level;
}

std::string Reporter::format(Msg id, ...) {
    va_list ap;
    va_start(ap, id);
    std::string t = vformat(def(id).text, ap);
    va_end(ap);
    return t;
}

void Reporter::report(Msg id, ...) {
    const MessageDef& d = def(id);
    va_list ap;
    va_start(ap, id);
    // The arguments must fit the table's text in number and type: %04lX needs a long, %s a C
    // string.
    std::string text = vformat(d.text, ap);
    va_end(ap);
    rep_.to_console(toolmsg::message_head(text) + text + "\n");
    // The error list, created now, has the message without its head.
    create_list();
    rep_.to_list(text + "\r\n");
    // A fatal message leaves here before count(), so it is not among the counted ones.
    if (d.level == kFatal) throw Aborted{};
    rep_.count(text);
}

void Reporter::conflict(const std::string& output, const std::string& input) {
    if (output == error_list_name_) error_list_name_.clear();
    report(Msg::F4008, output.c_str(), input.c_str());
    // Not reached while F4008 is fatal, as report() throws; it keeps [[noreturn]] true if that
    // level is ever changed.
    throw Aborted{};
}

void Reporter::create_list() {
    if (error_list_name_.empty() || list_failed_ || rep_.has_error_list()) return;
    if (!rep_.open_error_list(error_list_name_)) {
        // Set before the throw, so a message on the way out does not try the same file again.
        list_failed_ = true;
        std::fprintf(console_, "%sF4900: Can't open file '%s'\n",
                     toolmsg::message_head("F").c_str(), error_list_name_.c_str());
        throw Aborted{};
    }
}

void Reporter::summary_line(const std::string& text) {
    std::fputs(text.c_str(), console_);
    std::string t;
    for (char c : text) {
        // The list has CR LF line ends, the console text plain LF.
        if (c == '\n') t += '\r';
        t += c;
    }
    rep_.to_list(t);
}

void Reporter::aborted() {
    std::fputs("program aborted.\n", console_);
    std::fflush(console_);
    if (rep_.has_error_list()) {
        rep_.to_list("program aborted.\r\n");
        close_error_list();
    }
}

bool Reporter::close_error_list() {
    if (rep_.close_error_list(true)) return true;
    list_failed_ = true;
    std::fprintf(console_, "%sF4901: Can't close file '%s'\n", toolmsg::message_head("F").c_str(),
                 error_list_name_.c_str());
    return false;
}

} // namespace q3v::objconv
