// Macro expansion by text: the arguments are gathered from the input (raw, then again with
// expansion), substituted into the body, and the replacement is pushed back into the input,
// where the tokeniser reads it again. A stack of active expansions and the macros' flags keep
// a macro from expanding inside its own replacement.
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/front_state.h"
#include "compiler/front/macros.h"
#include "compiler/front/preprocessor.h"
#include "compiler/front/xref.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace q3v::front {

MacExp macExp[kMacExpMax];
int macExpIdx = 0;

namespace {

constexpr std::size_t kArgTextLimit = 2049;
constexpr std::size_t kResultLimit = 2048;
constexpr std::size_t kArgsMax = 32;

bool ident_start(int c) {
    return c >= 0 && c < 0x80 && (std::isalpha(c) || c == '_');
}
bool ident_char(int c) {
    return c >= 0 && c < 0x80 && (std::isalnum(c) || c == '_');
}
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool stops_expansion(std::int32_t code) {
    return code == kTokIf || code == kTokIfdef || code == kTokIfndef || code == kTokElif ||
           code == kTokDefine || code == kTokUndef;
}

// Gathers "(" ... ")" from the input into text; false when no "(" follows.
bool gather(std::FILE* f, bool expand, const char* macro, std::string& text) {
    PpToken* t = gettok_past(f, true);
    if (t->code != kTokLParen) {
        untok(*t);
        return false;
    }
    text = "(";
    int depth = 1;
    bool expanding = expand;
    bool long_reported = false;
    char name[kTokTextMax + 1];
    char out[kTokTextMax + 8];
    auto append = [&](const std::string& s) {
        if (text.size() + s.size() > kArgTextLimit) {
            if (!long_reported) pp_error(823, macro);
            long_reported = true;
            return;
        }
        text += s;
    };
    for (;;) {
        t = gettok(f);
        switch (t->code) {
        case kTokEof:
            pp_error(202);
            unngetc(-1);
            return true;
        case kTokLParen:
            ++depth;
            break;
        case kTokRParen:
            if (--depth == 0) {
                text += ')';
                return true;
            }
            break;
        case kTokNewline:
            if (!expand) declno();
            expanding = expand;
            append("\n");
            continue;
        case kTokComment:
            // A comment is one blank; its line ends were counted and are not read again.
            append(" ");
            continue;
        case kTokString:
        case kTokChar:
            append(token_text(*t));
            continue;
        default:
            if (stops_expansion(t->code)) expanding = false;
            break;
        }
        if (expanding && t->code != kTokOther && (t->text[0] & kMark) == 0 &&
            ident_start(static_cast<unsigned char>(t->text[0]))) {
            std::strcpy(name, t->text);
            if (lookup(name, f, out, 1)) {
                push_expansion(out);
                continue;
            }
            append(name);
            continue;
        }
        append(t->text);
    }
}

// The arguments of a gathered text: split at commas of depth 1 outside literals, each
// trimmed.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> args;
    std::string cur;
    int depth = 0;
    char quote = 0;
    auto finish = [&] {
        std::size_t a = 0, b = cur.size();
        while (a < b && blank(cur[a]))
            ++a;
        while (b > a && blank(cur[b - 1]))
            --b;
        args.push_back(cur.substr(a, b - a));
        cur.clear();
    };
    for (std::size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        if (quote != 0) {
            cur += c;
            if (c == '\\' && i + 1 < text.size())
                cur += text[++i];
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') quote = c;
        if (c == '(') ++depth;
        if (c == ')' && depth-- == 0) break;
        if (c == ',' && depth == 0) {
            finish();
            continue;
        }
        cur += c;
    }
    finish();
    return args;
}

// Copies a literal starting at body[i] whole; returns the index after it.
std::size_t copy_literal(const std::string& body, std::size_t i, std::string& out) {
    const char q = body[i];
    out += body[i++];
    while (i < body.size()) {
        char c = body[i++];
        out += c;
        if (c == '\\' && i < body.size()) {
            out += body[i++];
            continue;
        }
        if (c == q) break;
    }
    return i;
}

void trim_right(std::string& s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
}

// Removes a trailing "##" (and the blanks around it) before a pasted operand.
void drop_paste(std::string& s) {
    trim_right(s);
    if (s.size() >= 2 && s.compare(s.size() - 2, 2, "##") == 0) s.resize(s.size() - 2);
    trim_right(s);
}

// Whether the body continues with blanks and "##" after position i.
bool pasted_after(const std::string& body, std::size_t i) {
    while (i < body.size() && (body[i] == ' ' || body[i] == '\t'))
        ++i;
    return body.compare(i, 2, "##") == 0;
}

struct Substitution {
    const Macro& m;
    const std::vector<std::string>* raw = nullptr;
    const std::vector<std::string>* expanded = nullptr;
};

std::string substitute(const Substitution& s) {
    const std::string& body = s.m.body;
    std::string out;
    enum { kPlain, kStringise, kPaste } state = kPlain;
    const std::size_t nargs = s.raw != nullptr ? s.raw->size() : 0;
    for (std::size_t i = 0; i < body.size();) {
        if (out.size() > kResultLimit) {
            pp_error(823, s.m.name.c_str());
            out.resize(kResultLimit);
            return out;
        }
        char c = body[i];
        if (c == '"' || c == '\'') {
            i = copy_literal(body, i, out);
            state = kPlain;
            continue;
        }
        if (c == '#') {
            if (i + 1 < body.size() && body[i + 1] == '#') {
                out += "##";
                i += 2;
                state = kPaste;
            } else {
                out += '#';
                ++i;
                state = kStringise;
            }
            continue;
        }
        if (c == ' ' || c == '\t') {
            out += c;
            ++i;
            continue;
        }
        if (!ident_start(static_cast<unsigned char>(c))) {
            out += c;
            ++i;
            state = kPlain;
            continue;
        }
        std::size_t j = i;
        while (j < body.size() && ident_char(static_cast<unsigned char>(body[j])))
            ++j;
        std::string word = body.substr(i, j - i);
        i = j;
        std::size_t p = 0;
        while (p < s.m.params.size() && s.m.params[p] != word)
            ++p;
        if (p == s.m.params.size() || s.raw == nullptr) {
            if (state == kStringise) {
                pp_error(802);
                return {};
            }
            if (state == kPaste) drop_paste(out);
            out += word;
            state = kPlain;
            continue;
        }
        if (p >= nargs) pp_error(819);
        const std::string raw = p < nargs ? (*s.raw)[p] : std::string();
        const std::string exp = p < nargs ? (*s.expanded)[p] : std::string();
        if (state == kStringise) {
            trim_right(out);
            out.pop_back(); // the '#'
            pp::stringise(raw.c_str(), out);
        } else if (state == kPaste) {
            drop_paste(out);
            std::string r = raw;
            if (!r.empty()) r[0] = static_cast<char>(r[0] & ~kMark);
            out += r;
        } else {
            // The left operand of "##" is taken unexpanded too.
            out += pasted_after(body, i) ? raw : exp;
        }
        state = kPlain;
    }
    if (out.size() > kResultLimit) {
        pp_error(823, s.m.name.c_str());
        out.resize(kResultLimit);
    }
    return out;
}

// Marks the commas outside parentheses and literals, so that they separate no arguments
// when the replacement is read as another macro's arguments.
void mark_commas(std::string& text) {
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote != 0) {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') quote = c;
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth <= 0) text[i] = static_cast<char>(c | kMark);
    }
}

} // namespace

