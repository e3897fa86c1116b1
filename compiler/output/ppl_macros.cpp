// The list preprocessor's macros: the table (indexed by the shared name hash, newest first),
// the predefined macros and the -D/-U options, "#define", and the expansion of a use with its
// arguments, "#" and "##", and the guard against recursive expansion.
#include "compiler/core/messages.h"
#include "compiler/output/ppl.h"

#include <cctype>
#include <cstring>

namespace q3v::lo::ppl {
namespace {

// set_params cuts names to this length and paramno cuts what it looks for, so longer names still
// match by their first 255 characters.
constexpr std::size_t kParamNameLimit = 255;
constexpr std::size_t kExpansionLimit = 200;

// The range test comes first because std::isalpha is defined only for unsigned char values and
// EOF. It also keeps marked characters from starting a name.
bool name_start(int c) {
    return c >= 0 && c < 0x80 && (std::isalpha(c) || c == '_');
}
bool name_char(int c) {
    return c >= 0 && c < 0x80 && (std::isalnum(c) || c == '_');
}
bool blank(char c) {
    return c == ' ' || c == '\t';
}
std::string strip(const std::string& s, const char* set) {
    const std::size_t a = s.find_first_not_of(set);
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(set) - a + 1);
}
// A literal of text starting at i (its quote): copied with its closing quote; a backslash
// with that quote or a backslash is a pair.
std::size_t copy_literal(const std::string& text, std::size_t i, std::string& out) {
    const char q = text[i];
    out += text[i++];
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == q || text[i + 1] == '\\')) {
            out += text.substr(i, 2);
            i += 2;
            continue;
        }
        out += c;
        ++i;
        if (c == q) break;
    }
    return i;
}

} // namespace

// Index of the newest live macro of that name, or -1. Names that agree in their first
// pp::kNameSignificant characters are the same macro.
int Ppl::find_index(const std::string& name) const {
    const auto it = machash_.find(name.substr(0, pp::kNameSignificant));
    return it == machash_.end() || it->second.empty() ? -1 : it->second.back();
}

const Macro* Ppl::find(const std::string& name) const {
    const int i = find_index(name);
    return i < 0 ? nullptr : &macros_[static_cast<std::size_t>(i)];
}

void Ppl::initmac() {
    // These must come first: macrsrv_ divides the table into predefined macros and others by index
    // alone. lookup further relies on entry 0 being __LINE__.
    for (const pp::PredefinedMacro& p : pp::predefined_macros(b_))
        instal(p.name, nullptr, p.body.c_str());
    macrsrv_ = static_cast<int>(macros_.size()) - 1;
    // Follows the setting of macrsrv_, so the options cannot change or remove a predefined macro.
    pp::cmdline_macros(
        b_, [this](const char* n, const char* body) { instal(n, nullptr, body); },
        [this](const char* n) { dissolve(n); });
}

// Splits the text between the parentheses into names. Null or "" makes an object-like macro, while
// blanks alone make a function-like one without parameters, which is why macdef passes " " for
// "()".
void Ppl::set_params(Macro& m, const char* params) const {
    m.params.clear();
    m.function_like = params != nullptr && *params != '\0';
    if (!m.function_like) return;
    const std::string all = params;
    if (strip(all, " \t\n").empty()) return; // "()": function-like without parameters
    int depth = 0;
    std::string cur;
    auto take = [&] {
        std::string p = strip(cur, " \t");
        if (p.size() > kParamNameLimit) p.resize(kParamNameLimit);
        m.params.push_back(p);
        cur.clear();
    };
    for (char c : all) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth <= 0) {
            take();
            continue;
        }
        cur += c;
    }
    // The last name has no comma after it.
    take();
}

// Adds a macro or replaces the one in force. A replacement keeps its index, so machash_ needs no
// change.
void Ppl::instal(const std::string& name, const char* params, const char* body) {
    if (name.empty()) return;
    int at = find_index(name);
    if (at >= 0 && at <= macrsrv_) return; // a predefined macro keeps its body
    Macro m;
    m.name = name;
    m.hash = pp::hash(name.substr(0, pp::kNameSignificant).c_str());
    set_params(m, params);
    if (body != nullptr) m.body = body;
    m.file = cppfilename_;
    m.line = line_.lineno;
    if (at >= 0) {
        macros_[static_cast<std::size_t>(at)] = std::move(m);
        return;
    }
    macros_.push_back(std::move(m));
    machash_[name.substr(0, pp::kNameSignificant)].push_back(static_cast<int>(macros_.size()) - 1);
}

