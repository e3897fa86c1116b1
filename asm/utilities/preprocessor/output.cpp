/*
 * Turns generated instructions and ordinary source lines into output text laid out in tab columns.
 * An OutEntry picks a template by index, operand_text fills in its operands, and Layout::generated
 * places the result at c1, c2 and c3, which count tab stops of eight characters. Layout::relayout
 * splits an existing line into label, mnemonic and operands and sets them in the same columns.
 * Nothing is kept between calls, and cut_line limits the length of a finished line separately.
 */
#include "asm/utilities/preprocessor/output.h"

#include <algorithm>

namespace q3v::stq3v0 {

namespace {

// The position in the table is the template index, so entries must stay in step with the tpl
// constants: tpl::callt is 33 and finds CALLT there.
const Template kTemplates[] = {
    {nullptr, ""},                     // 0 unused
    {nullptr, "?L%s:"},                // 1
    {"MOV", "%s,%s"},                  // 2
    {"MOV1", "%s,%s"},                 // 3
    {"XCH", "%s,%s"},                  // 4
    {"ADDC", "%s,%s"},                 // 5
    {"SUBC", "%s,%s"},                 // 6
    {"AND", "%s,%s"},                  // 7
    {"AND1", "%s,%s"},                 // 8
    {"OR", "%s,%s"},                   // 9
    {"OR1", "%s,%s"},                  // 10
    {"XOR", "%s,%s"},                  // 11
    {"XOR1", "%s,%s"},                 // 12
    {"SET1", "%s"},                    // 13
    {"CLR1", "%s"},                    // 14
    {"BR", "?L%s"},                    // 15
    {"BR", "%s"},                      // 16
    {"MOVW", "%s,%s"},                 // 17
    {"XCHW", "%s,%s"},                 // 18
    {"ADD", "%s,%s"},                  // 19
    {"ADDW", "%s,%s"},                 // 20
    {"SUB", "%s,%s"},                  // 21
    {"SUBW", "%s,%s"},                 // 22
    {"CMP", "%s,%s"},                  // 23
    {"CMPW", "%s,%s"},                 // 24
    {"MULU", "%s"},                    // 25: the second operand
    {"DIVUW", "%s"},                   // 26: the second operand
    {"INC", "%s"},                     // 27
    {"INCW", "%s"},                    // 28
    {"DEC", "%s"},                     // 29
    {"DECW", "%s"},                    // 30
    {"ROR", "%s,1"},                   // 31
    {"ROL", "%s,1"},                   // 32
    {"CALLT", "%s"},                   // 33
    {"BC", "$?L%s"},                   // 34
    {"BNC", "$?L%s"},                  // 35
    {"BZ", "$?L%s"},                   // 36
    {"BNZ", "$?L%s"},                  // 37
    {"BT", "%s,$?L%s"},                // 38
    {"BF", "%s,$?L%s"},                // 39
    {"BZ", "%s"},                      // 40
    {"BZ", "$?L%s"},                   // 41
    {"AND", "%s,#0FFH SHR %s"},        // 42
    {"AND", "%s,#LOW( 0FFH SHL %s )"}, // 43
};

// A negative count gives no tabs; cast directly to size_t it would ask for an enormous string.
std::string tabs(int n) {
    return std::string(static_cast<size_t>(std::max(n, 0)), '\t');
}
// Counts the whole tab stops a text fills: 7 characters give 0, 8 to 15 give 1. Callers subtract
// this from the tabs still needed to reach a column.
int tab_width(size_t len) {
    return static_cast<int>(len / 8);
}

} // namespace

// There is no range check; index must lie between 0 and 43.
const Template& template_of(int index) {
    return kTemplates[index];
}

std::string operand_text(const OutEntry& e) {
    const Template& t = kTemplates[e.tmpl];
    std::string r;
    int arg = 0;
    // MULU and DIVUW name only their second operand.
    bool second_only = e.tmpl == tpl::mulu || e.tmpl == tpl::divuw;
    // The first %s takes op1 and later ones op2, so template 42 with "A" and "3" gives "A,#0FFH
    // SHR 3".
    for (const char* p = t.format; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            const std::string& v = second_only ? e.op2 : (arg == 0 ? e.op1 : e.op2);
            r += v;
            ++arg;
            ++p;
        } else {
            r += *p;
        }
    }
    return r;
}

