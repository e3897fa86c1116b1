/*
 * Builds message lines from a fixed table and passes them to the shared tool reporter. The message
 * kind decides whether the text stands alone, is followed by a name, or is preceded by file and
 * line. Reporting prints first, then counts, and for errors finally calls the on_error hook, so
 * the position in the reporter must be set beforehand.
 */
#include "asm/utilities/preprocessor/messages.h"

namespace q3v::stq3v0 {

namespace {

// The array is indexed by Msg, so its order must follow the enum and not the message numbers:
// E1203 stands before E1202, and F1008 comes last.
const MsgEntry kMessages[kMsgCount] = {
    {3, "C1112: Structured assembler preprocessor internal error"},
    {2, "F1100: Can't set control-C"},
    {1, "F1101: Open/read/write/close error on "},
    {1, "F1102: Can't find "},
    {1, "F1103: Illegal include file "},
    {2, "F1105: Can't define the reserved symbol"},
    {3, "F1106: Duplicate PROCESSOR control"},
    {3, "F1107: No processor specified"},
    {3, "F1108: Illegal processor type specified"},
    {1, "F1109: Illegal processor type specified -C"},
    {3, "F1110: Can't use this control outside module header"},
    {3, "F1111: Syntax error in module header"},
    {3, "E1201: Illegal #ELSE/#ENDIF"},
    {3, "E1203: Missing #ENDIF"},
    {3, "E1202: Illegal #ENDCALLT"},
    {3, "E1204: Missing #ENDCALLT"},
    {3, "E1205: Too many #DEFCALLT definitions"},
    {3, "E1206: Too many CALL instructions"},
    {3, "E1207: Duplicate definition"},
    {3, "E1208: Symbol table overflow"},
    {3, "E1209: Syntax error"},
    {3, "E1210: Nest level error"},
    {3, "E1211: Too many characters in a line"},
    {3, "E1212: Too many include files"},
    {3, "E1214: Illegal BREAK"},
    {3, "E1215: Illegal CONTINUE"},
    {3, "E1216: Illegal CASE/DEFAULT/ENDS"},
    {3, "E1217: Illegal ELSEIF/ELSE/ENDIF"},
    {3, "E1218: Illegal NEXT"},
    {3, "E1219: Illegal ENDW"},
    {3, "E1220: Illegal UNTIL/UNTIL_BIT"},
    {3, "E1221: Missing ENDIF"},
    {3, "E1222: Missing ENDS"},
    {3, "E1223: Missing ENDW"},
    {3, "E1224: Missing NEXT"},
    {3, "E1225: Missing UNTIL/UNTIL_BIT"},
    {3, "E1226: Illegal character in a line"},
    {3, "E1227: Illegal operand in a line"},
    {3, "W1301: Symbol redefinition"},
    {3, "W1302: Duplicate PROCESSOR option and control"},
    {3, "E1228: Illegal SFR access in operand"},
    {2, "F1104: Illegal(-SC) character"},
    {4, "E1229: This symbol is reserved "},
    {3, "E1230: Out source line overflow"},
    {1, "F1008: File specification conflicted "},
};

} // namespace

std::string conflict_names(std::string_view output, std::string_view input) {
    return "'" + std::string(output) + "' and '" + std::string(input) + "'";
}

const MsgEntry& msg_entry(int index) {
    // The index is not range-checked; kNoMsg (255) lies outside the table and must be filtered out
    // by the caller.
    return kMessages[index];
}

std::string format_message(int index, std::string_view file, unsigned line,
                           std::string_view extra) {
    const MsgEntry& m = kMessages[index];
    std::string text = toolmsg::message_head(m.text) + m.text;
    switch (m.kind) {
    case 1:
        return text + std::string(extra);
    case 2:
        return text;
    default: {
        std::string r = std::string(file) + "(" + std::to_string(line) + ") : " + text;
        if (m.kind == 4) r += extra;
        return r;
    }
    }
}

void Reporter::print(int index, std::string_view extra) {
    std::string text = format_message(index, file, line, extra);
    // The same text goes out in two forms, one with the newline in front and one with it at the
    // end.
    out_.print("\n" + text, text + "\n");
}

void Reporter::report(int index, std::string_view extra) {
    print(index, extra);
    const char* code = kMessages[index].text;
    out_.count(code);
    // Warnings are counted but leave before the hook. F1101 is counted as well, yet does not
    // trigger on_error.
    if (toolmsg::is_warning(code)) return;
    if (index != F1101 && on_error) on_error();
}

} // namespace q3v::stq3v0