// Takes a macro out of use. Its entry stays in macros_, emptied, because machash_ and macExp_
// refer to macros by index and erasing it would shift the later ones.
void Ppl::dissolve(const std::string& name) {
    const int at = find_index(name);
    // The compiler refuses to remove a predefined macro, so the list keeps it too.
    if (at < 0 || at <= macrsrv_) return;
    Macro& m = macros_[static_cast<std::size_t>(at)];
    std::vector<int>& slot = machash_[name.substr(0, pp::kNameSignificant)];
    for (std::size_t k = slot.size(); k-- > 0;)
        if (slot[k] == at) {
            slot.erase(slot.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
    m.alive = false;
    m.body.clear();
    m.params.clear();
}

// The one way to change a predefined macro's body, which instal refuses to do. Names outside the
// predefined part are ignored.
void Ppl::uprsrv(const std::string& name, const std::string& text) {
    const int at = find_index(name);
    if (at < 0 || at > macrsrv_) return;
    macros_[static_cast<std::size_t>(at)].body = text;
}

void Ppl::exfn(const std::string& name) {
    uprsrv("__FILE__", pp::quoted_file_name(name.c_str()));
}

bool Ppl::lists_in_lookup(int kind) const {
    return (kind == 2 || kind == 10) && (flags & kFcDef) == 0 && listing();
}

// Marks the commas of a replacement that lie outside parentheses, so that splitargs does not take
// them for separators when an outer call is read. If X is "1,2", F(X) still has one argument. In
// "(a,b),c" just the second comma is marked, as parentheses protect the first.
std::string Ppl::markcomma(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = copy_literal(text, i, out);
            continue;
        }
        if (c == '(') ++depth;
        if (c == ')') --depth;
        out += c == ',' && depth <= 0 ? static_cast<char>(',' | kMark) : c;
        ++i;
    }
    return out;
}

// Splits a call's text, from its "(", into arguments without surrounding blanks. "(a,(b,c),"d,e")"
// gives three: a, (b,c) and "d,e". "()" gives one empty argument, and text without a "(" gives
// none.
std::vector<std::string> Ppl::splitargs(const std::string& text) const {
    std::vector<std::string> args;
    std::size_t i = text.find_first_not_of(" \t\n");
    if (i == std::string::npos || text[i] != '(') return args;
    ++i;
    int depth = 1;
    std::string cur;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = copy_literal(text, i, cur);
            continue;
        }
        ++i;
        if (c == '(') ++depth;
        // The closing parenthesis of the call ends the last argument and is not part of it; inner
        // ones are kept.
        if (c == ')' && --depth == 0) break;
        if (c == ',' && depth == 1) {
            args.push_back(strip(cur, " \t\n"));
            cur.clear();
            continue;
        }
        cur += c;
    }
    args.push_back(strip(cur, " \t\n"));
    return args;
}

// Parameters are numbered from 1, since paramno returns 0 for a name that is no parameter.
const std::string& getarg(const std::vector<std::string>& chain, int n) {
    if (n < 1) core::internal_abort(__FILE__, __LINE__, "Illegal parameter.");
    return chain[static_cast<std::size_t>(n - 1)];
}

namespace {

int paramno(const std::string& name, const Macro& m) {
    const std::string key = name.substr(0, kParamNameLimit);
    for (std::size_t i = 0; i < m.params.size(); ++i)
        if (m.params[i] == key) return static_cast<int>(i + 1);
    return 0;
}

} // namespace

