#include "asm/assembler/lexer.h"

#include "asm/assembler/diagnostics.h"
#include "asm/assembler/source_reader.h"
#include "asm/assembler/symbol_table.h"

#include <algorithm>
#include <array>

namespace q3v::asm_ {

namespace {

// Character classes of the bytes below 0x80; single-character tokens carry their code.
constexpr std::array<uint16_t, 128> make_classes() {
    std::array<uint16_t, 128> t{};
    for (int c = 'G'; c <= 'Z'; ++c)
        t[c] = t[c + 32] = kClassName;
    for (int c = 'A'; c <= 'F'; ++c)
        t[c] = t[c + 32] = kClassHex;
    for (int c = '0'; c <= '9'; ++c)
        t[c] = kClassDigit;
    t['?'] = t['@'] = t['_'] = kClassName;
    for (char c : {'"', '%', '\\', '^', '`', '{', '|', '}', '~'})
        t[static_cast<uint8_t>(c)] = kClassIllegal1;
    t[' '] = t['\t'] = kClassBlank;
    t[';'] = kClassComment;
    t['\n'] = kClassNewline;
    t['\''] = kClassQuote;
    t['<'] = t['='] = t['>'] = kClassRelational;
    t['&'] = kClassAmpersand;
    t[0x03] = kClassParamMark;
    t['\r'] = kClassCr;
    t[0x1A] = kClassEof;
    t['!'] = tok::kBang;
    t['#'] = tok::kHash;
    t['$'] = tok::kDollar;
    t['('] = tok::kLParen;
    t[')'] = tok::kRParen;
    t['*'] = tok::kStar;
    t['+'] = tok::kPlus;
    t[','] = tok::kComma;
    t['-'] = tok::kMinus;
    t['.'] = tok::kDot;
    t['/'] = tok::kSlash;
    t[':'] = tok::kColon;
    t['['] = tok::kLBracket;
    t[']'] = tok::kRBracket;
    return t;
}
constexpr auto kClasses = make_classes();

bool name_char(int c) {
    if (c < 0 || c >= 0x80) return false;
    uint16_t k = kClasses[c];
    return k == kClassName || k == kClassDigit || k == kClassHex;
}

// name_char for a byte of the text (the bulk reads of names and numbers), by table.
constexpr std::array<bool, 256> make_name_bytes() {
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x80; ++c)
        t[c] = kClasses[c] == kClassName || kClasses[c] == kClassDigit || kClasses[c] == kClassHex;
    return t;
}
constexpr auto kNameBytes = make_name_bytes();

// Blanks and carriage returns, which the lexer skips.
constexpr std::array<bool, 256> make_blank_bytes() {
    std::array<bool, 256> t{};
    t[' '] = t['\t'] = t['\r'] = true;
    return t;
}
constexpr auto kBlankBytes = make_blank_bytes();

static_assert(!kNameBytes['\n'] && !kNameBytes[0x1A] && !kBlankBytes['\n'] && !kBlankBytes[0x1A],
              "take_while_in tables must stop at line ends and end marks");

// Value of a digit character; 99 for any other byte.
constexpr std::array<uint8_t, 256> make_digit_values() {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = c >= '0' && c <= '9'   ? uint8_t(c - '0')
               : c >= 'A' && c <= 'F' ? uint8_t(c - 'A' + 10)
               : c >= 'a' && c <= 'f' ? uint8_t(c - 'a' + 10)
                                      : 99;
    return t;
}
constexpr auto kDigitValues = make_digit_values();

} // namespace

uint16_t char_class(uint8_t c) {
    return c < 0x80 ? kClasses[c] : kClassIllegal;
}

bool is_kanji_lead(KanjiCode code, uint8_t b) {
    switch (code) {
    case KanjiCode::Sjis:
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case KanjiCode::Euc:
        return b >= 0xA1 && b <= 0xFE;
    default:
        return false;
    }
}

