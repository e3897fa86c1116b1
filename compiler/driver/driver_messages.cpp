// The driver's own messages, by index.
#include "compiler/driver/driver_state.h"

#include <cstdio>

namespace q3v::driver {
namespace {

// The text is a printf format taking at most two strings, and its first letter decides the
// severity: W is a warning, anything else ends the run.
struct DriverMessage {
    int index;
    const char* text;
};

// Searched from the top with the first match winning, so the order is free but an index must not
// appear twice.
const DriverMessage kMessages[] = {
    {1, "F0001: Missing input file"},
    {15, "F0015: Parameter is too long '%s%s'"},
    {16, "F0016: Illegal parameter '%s%s'"},
    {21, "F0021: Memory allocation failed"},
    {24, "F0024: Illegal chip specifier on command line"},
    {29, "W0029: '-QC' option is not portable"},
    {30, "W0030: '-QM' option is not portable"},
    {31, "W0031: '-ZP' option is not portable"},
    {32, "W0032: '-ZC' option is not portable"},
    {33, "F0033: Same category option specified '%s%s'"},
    {36, "W0036: '-ZI' option is not portable"},
    {37, "W0037: '-ZL' option is not portable"},
    {38, "W0038: '-ZI' option specified - regarded as '-QC'"},
    {39, "W0039: '-SM' option specified - regarded as '-ZL'"},
    {40, "W0040: '-RK' option required '-SM' - ignored '-RK'"},
    {41, "W0041: '-SM' option specified - ignored '-QR'"},
    {45, "W0045: '-SM' option specified - ignored '-ZR'"},
    {46, "W0046: '-ZF' option specified - regarded as '-QL1'"},
    {52, "W0052: '-ZD' option specified - regarded as '-QL3'"},
    {54, "W0054: '-ZF' option specified - ignored '-ZD'"},
    {55, "W0055: '-ZM' option required '-SM' - ignored '-ZM'"},
    {56, "W0056: This chip does not support bank function - ignored bank function"},
    {57, "W0057: '-MF' option specified for bank function - ignored '-ZR'"},
    {58, "W0058: '-MF' option specified for bank function - ignored '-SM'"},
    {59, "W0059: '-MF' option specified for bank function - ignored '-ZM'"},
    {65, "W0065: '-QW3' option deleted - regarded as '-QW2'"},
    {101, "C0101: Internal error"},
    {901, "F0901: Cannot read or write '%s'"},
    {906, "F0906: Cannot create temp"},
    {910, "F0910: Compiler passes not installed '%s'"},
    {923, "F0923: Illegal device file format"},
};

// Messages after which the user is pointed to the help.
bool hints_help(int index) {
    return index == 1 || index == 2 || (index >= 12 && index <= 14) || index == 16 || index == 18 ||
           index == 33;
}

} // namespace

const char* driver_message_text(int index) {
    // Both indexes share the internal error's text: c_abort with 27 prints C0101.
    if (index == 27 || index == 28) index = 101;
    for (const DriverMessage& m : kMessages)
        if (m.index == index) return m.text;
    // Null marks an index without a text; c_abort then ends the run without a message.
    return nullptr;
}

// A warning is counted and returns, so the caller goes on to correct the option itself; an error
// never returns and leaves error_count alone. Index 33 with "-Z" and "SE" prints "CCQ3V0 error
// F0033: Same category option specified '-ZSE'".
void c_abort(DriverState& d, int index, const char* a1, const char* a2) {
    const char* text = driver_message_text(index);
    if (text == nullptr) throw DriverAbort{2};
    const char* word = d.block.prog_word;
    std::printf("%s %s ", word, text[0] == 'W' ? "warning" : "error");
    // Both arguments are passed whatever the text: printf ignores surplus ones, and a null becomes
    // an empty string because %s must not get a null pointer.
    std::printf(text, a1 ? a1 : "", a2 ? a2 : "");
    std::printf("\n");
    if (text[0] == 'W') {
        ++d.block.warning_count;
        return;
    }
    if (hints_help(index)) std::printf("Please enter '%s --', if you want help messages.\n", word);
    // Puts the message out before the clean-up that follows the throw.
    std::fflush(stdout);
    throw DriverAbort{2};
}

} // namespace q3v::driver
