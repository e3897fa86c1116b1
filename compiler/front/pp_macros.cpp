// The macro table: the index of the macros (in definition order; a macro's place is its
// number), their records in "$13", the predefined macros and the -D/-U options, "#define"
// and "#undef". Names are found through an index by hash, newest first.
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"
#include "compiler/front/front_state.h"
#include "compiler/front/macros.h"
#include "compiler/front/pending.h"
#include "compiler/front/preprocessor.h"
#include "compiler/front/xref.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace q3v::front {

// The place of a macro here is also its place in mactbl and macrec, so an insertion or removal
// must shift all three together and then rebuild the name index.
std::vector<Macro> g_macros;
std::uint8_t macrec[core::kMacTableEntries + 1];

namespace {

constexpr std::size_t kNameLimit = 256;
constexpr std::size_t kParamNameLimit = 255;
constexpr std::size_t kParamTextLimit = 2048;
constexpr std::size_t kBodyLimit = 2048;
constexpr int kParamsMax = 31;

// Macro numbers by name hash, oldest first within a slot.
std::vector<int> g_index[pp::kHashSlots];

// Numbers are added in ascending order, which keeps the newest macro last in its slot, where
// find_macro starts.
void rebuild_index() {
    for (auto& v : g_index)
        v.clear();
    for (std::size_t i = 0; i < g_macros.size(); ++i)
        g_index[g_macros[i].hash].push_back(static_cast<int>(i));
}

bool ident_char(int c) {
    return c >= 0 && c < 0x80 && (std::isalnum(c) || c == '_');
}
bool ident_start(int c) {
    return c >= 0 && c < 0x80 && (std::isalpha(c) || c == '_');
}
bool valid_name(const std::string& s) {
    if (s.empty() || !ident_start(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!ident_char(static_cast<unsigned char>(c))) return false;
    return true;
}

// Empty text is not written; position 0 with length 0 stands for it.
std::uint32_t store_text(const std::string& s) {
    return s.empty() ? 0 : core::vwrite(vmmac, s.data(), static_cast<std::uint32_t>(s.size()));
}

std::uint32_t write_params(const Macro& m) {
    // Position 0 means an object-like macro. A function-like macro without parameters gets one
    // default record instead, so "F()" and "F" differ although both have a parameter count of 0.
    if (!m.function_like) return 0;
    if (m.params.empty()) {
        core::MacParamRec r;
        return core::vwrite(vmmac, r.data(), core::kMacParamSize);
    }
    // Appended last first, so each record can name the one after it.
    std::uint32_t next = 0;
    // For (a, b) the record of b is written first with next 0, then that of a pointing to b; the
    // position of a is returned as the head of the list.
    for (std::size_t i = m.params.size(); i-- > 0;) {
        core::MacParamRec r;
        r.set_next(next);
        r.set_len(static_cast<std::uint32_t>(m.params[i].size()));
        r.set_text(store_text(m.params[i]));
        next = core::vwrite(vmmac, r.data(), core::kMacParamSize);
    }
    return next;
}

void write_record(Macro& m) {
    core::MacRec r;
    r.set_name_len(static_cast<std::uint32_t>(m.name.size()));
    r.set_name(store_text(m.name));
    r.set_body_len(static_cast<std::uint32_t>(m.body.size()));
    r.set_body(store_text(m.body));
    r.set_nparams(static_cast<std::uint32_t>(m.params.size()));
    r.set_params(write_params(m));
    r.set_file(m.file);
    r.set_line(m.line);
    m.rec = core::vwrite(vmmac, r.data(), core::kMacRecSize);
}

// The parameter text between the parentheses of a definition.
void parse_params(Macro& m, const char* text) {
    m.function_like = true;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    // Nothing but blanks between the parentheses gives a function-like macro with an empty
    // parameter list.
    if (*p == '\0') return;
    for (;;) {
        const char* from = p;
        int depth = 0;
        // A comma inside nested parentheses does not split; the piece with its parentheses then
        // fails valid_name.
        while (*p != '\0' && !(*p == ',' && depth == 0)) {
            if (*p == '(') ++depth;
            if (*p == ')') --depth;
            ++p;
        }
        std::string name(from, p);
        std::size_t a = name.find_first_not_of(" \t"), b = name.find_last_not_of(" \t");
        name = a == std::string::npos ? std::string() : name.substr(a, b - a + 1);
        if (!valid_name(name)) {
            core::error(821, cppfilename, static_cast<int>(cppline.lineno), m.name.c_str());
            // A bad name discards the whole list, and instal goes on with an object-like macro.
            m.function_like = false;
            m.params.clear();
            return;
        }
        // The cut comes before the search for duplicates, so two names that differ only after 255
        // characters count as the same.
        if (name.size() > kParamNameLimit) name.resize(kParamNameLimit);
        for (const std::string& q : m.params)
            if (q == name) {
                pp_error(818, m.name.c_str());
                break;
            }
        if (m.params.size() >= kParamsMax) pp_error(827, m.name.c_str());
        m.params.push_back(name);
        if (*p == '\0') return;
        // Steps over the comma. In "a," this leaves an empty second name, which is reported as
        // 821.
        ++p;
    }
}

} // namespace

// Returns the macro's number, or -1. A slot can hold different names with the same hash, so the
// name itself is compared, over at most kNameLimit characters.
int find_macro(const char* name) {
    const std::vector<int>& slot = g_index[pp::hash(name)];
    for (std::size_t k = slot.size(); k-- > 0;) {
        const Macro& m = g_macros[static_cast<std::size_t>(slot[k])];
        if (std::strncmp(m.name.c_str(), name, kNameLimit) == 0) return slot[k];
    }
    return -1;
}

void instal(const char* name, const char* params, const char* body) {
    if (macp >= core::kMacTableEntries) {
        pp_error(826);
        return;
    }
    int at = find_macro(name);
    // Numbers 0 to macrsrv are the predefined macros and cannot be redefined. While initmac
    // installs them macrsrv is still -1, so nothing is protected yet.
    if (at >= 0 && at <= macrsrv) {
        pp_error(817, name);
        return;
    }
    // A redefinition is reported, even with an equal body, and then replaces the old macro.
    if (at >= 0) pp_error(816, name);
    Macro m;
    m.name = name;
    m.hash = pp::hash(name);
    if (params != nullptr) parse_params(m, params);
    if (body != nullptr) m.body = body;
    m.file = cppfilename;
    m.line = cppline.lineno;
    write_record(m);
    if (at < 0) {
        at = static_cast<int>(g_macros.size());
        g_macros.push_back(std::move(m));
        // The macro has just been moved into the table, so its hash is read from there.
        g_index[g_macros.back().hash].push_back(at);
        macp = static_cast<std::uint32_t>(g_macros.size());
    } else {
        // The number is kept, and since the same name gives the same hash, the index needs no
        // change.
        g_macros[static_cast<std::size_t>(at)] = std::move(m);
    }
    macrec[at] = 0;
    mactbl[at] = g_macros[static_cast<std::size_t>(at)].rec;
    putXref(kXrefMacro, mactbl[at], cppfilename, cppline.lineno);
}

void dissolve(const char* name) {
    if (!valid_name(name)) {
        pp_error(814);
        return;
    }
    int at = find_macro(name);
    // Removing an unknown name is silently accepted, as "#undef" requires.
    if (at < 0) return;
    if (at <= macrsrv) {
        pp_error(828);
        return;
    }
    g_macros.erase(g_macros.begin() + at);
    macp = static_cast<std::uint32_t>(g_macros.size());
    // With eight macros and number 5 removed, macp is 7: entries 6 and 7 move down to 5 and 6, and
    // place 7 is cleared below.
    for (std::uint32_t i = static_cast<std::uint32_t>(at); i < macp; ++i) {
        mactbl[i] = mactbl[i + 1];
        macrec[i] = macrec[i + 1];
    }
    mactbl[macp] = 0;
    macrec[macp] = 0;
    for (int i = 0; i < macExpIdx; ++i) {
        // Expansions in progress refer to macros by number. The removed one gets kMacTableEntries,
        // a number no macro can have, and higher numbers drop by one; the second test must leave
        // that marker out or it would be decremented into a real number.
        if (macExp[i].mac == at) macExp[i].mac = core::kMacTableEntries;
        if (macExp[i].mac > at && macExp[i].mac != static_cast<int>(core::kMacTableEntries))
            --macExp[i].mac;
    }
    rebuild_index();
}

// Changes the body of a predefined macro; for other names, or before initmac has set macrsrv, it
// does nothing. The record is rewritten at its old position, so mactbl stays valid.
void uprsrv(const char* name, const char* value) {
    int at = find_macro(name);
    if (at < 0 || at > macrsrv) return;
    Macro& m = g_macros[static_cast<std::size_t>(at)];
    m.body = value;
    core::MacRec r = core::slot_load<core::MacRec>(vmmac, m.rec);
    r.set_body_len(static_cast<std::uint32_t>(m.body.size()));
    r.set_body(store_text(m.body));
    core::slot_store(vmmac, m.rec, r);
}

void chipInstal(const char* name, const char* params, const char* body) {
    const std::size_t before = g_macros.size();
    // Counts the macros behind the predefined ones. With none there, the new macro already stands
    // in the right place and only macrsrv has to follow.
    const std::size_t ordinary = before - static_cast<std::size_t>(macrsrv + 1);
    instal(name, params, body);
    if (g_macros.size() == before) return; // refused, or a redefinition in place
    if (ordinary == 0) {
        macrsrv = static_cast<int>(g_macros.size()) - 1;
        return;
    }
    // Move the new macro right after the predefined ones.
    const auto to = static_cast<std::size_t>(macrsrv + 1);
    Macro m = std::move(g_macros.back());
    g_macros.pop_back();
    g_macros.insert(g_macros.begin() + static_cast<long>(to), std::move(m));
    // Copies from the top down so no entry is overwritten before it has moved. With macrsrv 7 and
    // user macros at 8 and 9, the new macro goes from 10 to 8 and the others become 9 and 10.
    for (std::size_t i = g_macros.size(); i-- > to + 1;) {
        mactbl[i] = mactbl[i - 1];
        macrec[i] = macrec[i - 1];
    }
    mactbl[to] = g_macros[to].rec;
    macrec[to] = 0;
    ++macrsrv;
    rebuild_index();
}

void initmac() {
    for (const pp::PredefinedMacro& p : pp::predefined_macros(commdata))
        instal(p.name.c_str(), nullptr, p.body.c_str());
    // Set between the two groups, so the command-line options that follow can neither redefine nor
    // remove a predefined macro. This relies on macros_reset having left macrsrv at -1.
    macrsrv = static_cast<int>(g_macros.size()) - 1;
    pp::cmdline_macros(
        commdata, [](const char* n, const char* b) { instal(n, nullptr, b); },
        [](const char* n) { dissolve(n); });
}

void macros_reset() {
    g_macros.clear();
    rebuild_index();
    std::memset(macrec, 0, sizeof macrec);
    macp = 0;
    macrsrv = -1;
    macExpIdx = 0;
}

// ---- "#define" ----

namespace {

// Skips characters below 33 up to the name; false (with the message) at a line end or the
// end of the file.
bool skip_to_name(std::FILE* f, int& c) {
    for (;;) {
        c = ngetc(f);
        if (c == -1) {
            pp_error(202);
            return false;
        }
        if (c == '\n') {
            pp_error(802);
            // The line end goes back so that skipToTail, called by ppd after macdef, still finds
            // it.
            unngetc(c);
            return false;
        }
        if (c >= 33) return true;
    }
}

} // namespace

// macDefFlag is up while the definition is read and must be lowered on each way out; it is down
// again before instal runs.
void macdef(std::FILE* f) {
    macDefFlag = 1;
    int c;
    if (!skip_to_name(f, c)) {
        macDefFlag = 0;
        return;
    }
    std::string name;
    bool bad = false;
    // Only a parenthesis directly after the name opens a parameter list: "F(x)" is function-like,
    // while "F (x)" is object-like with the body "(x)".
    for (; c >= 33 && c != '('; c = ngetc(f)) {
        if (!bad && !(name.empty() ? ident_start(c) : ident_char(c))) {
            pp_error(814);
            bad = true;
        }
        name += static_cast<char>(c);
    }
    if (name.size() > kNameLimit) {
        pp_error(824, name.c_str());
        name.resize(kNameLimit);
    }
    std::string params;
    bool has_params = false;
    if (c == '(') {
        has_params = true;
        int depth = 1;
        bool long_reported = false;
        for (;;) {
            c = ngetc(f);
            if (c == -1) {
                pp_error(202);
                macDefFlag = 0;
                return;
            }
            if (c == '\n') {
                pp_error(822, name.c_str());
                unngetc(c);
                macDefFlag = 0;
                return;
            }
            if (c == '(') ++depth;
            if (c == ')' && --depth == 0) break;
            // Characters over the limit are dropped, but the depth was counted above, so the
            // matching parenthesis is still found.
            if (params.size() >= kParamTextLimit) {
                if (!long_reported) pp_error(823, name.c_str());
                long_reported = true;
                continue;
            }
            params += static_cast<char>(c);
        }
        if (params.empty()) params = " ";
        c = ngetc(f);
    }
    // Blanks before the body are not part of it; the first other character goes back for gettok.
    while (c == ' ' || c == '\t')
        c = ngetc(f);
    unngetc(c);
    std::string body;
    bool long_reported = false;
    for (;;) {
        PpToken* t = gettok(f);
        if (t->code == kTokNewline || t->code == kTokEof || t->code == kTokOther) {
            untok(*t);
            break;
        }
        if (t->code == kTokComment) continue;
        std::string piece = token_text(*t);
        // A piece that would pass the limit is left out whole, so the body stays within 2048
        // bytes; the message comes once.
        if (body.size() + piece.size() > kBodyLimit) {
            if (!long_reported) pp_error(823, name.c_str());
            long_reported = true;
            continue;
        }
        body += piece;
    }
    macDefFlag = 0;
    // A null pointer tells instal that there was no list at all, which an empty or blank list does
    // not.
    instal(name.c_str(), has_params ? params.c_str() : nullptr, body.c_str());
}

} // namespace q3v::front
