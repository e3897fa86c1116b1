// Value formats: parsing a record's format text and converting option values by it.
#include "cmdline/comline_impl.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace q3v::cmdline {

namespace {

bool parse_number_field(const char*& s, int32_t& out) {
    const char* start = s;
    while (*s && *s != '.')
        ++s;
    if (*s != '.') return false;
    std::string text(start, s);
    ++s;
    return cl_atold(text.c_str(), &out) == 0;
}

// A default (or extension) field: the text up to the next '.', when that '.' comes before
// anything that belongs to the format's structure.
bool lookahead_field(const char*& s, std::string& out) {
    for (const char* q = s; *q; ++q) {
        if (*q == '.') {
            out.assign(s, q);
            s = q + 1;
            return true;
        }
        if (std::strchr("}^{%@", *q)) return false;
    }
    return false;
}

bool parse_conv(const char*& s, Part& part) {
    part.kind = Part::Conv;
    ++s; // '%'
    if (*s == 'n') {
        part.neg = true;
        ++s;
    }
    part.letter = *s;
    if (!part.letter || !std::strchr("bpsmfdlx", part.letter)) return false;
    ++s;
    if (part.letter == 'b' || (part.neg && part.letter != 'm')) return true;
    switch (part.letter) {
    case 'p':
    case 's':
    case 'm':
        if (!parse_number_field(s, part.size)) return false;
        part.has_default = lookahead_field(s, part.def);
        break;
    case 'f':
        if (*s != '.') return false;
        ++s;
        lookahead_field(s, part.ext);
        break;
    default: // d l x
        if (!parse_number_field(s, part.min) || !parse_number_field(s, part.max)) return false;
        part.has_default = lookahead_field(s, part.def);
        break;
    }
    if (*s && *s != '}' && *s != '^') {
        part.term = *s == '_' ? 0 : *s;
        ++s;
    }
    return true;
}

bool parse_parts(const char*& s, char stop, std::vector<Part>& parts) {
    while (*s && *s != stop) {
        if (*s == '%') {
            Part p;
            if (!parse_conv(s, p)) return false;
            parts.push_back(std::move(p));
        } else if (*s == '{') {
            Part p;
            p.kind = Part::Optional;
            ++s;
            if (*s && *s != '%' && *s != '{' && *s != '}') p.lit = *s++;
            if (!parse_parts(s, '}', p.inner) || *s != '}') return false;
            ++s;
            parts.push_back(std::move(p));
        } else if (*s == '_') {
            ++s;
        } else if (*s == '}' || *s == '^') {
            return false;
        } else {
            Part p;
            p.kind = Part::Literal;
            p.lit = *s++;
            parts.push_back(std::move(p));
        }
    }
    return true;
}

const Part* first_conv(const std::vector<Part>& parts) {
    for (const Part& p : parts) {
        if (p.kind == Part::Conv) return &p;
        if (p.kind == Part::Optional)
            if (const Part* q = first_conv(p.inner)) return q;
    }
    return nullptr;
}

std::string detab(std::string_view v) {
    std::string s(v);
    for (char& c : s)
        if (c == '\t') c = ' ';
    return s;
}

} // namespace

Format parse_format(const char* text) {
    Format f;
    if (!text) return f;
    const char* s = text;
    if (*s == '*') {
        f.list = true;
        ++s;
    }
    if (f.list && *s == '@') {
        ++s;
        if (!*s) return f;
        f.sep = *s == '_' ? 0 : *s;
        ++s;
        if (!parse_parts(s, '^', f.parts) || *s != '^') return f;
        ++s;
    } else if (!parse_parts(s, 0, f.parts)) {
        return f;
    }
    f.valid = *s == 0 && !f.parts.empty();
    return f;
}

bool Format::takes_no_value() const {
    if (parts.size() != 1 || parts[0].kind != Part::Conv) return false;
    const Part& p = parts[0];
    return p.letter == 'b' || (p.neg && p.letter != 'm');
}

size_t Format::slot_count() const {
    if (!list || sep) return 1;
    size_t n = 0;
    for (const Part& p : parts)
        if (p.kind != Part::Literal) ++n;
    return n;
}

// One conversion of one value by one format.
namespace {

struct Run {
    Analyser::Impl& m;
    int r, p;
    Option& rec;
    std::string_view v;
    size_t pos = 0;
    char sep = 0;
    bool given;
    bool entry_mode;       // parts build a text (list entry / tuple slot) instead of storing
    bool keep_lits = true; // literals belong to the entry (lists), not to tuple slots
    bool defaulted = false;
    bool failed = false;
    // Entry mode results.
    std::string text;
    bool any = false;
    int32_t number = 0;

