// The message table of stq3v0 and the operations that print messages: report() counts and
// goes on, abort paths end the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "asm/common/reporter.h"

namespace q3v::stq3v0 {

// Indexes into the message table.
enum Msg : int {
    C1112 = 0,
    F1100,
    F1101,
    F1102,
    F1103,
    F1105,
    F1106,
    F1107,
    F1108,
    F1109,
    F1110,
    F1111,
    E1201,
    E1203,
    E1202,
    E1204,
    E1205,
    E1206,
    E1207,
    E1208,
    E1209,
    E1210,
    E1211,
    E1212,
    E1214,
    E1215,
    E1216,
    E1217,
    E1218,
    E1219,
    E1220,
    E1221,
    E1222,
    E1223,
    E1224,
    E1225,
    E1226,
    E1227,
    W1301,
    W1302,
    E1228,
    F1104,
    E1229,
    E1230,
    F1008,
    kMsgCount,
    kNoMsg = 255,
};

// Message kinds: 1 text and a file name, 2 text, 3 text at a source position, 4 text at a
// source position with a symbol.
struct MsgEntry {
    int kind;
    const char* text;
};
const MsgEntry& msg_entry(int index);

// The text after F1008 for an output that is a file the run reads.
std::string conflict_names(std::string_view output, std::string_view input);

// The message line without the console's leading newline.
std::string format_message(int index, std::string_view file, unsigned line, std::string_view extra);

// Thrown by abort paths inside the translation; caught at the run's top.
struct Abort {
    int index;         // kNoMsg: no message
    std::string extra; // file name or symbol
};

class Reporter {
  public:
    explicit Reporter(std::FILE* console = stdout) : out_(console) {}

    // Position of the line being translated.
    std::string file;
    unsigned line = 0;
    // Called for a counted message (not F1101): writes the head and copies the line.
    std::function<void()> on_error;

    std::FILE* console() const { return out_.console(); }
    void set_console(std::FILE* console) { out_.set_console(console); }
    // The error list, opened and closed by the run (null: none).
    void set_error_list(std::FILE* list) { out_.attach_error_list(list); }
    unsigned errors() const { return out_.errors(); }
    bool warned() const { return out_.warnings() > 0; }

    void print(int index, std::string_view extra = {});
    // Prints; W messages set the warning flag, every other counts as an error.
    void report(int index, std::string_view extra = {});

  private:
    toolmsg::Reporter out_;
};

} // namespace q3v::stq3v0