std::string Layout::generated(const OutEntry& e, std::string_view source) const {
    std::string ops = operand_text(e);
    std::string r;
    // Labels must leave here, because their template has a null mnemonic that cannot be appended
    // below. For the same reason an entry must not arrive with tmpl still 0.
    if (e.tmpl == tpl::label) {
        r = ops;
        if (e.source) r += tabs(c3) + ";" + std::string(source);
        return r;
    }
    // The mnemonics of the table are shorter than eight characters, so their width needs no
    // correction. At least one tab always separates them from the operands, even if c2 is not
    // beyond c1.
    r = tabs(c1) + kTemplates[e.tmpl].mnemonic + tabs(std::max(c2 - c1, 1)) + ops;
    if (e.source)
        r += tabs(std::max(c3 - c2 - tab_width(ops.size()), 1)) + ";" + std::string(source);
    return r;
}

std::string Layout::comment_only(std::string_view source) const {
    return tabs(c3) + ";" + std::string(source);
}

std::string Layout::relayout(std::string_view code, std::string_view source) const {
    // Working copies of the columns, reduced as text uses up tab stops, so that their differences
    // give the tabs to write.
    int a = c1, b = c2, c = c3;
    std::string r;
    size_t i = 0, n = code.size();
    // False past the end as well, so a loop that runs over non-blanks needs its own test against
    // n.
    auto blank = [&](size_t k) { return k < n && (code[k] == ' ' || code[k] == '\t'); };
    auto skip = [&] {
        while (blank(i))
            ++i;
    };
    bool label = false;
    // Text in the first column is taken as a label, with or without a colon. Blanks before the
    // colon are dropped: "LOOP  : BR X" gives the field "LOOP:".
    if (n > 0 && !blank(0)) {
        size_t j = 0;
        while (j < n && !blank(j) && code[j] != ':')
            ++j;
        std::string field(code.substr(0, j));
        size_t k = j;
        while (blank(k))
            ++k;
        if (k < n && code[k] == ':') {
            field += ':';
            j = k + 1;
        }
        i = j;
        label = true;
        r = field;
        int w = tab_width(field.size());
        // A label that reaches the mnemonic column moves that column one stop past itself. With c1
        // = 2 and 16 characters, w is 2 and a becomes 3, then 1 after the subtraction, which
        // leaves one tab.
        if (w >= a) a = w + 1;
        a -= w, b -= w, c -= w;
    }
    skip();
    if (i >= n) {
        // Only a label.
        return r + tabs(std::max(c - a, 0)) + ";" + std::string(source);
    }
    r += tabs(label ? std::max(a, 1) : a);
    size_t m = i;
    while (m < n && !blank(m))
        ++m;
    std::string mnemonic(code.substr(i, m - i));
    r += mnemonic;
    // A mnemonic of eight or more characters has passed one or more stops already, so the operand
    // and comment columns come closer by that number.
    int mw = tab_width(mnemonic.size());
    b -= mw, c -= mw;
    i = m;
    skip();
    // Blanks inside the operands are kept and only trailing ones go, since they would distort the
    // width used to place the comment. If i equals n, substr gives an empty string.
    std::string ops(code.substr(i));
    while (!ops.empty() && (ops.back() == ' ' || ops.back() == '\t'))
        ops.pop_back();
    if (ops.empty()) return r + tabs(std::max(c - a, 1)) + ";" + std::string(source);
    r += tabs(std::max(b - a, 1)) + ops;
    c -= tab_width(ops.size());
    return r + tabs(std::max(c - b, 1)) + ";" + std::string(source);
}

std::string cut_line(std::string line, int kanji) {
    if (line.size() <= kMaxOutLine) return line;
    size_t cut = kMaxOutLine;
    if (kanji != 0) {
        // Walk the characters so that the cut never splits a pair.
        size_t i = 0;
        // The walk starts at the beginning because a byte near the limit does not show by itself
        // whether it opens or ends a pair.
        while (i < kMaxOutLine) {
            unsigned char ch = static_cast<unsigned char>(line[i]);
            size_t len = 1;
            if (kanji == 2 && ((ch >= 0x81 && ch <= 0x9F) || (ch >= 0xE0 && ch <= 0xFC))) len = 2;
            if (kanji == 1 && ch >= 0xA1 && ch <= 0xFE) len = 2;
            if (kanji == 1 && ch == 0x8E) len = 2;
            // A pair starting at offset 2045 would end at 2047, so the cut falls at 2045; one
            // starting at 2044 just fits.
            if (i + len > kMaxOutLine) break;
            i += len;
        }
        cut = i;
    }
    line.resize(cut);
    return line;
}

} // namespace q3v::stq3v0