    Run(Analyser::Impl& impl, int r_, int p_, std::string_view value, bool given_, bool entry)
        : m(impl), r(r_), p(p_), rec(impl.a.record(p_)), v(value), given(given_),
          entry_mode(entry) {}

    void error(int code, bool with_option = true) {
        failed = true;
        std::string val(v);
        if (!given) {
            m.report(code, r, nullptr);
        } else {
            m.report(code, with_option ? r : -1, val.c_str());
        }
    }

    std::string_view read(char term) {
        size_t start = pos;
        while (pos < v.size() && v[pos] != term && !(sep && v[pos] == sep))
            ++pos;
        return v.substr(start, pos - start);
    }
    bool at_end_of_element(char term) const {
        return pos >= v.size() || (term && v[pos] == term) || (sep && v[pos] == sep);
    }

    int type() const { return static_cast<int>(rec.flags & CL_TYPE); }
    bool stores() const { return type() != T_NONE && rec.result; }

    void store_number(const Part& c, int32_t value) {
        number = value;
        if (entry_mode || !stores()) return;
        if (c.letter == 'd' || c.letter == 'b')
            *static_cast<int16_t*>(rec.result) = static_cast<int16_t>(value);
        else
            *static_cast<int32_t*>(rec.result) = value;
    }
    void store_text(const Part& c, const std::string& s, bool null_when_empty = false) {
        if (entry_mode) {
            text += s;
            any = true;
            return;
        }
        if (!stores()) return;
        if (c.letter == 's') {
            char* buf = static_cast<char*>(rec.result);
            size_t n = c.size > 0 ? static_cast<size_t>(c.size) - 1 : 0;
            size_t len = s.size() < n ? s.size() : n;
            std::memcpy(buf, s.data(), len);
            buf[len] = 0;
        } else {
            *static_cast<const char**>(rec.result) =
                null_when_empty && s.empty() ? nullptr : m.keep(s);
        }
    }

    // The part's default (an absent value).
    void apply_default(const Part& c) {
        defaulted = true;
        switch (c.letter) {
        case 'b':
            store_number(c, c.neg ? 0 : 1);
            break;
        case 'p':
        case 's':
        case 'm':
            store_text(c, c.def);
            break;
        case 'f': {
            std::string out;
            if (m.convert_file(r, p, c, "", given, out) == 0)
                store_text(c, out, true);
            else
                failed = true;
            break;
        }
        default:
            if (c.has_default) {
                int32_t value = 0;
                if (cl_atold(c.def.c_str(), &value) != 0) cl_atole(c.def.c_str(), &value);
                if (entry_mode) {
                    text += c.def;
                    any = true;
                    number = value;
                } else {
                    store_number(c, value);
                }
            }
        }
    }
    void apply_defaults(const std::vector<Part>& parts) {
        for (const Part& q : parts) {
            if (q.kind == Part::Conv)
                apply_default(q);
            else if (q.kind == Part::Optional) {
                if (q.lit && entry_mode && keep_lits && first_conv(q.inner) &&
                    (first_conv(q.inner)->has_default || first_conv(q.inner)->letter == 'f')) {
                    text += q.lit;
                }
                apply_defaults(q.inner);
            }
        }
    }

    void conv(const Part& c, bool in_optional) {
        if (c.letter == 'b') {
            store_number(c, c.neg ? 0 : 1);
            return;
        }
        std::string_view val = read(c.term);
        if (val.empty() && !in_optional) {
            if (!given) {
                apply_default(c);
                return;
            }
            if (c.letter == 'p' || c.letter == 's' || c.letter == 'm') {
                if (!(rec.flags & CL_NOVALUE) && !entry_mode) return error(E_MISSING);
                if (entry_mode && c.letter != 'p') return error(E_ILLEGAL);
            } else if (c.letter == 'f') {
                if (entry_mode) return error(E_ILLEGAL);
            } else {
                return error(entry_mode ? E_ILLEGAL : E_MISSING);
            }
        }
        switch (c.letter) {
        case 'p':
            store_text(c, detab(val));
            break;
        case 's':
        case 'm':
            if (c.size > 0 && val.size() >= static_cast<size_t>(c.size))
                return error(entry_mode || c.letter == 'm' ? E_ILLEGAL : E_TOOLONG);
            store_text(c, detab(val));
            break;
        case 'f': {
            std::string out;
            if (m.convert_file(r, p, c, detab(val), true, out) != 0) {
                failed = true;
                return;
            }
            store_text(c, out, true);
            break;
        }
        default: {
            std::string t(val);
            int32_t value = 0;
            int rc = c.letter == 'x' ? cl_atole(t.c_str(), &value) : cl_atold(t.c_str(), &value);
            if (rc != 0) return error(rc);
            if ((value < c.min || value > c.max) && !(value == 0 && (rec.flags & CL_ZERO)))
                return error(E_RANGE);
            if (entry_mode) {
                text += t;
                any = true;
            }
            store_number(c, value);
        }
        }
    }

