// Scanner and parser of the function-information text. Stray characters are reported and
// skipped; a grammar error is reported and ends the reading, keeping the entries before it.
#include "compiler/core/common_block.h"
#include "compiler/core/fin_file.h"
#include "compiler/core/fin_internal.h"
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace q3v::core::fin {
namespace {

enum class Tok { End, Attr, Word, Number, Quoted, Assign, LParen, RParen, LBrace, RBrace, Semi };

struct Token {
    Tok kind = Tok::End;
    std::string text; // the name (quotes removed) or the word
    std::string raw;  // as written, for messages
    int line = 0;
    std::uint64_t value = 0;
    std::uint32_t attr = 0;
    bool ident = false; // a C identifier
};

bool is_alpha(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool is_digit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool is_ident_char(unsigned char c) {
    return is_alpha(c) || is_digit(c) || c == '_';
}
// Characters a file name may hold, apart from the separators of this syntax.
bool is_file_char(unsigned char c) {
    if (c >= 0x80) return true;
    if (c <= ' ' || c == 0x7f) return false;
    return std::strchr("\"{}():=;/\\*?<>|", c) == nullptr;
}

bool parse_number(std::string_view s, std::uint64_t& value) {
    std::size_t i = 0;
    unsigned base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        i = 2;
    }
    if (i >= s.size()) return false;
    value = 0;
    for (; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned d;
        if (is_digit(c))
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        value = value * base + d;
        if (value > 0xffffffffull) value = 0x100000000ull; // saturates: too large anyway
    }
    return true;
}

std::uint32_t attr_of(std::string_view w) {
    if (w == "__banked") return kFinBanked;
    if (w == "__non_banked") return kFinNonBanked;
    return 0;
}

void syntax(std::string_view text, int line) {
    std::string t(text);
    output_message(61, 1, t.c_str(), nullptr, line);
}

class Lexer {
  public:
    explicit Lexer(std::string_view src) : s_(src) {}

    bool stopped() const { return stopped_; }

    Token next(bool in_braces) {
        Token t = scan(in_braces);
        after_lparen_ = t.kind == Tok::LParen;
        return t;
    }

  private:
    unsigned char at(std::size_t i) const {
        return i < s_.size() ? static_cast<unsigned char>(s_[i]) : 0;
    }
    bool eof() const { return p_ >= s_.size(); }

    void newline() {
        ++line_;
        line_start_ = true;
    }
    void skip_to_eol() {
        while (!eof() && s_[p_] != '\n' && s_[p_] != '\r')
            ++p_;
    }
    std::size_t eol_from(std::size_t i) const {
        while (i < s_.size() && s_[i] != '\n' && s_[i] != '\r')
            ++i;
        return i;
    }

    void header() {
        p_ += 2;
        while (at(p_) == ' ' || at(p_) == '\t')
            ++p_;
        std::size_t start = p_;
        if (at(p_) == '0' && (at(p_ + 1) == 'x' || at(p_ + 1) == 'X')) {
            p_ += 2;
            while (std::isxdigit(at(p_)))
                ++p_;
        }
        std::uint64_t v = 0;
        if (parse_number(s_.substr(start, p_ - start), v) && start + 2 < p_) {
            set_file_version(static_cast<std::uint32_t>(v));
        } else {
            p_ = start;
            syntax("/#", line_);
        }
        std::size_t end = eol_from(p_);
        std::string_view rest = s_.substr(p_, end - p_);
        if (rest.find_first_not_of(" \t") != std::string_view::npos) {
            std::fwrite(rest.data(), 1, rest.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        p_ = end;
    }

    Token make(Tok k, std::size_t start) {
        Token t;
        t.kind = k;
        t.raw = std::string(s_.substr(start, p_ - start));
        t.text = t.raw;
        t.line = line_;
        return t;
    }

    // A run of file-name characters; a double-byte character is taken whole.
    std::size_t file_run(std::size_t i) const {
        while (i < s_.size() && is_file_char(at(i))) {
            if (isq3vkanji(at(i)) != 0 && i + 1 < s_.size()) ++i;
            ++i;
        }
        return i;
    }

    Token scan(bool in_braces) {
        while (true) {
            if (eof()) {
                Token t;
                t.kind = Tok::End;
                t.raw = "<EOF>";
                t.line = line_;
                return t;
            }
            unsigned char c = at(p_);
            if (c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == 0x1a) {
                ++p_;
                continue;
            }
            if (c == '\n' || c == '\r') {
                ++p_;
                if (c == '\r' && at(p_) == '\n') ++p_;
                newline();
                continue;
            }
            bool line_start = line_start_;
            line_start_ = false;
            std::size_t start = p_;
            if (c == '/' && at(p_ + 1) == '#' && line_start) {
                header();
                continue;
            }
            if (c == '/' && at(p_ + 1) == '/') {
                if (after_lparen_) {
                    p_ += 2;
                    syntax("//", line_);
                    continue;
                }
                skip_to_eol();
                continue;
            }
            if (c == '"') {
                std::size_t end = eol_from(p_ + 1);
                std::size_t close = s_.find('"', p_ + 1);
                if (close == std::string_view::npos || close > end) {
                    p_ = end;
                    syntax(s_.substr(start, end - start), line_);
                    continue;
                }
                p_ = close + 1;
                Token t = make(Tok::Quoted, start);
                t.text = std::string(s_.substr(start + 1, close - start - 1));
                return t;
            }
            if (c == ':' && at(p_ + 1) == '=') {
                p_ += 2;
                if (in_braces) {
                    syntax(":=", line_);
                    continue;
                }
                return make(Tok::Assign, start);
            }
            if (c == '=') {
                ++p_;
                syntax("=", line_);
                continue;
            }
            if (c == '(' || c == ')' || c == ';' || (c == '{' && !in_braces) ||
                (c == '}' && in_braces)) {
                ++p_;
                if (c == ';' && !in_braces) {
                    syntax(";", line_);
                    continue;
                }
                Tok k = c == '('   ? Tok::LParen
                        : c == ')' ? Tok::RParen
                        : c == ';' ? Tok::Semi
                        : c == '{' ? Tok::LBrace
                                   : Tok::RBrace;
                return make(k, start);
            }
            if (c == '}') { // at the top level: nothing sensible can follow
                ++p_;
                syntax("}", line_);
                stopped_ = true;
                p_ = s_.size();
                Token t = make(Tok::End, start);
                t.raw = "<EOF>";
                return t;
            }
            if (in_braces) {
                if (is_alpha(c) || c == '_') {
                    while (is_ident_char(at(p_)))
                        ++p_;
                    Token t = make(Tok::Word, start);
                    if (t.text == "static") {
                        syntax(t.raw, t.line);
                        continue;
                    }
                    t.ident = true;
                    if ((t.attr = attr_of(t.text)) != 0) t.kind = Tok::Attr;
                    return t;
                }
                if (is_digit(c)) {
                    while (is_ident_char(at(p_)))
                        ++p_;
                    Token t = make(Tok::Number, start);
                    if (!after_lparen_ || !parse_number(t.raw, t.value)) {
                        syntax(t.raw, t.line);
                        continue;
                    }
                    return t;
                }
                ++p_;
                if (isq3vkanji(c) != 0 && !eof()) ++p_;
                syntax(s_.substr(start, p_ - start), line_);
                continue;
            }
            if (is_file_char(c)) {
                p_ = file_run(p_);
                Token t = make(Tok::Word, start);
                if (parse_number(t.raw, t.value))
                    t.kind = Tok::Number;
                else if ((t.attr = attr_of(t.text)) != 0)
                    t.kind = Tok::Attr;
                return t;
            }
            ++p_;
            syntax(s_.substr(start, 1), line_);
        }
    }

    std::string_view s_;
    std::size_t p_ = 0;
    int line_ = 1;
    bool line_start_ = true;
    bool after_lparen_ = false;
    bool stopped_ = false;
};

class Parser {
  public:
    explicit Parser(std::string_view text) : lx_(text) {}

    void run() {
        while (entry()) {
        }
    }

  private:
    // Reports a grammar error at t; the reading ends.
    bool fail(const Token& t) {
        if (t.kind == Tok::End && braces_)
            output_message(202, 0, nullptr, nullptr, t.line);
        else if (t.kind != Tok::End || !lx_.stopped())
            syntax(t.raw, t.line);
        return false;
    }

    static std::uint32_t size_of(std::uint64_t v) {
        return v >= kFinSizeUnknown ? kFinSizeUnknown - 1 : static_cast<std::uint32_t>(v);
    }

    // "(" number ")", when present; t is left on the token after it.
    bool size(Token& t, bool in_braces, std::uint32_t& out) {
        out = kFinSizeUnknown;
        if (t.kind != Tok::LParen) return true;
        t = lx_.next(in_braces);
        if (t.kind != Tok::Number) return fail(t);
        out = size_of(t.value);
        t = lx_.next(in_braces);
        if (t.kind != Tok::RParen) return fail(t);
        t = lx_.next(in_braces);
        return true;
    }

    bool entry() {
        Token t = lx_.next(false);
        if (t.kind == Tok::End) return false;
        std::uint32_t attr = 0;
        if (t.kind == Tok::Attr) {
            attr = t.attr;
            t = lx_.next(false);
        }
        if (t.kind != Tok::Word && t.kind != Tok::Quoted && t.kind != Tok::Number) return fail(t);
        std::string name = t.text;
        int line = t.line;
        t = lx_.next(false);
        int map = kFinMapCommon;
        if (t.kind == Tok::Assign) {
            t = lx_.next(false);
            if (t.kind == Tok::Number)
                map = t.value < kFinMaxBanks ? static_cast<int>(t.value) : kFinMapUnknown;
            else if (t.kind == Tok::Word)
                map = get_map_id_by_string(t.text.c_str());
            else
                return fail(t);
            t = lx_.next(false);
        } else {
            output_message(62, 1, name.c_str(), nullptr, line);
        }
        std::uint32_t file_size;
        if (!size(t, false, file_size)) return false;
        if (t.kind != Tok::LBrace) return fail(t);
        braces_ = true;
        while (true) {
            t = lx_.next(true);
            if (t.kind == Tok::End) return fail(t);
            if (t.kind == Tok::RBrace) break;
            if (!function(t)) return false;
        }
        braces_ = false;
        std::uint32_t e = make_entry(name.c_str(), kFinKindFile, map, file_size, line);
        if (attr != 0) set_attr(e, attr | kFinExplicit, kFinBankingBits | kFinExplicit);
        add_entry(e, 0);
        return true;
    }

    bool function(Token& t) {
        std::uint32_t attr = 0;
        if (t.kind == Tok::Attr) {
            attr = t.attr;
            t = lx_.next(true);
        }
        if (!(t.kind == Tok::Word && t.ident) && t.kind != Tok::Quoted) return fail(t);
        std::string name = t.text;
        int line = t.line;
        t = lx_.next(true);
        std::uint32_t fsize;
        if (!size(t, true, fsize)) return false;
        if (t.kind != Tok::Semi) return fail(t);
        std::uint32_t e = make_entry(name.c_str(), kFinKindFunc, kFinMapInherit, fsize, line);
        if (attr != 0) set_attr(e, attr | kFinExplicit, kFinBankingBits | kFinExplicit);
        add_entry(e, 0);
        return true;
    }

    Lexer lx_;
    bool braces_ = false;
};

} // namespace

void parse_file(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        if (errno == ENOENT) return; // a first build: no entries yet
        error(6, 0, 0, path.c_str());
        return;
    }
    std::string text;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad) {
        error(6, 0, 0, path.c_str());
        return;
    }
    Parser(text).run();
}

bool plain_func_name(std::string_view name) {
    if (name.empty() || !(is_alpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
        return false;
    for (char c : name)
        if (!is_ident_char(static_cast<unsigned char>(c))) return false;
    return name != "static" && attr_of(name) == 0;
}

bool plain_file_name(std::string_view name) {
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (!is_file_char(c)) return false;
        if (isq3vkanji(c) != 0 && i + 1 < name.size()) ++i;
    }
    std::uint64_t v;
    if (parse_number(name, v)) return true; // the parser takes a number as a name too
    // "/#" and "//" cannot occur: '/' is not a file character.
    return attr_of(name) == 0;
}

} // namespace q3v::core::fin
