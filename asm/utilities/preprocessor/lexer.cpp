/*
 * Cuts one source line into typed tokens, or stops with a message index at the first character
 * that is not allowed. Each byte is looked up in a class table built at compile time, and its
 * class picks the branch that cuts the next token. Words are looked up in the symbol table first
 * and fall back on their spelling. A last pass joins bracketed DE and HL operands, so operand
 * parsing meets them as single words. No state is kept between calls: symbols and suffix arrive
 * with the context.
 */
#include "asm/utilities/preprocessor/lexer.h"

#include <array>
#include <cstring>

#include "asm/utilities/preprocessor/messages.h"

namespace q3v::stq3v0 {

namespace {

// Character classes: 0 separator, 1 name, 2 operator start, 3 control (E1226), 4 digit,
// 5 illegal (E1209), 6 include-only (E1209), 7 kana and 8 two-byte lead (include-only, E1226).
constexpr std::array<uint8_t, 256> make_classes() {
    std::array<uint8_t, 256> c{};
    for (int i = 0; i < 256; ++i) {
        uint8_t k = 5;
        if (i < 0x20 || i == 0x7F)
            k = 3;
        else if ((i >= 'A' && i <= 'Z') || (i >= 'a' && i <= 'z') || i == '?' || i == '@' ||
                 i == '_')
            k = 1;
        else if (i >= '0' && i <= '9')
            k = 4;
        else if (i < 0x80)
            k = 6;
        else if (i == 0x80 || (i >= 0xA0 && i <= 0xA5) || i >= 0xFD)
            k = 5;
        else if (i >= 0xA6 && i <= 0xDF)
            k = 7;
        else
            k = 8;
        c[static_cast<size_t>(i)] = k;
    }
    // These two passes must follow the loop because they overwrite its results: tab, LF and CR
    // were class 3 there and would raise E1226. The string_view leaves out the literal's closing
    // NUL, so byte 0 stays a control character.
    for (char s : std::string_view("\t\n\r \"#$'(),.:;[\\]"))
        c[static_cast<uint8_t>(s)] = 0;
    for (char s : std::string_view("=!*/^+-&|<>"))
        c[static_cast<uint8_t>(s)] = 2;
    return c;
}
constexpr std::array<uint8_t, 256> kClass = make_classes();

struct Op {
    const char* text;
    uint16_t code;
};
// The operator tree as a list; the longest match wins.
const Op kOperators[] = {
    {"<->", code::xch},  {">>=", code::shr}, {"<<=", code::shl}, {"==", code::eq},
    {"!=", code::ne},    {">=", code::ge},   {"<=", code::le},   {"&&", code::andand},
    {"||", code::oror},  {"++", code::inc},  {"--", code::dec},  {"+=", code::add},
    {"-=", code::sub},   {"&=", code::and_}, {"|=", code::or_},  {"^=", code::xor_},
    {"*=", code::mul},   {"/=", code::div},  {"<", code::lt},    {">", code::gt},
    {"=", code::assign},
};

bool starts_nocase(std::string_view s, std::string_view prefix) {
    // Only s is folded to upper case, so the prefix has to be passed in capitals.
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool is_for_line(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (!starts_nocase(line.substr(i), "FOR")) return false;
    // FOR must be a whole word: "FOR(" and a bare "FOR" pass, while "FORM" fails because M
    // continues the name.
    return i + 3 == line.size() || !is_name_char(static_cast<unsigned char>(line[i + 3]));
}

// Joins "[" DE "]", "[" HL "]" and "[" HL "+" x "]" into one token.
void join_brackets(std::vector<Token>& t) {
    // Only directly adjacent tokens are joined. In "[ HL ]" the blanks are tokens themselves, so
    // the brackets stay separate.
    std::vector<Token> out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].is('[') && i + 2 < t.size() && t[i + 1].kind == Kind::reg) {
            std::string r = upper(t[i + 1].text);
            if ((r == "DE" || r == "HL") && t[i + 2].is(']')) {
                Token j;
                j.text = "[" + t[i + 1].text + "]";
                j.kind = Kind::word;
                j.code = r == "DE" ? code::de_ind : code::hl_ind;
                out.push_back(j);
                i += 2;
                continue;
            }
            if (r == "HL" && i + 4 < t.size() && t[i + 2].text == "+" && t[i + 4].is(']') &&
                (t[i + 3].kind == Kind::word || t[i + 3].kind == Kind::reg)) {
                Token j;
                j.text = "[" + t[i + 1].text + "+" + t[i + 3].text + "]";
                j.kind = Kind::word;
                j.code = code::hl_index;
                out.push_back(j);
                // The five tokens of "[HL+B]" become one; skipping four here and one in the loop
                // header lands just behind the closing bracket.
                i += 4;
                continue;
            }
        }
        out.push_back(std::move(t[i]));
    }
    t = std::move(out);
}

} // namespace