void push_expansion(const char* text) {
    pp::pushback(text, unngetc);
    cppline.count_cr(text);
}

int lookup(char* name, std::FILE* f, char* out, int mode) {
    if (macp == 0) return 0;
    int at = find_macro(name);
    if (at < 0) return 0;
    const Macro& m = g_macros[static_cast<std::size_t>(at)];
    if (mode == 0) {
        putXref(kXrefMacro, m.rec, cppfilename, cppline.lineno);
        return 1;
    }
    if (macrec[at] != 0) {
        pp_error(825, name);
        name[0] = static_cast<char>(name[0] | kMark);
        return 0;
    }
    // Calls nested in arguments are gathered before any of them is on the stack.
    static int gathering = 0;
    if (macExpIdx + gathering >= kMacExpMax) {
        // Past the stack no expansion could be told to end; the name stays.
        pp_error(815);
        return 0;
    }
    std::string result;
    if (m.function_like) {
        std::string raw_text, exp_text;
        if (!gather(f, false, m.name.c_str(), raw_text)) return 0;
        // Its line ends were uncounted while gathering; they count when read again.
        pp::pushback(raw_text.c_str(), unngetc);
        ++gathering;
        try {
            gather(f, true, m.name.c_str(), exp_text);
        } catch (...) {
            --gathering;
            throw;
        }
        --gathering;
        std::vector<std::string> raw = split(raw_text), expanded = split(exp_text);
        expanded.resize(raw.size());
        if (m.params.empty()) {
            if (raw.size() > 1 || !raw[0].empty()) pp_error(819);
            result = substitute({m});
        } else if (raw.size() >= kArgsMax) {
            pp_error(827, m.name.c_str());
        } else {
            if (raw.size() != m.params.size()) pp_error(819);
            result = substitute({m, &raw, &expanded});
        }
    } else {
        result = substitute({m});
    }
    macExp[macExpIdx++] = {pbb_idx, at};
    macrec[at] = 1;
    mark_commas(result);
    std::memcpy(out, result.c_str(), result.size() + 1);
    putXref(kXrefMacro, m.rec, cppfilename, cppline.lineno);
    return 1;
}

} // namespace q3v::front