uint16_t convert_number(std::string_view digits, unsigned radix, Diagnostics& diag) {
    // Up to four digits cannot pass 16 bits in any radix: the common short number needs no
    // ceiling and no length rule (a foreign digit goes the long way for its message).
    if (digits.size() <= 4) {
        uint32_t v = 0;
        bool bad = false;
        for (char c : digits) {
            const uint8_t d = kDigitValues[static_cast<uint8_t>(c)];
            bad |= d >= radix;
            v = v * radix + d;
        }
        if (!bad) return static_cast<uint16_t>(v);
    }
    size_t z = 0;
    while (z + 1 < digits.size() && digits[z] == '0')
        ++z;
    digits.remove_prefix(z);
    if ((radix == 2 && digits.size() > 16) || (radix == 16 && digits.size() > 4)) {
        diag.error(Msg::E2308);
        return 0;
    }
    // One sweep: the value (held at a ceiling past 16 bits) and whether a digit is foreign.
    uint32_t v = 0;
    bool bad = false;
    for (char c : digits) {
        const uint8_t d = kDigitValues[static_cast<uint8_t>(c)];
        bad |= d >= radix;
        v = std::min<uint32_t>(v * radix + d, 0x10000);
    }
    if (bad) {
        diag.error(Msg::E2306);
        return 0;
    }
    // Octal 177777 and decimal 65535 are the largest; binary and hexadecimal are bounded by
    // their digit counts above.
    if (v > 0xFFFF) {
        diag.error(Msg::E2308);
        return 0;
    }
    return static_cast<uint16_t>(v);
}

Lexer::Lexer(SourceReader& reader, Diagnostics& diag, const KeywordTable& keywords,
             const SfrTable& sfrs, SymbolTable& symbols)
    : reader_(reader), diag_(diag), reserved_(keywords, sfrs), symbols_(symbols) {}

void Lexer::too_long_check() {
    if (reader_.take_too_long()) diag_.warning(Msg::W2701);
}

// Radix of a number's last character: 0 when it is a digit (decimal, no letter to drop).
constexpr std::array<uint8_t, 256> make_radix_letters() {
    std::array<uint8_t, 256> t{};
    for (unsigned char c : {'H', 'h'})
        t[c] = 16;
    for (unsigned char c : {'O', 'o', 'Q', 'q'})
        t[c] = 8;
    for (unsigned char c : {'B', 'b', 'Y', 'y'})
        t[c] = 2;
    for (unsigned char c : {'D', 'd', 'T', 't'})
        t[c] = 10;
    return t;
}
constexpr auto kRadixLetters = make_radix_letters();

// A number token from its text: the radix letter, then the digits' value (the parser needs
// no more, so the text is not kept).
void Lexer::number(Token& t, std::string_view text) {
    unsigned radix = kRadixLetters[static_cast<uint8_t>(text.back())];
    if (radix)
        text.remove_suffix(1);
    else
        radix = 10;
    t.code = tok::kNumber;
    t.value = convert_number(text, radix, diag_);
}

Token Lexer::raw() {
    Token t;
    raw(t);
    return t;
}

// The common token, a name or number after blanks that ends before the line does, or a
// one-character token, straight from the text: true when read. Otherwise the blanks are
// consumed and the rest (and a run that reaches the cut of a long line or the end of the
// text) goes the long way.
inline bool Lexer::raw_fast(Token& t) {
    const std::string_view w = reader_.window();
    size_t i = 0;
    while (i < w.size() && kBlankBytes[static_cast<uint8_t>(w[i])])
        ++i;
    if (i < w.size() && kNameBytes[static_cast<uint8_t>(w[i])]) {
        size_t j = i + 1;
        while (j < w.size() && kNameBytes[static_cast<uint8_t>(w[j])])
            ++j;
        if (j < w.size()) {
            reader_.skip(j);
            const std::string_view word = w.substr(i, j - i);
            if (char_class(static_cast<uint8_t>(word[0])) != kClassDigit) {
                t.in_source = word; // copied into t.text where a statement name needs it
                t.code = tok::kSymbol;
                name_room_ = w.size() - i >= 16;
                return true;
            }
            number(t, word);
            return true;
        }
    } else if (i < w.size() && w[i] == '\n') {
        reader_.skip_past_line_end(i);
        too_long_check();
        t.code = tok::kNewline;
        return true;
    } else if (i < w.size()) {
        // A one-character token ("," "#" ":" ...): its class is its code.
        const uint16_t k = char_class(static_cast<uint8_t>(w[i]));
        if (k >= tok::kComma && k <= tok::kSlash && !(k == tok::kLParen && raw_paren_)) {
            reader_.skip(i + 1);
            t.code = k;
            return true;
        }
    }
    reader_.skip(i);
    return false;
}

