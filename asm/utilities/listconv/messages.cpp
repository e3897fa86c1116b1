/*
 * Turns message ids into table texts and sends them, with pass lines and progress dots, through
 * the shared reporter to the console and the error list. A fatal text is printed first and then
 * thrown as Aborted, so code after such a report does not run. Printing remembers whether the
 * console line is still open, so that a message starts on a line of its own. The closing calls
 * print directly instead of reporting, and so do not throw Aborted.
 */
#include "asm/utilities/listconv/messages.h"

#include <cstdarg>
#include <iterator>
#include <vector>

#include "asm/common/text_format.h"
#include "platform/paths.h"

namespace q3v::listconv {

using toolmsg::vformat;

namespace {

struct MessageDef {
    bool fatal;
    const char* text;
};

// Indexed by Msg.
constexpr MessageDef kMessages[] = {
    {true, "F6101: File is not Q3V/0 '%s'\n"},
    {true, "F6102: Load module file is not executable '%s'\n"},
    {true, "F6103: Load module file has relocation data '%s'\n"},
    {true, "F6104: Object module file is executable '%s'\n"},
    {true, "F6105: Segment name is not found in load module file '%s'\n"},
    {true, "F6106: Segment name is not found in object module file '%s'\n"},
    {true, "F6107: Not enough memory\n"},
    {true, "F6108: Load module file has no symbol data '%s'\n"},
    {true, "F6109: Overlay file can not open '%s'\n"},
    {true, "F6110: Illegal assemble list file '%s'\n"},
    {true, "C6999: Internal error\n"},
    {true, "F6008: File specification conflicted '%s' and '%s'\n"},
    {true, "F6901: File open error has occured '%s'\n"},
    {true, "F6902: File read error has occured '%s'\n"},
    {true, "F6903: File write error has occured '%s'\n"},
    {true, "F6904: File seek error has occured '%s'\n"},
    {false, "W6701: Load module file is older than object module file '%s, %s'\n"},
    {false, "W6702: Load module file is older than assemble module file '%s, %s'\n"},
    {false, "W6703: Assemble list has error statement '%s'\n"},
    {false, "W6704: Segment name is not found in assemble list file '%s'\n"},
    {false, "W6705: Segmant data length is different '%s'\n"},
};
// Catches a missing or surplus row, but not two rows swapped: the order must be kept by hand.
static_assert(std::size(kMessages) == size_t(Msg::LengthDiffers) + 1);

const MessageDef& def(Msg id) {
    return kMessages[size_t(id)];
}

} // namespace

std::string Reporter::format(Msg id, ...) {
    va_list ap;
    va_start(ap, id);
    std::string t = vformat(def(id).text, ap);
    va_end(ap);
    return t;
}

void Reporter::open_error_list(const std::string& name) {
    if (platform::device_kind(name) == platform::Device::console)
        return; // messages reach the console anyway
    list_name_ = name;
    if (!rep_.open_error_list(name)) {
        list_name_.clear();
        report(Msg::OpenError, name.c_str());
    }
}

// The name is copied before it is cleared, and the list is abandoned before the report, which
// prints again. WriteError is fatal, so this does not return; even a warning ends in Aborted when
// its list write fails.
void Reporter::list_write_failed() {
    std::string name = list_name_;
    rep_.abandon_error_list();
    list_name_.clear();
    report(Msg::WriteError, name.c_str());
}

void Reporter::report(Msg id, ...) {
    const MessageDef& d = def(id);
    va_list ap;
    va_start(ap, id);
    std::string text = vformat(d.text, ap);
    va_end(ap);
    std::string line;
    // After the dots "..." the line is open, so a warning is printed as "\n" plus head and text.
    if (line_open_) line = "\n"; // a pass line waits for its end
    line_open_ = false;
    line += toolmsg::message_head(d.text);
    line += text;
    rep_.count(d.text);
    if (!rep_.print(line)) list_write_failed();
    if (d.fatal) throw Aborted{};
}

void Reporter::progress(const char* text) {
    std::string t = text;
    // Empty text leaves the state as it was; back() needs at least one character.
    if (!t.empty()) line_open_ = t.back() != '\n';
    if (!rep_.print(t)) list_write_failed();
}

void Reporter::close_list(bool keep) {
    if (rep_.close_error_list(keep)) return;
    std::string name = list_name_;
    list_name_.clear();
    // Written straight to the console, since report() would throw out of finish() or aborted().
    std::fprintf(console_, "%s%s", toolmsg::message_head("F").c_str(),
                 format(Msg::WriteError, name.c_str()).c_str());
}

void Reporter::finish() {
    close_list(rep_.messages() > 0);
}

void Reporter::aborted() {
    if (line_open_) {
        std::fputs("\n", console_);
        line_open_ = false;
    }
    std::fputs("Program aborted.\n", console_);
    std::fflush(console_);
    if (rep_.has_error_list()) {
        rep_.to_list("Program aborted.\n");
        close_list(true);
    }
}

} // namespace q3v::listconv
