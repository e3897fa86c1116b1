// The librarian's messages: one table of codes, texts and context kinds, and the reporter
// that prints them and keeps the run's error state.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "asm/common/reporter.h"

namespace q3v::librarian {

enum class Msg {
    C5100,
    F5901,
    F5902,
    F5903,
    F5904,
    F5905,
    E5101,
    E5102,
    E5103,
    E5104,
    E5105,
    E5106,
    E5107,
    E5108,
    E5109,
    E5110,
    E5111,
    E5112,
    E5113,
    E5115,
    E5116,
    W5201,
};

enum class Context { None, File, Module, Symbol, Text };

struct MessageDef {
    Msg msg;
    Context context;
    const char* text;
};
const MessageDef& message_def(Msg m);

// Thrown after an internal error has been reported: the run ends with exit code 2.
struct InternalError : std::runtime_error {
    InternalError() : std::runtime_error("internal error") {}
};

class Reporter {
  public:
    explicit Reporter(FILE* out = stdout) : rep_(out) {}
    // Prints the message line. Errors set the error state; C5100 throws InternalError.
    void report(Msg m, std::string_view context = {});
    bool error_state() const { return rep_.errors() > 0; }
    FILE* out() const { return rep_.console(); }

  private:
    toolmsg::Reporter rep_;
};

} // namespace q3v::librarian
