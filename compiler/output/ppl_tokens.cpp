// The list preprocessor's lowest layer: characters (push-back, trigraphs, joined lines, line
// counting), the reserved words and the tokens, each carrying its text as read.
#include "compiler/core/helpers.h"
#include "compiler/output/ppl.h"
#include "compiler/ppcommon/reserved_words.h"

#include <cctype>
#include <cstring>

namespace q3v::lo::ppl {
namespace {

bool white(int c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}
bool name_start(int c) {
    return c >= 0 && (std::isalpha(c & 0x7F) || (c & 0x7F) == '_');
}
bool name_char(int c) {
    return c >= 0 && c < 0x80 && (std::isalnum(c) || c == '_');
}
bool punct(int c) {
    return c >= 0 && c < 0x80 && std::ispunct(c);
}
bool kanji(int c) {
    return c >= 0 && core::isq3vkanji(c & 0xFF);
}

constexpr std::size_t kCommentPiece = 2046;

} // namespace

void Ppl::pplinit() {
    saved_.clear();
    in_fp_ = nullptr;
    macros_.clear();
    machash_.clear();
    macrsrv_ = -1;
    line_ = {};
    pbb_.clear();
    macExp_.clear();
    filename_ = std::string(core::field_text(b_.source_name));
    for (auto& s : hashtbl_)
        s.clear();
    setReserved();
}

void Ppl::setReserved() {
    for (const pp::ReservedWord& r : pp::reserved_table()) {
        if (!pp::reserved_installed(r, b_)) continue;
        // Entered at the head of its chain: the newest entry is found first.
        auto& chain = hashtbl_[pp::hash(r.word)];
        chain.insert(chain.begin(), {r.word, r.code});
    }
}

int Ppl::tokenid(const std::string& text) const {
    const std::string key = text.substr(0, pp::kNameSignificant);
    for (const Reserved& r : hashtbl_[pp::hash(key.c_str())])
        if (r.word.compare(0, pp::kNameSignificant, key) == 0) return r.code;
    return kOther;
}

void Ppl::inclno() {
    line_.inclno();
}
void Ppl::declno() {
    line_.declno();
}

int Ppl::rawgetc() {
    if (!pbb_.empty()) {
        const int c = pbb_.back();
        pbb_.pop_back();
        return c;
    }
    if (in_fp_ == nullptr) return -1;
    int c = std::getc(in_fp_);
    if (c == '\r') {
        // CR LF and a lone CR read as one line end, as the front end reads them.
        const int d = std::getc(in_fp_);
        if (d != '\n' && d != EOF) std::ungetc(d, in_fp_);
        c = '\n';
    }
    if (c == EOF) return -1;
    if (!macExp_.empty() && fgetc_count_ >= 0) ++fgetc_count_;
    return c;
}

int Ppl::ngetc() {
    for (;;) {
        int c = rawgetc();
        if (c == '?' && strict_) {
            const int d = rawgetc();
            if (d == '?') {
                const int e = rawgetc();
                const char t = pp::trigraph(e);
                if (t != 0) {
                    c = t;
                } else {
                    unngetc(e);
                    unngetc('?');
                    return '?';
                }
            } else {
                unngetc(d);
                return '?';
            }
        }
        if (c != '\\' || kanji_pair_) return c;
        const int n = rawgetc();
        if (n == '\n') {
            inclno();
            continue;
        }
        unngetc(n);
        return '\\';
    }
}

void Ppl::unngetc(int c) {
    pbb_.push_back(c);
    // A character read from the file after an expansion's text is not part of it.
    if (!macExp_.empty() && fgetc_count_ > 0) {
        for (Expansion& e : macExp_)
            ++e.depth;
        --fgetc_count_;
    }
}

void Ppl::pushback(const std::string& text) {
    pp::pushback(text.c_str(), [this](int c) { unngetc(c); });
}

void Ppl::close_expansions() {
    while (!macExp_.empty() && macExp_.back().depth > pbb_.size()) {
        macros_[static_cast<std::size_t>(macExp_.back().mac)].expanding = false;
        macExp_.pop_back();
    }
}

void Ppl::read_comment(Token& t) {
    t.code = kComment;
    for (;;) {
        if (t.text.size() >= kCommentPiece) return; // the next call goes on with it
        int c = ngetc();
        if (c == -1) {
            in_comment_ = false;
            return;
        }
        if (line_comment_ && c == '\n') {
            unngetc(c);
            in_comment_ = false;
            return;
        }
        t.text += static_cast<char>(c);
        if (kanji(c)) {
            kanji_pair_ = true;
            const int d = ngetc();
            kanji_pair_ = false;
            if (d == -1) {
                in_comment_ = false;
                return;
            }
            t.text += static_cast<char>(d);
            if (d == '\n') inclno();
            continue;
        }
        if (c == '\n') {
            inclno();
            continue;
        }
        if (line_comment_) continue;
        if (c == '/' && (b_.lang_ext & 0x02) != 0) {
            const int d = ngetc();
            if (d == '*') {
                t.text += '*';
                if (comment_depth_ < 255) ++comment_depth_;
                continue;
            }
            unngetc(d);
        }
        if (c == '*') {
            const int d = ngetc();
            if (d == '/') {
                t.text += '/';
                if (--comment_depth_ <= 0) {
                    in_comment_ = false;
                    return;
                }
                continue;
            }
            unngetc(d);
        }
    }
}

void Ppl::read_number(int c, Token& t) {
    auto take = [&](auto accept) {
        int d;
        while ((d = ngetc()) >= 0 && d < 0x80 && accept(d))
            t.text += static_cast<char>(d);
        unngetc(d);
    };
    auto next_is = [&](const char* set) {
        const int d = ngetc();
        if (d > 0 && d < 0x80 && std::strchr(set, d) != nullptr) {
            t.text += static_cast<char>(d);
            return true;
        }
        unngetc(d);
        return false;
    };
    auto is_digit = [](int d) { return std::isdigit(d) != 0; };
    t.text = static_cast<char>(c);
    bool decimal = true;
    if ((c & 0x7F) == '.') {
        decimal = false; // already the point: digits of a fraction follow
        take(is_digit);
    } else if ((c & 0x7F) == '0' && next_is("xX")) {
        take([](int d) { return std::isxdigit(d) != 0; });
        decimal = false;
        t.code = kInt;
    } else if ((c & 0x7F) == '0') {
        const int d = ngetc();
        unngetc(d);
        if (d >= 0 && d < 0x80 && std::isdigit(d)) {
            take([](int x) { return x >= '0' && x <= '7'; });
            decimal = false;
            t.code = kInt;
        }
    } else {
        take(is_digit);
    }
    bool floating = (c & 0x7F) == '.';
    if (decimal && !floating && next_is(".")) {
        floating = true;
        take(is_digit);
    }
    if (decimal || floating) {
        if (next_is("eE")) {
            floating = true;
            next_is("+-");
            take(is_digit);
        }
    }
    if (floating) {
        next_is("lLfF");
        t.code = kFloat;
        return;
    }
    t.code = kInt;
    if (next_is("uU"))
        next_is("lL");
    else if (next_is("lL"))
        next_is("uU");
}

void Ppl::read_quoted(int quote, Token& t) {
    t.code = quote == '"' ? kString : kChar;
    t.text.clear();
    for (;;) {
        int c = ngetc();
        if (c == -1) return; // the literal ends with the stream
        if (c == quote) return;
        if (c == '\n') {
            if (quote == '\'') {
                // A character constant never spans lines: what was read is one token and
                // the line end stays for the list.
                unngetc(c);
                t.code = kOther;
                t.text.insert(t.text.begin(), '\'');
                return;
            }
            inclno();
        }
        t.text += static_cast<char>(c);
        if (c == '\\') {
            const int d = ngetc();
            if (d == quote || d == '\\') {
                t.text += static_cast<char>(d);
                continue;
            }
            unngetc(d);
            continue;
        }
        if (kanji(c)) {
            kanji_pair_ = true;
            const int d = ngetc();
            kanji_pair_ = false;
            if (d == -1) return;
            if (d == '\n') inclno();
            t.text += static_cast<char>(d);
        }
    }
}

void Ppl::read_operator(int c, Token& t) {
    std::string run(1, static_cast<char>(c));
    std::string key(1, static_cast<char>(c & 0x7F));
    for (int i = 0; i < 3; ++i) {
        const int d = ngetc();
        if (!punct(d)) {
            unngetc(d);
            break;
        }
        run += static_cast<char>(d);
        key += static_cast<char>(d);
    }
    // The longest prefix that is an operator; the rest is read again.
    std::size_t n = key.size();
    int id = kOther;
    for (; n > 0; --n)
        if ((id = tokenid(key.substr(0, n))) != kOther) break;
    if (n == 0) n = 1;
    for (std::size_t i = run.size(); i > n; --i)
        unngetc(static_cast<unsigned char>(run[i - 1]));
    t.code = id;
    t.text = run.substr(0, n);
}

Token& Ppl::gettok() {
    Token& t = tok_;
    fgetc_count_ = 0;
    if (in_comment_) {
        t.text.clear();
        read_comment(t);
        close_expansions();
        fgetc_count_ = -1;
        return t;
    }
    t.text.clear();
    const int c = ngetc();
    const int low = c & 0x7F;
    if (c == -1) {
        t.code = kEof;
    } else if (name_start(c)) {
        t.text += static_cast<char>(c);
        int d;
        while (name_char(d = ngetc()))
            t.text += static_cast<char>(d);
        unngetc(d);
        const int id = tokenid(t.text);
        t.code = id == kOther ? kIdent : id;
    } else if (c >= 0 && (std::isdigit(low) || (low == '.' && [&] {
                              const int d = ngetc();
                              unngetc(d);
                              return d >= 0 && d < 0x80 && std::isdigit(d);
                          }()))) {
        read_number(c, t);
    } else if (c == '\n') {
        t.code = kNewline;
        t.text = "\n";
        inclno();
    } else if (c == '"' || c == '\'') {
        read_quoted(c, t);
    } else if (c == '#') {
        const int d = ngetc();
        if (d == '#') {
            t.code = kHashHash;
            t.text = "##";
        } else {
            std::string blanks, letters;
            int e = d;
            while (white(e)) {
                blanks += static_cast<char>(e);
                e = ngetc();
            }
            while (e >= 0 && e < 0x80 && std::isalpha(e)) {
                letters += static_cast<char>(e);
                e = ngetc();
            }
            unngetc(e);
            const int id = letters.empty() ? kOther : tokenid("#" + letters);
            if (id == kOther || id == kHash) {
                pushback(blanks + letters);
                t.code = kHash;
                t.text = "#";
            } else {
                t.code = id;
                t.text = "#" + letters;
            }
        }
    } else if (c == '*' || c == '/') {
        const int d = ngetc();
        if (c == '*' && d == '/') {
            t.code = kOther;
            t.text = "*/";
        } else if (c == '/' && (d == '*' || (d == '/' && (b_.lang_ext & 0x01) != 0))) {
            in_comment_ = true;
            line_comment_ = d == '/';
            comment_depth_ = 1;
            t.text = d == '*' ? "/*" : "//";
            read_comment(t);
        } else {
            unngetc(d);
            read_operator(c, t);
        }
    } else if (punct(low)) {
        read_operator(c, t);
    } else if (white(c)) {
        t.code = kWhite;
        t.text = static_cast<char>(c);
    } else {
        // A character of no class (a control character, a stray byte): one token of its
        // own, a double-byte character whole.
        t.code = kOther;
        t.text = static_cast<char>(c);
        if (kanji(c)) {
            const int d = ngetc();
            if (d >= 0 && d != '\n')
                t.text += static_cast<char>(d);
            else
                unngetc(d);
        }
    }
    close_expansions();
    fgetc_count_ = -1;
    return t;
}

} // namespace q3v::lo::ppl
