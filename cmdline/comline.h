// The command-line analyser shared by every console tool: a table-driven reader of options,
// parameter files and input names, with one fixed error form and help paging.
//
// A tool describes its command line as data: an option table (records below, in this
// order: the parameter-file option at index 0, the options, the input record (first record
// with an empty name), then the exclusion groups), its texts and its error table, and points
// each record's `result` at its own variable. An Analyser is made per tool; comline() fills
// the variables. Value texts are owned by the Analyser and live as long as it does.
//
// Value formats (the record's `format`):
//   '*' first         list option. Two shapes:
//                     "*@c ELEM ^"  elements separated by c, each element one entry; the parts
//                                   of an element (texts, literals, defaults) form one text
//                                   ("-DX=1,Y" gives "X=1" and "Y=1");
//                     "*PART PART..." a sequence: each top-level part (a conversion, or an
//                                   optional part in braces) fills its own slot, in order;
//                                   a literal after '{' (",") is the separator before it.
//                                   With one part and a count above 1 ("*{%f.lib._}") every
//                                   occurrence of the option adds one entry.
//   {lit ... }        optional part: absent, its default is stored (state 5).
//   _                 no terminator / no separator.
//   %b  %nb           switch on / off (16-bit 1 / 0 in the positive record's result).
//   %pN.[def.]t       text copy (pointer).   %sN.[def.]t  text in a buffer of N bytes.
//   %f.[ext.]t        file name with default extension ext.
//   %dMIN.MAX.[def.]t 16-bit number; %l... 32-bit; %x... 32-bit with radix suffix B D H O Q.
//   %nmN.t            list element that is stored as written (undefines a name).
//   %np %nf %ns       negation of a text / file / buffer option.
//   %nx %nd %nl       negation of a number option ("*%nx" for a list: every slot cleared).
// Numbers in list slots: without flag CL_NUMBERS a slot holds the number's text as given
// (or the default's text) after its range check, read back with cl_atole(); with
// CL_NUMBERS the result is an int32_t array, one value per sequence part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cmdline/file_names.h"