    void parts(const std::vector<Part>& list, bool in_optional) {
        for (const Part& q : list) {
            if (failed) return;
            switch (q.kind) {
            case Part::Conv:
                conv(q, in_optional);
                break;
            case Part::Literal:
                if (pos < v.size() && v[pos] == q.lit) {
                    ++pos;
                    if (entry_mode && keep_lits) text += q.lit;
                } else if (given) {
                    error(E_ILLEGAL);
                }
                break;
            case Part::Optional:
                optional(q);
                break;
            }
        }
    }

    void optional(const Part& q) {
        bool present;
        if (q.lit) {
            present = pos < v.size() && v[pos] == q.lit;
            if (present) ++pos;
        } else {
            const Part* c = first_conv(q.inner);
            present = c && !at_end_of_element(c->term);
        }
        if (present && given) {
            if (q.lit && entry_mode && keep_lits) text += q.lit;
            parts(q.inner, true);
        } else {
            std::vector<Part> one{q};
            apply_defaults(one);
        }
    }
};

} // namespace

void Analyser::Impl::convert_single(int r, int p, std::string_view value, bool given) {
    const Format& f = formats[static_cast<size_t>(r)];
    Option& rec = a.record(p);
    if (!f.valid) {
        report(E_ILLEGAL, r, given ? std::string(value).c_str() : nullptr);
        return;
    }
    bool defaulted = false;
    if (f.list) {
        // A tuple: every top-level part fills its own slot.
        Run run(*this, r, p, value, given, true);
        run.keep_lits = false;
        size_t slot = 0;
        bool numbers = rec.flags & CL_NUMBERS;
        for (const Part& q : f.parts) {
            if (q.kind == Part::Literal) {
                std::vector<Part> one{q};
                run.parts(one, false);
                continue;
            }
            run.text.clear();
            run.any = false;
            run.number = 0;
            std::vector<Part> one{q};
            run.parts(one, false);
            if (run.failed) return;
            if (rec.result && (rec.flags & CL_TYPE) != T_NONE) {
                if (numbers)
                    static_cast<int32_t*>(rec.result)[slot] = run.number;
                else
                    static_cast<const char**>(rec.result)[slot] =
                        run.any ? keep(run.text) : nullptr;
            }
            ++slot;
        }
        if (given && run.pos < value.size()) {
            run.error(E_ILLEGAL);
            return;
        }
        defaulted = run.defaulted;
    } else {
        Run run(*this, r, p, value, given, false);
        run.parts(f.parts, false);
        if (run.failed) return;
        if (given && run.pos < value.size()) {
            run.error(f.takes_no_value() ? E_NOTNEEDED : E_ILLEGAL);
            return;
        }
        defaulted = run.defaulted || !given;
    }
    if (defaulted) rec.state = ST_DEFSTORED;
}

void Analyser::Impl::negate(int r, int p) {
    const Format& f = formats[static_cast<size_t>(r)];
    Option& rec = a.record(p);
    rec.state = is_list(p) ? ST_NLIST : ST_NSTORED;
    if (!rec.result || (rec.flags & CL_TYPE) == T_NONE || !f.valid) return;
    const Format& pf = formats[static_cast<size_t>(p)];
    if (f.list || pf.list) {
        clear_list(p);
        return;
    }
    const Part* pc = first_conv(pf.parts);
    char letter = pc ? pc->letter : f.parts[0].letter;
    if (!clear_number_or_buffer(rec, letter)) *static_cast<const char**>(rec.result) = nullptr;
}