bool is_include_line(std::string_view line) {
    std::string c;
    // Blanks are squeezed out first, so a line with gaps around the directive is still recognised.
    for (char ch : line)
        if (ch != ' ' && ch != '\t') c += ch;
    return starts_nocase(c, "#INCLUDE\"") || starts_nocase(c, "$INCLUDE(") ||
           starts_nocase(c, "$IC(");
}

void classify_word(Token& t, const LexContext& ctx) {
    // A table entry wins over the spelling rules below. Those rules read the first and last
    // character, so the text must not be empty.
    const Symbol* s = ctx.symbols ? ctx.symbols->find(t.text) : nullptr;
    if (s) {
        t.code = s->code;
        t.kind = s->kind;
        t.value = s->value;
        return;
    }
    t.kind = Kind::word;
    unsigned char first = static_cast<unsigned char>(t.text[0]);
    if (!is_name_start(first)) {
        t.code = code::number;
        return;
    }
    // With suffix 'P', COUNTP and countp get the word_name code and COUNT gets name. The context
    // must hold the suffix in upper case, since only the word's last letter is folded.
    char last = static_cast<char>(std::toupper(static_cast<unsigned char>(t.text.back())));
    t.code = last == ctx.suffix ? code::word_name : code::name;
}

LexResult tokenize(std::string_view line, const LexContext& ctx) {
    LexResult r;
    bool include = is_include_line(line);
    int for_semicolons = is_for_line(line) ? 2 : 0;
    size_t i = 0, n = line.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        uint8_t k = kClass[c];
        Token t;
        // Blanks, ';' and the quote are class 0 too, so they must be tested before the general
        // class 0 branch.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            size_t j = i;
            while (j < n &&
                   (line[j] == ' ' || line[j] == '\t' || line[j] == '\r' || line[j] == '\n'))
                ++j;
            t.text = std::string(line.substr(i, j - i));
            t.kind = Kind::blanks;
            i = j;
        } else if (c == ';') {
            // In "FOR(i=0;i<5;i++) ;x" the counter drops from 2 to 0 on the first two semicolons,
            // and the third starts the comment.
            if (for_semicolons > 0) {
                --for_semicolons;
                t.text = ";";
                ++i;
            } else {
                r.comment = i;
                break;
            }
        } else if (c == '\'') {
            size_t j = i + 1;
            bool closed = false;
            while (j < n) {
                if (line[j] == '\'') {
                    // A doubled quote does not close the string: 'a''b' is one token, and its text
                    // keeps all the quotes.
                    if (j + 1 < n && line[j + 1] == '\'') {
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                // Tab, CR and LF are class 0 and pass here, as do bytes that would be illegal
                // outside quotes.
                if (kClass[static_cast<unsigned char>(line[j])] == 3) {
                    r.error = E1226;
                    return r;
                }
                ++j;
            }
            if (!closed) {
                r.error = E1209;
                return r;
            }
            t.text = std::string(line.substr(i, j - i));
            t.kind = Kind::word;
            t.code = code::number;
            i = j;
        } else if (k == 0) {
            t.text = std::string(1, static_cast<char>(c));
            ++i;
        } else if (k == 1 || k == 4) {
            size_t j = i;
            // A word may begin with a digit, so 0FFH is cut as one token.
            while (j < n && is_name_char(static_cast<unsigned char>(line[j])))
                ++j;
            t.text = std::string(line.substr(i, j - i));
            classify_word(t, ctx);
            i = j;
        } else if (k == 2) {
            std::string_view rest = line.substr(i);
            const Op* best = nullptr;
            for (const Op& op : kOperators) {
                size_t len = std::strlen(op.text);
                // For "<<=1" both "<" and "<<=" match, and the length test keeps the latter
                // whatever the table order.
                if (rest.substr(0, len) == op.text && (!best || len > std::strlen(best->text)))
                    best = &op;
            }
            t.kind = Kind::keyword;
            if (best) {
                t.text = best->text;
                t.code = best->code;
            } else {
                // A character with no table entry, such as a lone '+', becomes a single; operand
                // parsing looks for signs and arithmetic under that kind.
                t.text = std::string(1, static_cast<char>(c));
                t.kind = Kind::single;
            }
            i += t.text.size();
        } else if (k == 3) {
            r.error = E1226;
            return r;
        } else if (k == 5 || (k == 6 && !include)) {
            r.error = E1209;
            return r;
        } else if (!include) {
            // Only classes 7 and 8 get this far, because 5 and 6 were dealt with above.
            r.error = E1226;
            return r;
        } else {
            // Include lines keep these bytes; a two-byte character stays whole.
            size_t len = (k == 8 && i + 1 < n) ? 2 : 1;
            t.text = std::string(line.substr(i, len));
            t.kind = Kind::word;
            t.code = code::number;
            i += len;
        }
        r.tokens.push_back(std::move(t));
    }
    // An error return skips this step, so its token list is partial and unjoined.
    join_brackets(r.tokens);
    return r;
}

} // namespace q3v::stq3v0
