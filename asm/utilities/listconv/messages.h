// Messages of the list converter: one table of texts and kinds, and the reporter that prints
// them on the console and into the error list. A fatal message throws Aborted.
#pragma once

#include <cstdio>
#include <string>

#include "asm/common/reporter.h"

namespace q3v::listconv {

// In table order; the comment is the code.
enum class Msg {
    NotQ3v,          // F6101
    LmfNotLinked,    // F6102
    LmfRelocations,  // F6103
    RelLinked,       // F6104
    NotInLmf,        // F6105
    NotInRel,        // F6106
    NoMemory,        // F6107
    LmfNoSymbols,    // F6108
    OverlayOpen,     // F6109
    BadList,         // F6110
    Internal,        // C6999
    Conflict,        // F6008
    OpenError,       // F6901
    ReadError,       // F6902
    WriteError,      // F6903
    SeekError,       // F6904
    LmfOlderThanRel, // W6701
    LmfOlderThanPrn, // W6702
    ListHasErrors,   // W6703
    NotInList,       // W6704
    LengthDiffers,   // W6705
};

// Thrown by a fatal message to reach the abort path.
struct Aborted {};

class Reporter {
  public:
    explicit Reporter(std::FILE* console = stdout) : console_(console), rep_(console) {}

    // Opens the error list (F6901 on failure). "CON" is the console itself.
    void open_error_list(const std::string& name);

    // Prints the message (console and error list); a fatal one throws Aborted.
    void report(Msg id, ...);
    // Pass lines and progress dots: console and error list.
    void progress(const char* text);

    // Normal end: the error list is kept only when a message was raised.
    void finish();
    // Fatal end: "Program aborted." and the error list kept with its messages.
    void aborted();

    bool any_message() const { return rep_.messages() > 0; }
    int warnings() const { return int(rep_.warnings()); }

    // The text of a message with its arguments, for tests.
    static std::string format(Msg id, ...);

  private:
    // F6903 for the error list, which is given up.
    void list_write_failed();
    void close_list(bool keep);

    std::FILE* console_;
    toolmsg::Reporter rep_;
    std::string list_name_;
    bool line_open_ = false; // a pass line waits for its line feed
};

} // namespace q3v::listconv
