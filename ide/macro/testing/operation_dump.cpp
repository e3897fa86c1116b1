/*
 * Turns operation lists into text at two depths: a detailed dump for goldens, and a normalised
 * meaning in which lists that differ only in form come out equal. Both walk operations and
 * arguments in order and share the escaping helper, so control or multi-byte characters cannot
 * upset the line layout.
 */
#include "ide/macro/testing/operation_dump.h"

#include "ide/macro/macro_keywords.h"

namespace q3v::ide::macro::testing {

namespace {
std::string Escaped(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        // The backslash is escaped as well, so a text holding the characters \x41 cannot be
        // mistaken for an escaped byte.
        if (c >= 0x20 && c < 0x7F && c != '\\') out.push_back(char(c));
        else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}
std::string Link(uint32_t link) { return link == kNoPosition ? "-" : std::to_string(link); }
} // namespace

std::string DumpOperations(const std::vector<MACROOPREC>& ops) {
    std::string out;
    for (size_t i = 0; i < ops.size(); ++i) {
        const MACROOPREC& op = ops[i];
        out += std::to_string(i) + ": " + std::string(KeywordName(op.KeywordId)) + " kind " +
               std::to_string(op.Kind) + " value " + std::to_string(op.Value) + " '" +
               Escaped(op.Text) + "'\n";
        for (const MACROARGREC& a : op.Arguments)
            out += "    code " + std::to_string(a.Code) + " kind " + std::to_string(a.Kind) +
                   " value " + std::to_string(a.Value) + " flag " + std::to_string(a.Flag) +
                   " link " + Link(a.Link) + " '" + Escaped(a.Text) + "'\n";
    }
    return out;
}

std::string MeaningOf(const std::vector<MACROOPREC>& ops) {
    std::string out;
    for (const MACROOPREC& op : ops) {
        out += std::string(KeywordName(op.KeywordId)) + ":";
        bool counted = false;
        for (const MACROARGREC& a : op.Arguments) {
            // Both kinds print alike, so a bare word and a text with the same bytes compare equal.
            if (a.Kind == kArgWord || a.Kind == kArgText) out += " text'" + Escaped(a.Text) + "'";
            else if (a.Kind == kArgNumber || a.Kind == kArgCount) {
                out += " n" + std::to_string(a.Value);
                counted = true;
            } else if (a.Code >= kFirstKeywordId) {
                out += " " + std::string(KeywordName(a.Code));
                if (a.Kind == kArgOptionNumber) out += "=" + std::to_string(a.Value);
            } else {
                out += " ref'" + Escaped(a.Text) + "'";
            }
        }
        const MACROKEYWORD* row = KeywordRow(op.KeywordId);
        // A key operation without a number prints n1, the same as one with a written count of 1.
        if (row && row->kind == kKindKey && !counted) out += " n1";
        out += "\n";
    }
    return out;
}

} // namespace q3v::ide::macro::testing
