// The message table and the one reporter every linker message goes through.
#include <cstdio>
#include <cstring>

#include "asm/linker/context.h"

namespace q3v::link {

namespace {

// Turns a message number and its arguments into one output line, and decides what that message
// costs the run: the load module, the map, the exit code or the run itself. The reporter looks the
// number up in a constant table, fills the placeholders through the formatter and folds the row's
// columns into the shared `rep` state. That state is sticky here: outputs are only dropped and the
// exit code only rises. An ending message either throws at once or, for directive messages, leaves
// a flag that a later abort check turns into the same throw.
struct Message {
    int number;
    int keep;   // bit 1 load module, bit 0 map
    // Replaces `keep` under -j. For 405 the pair is 1 and 3: without -j the load module is dropped
    // and the map stays, with -j both stay.
    int keep_j; // the same with -j
    // Becomes the exit code when it is higher than the current one, but not under -j. This value
    // counts rather than the letter in the text: 203 prints an F and still yields 1.
    int cls;    // 0 warning, 1 error, 2 fatal
    // Ends the run once the message has been shown. Rows such as 102 and 114 set this but clear
    // `ends_j`, so -j carries on past them.
    bool ends;
    bool ends_j;
    // A printf-like format whose placeholders take the arguments by position, so callers must
    // follow the order in the text. 304 wants the symbol before the address, 411 the address
    // before the symbol.
    const char* text;
};

constexpr bool Y = true, N = false;

// Rows are found by `number`, not by position or by the number printed in the text. 119, 307 and
// 308 print as E3115, E3304 and E3305 with other limits or a wider address field; they stand in
// for 115, 304 and 305 on banked devices.
const Message kMessages[] = {
    {31, 1, 3, 1, N, N, "F3031: Security ID is not supported for this device"},
    {101, 0, 0, 2, Y, Y, "F3101: '%s' invalid input file (or made by different hostmachine)"},
    {102, 0, 3, 1, Y, N, "E3102: Directive syntax error"},
    {104, 0, 0, 2, Y, Y, "F3104: '%s' Different processor type from first input file '%s'"},
    {105, 3, 3, 0, N, N, "W3105: Library file '%s' has no public symbol"},
    {106, 0, 0, 2, Y, Y, "F3106: Can't create temporary file '%s'"},
    {107, 1, 3, 1, N, N, "E3107: Name '%s' in directive has already defined"},
    {108, 1, 3, 1, N, N, "E3108: Overlapped memory area '%s' and '%s'"},
    {109, 1, 3, 1, N, N, "E3109: Memory area '%s' too long name (up to 31 characters)"},
    {110, 1, 3, 1, N, N, "E3110: Memory area '%s' already defined"},
    {111, 1, 3, 1, N, N, "E3111: Memory area '%s' redefinition out of range"},
    {112, 1, 3, 1, N, N, "E3112: Segment '%s' wrong allocation type"},
    {113, 0, 0, 2, Y, Y, "C3113: Linker internal error"},
    {114, 0, 3, 1, Y, N, "E3114: Illegal number"},
    {115, 0, 3, 1, Y, N, "E3115: Too large value (up to 65535/0FFFFH)"},
    {119, 0, 3, 1, Y, N, "E3115: Too large value (up to 1048575/0FFFFFH)"},
    {116, 0, 3, 1, Y, N, "E3116: Memory area '%s' definition out of range"},
    {117, 1, 3, 1, N, N,
     "E3117: Too Many line number data (up to 65535/0FFFFH)\n               in the same name "
     "segment '%s'"},
    {118, 0, 0, 2, Y, Y, "F3118: Can't find target chip in all modules"},
    {201, 1, 3, 1, N, N, "E3201: Multiple segment definition '%s' in merge directive"},
    {202, 1, 3, 1, N, N, "E3202: Segment type mismatch '%s' in file '%s' - ignored"},
    {203, 0, 0, 1, Y, Y, "F3203: Segment '%s' unknown segment type"},
    {204, 1, 3, 1, N, N, "E3204: Memory area/space '%s' not defined"},
    {205, 1, 3, 1, N, N, "E3205: Name '%s' in directive has bad attribute"},
    {206, 1, 3, 1, N, N, "E3206: Segment '%s' can't allocate to memory - ignored"},
    {207, 1, 3, 1, N, N, "E3207: Segment '%s' has illegal segment type"},
    {208, 1, 3, 1, N, N, "E3208: Segment '%.8s' may not change attribute"},
    {209, 1, 3, 1, N, N, "E3209: Segment '%.8s' may not change arrangement"},
    {210, 1, 3, 1, N, N, "E3210: Segment '%s' is not exist - ignored"},
    {211, 1, 3, 1, N, N, "E3211: Segment '%s' overlaps the device's bytes of segment '%s'"},
    {212, 1, 3, 1, N, N, "E3212: Default segment can't allocate to memory - ignored"},
    {301, 1, 3, 1, N, N,
     "E3301: Relocatable object code address out of range (file '%s', segment '%s', address "
     "%4lXH, type '%s')"},
    {302, 1, 3, 1, N, N, "E3302: Illegal symbol index in line number (file '%s', segment '%s')"},
    {303, 1, 3, 1, N, N,
     "E3303: Can't find symbol index in relocatable object code (file '%s', segment '%s', "
     "address %4lXH, type '%s')"},
    {304, 1, 3, 1, N, N,
     "E3304: Operand out of range (file '%s', segment '%s', symbol '%s', address %4lXH, type "
     "'%s')"},
    {305, 1, 3, 1, N, N,
     "E3305: Even value expected (file '%s', segment '%s', symbol '%s', address %4lXH, type "
     "'%s')"},
    {307, 1, 3, 1, N, N,
     "E3304: Operand out of range (file '%s', segment '%s', symbol '%s', address %5lXH, type "
     "'%s')"},
    {308, 1, 3, 1, N, N,
     "E3305: Even value expected (file '%s', segment '%s', symbol '%s', address %5lXH, type "
     "'%s')"},
    {401, 0, 0, 2, Y, Y, "F3401: '%s' Bad symbol table"},
    {402, 0, 0, 2, Y, Y, "F3402: File '%s' has no string table for symbol"},
    {403, 1, 3, 1, N, N,
     "E3403: Symbol '%s' unmatched type in file '%s'. First defined in file '%s'"},
    {404, 1, 3, 1, N, N,
     "E3404: Multiple symbol definition '%s' in file '%s'. First defined in file '%s'"},
    {405, 1, 3, 1, N, N, "E3405: Undefined symbol '%s' in file '%s'"},
    {406, 3, 3, 0, N, N, "W3406: Stack area less than 10 bytes"},
    {407, 3, 3, 0, N, N, "W3407: Can't allocate stack area"},
    {408, 1, 3, 1, N, N, "E3408: Can't find -A symbol '%s'"},
    {409, 1, 3, 1, N, N, "E3409: -A symbol '%s' is unmatched type"},
    {410, 1, 3, 1, N, N,
     "E3410: Multiple module name definition '%s' in file '%s'. First defined in file '%s'"},
    {411, 3, 3, 0, N, N,
     "W3411: Operand refer to different bank area (file '%s', segment '%s', address %4lXH, "
     "symbol '%s')"},
    {909, 0, 0, 2, Y, Y, "F3909: Can't read DEVICE_FILE file '%s'"},
    {415, 1, 3, 1, N, N, "E3415: -RD/QF/etc. and Not -RD/QF/etc. REL are mixed"},
    {416, 3, 3, 0, N, N,
     "W3416: Multiple CAP/NOCAP are in file '%s(%s)'.\n               Defined first one in "
     "file '%s(%s)'"},
    {418, 3, 3, 0, N, N, "W3418: File '%s' is old. Can't find TOOL information"},
    {420, 3, 3, 0, N, N, "W3420: File '%s' already has had error(s)/warning(s) by '%s'"},
    {423, 0, 0, 2, Y, Y, "F3423: Too many public symbol"},
    {424, 1, 3, 1, N, N, "E3424: -ZF REL and not -ZF REL are mixed in file '%s'"},
    {425, 1, 3, 1, N, N, "E3425: There are different function ID in same name '%s' (file '%s')"},
    {426, 1, 3, 1, N, N, "E3426: Multiple input BOOT file '%s'"},
    {427, 1, 3, 1, N, N, "E3427: BOOT REL and -ZF REL are mixed in file '%s'"},
    {428, 1, 3, 1, N, N, "E3428: FLASH start address larger than ROM max address"},
    {429, 1, 3, 1, N, N, "E3429: BOOT segment '%s' are found in FLASH file '%s'"},
    {430, 1, 3, 1, N, N, "E3430: Different FLASH address in file '%s'"},
    {431, 1, 3, 1, N, N, "E3431: There are different function name in same ID(%d) (file '%s')"},
    {432, 1, 3, 1, N, N, "E3432: Illegal allocate an EXT_FUNC function '%s' (file '%s')"},
    {433, 1, 3, 1, N, N, "E3433: Can't find FLASH start address in file '%s'"},
    {434, 3, 3, 0, N, N, "W3434: Can't specify On-Chip Debug Option Bytes/Security ID with LMF"},
    {501, 0, 0, 2, Y, Y, "F3501: Insufficient memory in hostmachine"},
    {502, 0, 0, 2, Y, Y, "E3502: Too many segment (up to 65535/0FFFFH)\n"},
    {8, 0, 0, 2, Y, Y, "F3008: File specification conflicted '%s' and '%s'"},
    {901, 0, 0, 2, Y, Y, "F3901: Can't open overlay file '%s'"},
    {902, 0, 0, 2, Y, Y, "F3902: File '%s' file not found"},
    {903, 0, 0, 2, Y, Y, "F3903: Can't read input file '%s'"},
    {904, 0, 0, 2, Y, Y, "F3904: Can't open output file '%s'"},
    {905, 0, 0, 2, Y, Y, "F3905: Can't create temporary file '%s'"},
    {906, 0, 0, 2, Y, Y, "F3906: Can't write map file '%s'"},
    {907, 0, 0, 2, Y, Y, "F3907: Can't write output file '%s'"},
};

// Linear search in which the first match wins, so a duplicate number further down would have no
// effect. An unknown number gives null, and the reporter then prints nothing.
const Message* find_message(int number) {
    for (const Message& m : kMessages)
        if (m.number == number) return &m;
    return nullptr;
}

// Messages printed with the directive file and line in front.
bool has_directive_prefix(int n) {
    static const int k[] = {102, 107, 109, 110, 111, 112, 114, 115, 116, 119, 201, 205, 208, 209};
    for (int x : k)
        if (x == n) return true;
    return false;
}

// Messages that mark the current directive statement as erroneous.
bool marks_statement(int n) {
    static const int k[] = {107, 109, 110, 111, 112, 114, 115, 116, 119, 201, 205, 208, 209, 210};
    for (int x : k)
        if (x == n) return true;
    return false;
}

} // namespace

// Walks the text once, cutting out each conversion and handing it to snprintf with the next
// argument. A missing argument is replaced by an empty one, and surplus arguments are ignored.
std::string format_message(const char* text, const std::vector<MsgArg>& args) {
    std::string out;
    size_t next = 0;
    for (const char* p = text; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            continue;
        }
        // Skips width, precision and length up to the conversion letter. In "%4lXH" the scan stops
        // at X, so the spec is "%4lX" and the H is copied as plain text.
        while (*p && !std::strchr("sdXxu", *p))
            ++p;
        // An unfinished conversion at the end of the text is dropped. Without this exit the loop's
        // own increment would step past the terminator.
        if (!*p) break;
        std::string spec(start, size_t(p - start + 1));
        MsgArg a = next < args.size() ? args[next] : MsgArg("");
        ++next;
        char buf[600];
        if (*p == 's') {
            // The spec keeps its precision, so "%.8s" prints at most eight characters of a segment
            // name.
            std::snprintf(buf, sizeof buf, spec.c_str(), a.text.c_str());
            // snprintf cuts at the buffer; long texts go whole.
            if (a.text.size() >= sizeof buf - 1 && spec == "%s") {
                out += a.text;
                continue;
            }
        } else if (spec.find('l') != std::string::npos) {
            // The cast has to match the length modifier, because a variadic call with a mismatched
            // type is undefined. The same holds for the two casts below.
            std::snprintf(buf, sizeof buf, spec.c_str(), (unsigned long)a.number);
        } else if (*p == 'd') {
            std::snprintf(buf, sizeof buf, spec.c_str(), int(a.number));
        } else {
            std::snprintf(buf, sizeof buf, spec.c_str(), unsigned(a.number));
        }
        out += buf;
    }
    return out;
}