namespace q3v::cmdline {

// Flag bits of an option record.
enum : uint32_t {
    CL_TYPE = 0x0007,     // storage type (T_...)
    CL_FILE = 0x0008,     // file name; without CL_LAP a folder (must exist, stored with '/')
    CL_LISTFILE = 0x0010, // list-held file: no reset to "", not in the overlap check
    CL_LAP = 0x0020,      // takes part in the overlap check
    CL_OUTPUT = 0x0040,   // output file: derived from the input when no name is given
    CL_NODEVICE = 0x0080, // output that may not go to the console
    CL_ZERO = 0x0100,     // 0 accepted besides the range
    CL_NUMBERS = 0x0200,  // list slots are int32_t numbers
    CL_REPLACE = 0x0400,  // name=value list: a new entry replaces one of the same name
    CL_MAYMISS = 0x0800,  // input file (or folder) that may be missing
    CL_NOVALUE = 0x2000,  // may be given without its value
    CL_HELP = 0x4000,     // help option
    CL_MUSTNAME = 0x8000, // output whose name must be given
};

// Storage types (flags & CL_TYPE). Type 1 stores by the conversion: %b %d as int16_t,
// %l %x as int32_t, %p %f as const char*, %s into a char buffer.
enum : int {
    T_NONE = 0,     // checked, not stored (the tool reads value_text())
    T_DEFAULT = 1,  // default applied when not given
    T_SWITCH = 2,   // int16_t
    T_LONG = 3,     // int32_t
    T_BUFFER = 4,   // char[N]
    T_TEXT = 5,     // const char*
    T_ARRAY = 6,    // const char*[count] (int32_t[] with CL_NUMBERS)
    T_ARRAYDEF = 7, // as 6, default applied when not given
};

// Run-time states of a record.
enum : int32_t {
    ST_NONE = 0,      // not given
    ST_DEFAULT = 1,   // not given, default still to apply
    ST_LIST = 2,      // list option given
    ST_NLIST = 3,     // list option given in negated form
    ST_GIVEN = 4,     // given, value still to process
    ST_DEFSTORED = 5, // the format's default value was stored
    ST_NGIVEN = 6,    // given in negated form, still to process
    ST_NSTORED = 7,   // negated value stored
};

// One option record (also the input record and the group records).
//  name      option name without '-'; "" for the input record and group records
//  format    value format; input record: default extension; group: member list "19.21.0."
//  flags     CL_... bits; group record: the group kind (signed)
//  count     1 single value, n > 1 list of at most n, -k negation of record k; input record:
//            most input files; group record: 1 another group follows, 0 last
//  state     ST_...;  argument: index of the argument that gave the value (-1 parameter
//  file);  offset: offset of the value text in it;  result: the tool's variable.
struct Option {
    const char* name;
    const char* format;
    uint32_t flags;
    int32_t count;
    int32_t state;
    int32_t argument;
    int32_t offset;
    void* result;
};

// Error table record: code, kind (2 fatal, 0 none), head and tail of the message; ended by
// code -1.
struct ErrorEntry {
    int32_t code;
    int32_t kind;
    const char* head;
    const char* tail;
};

// Error codes of the analyser.
enum : int {
    E_NOINPUT = 0,
    E_BADNAME = 1,
    E_MANYINPUT = 2,
    E_NOTFOUND = 3,
    E_BADSPEC = 4,
    E_CONFLICT = 5,
    E_NOMAKE = 6,
    E_NODIR = 7,
    E_NESTED = 8,
    E_MEMORY = 9,
    E_UNRECOGNIZED = 10,
    E_INPUTLAP = 11,
    E_MISSING = 12,
    E_NOTNEEDED = 13,
    E_BADPATH = 14,
    E_UNKNOWN = 16,
    E_RANGE = 17,
    E_TOOMANY = 18,
    E_ILLEGAL = 19,
    E_TOOLONG = 20,
    E_PMFREAD = 24,
};

// The tool's texts: program word (usage, help hint, help file name), the word that begins
// every error line, the usage tail.
struct ToolTexts {
    const char* PRONAME;
    const char* HLPNAME;
    const char* CLUSAGE;
};

// A parameter file read by cl_readpmf: tokens ended by NUL (keep flag) or one line of
// blank-separated tokens; `length` is the text length.
struct PmfBuffer {
    std::vector<char> text;
    size_t length = 0;
};

struct Config {
    std::span<Option> cl_table; // the whole table: options, input record, groups
    ToolTexts texts;
    const ErrorEntry* cl_etable;
    std::FILE* out = stdout; // error lines, usage, help
    std::FILE* in = stdin;   // answers to the help prompt
    std::string program_dir; // folder of the help file; empty: the program's own
};

// The compiler driver's error table (codes and texts shared in form by every tool).
Q3V_CMDLINE_API extern const ErrorEntry cl_etable[];

// Number text as the %x conversion reads it ("0ffh", "17o", "101b", "12"): 0 and *value set,
// 19 not a number, 17 too large for 32 bits.
Q3V_CMDLINE_API int cl_atole(const char* text, int32_t* value);
// Decimal number with optional sign, same results.
Q3V_CMDLINE_API int cl_atold(const char* text, int32_t* value);

class Q3V_CMDLINE_API Analyser {
  public:
    explicit Analyser(Config config);
    ~Analyser();
    Analyser(const Analyser&) = delete;
    Analyser& operator=(const Analyser&) = delete;

    // The whole analysis: 1 valid and an input accepted (or, for a table whose input record
    // has count 0, no error); 0 only the usage hint or the help was shown; -1 a fatal error.
    // A non-zero quiet suppresses every error line.
    int comline(int argc, char** argv, int quiet);

    // Reads a parameter file: 0 success, 1 failure (not opened: no message).
    int cl_readpmf(PmfBuffer& buffer, const char* name, int keep_tokens);
    int readpmf(PmfBuffer& buffer, const char* name) { return cl_readpmf(buffer, name, 0); }

    // Pages the help file: 0, or -1 when it is missing.
    int cl_help();

    // Reports an error in the fixed form: HLPNAME, "error"/"warning", head, then for an option
    // '-' and its name, then text (or the option's recorded value), then the tail. option < 0:
    // none. Tools use it for their own checks of analysed values.
    void cl_errbox(int code, int option, const char* text);

    // The record of an index; the index of a name (-1 when none); the input record's index.
    Option& record(int index) { return table_[static_cast<size_t>(index)]; }
    int find(const char* name) const;
    int input_index() const { return input_; }
    // The value text an option was given with ("" when none): for T_NONE options. An option
    // was named on the command line or in the parameter file when its record's offset >= 0.
    std::string value_text(int index) const;

    const std::string& help_path() const { return help_path_; }
    bool failed() const { return failed_; }
    bool typeforhelp() const { return typeforhelp_; }

    struct Impl; // internal state

  private:
    friend struct Impl;
    std::span<Option> table_;
    int input_ = -1;
    bool failed_ = false;
    bool typeforhelp_ = false;
    std::string help_path_;
    std::unique_ptr<Impl> impl_;
};

} // namespace q3v::cmdline