// Builds a replacement from the body. Parameters take the expanded argument, but beside "#" or
// "##" the raw one. For "x ## y" with 1 and 2, out grows to "1 ##", is cut back to "1" when y is
// met, and ends as "12".
std::string Ppl::macsubst(const Macro& m, const std::vector<std::string>& expanded,
                          const std::vector<std::string>& raw) const {
    enum class State { None, Stringize, Join };
    State state = State::None;
    std::string out;
    std::size_t hash_at = 0; // where the "#" or the blanks before the "##" begin
    const std::string& body = m.body;
    // "##" and the blanks around it go: what follows joins the text before.
    auto joined = [&] { out.resize(hash_at); };
    for (std::size_t i = 0; i < body.size();) {
        const char c = body[i];
        if (name_start(static_cast<unsigned char>(c))) {
            std::size_t j = i + 1;
            while (j < body.size() && name_char(static_cast<unsigned char>(body[j])))
                ++j;
            const std::string id = body.substr(i, j - i);
            i = j;
            const int n = paramno(id, m);
            const bool have = n > 0 && static_cast<std::size_t>(n) <= raw.size();
            // An ordinary name, or a parameter whose argument is missing, is copied as it stands.
            // A "#" before it stays in the text, while a "##" still joins.
            if (!have) {
                if (state == State::Join) joined();
                out += id;
            } else if (state == State::None) {
                // The left operand of "##" is taken as written too.
                std::size_t k = i;
                while (k < body.size() && blank(body[k]))
                    ++k;
                const bool pasted = body.compare(k, 2, "##") == 0;
                // The raw text also serves when fewer expanded arguments than raw ones were found,
                // so the index stays in range.
                out += getarg(pasted || expanded.size() < raw.size() ? raw : expanded, n);
            } else if (state == State::Stringize) {
                // Drops the "#" and any blanks after it before the quoted argument is put in their
                // place.
                out.resize(hash_at);
                pp::stringise(getarg(raw, n).c_str(), out);
            } else {
                joined();
                out += getarg(raw, n);
            }
            state = State::None;
            continue;
        }
        if (c == '#') {
            if (i + 1 < body.size() && body[i + 1] == '#') {
                hash_at = out.size();
                // Blanks before the "##" are included, so that cutting out to hash_at removes them
                // too.
                while (hash_at > 0 && blank(out[hash_at - 1]))
                    --hash_at;
                out += "##";
                i += 2;
                state = State::Join;
                continue;
            }
            hash_at = out.size();
            out += '#';
            ++i;
            state = State::Stringize;
            continue;
        }
        // Blanks leave the state alone, so "# x" and "a ## b" work as they do without them.
        if (blank(c)) {
            out += c;
            ++i;
            continue;
        }
        // Punctuation and literals can be the right side of "##" too. After a single "#" they just
        // end the state, and the "#" remains.
        if (state == State::Join) joined();
        state = State::None;
        if (c == '"' || c == '\'') {
            i = copy_literal(body, i, out);
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// Passes over blanks only; comments and line ends are returned to the caller.
Token& Ppl::next_significant(bool list) {
    for (;;) {
        Token& t = gettok();
        if (t.code != kWhite) return t;
        if (list) put_pplsub(t);
    }
}

// Reads a call from its "(" to the matching ")" into text. Mode 0 takes it as written, mode 1
// expands the macros in it. Returns -1 with the input restored when no "(" follows, otherwise 1,
// even if the input ends before the ")".
int Ppl::getargs(std::string& text, int mode, bool list) {
    text.clear();
    // White space, line ends and comments before the "(": listed only once the call is
    // certain, otherwise read again by the caller as they were.
    std::vector<Token> skipped;
    Token* t;
    for (;;) {
        t = &gettok();
        if (t->code != kWhite && t->code != kNewline && t->code != kComment) break;
        skipped.push_back(*t);
    }
    if (t->code != kLParen) {
        skipped.push_back(*t);
        // Pushed back in reverse, because what goes back last is read first.
        for (std::size_t k = skipped.size(); k-- > 0;)
            untok(skipped[k]);
        return -1;
    }
    if (list)
        for (const Token& s : skipped)
            put_pplsub(s);
    int depth = 0;
    bool expanding = mode == 1;
    for (;; t = &gettok()) {
        const int c = t->code;
        if (c == kEof) {
            unngetc(-1);
            break;
        }
        // A directive inside the call switches expansion off for the rest of its line; the next
        // line end switches it on again.
        if (c == kNewline) expanding = mode == 1;
        if (c >= kIf && c <= kPragma) expanding = false;
        if (expanding && is_word(c) && (static_cast<unsigned char>(t->text[0]) & kMark) == 0) {
            std::string name = t->text, exp;
            if (lookup(name, exp, 1)) {
                expand_into_input(exp);
                continue;
            }
            // A name that lookup has marked keeps its mark in the text, so it stays unexpanded
            // when the result is read later.
            text += name;
            continue;
        }
        if (list) put_pplsub(*t);
        text += written(*t);
        if (c == kLParen) ++depth;
        if (c == kRParen && --depth == 0) break;
    }
    return 1;
}

void Ppl::expand_into_input(const std::string& text) {
    // The line counter is given the text too, since any line ends in it are about to be read
    // again.
    pushback(text);
    line_.count_cr(text.c_str());
}

int Ppl::lookup(std::string& name, std::string& expansion, int kind) {
    const int at = find_index(name);
    if (at < 0) {
        if (kind != 0) expansion.clear();
        return 0;
    }
    if (kind == 0) return 1;
    const bool listed = lists_in_lookup(kind);
    if (listed) {
        name[0] = static_cast<char>(name[0] & 0x7F);
        put_ppl(name);
    }
    Macro* m = &macros_[static_cast<std::size_t>(at)];
    // The macro is inside its own replacement. With "#define A A+1", the inner A is marked here
    // and stays, so the result is A+1 and not an endless sum.
    if (m->expanding) {
        name[0] = static_cast<char>(name[0] | kMark);
        return 0;
    }
    // The compiler's own bound on expansions in progress, arguments being expanded
    // included: past it the name stays (the front end says 815), and a macro that feeds
    // its own calls through its arguments cannot recurse without end.
    if (macExp_.size() + gathering_ >= kExpansionLimit) return 0;
    // __LINE__ is the line being read.
    expansion = at == 0 ? std::to_string(line_.lineno) : m->body;
    std::vector<std::string> raw, expanded;
    if (m->function_like) {
        std::string call;
        // A function-like macro without a "(" after its name is no call; getargs has put back what
        // it read.
        if (getargs(call, 0, listed) < 0) return 0;
        raw = splitargs(call);
        if (!raw.empty()) {
            // The call is read twice: the raw arguments serve "#" and "##", and this second
            // reading expands the macros in them for the other places.
            expand_into_input(call);
            std::string again;
            // Counts the argument readings in progress for the limit above; the destructor lowers
            // the count on every way out.
            struct Gathering {
                std::size_t& n;
                explicit Gathering(std::size_t& g) : n(g) { ++n; }
                ~Gathering() { --n; }
            } gathering(gathering_);
            getargs(again, 1, false);
            expanded = splitargs(again);
        }
        m = &macros_[static_cast<std::size_t>(at)];
    }
    if (m->function_like || m->body.find('#') != std::string::npos)
        expansion = macsubst(*m, expanded, raw);
    // Only an expansion that is read again is open until its text has been read.
    const bool read_again = kind == 1 || kind == 4 || kind == 6 || kind == 8 ||
                            ((kind == 2 || kind == 10) && (flags & kFcDef) != 0 && listing());
    if (read_again) {
        m->expanding = true;
        // The size is taken before the caller pushes the replacement, so it marks where that text
        // will have been used up. The condition above therefore has to agree with when callers
        // call expand_into_input.
        macExp_.push_back({pbb_.size(), at});
    }
    expansion = markcomma(expansion);
    return 1;
}

// Reads the rest of a #define line and installs the macro. Name and parameters are read by
// character, because a "(" counts as a parameter list only when it touches the name: "F(x)" has a
// parameter, "F (x)" has the body "(x)".
void Ppl::macdef() {
    const bool show = defs_shown();
    auto list = [&](const std::string& s) {
        if (show) put_ppl(s);
    };
    int c = ngetc();
    std::string blanks;
    while (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r') {
        blanks += static_cast<char>(c);
        c = ngetc();
    }
    list(blanks);
    std::string name;
    while (c > 0x20 && c != '(') {
        name += static_cast<char>(c);
        c = ngetc();
    }
    list(name);
    std::string params;
    bool has_params = false;
    if (c == '(') {
        has_params = true;
        std::string text = "(";
        int depth = 1;
        for (;;) {
            c = ngetc();
            if (c == -1 || c == '\n') {
                unngetc(c); // an unclosed list ends with its line
                break;
            }
            text += static_cast<char>(c);
            if (c == '(') ++depth;
            if (c == ')' && --depth == 0) break;
        }
        list(text);
        params = text.size() >= 2 && text.back() == ')' ? text.substr(1, text.size() - 2)
                                                        : text.substr(1);
        // An empty string would make set_params treat the macro as object-like; the blank keeps
        // "F()" function-like.
        if (params.empty()) params = " ";
    } else {
        unngetc(c);
    }
    std::string body;
    Token* t = &gettok();
    // Blanks before the body are listed but are not part of it.
    while (t->code == kWhite) {
        list(t->text);
        t = &gettok();
    }
    for (;; t = &gettok()) {
        // The token goes back: a line end is for the main loop, and the rest after a kOther is
        // read by ppd.
        if (t->code == kNewline || t->code == kEof || t->code == kOther) {
            untok(*t);
            break;
        }
        if (t->code == kComment) {
            if (listing()) put_pplsub(*t);
            // Comments may be listed but do not enter the body.
            continue;
        }
        if (!t->text.empty() && (t->code == kIdent || t->code == kComma))
            t->text[0] = static_cast<char>(t->text[0] & 0x7F);
        // Tokens go in unexpanded; macros named in the body are replaced when it is used.
        body += written(*t);
        if (show) put_pplsub(*t);
    }
    instal(name, has_params ? params.c_str() : nullptr, body.c_str());
}

} // namespace q3v::lo::ppl