void Lexer::read_raw(Token& t) {
    t.reset(tok::kEnd);
    if (!raw_fast(t)) raw_slow(t);
}

void Lexer::raw(Token& t) {
    read_raw(t);
    take_name(t);
}

void Lexer::raw_slow(Token& t) {
    for (bool first = true;; first = false) {
        if (!first && raw_fast(t)) return;
        int c = reader_.next();
        if (c == SourceReader::kEof) {
            if (!pending_eof_ && reader_.chars_on_line() >= 1) {
                pending_eof_ = true;
                t.code = tok::kNewline;
                return;
            }
            pending_eof_ = false;
            t.code = tok::kEnd;
            return;
        }
        uint16_t k = char_class(static_cast<uint8_t>(c));
        switch (k) {
        case kClassCr:
        case kClassBlank:
            continue;
        case kClassIllegal:
        case kClassIllegal1:
        case kClassParamMark:
        case kClassEof:
            diag_.error(Msg::E2204);
            continue;
        case kClassComment:
            reader_.skip_to_line_end();
            too_long_check();
            t.code = tok::kNewline;
            return;
        case kClassNewline:
            too_long_check();
            t.code = tok::kNewline;
            return;
        case kClassQuote: {
            t.code = tok::kString;
            bool dropped = false;
            for (;;) {
                std::string_view run =
                    reader_.take_while([](uint8_t d) { return d != '\'' && d != 0; });
                if (!dropped) t.text.append(run);
                int d = reader_.next();
                if (d == SourceReader::kEof) {
                    diag_.error(Msg::E2206);
                    break;
                }
                if (d == '\n') {
                    diag_.error(Msg::E2205);
                    reader_.push_back();
                    break;
                }
                if (d == '\'') {
                    int e = reader_.next();
                    if (e == '\'') {
                        if (!dropped) t.text += '\'';
                        continue;
                    }
                    if (e != SourceReader::kEof) reader_.push_back();
                    break;
                }
                if (d == 0 && !dropped) {
                    diag_.error(Msg::E2207);
                    dropped = true;
                }
                if (!dropped) t.text += static_cast<char>(d);
            }
            return;
        }
        case kClassRelational: {
            int d = reader_.next();
            if (c == '<' && d == '=')
                t.code = tok::kLe;
            else if (c == '<' && d == '>')
                t.code = tok::kNe;
            else if (c == '>' && d == '=')
                t.code = tok::kGe;
            else {
                if (d != SourceReader::kEof) reader_.push_back();
                t.code = c == '<' ? tok::kLt : c == '>' ? tok::kGt : tok::kEq;
            }
            return;
        }
        case kClassAmpersand:
            if (skipping_) {
                t.code = tok::kStmtName;
                t.text.push_back('&');
                return;
            }
            continue;
        case kClassDigit: {
            std::string digits(1, static_cast<char>(c));
            for (;;) {
                digits.append(reader_.take_while_in(kNameBytes));
                if (!name_char(reader_.peek())) break;
                int d = reader_.next();
                digits += static_cast<char>(d);
            }
            number(t, digits);
            return;
        }
        case kClassName:
        case kClassHex: {
            t.text.assign(1, static_cast<char>(c));
            for (;;) {
                std::string_view run = reader_.take_while_in(kNameBytes);
                t.text.append(run.substr(0, 2047 - std::min<size_t>(t.text.size(), 2047)));
                if (!name_char(reader_.peek())) break;
                int d = reader_.next();
                if (t.text.size() < 2047) t.text += static_cast<char>(d);
            }
            t.code = tok::kSymbol;
            return;
        }
        default:
            if (k == tok::kLParen && raw_paren_) {
                t.code = tok::kString;
                int d;
                do
                    d = reader_.next();
                while (d == ' ' || d == '\t');
                for (;; d = reader_.next()) {
                    if (d == SourceReader::kEof) {
                        diag_.error(Msg::E2206);
                        break;
                    }
                    if (d == '\n') {
                        diag_.error(Msg::E2205);
                        reader_.push_back();
                        break;
                    }
                    if (d == ')') break;
                    if (d == '\r') {
                        diag_.error(Msg::E2204);
                        continue;
                    }
                    t.text += static_cast<char>(d);
                }
                while (!t.text.empty() && (t.text.back() == ' ' || t.text.back() == '\t'))
                    t.text.pop_back();
                return;
            }
            t.code = k;
            return;
        }
    }
}