void Analyser::Impl::clear_list(int p) {
    Option& rec = a.record(p);
    for (size_t i = 0, n = slots(p); i < n; ++i) {
        if (rec.flags & CL_NUMBERS)
            static_cast<int32_t*>(rec.result)[i] = 0;
        else
            static_cast<const char**>(rec.result)[i] = nullptr;
    }
}

bool Analyser::Impl::clear_number_or_buffer(Option& rec, char letter) {
    switch (letter) {
    case 'b':
    case 'd':
        *static_cast<int16_t*>(rec.result) = 0;
        return true;
    case 'l':
    case 'x':
        *static_cast<int32_t*>(rec.result) = 0;
        return true;
    case 's':
        static_cast<char*>(rec.result)[0] = 0;
        return true;
    default:
        return false;
    }
}

void Analyser::Impl::convert_list(int r, int p, std::string_view value) {
    const Format& f = formats[static_cast<size_t>(r)];
    if (r != p && f.takes_no_value()) {
        negate(r, p);
        return;
    }
    if (value.empty()) {
        report(E_MISSING, r, "");
        return;
    }
    std::string val(value);
    if (!f.valid) {
        report(E_ILLEGAL, r, val.c_str());
        return;
    }
    if (f.sep) {
        size_t pos = 0;
        while (pos <= value.size()) {
            Run run(*this, r, p, value, true, true);
            run.sep = f.sep;
            run.pos = pos;
            if (run.at_end_of_element(0)) {
                run.error(E_ILLEGAL);
                return;
            }
            run.parts(f.parts, false);
            if (run.failed) return;
            if (run.pos < value.size() && value[run.pos] != f.sep) {
                run.error(E_ILLEGAL);
                return;
            }
            if (run.text.size() >= 1024) {
                report(E_TOOLONG, r, val.c_str());
                return;
            }
            list_store(p, run.text, r, value);
            if (run.pos >= value.size()) break;
            pos = run.pos + 1;
        }
        return;
    }
    // A sequence: every top-level part gives one entry.
    Run run(*this, r, p, value, true, true);
    run.keep_lits = false;
    for (const Part& q : f.parts) {
        run.text.clear();
        run.any = false;
        std::vector<Part> one{q};
        run.parts(one, false);
        if (run.failed) return;
        if (q.kind != Part::Literal && run.any) list_store(p, run.text, r, value);
    }
    if (run.pos < value.size()) run.error(E_ILLEGAL);
}