// Processes one message completely: banked swap, filter by level, printing, bookkeeping, and
// possibly a throw. Callers must be ready for FatalEnd from any message that is not
// directive-related.
void Linker::report(int level, int number, const std::vector<MsgArg>& args) {
    // Comes before every lookup, so that the table row and both number lists see the final number.
    if (dev.banked()) {
        if (number == 115)
            number = 119;
        else if (number == 304)
            number = 307;
        else if (number == 305)
            number = 308;
    }
    // Warning level 0 shows levels from 2 up, level 1 hides just level 1 (level 0 still appears),
    // and other settings show everything.
    bool shown = opt.warning_level == 0 ? level >= 2 : opt.warning_level == 1 ? level != 1 : true;
    const Message* m = find_message(number);
    bool prefixed = has_directive_prefix(number);
    // Set even when the message is filtered out, unlike the bookkeeping inside the block below.
    if (marks_statement(number)) rep.statement_error = true;
    // A hidden or unknown message leaves the outputs, the exit code and the message count
    // untouched.
    if (shown && m) {
        std::string line;
        if (prefixed && !opt.directive_file.empty())
            line = format_message("%s(%d) : ", {opt.directive_file, rep.directive_line});
        line += toolmsg::message_head(m->text);
        line += format_message(m->text, args);
        line += "\n";
        rep.out.print(line);
        int keep = opt.keep ? m->keep_j : m->keep;
        // The flags are cleared and not set again here, so one message that drops the load module
        // settles it whatever follows.
        if (!(keep & 2)) rep.keep_module = false;
        if (!(keep & 1)) rep.keep_map = false;
        if (opt.keep ? m->ends_j : m->ends) rep.abort = true;
        // Under -j the exit code is not raised here, even for a fatal message; `fatal_end` then
        // supplies 2.
        if (!opt.keep && m->cls > rep.exit_code) rep.exit_code = m->cls;
        rep.out.count(m->text);
        if (number == 206) rep.unallocated = true;
    }
    // Tests the stored flag rather than the current message. Once a prefixed message has set it,
    // the next unprefixed one other than 210 ends the run, even if it was hidden.
    if (!prefixed && number != 210 && rep.abort) fatal_end();
}

// Completes the delayed ending of directive messages: the reporter sets the flag and returns, and
// the run stops when control reaches this call.
void Linker::abort_check() {
    if (rep.abort) fatal_end();
}

// Does not return. The exit code is settled before the throw, with 0 turned into 2 so that an
// aborted run cannot look successful; a code already raised, such as 1 from message 114, is kept.
void Linker::fatal_end() {
    std::fputs("Program Aborted.\n", stdout);
    if (rep.exit_code == 0) rep.exit_code = 2;
    throw FatalEnd{};
}

} // namespace q3v::link