// Classifies the raw name token t in place.
inline void Lexer::classify_name(Token& t) {
    if (switch_list_) {
        take_name(t);
        t.code = tok::kStmtName;
        return;
    }
    // One upper-cased key and its hash serve the keywords, the registers and, as a rule, the
    // symbol table.
    static_assert(SfrTable::kMaxLength >= KeywordTable::kMaxLength);
    static_assert(ShortKey::kMax >= SfrTable::kMaxLength);
    const std::string_view name = t.name();
    const size_t n = name.size();
    if (n > ShortKey::kMax) {
        symbol_name(t, nullptr, 0);
        return;
    }
    ShortKey key;
    if (name_room_ && !t.in_source.empty())
        upper_name_key(name.data(), n, key);
    else
        upper_short_key(name, key);
    const uint32_t h = name_hash(key, n);
    if (const ReservedNames::Entry* e = reserved_.find(key, h)) {
        if (const Keyword* k = ReservedNames::keyword(*e, instruction_found_)) {
            // Any statement word found: later names look among the reserved words first.
            keyword_seen_ = true;
            instruction_found_ = true;
            t.code = k->token;
            t.value = k->value;
            t.keyword = k;
            return;
        }
        if (const Sfr* s = e->sfr) {
            if (s->flags & SfrTable::kReservedFlag) diag_.error(Msg::E2411, s->name);
            t.code = s->token;
            t.value = s->address;
            t.sfr = s;
            return;
        }
    }
    // The common name, one after the statement word, inline.
    if (keyword_seen_ && symbols_.upper_is_key(n)) {
        met_symbol(t, *symbols_.find_or_enter_upper(key, n, h).first);
        return;
    }
    symbol_name(t, &key, h);
}

// A name that is no keyword nor register: a symbol or macro name, or a statement name. `key`
// is its upper-cased key with its hash h when it is short enough for one.
void Lexer::symbol_name(Token& t, const ShortKey* key, uint32_t h) {
    const std::string_view name = t.name();
    const size_t n = name.size();
    // The upper-cased text is the symbol key too, as a rule.
    const bool hashed = key && symbols_.upper_is_key(n);
    auto enter = [&] {
        return hashed ? symbols_.find_or_enter_upper(*key, n, h)
                      : symbols_.find_or_enter(name);
    };
    auto macro = [&] {
        return hashed ? symbols_.find_macro_upper(*key, n, h) : symbols_.find_macro(name);
    };
    if (first_name_seen_ || keyword_seen_) {
        if (!keyword_seen_) {
            if (Symbol* m = macro()) {
                t.code = tok::kMacroName;
                t.symbol = m;
                return;
            }
        }
        met_symbol(t, *enter().first);
        return;
    }
    // First name of the line: a label when a colon follows.
    int c;
    for (;;) {
        c = reader_.next();
        if (c == ' ' || c == '\t' || c == '\r') continue;
        if (c >= 0 && c != '\n' && c != ';' && c != '\'' && c != '&' &&
            (char_class(static_cast<uint8_t>(c)) == kClassIllegal ||
             char_class(static_cast<uint8_t>(c)) == kClassIllegal1)) {
            diag_.error(Msg::E2204);
            continue;
        }
        break;
    }
    if (c != SourceReader::kEof) reader_.push_back();
    first_name_seen_ = true;
    if (c == ':') {
        t.symbol = enter().first;
        t.code = tok::kSymbol;
        return;
    }
    if (Symbol* m = macro()) {
        t.code = tok::kMacroName;
        t.symbol = m;
        return;
    }
    take_name(t);
    t.code = tok::kStmtName;
}

Token Lexer::next() {
    Token t;
    next(t);
    return t;
}

void Lexer::next(Token& t) {
    for (;;) {
        read_raw(t);
        switch (t.code) {
        case tok::kSymbol:
            classify_name(t);
            return;
        case tok::kNewline:
            reset_line();
            return;
        case tok::kEnd:
            if (reader_.depth() > 1) {
                if (on_level_end) on_level_end(level_end_ctx);
                reader_.pop();
                continue;
            }
            if (!end_seen_ && report_missing_end_) diag_.warning(Msg::W2706);
            return;
        default:
            return;
        }
    }
}

} // namespace q3v::asm_