void Analyser::Impl::list_store(int p, const std::string& entry, int r, std::string_view value) {
    Option& rec = a.record(p);
    if (!rec.result || (rec.flags & CL_TYPE) == T_NONE) return;
    auto** slot = static_cast<const char**>(rec.result);
    size_t n = slots(p);
    if (n <= 1) {
        slot[0] = keep(entry);
        return;
    }
    if (rec.flags & CL_REPLACE) {
        std::string_view name = std::string_view(entry).substr(0, entry.find('='));
        for (size_t i = 0; i < n && slot[i]; ++i) {
            std::string_view old(slot[i]);
            if (old.substr(0, old.find('=')) == name) {
                for (size_t j = i; j + 1 < n; ++j)
                    slot[j] = slot[j + 1];
                slot[n - 1] = nullptr;
                break;
            }
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (!slot[i]) {
            slot[i] = keep(entry);
            return;
        }
    }
    std::string val(value);
    report(E_TOOMANY, r, val.c_str());
}

int Analyser::Impl::setin(const std::string& name, const char* ext, uint32_t flags,
                          std::string& out) {
    char buf[PATH_MAX];
    if (!f_setin(name.c_str(), buf, ext, sizeof buf)) {
        report(E_BADSPEC, -1, name.c_str());
        return E_BADSPEC;
    }
    out = buf;
    switch (f_fitchk(buf, USE_INPUT)) {
    case 0:
        return 0;
    case 1:
        report(E_BADNAME, -1, buf);
        return E_BADNAME;
    case 3:
        report(E_BADSPEC, -1, buf);
        return E_BADSPEC;
    default:
        if (flags & CL_MAYMISS) return 0;
        report(E_NOTFOUND, -1, buf);
        return E_NOTFOUND;
    }
}

int Analyser::Impl::convert_file(int r, int p, const Part& c, std::string_view value, bool given,
                                 std::string& out) {
    const uint32_t flags = a.record(p).flags;
    const char* ext = c.ext.c_str();
    std::string name(value);
    char buf[PATH_MAX];
    auto fail = [&](int code, int option, const char* text) {
        if (!given) text = nullptr, option = r;
        report(code, option, text);
        return code;
    };
    if ((flags & (CL_FILE | CL_LAP)) == CL_FILE) { // a folder
        if (name.empty()) return fail(E_MISSING, r, "");
        if (f_getkind(name.c_str()) != KIND_DIR && !(flags & CL_MAYMISS))
            return fail(E_BADPATH, -1, name.c_str());
        if (name.back() != '/') name += '/';
        out = cl_upper(name.data());
        return 0;
    }
    if (flags & CL_OUTPUT) {
        if (!name.empty()) {
            int kind = f_getkind(name.c_str());
            if (kind == KIND_DIR) {
                if (flags & CL_MUSTNAME) return fail(E_ILLEGAL, r, name.c_str());
                if (!first_input) return 0;
                if (!f_setout(first_input, buf, ext, name.c_str(), sizeof buf))
                    return fail(E_BADSPEC, -1, name.c_str());
                out = buf;
            } else if (kind == KIND_BAD) {
                return fail(E_NODIR, -1, name.c_str());
            } else if (kind & KIND_DEVICE) {
                out = kind == KIND_CON ? "CON" : "NUL";
            } else {
                if (!f_setin(name.c_str(), buf, ext, sizeof buf))
                    return fail(E_BADSPEC, -1, name.c_str());
                out = buf;
            }
        } else {
            if (flags & CL_MUSTNAME) return fail(E_MISSING, r, "");
            if (!first_input) return 0;
            if (!f_setout(first_input, buf, ext, nullptr, sizeof buf))
                return fail(E_BADSPEC, -1, first_input);
            out = buf;
        }
        int use = (flags & CL_MAYMISS)    ? USE_INPUT
                  : (flags & CL_NODEVICE) ? USE_OUTPUT_NODEV
                                          : USE_OUTPUT;
        switch (f_fitchk(out.c_str(), use)) {
        case 0:
            return 0;
        case 1:
            return fail(E_BADNAME, -1, out.c_str());
        case 2:
            return fail(use == USE_INPUT ? E_NOTFOUND : E_NOMAKE, -1, out.c_str());
        case 3:
            return fail(E_BADSPEC, -1, out.c_str());
        default:
            return fail(E_NODIR, -1, out.c_str());
        }
    }
    if (name.empty()) {
        if (!given) return 0;
        return fail(E_MISSING, r, "");
    }
    if (!given) return 0;
    return setin(name, ext, flags, out);
}

// Numbers: decimal with a sign, or with a radix letter at the end.
namespace {

int to_number(std::string_view digits, int radix, bool negative, int32_t* value) {
    if (digits.empty()) return E_ILLEGAL;
    uint64_t v = 0;
    size_t significant = 0;
    for (char ch : digits) {
        int d;
        if (ch >= '0' && ch <= '9')
            d = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            d = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            d = ch - 'A' + 10;
        else
            return E_ILLEGAL;
        if (d >= radix) return E_ILLEGAL;
        if (v || d) ++significant;
        if (v <= 0xFFFFFFFFull) v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
    }
    if (radix == 2 && significant > 31) return E_RANGE;
    if (v > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return E_RANGE;
    int64_t s = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
    *value = static_cast<int32_t>(s);
    return 0;
}

} // namespace

int cl_atold(const char* text, int32_t* value) {
    if (!text) return E_ILLEGAL;
    std::string_view t(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    for (char ch : t)
        if (ch < '0' || ch > '9') return E_ILLEGAL;
    return to_number(t, 10, negative, value);
}

int cl_atole(const char* text, int32_t* value) {
    if (!text) return E_ILLEGAL;
    std::string_view t(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.empty() || t[0] < '0' || t[0] > '9') return E_ILLEGAL;
    int radix = 10;
    switch (t.back()) {
    case 'B':
    case 'b':
        radix = 2;
        break;
    case 'D':
    case 'd':
        radix = 10;
        break;
    case 'H':
    case 'h':
        radix = 16;
        break;
    case 'O':
    case 'o':
    case 'Q':
    case 'q':
        radix = 8;
        break;
    default:
        if (t.back() < '0' || t.back() > '9') return E_ILLEGAL;
        return to_number(t, 10, negative, value);
    }
    t.remove_suffix(1);
    return to_number(t, radix, negative, value);
}

} // namespace q3v::cmdline
