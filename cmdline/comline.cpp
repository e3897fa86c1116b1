// The analysis: arguments and parameter files, exclusion groups, conversion in table order,
// overlap check and error reporting.
#include "cmdline/comline_impl.h"

#include "cmdline/conflict_check.h"
#include "cmdline/name_keys.h"
#include "platform/open_file.h"
#include "platform/paths.h"

#include <climits>
#include <cstring>
#include <new>
#include <strings.h>

namespace q3v::cmdline {

Analyser::Impl::Impl(Analyser& owner, Config cfg) : a(owner), config(std::move(cfg)) {}

// The caller gets a pointer into texts, so that container must leave its strings in place as it
// grows. comline() clears texts when it starts, which ends the life of every pointer handed out in
// an earlier run.
const char* Analyser::Impl::keep(std::string_view s) {
    texts.emplace_back(s);
    return texts.back().c_str();
}

// A count of -5 in record 6 makes 5 the positive record; a count of 0 or more gives r itself. The
// result is not checked against the table, so read_token() does that before using it as an index.
int Analyser::Impl::positive(int r) const {
    int32_t count = a.table_[static_cast<size_t>(r)].count;
    return count < 0 ? -count : r;
}

// Ask this with the positive index: a negation record has a negative count and never tests as a
// list.
bool Analyser::Impl::is_list(int p) const {
    return a.table_[static_cast<size_t>(p)].count >= 2;
}

// The larger of the record's count and the number of slots in its format: count 2 with a four-slot
// sequence gives 4. fill_empty_texts() writes that many entries, so the tool's array must be at
// least this long.
size_t Analyser::Impl::slots(int p) const {
    const Option& rec = a.table_[static_cast<size_t>(p)];
    size_t n = rec.count > 0 ? static_cast<size_t>(rec.count) : 1;
    // The input record has no entry in formats, so the index has to stay below input_.
    if (p < a.input_ && formats[static_cast<size_t>(p)].list) {
        size_t parts = formats[static_cast<size_t>(p)].slot_count();
        if (parts > n) n = parts;
    }
    return n;
}

// table_ takes its span from config before config is moved into Impl. Without a record that has an
// empty name, input_ stays -1 and comline() refuses to run.
Analyser::Analyser(Config config) : table_(config.cl_table) {
    impl_ = std::make_unique<Impl>(*this, std::move(config));
    for (size_t i = 0; i < table_.size(); ++i) {
        if (!table_[i].name || !*table_[i].name) {
            input_ = static_cast<int>(i);
            // Group records have empty names too, so the search must stop at the first one.
            break;
        }
    }
    impl_->formats.resize(input_ < 0 ? 0 : static_cast<size_t>(input_));
    impl_->given_by.assign(table_.size(), -1);
    // Record 0 and the help records are left out because their format is not a value format:
    // read_pmf_option() passes the first to f_setin(), and comline() appends the second to the
    // help file name.
    for (int i = 1; i < input_; ++i)
        if (!(table_[static_cast<size_t>(i)].flags & CL_HELP))
            impl_->formats[static_cast<size_t>(i)] =
                parse_format(table_[static_cast<size_t>(i)].format);
}

Analyser::~Analyser() = default;

// Compares whole names without regard to case, whereas match() accepts a name followed by a value.
int Analyser::find(const char* name) const {
    for (int i = 0; i < input_; ++i)
        if (strcasecmp(table_[static_cast<size_t>(i)].name, name) == 0) return i;
    return -1;
}

// Rebuilds the value from the recorded position up to the next NUL. For option "D" given as
// "-DX=1" in argument 2, the record holds argument 2 and offset 2, which yields "X=1".
std::string Analyser::value_text(int index) const {
    if (index < 0 || index >= static_cast<int>(table_.size())) return {};
    const Option& rec = table_[static_cast<size_t>(index)];
    if (rec.offset < 0) return {};
    const char* base = nullptr;
    if (rec.argument >= 0) {
        if (rec.argument >= impl_->argc) return {};
        base = impl_->args[static_cast<size_t>(rec.argument)].c_str();
    } else {
        // Offsets of parameter file values count from the start of the whole buffer, not from
        // their token.
        if (static_cast<size_t>(rec.offset) >= impl_->pmf.text.size()) return {};
        base = impl_->pmf.text.data();
    }
    return std::string(base + rec.offset);
}

// The order of the steps matters: the code is looked up, the flags are set, and only then does
// quiet end the call, so a quiet run still fails with -1.
void Analyser::cl_errbox(int code, int option, const char* text) {
    const ErrorEntry* e = impl_->config.cl_etable;
    while (e && e->code != -1 && e->code != code)
        ++e;
    if (!e || e->code == -1) {
        failed_ = true; // a code the tool's table lacks is still a failure
        return;
    }
    // Without a text the option's own value would be shown; an option that was not given has none,
    // so the call ends here with both flags untouched.
    if (!text && option >= 0) {
        int32_t state = table_[static_cast<size_t>(option)].state;
        if (state == ST_NONE || state == ST_DEFAULT) return;
    }
    // These codes make help_hint() offer the help option at the end of the run.
    if (code == E_NOINPUT || code == E_MANYINPUT || code == E_MISSING || code == E_NOTNEEDED ||
        code == E_UNKNOWN || code == E_RANGE || code == E_ILLEGAL)
        typeforhelp_ = true;
    if (e->kind == 2) failed_ = true;
    if (impl_->quiet) return;
    std::FILE* out = impl_->config.out;
    const char* head = e->head ? e->head : "";
    // A head that begins with 'W' turns the line into a warning; the word has no effect on
    // failed_, which depends on the kind.
    std::fprintf(out, head[0] == 'W' ? "%s warning %s" : "%s error %s", impl_->config.texts.HLPNAME,
                 head);
    if (option >= 0) std::fprintf(out, "%c%s", '-', table_[static_cast<size_t>(option)].name);
    if (text) {
        // cl_upper() works in place, so it gets a copy and the caller's text stays as it was.
        std::string t(text);
        if (code == E_BADNAME || code == E_BADSPEC || code == E_NODIR || code == E_BADPATH)
            cl_upper(t.data());
        std::fputs(t.c_str(), out);
    } else if (option >= 0) {
        std::fputs(value_text(option).c_str(), out);
    }
    std::fputs(e->tail ? e->tail : "", out);
}

// The longest name that begins the text wins, whatever the table order: with options "o" and
// "out", "outx" gives "out" and a length of 3. Returns -1 and length 0 when nothing fits.
int Analyser::Impl::match(const char* text, size_t* name_len) const {
    int best = -1;
    size_t best_len = 0;
    for (int i = 0; i < a.input_; ++i) {
        const char* name = a.table_[static_cast<size_t>(i)].name;
        // A name that starts with a blank can never be matched from the command line.
        if (!name || !*name || name[0] == ' ') continue;
        size_t len = std::strlen(name);
        if (len > best_len && strncasecmp(text, name, len) == 0) {
            best = i;
            best_len = len;
        }
    }
    *name_len = best_len;
    return best;
}

// Puts the options and the input record back to "not given" and clears the tool's variables, so
// that nothing remains from an earlier run. Group records hold no run-time state and are not
// touched.
void Analyser::Impl::reset_records() {
    for (int i = 0; i <= a.input_; ++i) {
        Option& rec = a.table_[static_cast<size_t>(i)];
        int type = static_cast<int>(rec.flags & CL_TYPE);
        rec.argument = -1;
        rec.offset = -1;
        given_by[static_cast<size_t>(i)] = -1;
        // Negation records store through their positive record. A help record's result was set by
        // comline() just before this call and must survive it.
        if (rec.count < 0 || (rec.flags & CL_HELP)) {
            rec.state = ST_NONE;
            continue;
        }
        // ST_DEFAULT makes convert_all() apply the default later. The input record is kept out of
        // this, since read_input() uses the same state to mark an accepted name.
        rec.state =
            (type == T_DEFAULT || type == T_ARRAYDEF) && i != a.input_ ? ST_DEFAULT : ST_NONE;
        if (!rec.result) continue;
        char letter = 0;
        if (i > 0 && i < a.input_) {
            // Follows the first part down through nested optional parts to its conversion:
            // "{%f.lib._}" gives 'f'. The letter tells what kind of variable a T_DEFAULT result
            // points at.
            const Format& f = formats[static_cast<size_t>(i)];
            for (const Part* q = f.parts.empty() ? nullptr : &f.parts[0]; q;
                 q = q->kind == Part::Optional && !q->inner.empty() ? &q->inner[0] : nullptr) {
                if (q->kind == Part::Conv) {
                    letter = q->letter;
                    break;
                }
            }
        } else {
            // Record 0 and the input record hold file names, so they are cleared as pointers.
            letter = 'f';
        }
        switch (type) {
        case T_SWITCH:
            *static_cast<int16_t*>(rec.result) = 0;
            break;
        case T_LONG:
            *static_cast<int32_t*>(rec.result) = 0;
            break;
        case T_TEXT:
            *static_cast<const char**>(rec.result) = nullptr;
            break;
        case T_BUFFER:
            static_cast<char*>(rec.result)[0] = 0;
            break;
        case T_ARRAY:
        case T_ARRAYDEF:
            clear_list(i);
            break;
        case T_DEFAULT:
            if (!clear_number_or_buffer(rec, letter) && (letter == 'p' || letter == 'f'))
                *static_cast<const char**>(rec.result) = nullptr;
            break;
        default:
            break;
        }
    }
}

// Checks the name, then feeds every token of the file through read_token() at the point where the
// option stands, so later arguments can still override what the file set.
void Analyser::Impl::read_pmf_option(const char* value, int argument, int offset) {
    if (pmf_read) {
        report(E_TOOMANY, 0, value);
        return;
    }
    if (!*value) {
        report(E_MISSING, 0, "");
        return;
    }
    Option& rec = a.table_[0];
    char buf[PATH_MAX];
    if (!f_setin(value, buf, rec.format, sizeof buf)) {
        report(E_BADSPEC, -1, value);
        return;
    }
    switch (f_fitchk(buf, USE_INPUT)) {
    case 0:
        break;
    case 1:
        report(E_BADNAME, -1, buf);
        return;
    case 3:
        report(E_BADSPEC, -1, buf);
        return;
    default:
        report(E_NOTFOUND, -1, buf);
        return;
    }
    // Set once the name has passed its checks; a rejected name therefore does not block a second
    // parameter file option.
    pmf_read = true;
    rec.state = ST_GIVEN;
    rec.argument = argument;
    rec.offset = offset;
    // buf is local, so the tool receives a kept copy.
    if (rec.result && (rec.flags & CL_TYPE) != T_NONE)
        *static_cast<const char**>(rec.result) = keep(buf);
    // If failed_ changes during the read, cl_readpmf() has already reported the cause and no
    // second message is added.
    bool failed_before = a.failed_;
    if (a.cl_readpmf(pmf, buf, 1) != 0) {
        // Its existence was checked; a file that still does not open is a read error.
        if (a.failed_ == failed_before) report(E_PMFREAD, -1, buf);
        return;
    }
    // Tokens end with NUL, and empty ones are skipped. For "-a", NUL, "-b" the tokens start at 0
    // and 3; that position becomes the base of the recorded offsets, and argument -1 marks the
    // parameter file as their source.
    size_t pos = 0;
    while (pos < pmf.length) {
        const char* token = pmf.text.data() + pos;
        size_t len = std::strlen(token);
        if (len) read_token(token, -1, static_cast<int>(pos), true);
        pos += len + 1;
    }
}

void Analyser::Impl::read_input(const char* text, int argument, int offset) {
    Option& inp = a.table_[static_cast<size_t>(a.input_)];
    if (inp.count <= 0) {
        report(E_UNRECOGNIZED, -1, text);
        return;
    }
    // Counts rejected names as well, so comline() can tell "no input named" from "input named but
    // refused".
    ++inputs_named;
    if (inputs_accepted >= inp.count) {
        if (!too_many_reported) report(E_MANYINPUT, -1, nullptr);
        too_many_reported = true;
        return;
    }
    std::string name;
    // A name that setin() refuses uses up no slot, and the next one takes its place.
    if (setin(text, inp.format, inp.flags, name) != 0) return;
    const char* copy = keep(name);
    // An array gets one name per slot; a single pointer is overwritten by each further accepted
    // name, so the last one stays.
    if (inp.result) {
        int type = static_cast<int>(inp.flags & CL_TYPE);
        if (type == T_ARRAY || type == T_ARRAYDEF)
            static_cast<const char**>(inp.result)[inputs_accepted] = copy;
        else if (type != T_NONE)
            *static_cast<const char**>(inp.result) = copy;
    }
    // The record's position refers to the first accepted input, even when more follow.
    if (!first_input) {
        first_input = copy;
        inp.argument = argument;
        inp.offset = offset;
    }
    ++inputs_accepted;
    // This state lies within the range that overlap_check() looks at, which brings the input name
    // into the comparison.
    inp.state = ST_DEFAULT;
}

// Sorts one token into input name, parameter file, list entry or single option. base is 0 for an
// argument and the token's buffer position for a parameter file. A lone "-" matches no name and is
// reported as unknown.
void Analyser::Impl::read_token(const char* text, int argument, int base, bool in_pmf) {
    if (text[0] != '-') {
        read_input(text, argument, base);
        return;
    }
    size_t name_len = 0;
    int r = match(text + 1, &name_len);
    if (r < 0) {
        report(E_UNKNOWN, -1, text);
        return;
    }
    // The value follows the name directly: with option "o", "-ofile.obj" has the value "file.obj"
    // at offset 2 of its argument.
    const char* value = text + 1 + name_len;
    int offset = base + 1 + static_cast<int>(name_len);
    if (r == 0) {
        if (in_pmf)
            report(E_NESTED, -1, nullptr);
        else
            read_pmf_option(value, argument, offset);
        return;
    }
    Option& rrec = a.table_[static_cast<size_t>(r)];
    if (rrec.flags & CL_HELP) {
        // Paged before the reading when given alone; with more after its name ("--x") it is
        // no option of the tool.
        if (*value) report(E_UNKNOWN, -1, text);
        return;
    }
    int p = positive(r);
    // A negation count that leads to the input record or beyond has no option behind it.
    if (p <= 0 || p >= a.input_) {
        report(E_UNKNOWN, -1, text);
        return;
    }
    Option& prec = a.table_[static_cast<size_t>(p)];
    if (formats[static_cast<size_t>(r)].takes_no_value() && *value) {
        rrec.argument = argument;
        rrec.offset = offset;
        report(E_NOTNEEDED, r, value);
        return;
    }
    // Lists are converted at once because each occurrence may add entries in the order given. A
    // single option just records where its value stands, so the last occurrence wins and
    // convert_all() does the rest.
    if (is_list(p)) {
        // Both records get the position, so value_text() and cl_errbox() find the value through
        // either index.
        prec.argument = rrec.argument = argument;
        prec.offset = rrec.offset = offset;
        prec.state = r == p ? ST_LIST : ST_NLIST;
        convert_list(r, p, value);
        return;
    }
    // The mask covers CL_FILE, CL_LISTFILE, CL_LAP and CL_OUTPUT, so this hits a file in the
    // overlap check that is neither list-held nor an output. Repeating it is an error instead of a
    // replacement.
    if ((prec.flags & 0x78) == (CL_FILE | CL_LAP) &&
        (prec.state == ST_GIVEN || prec.state == ST_NGIVEN)) {
        report(E_TOOMANY, r, value);
        return;
    }
    prec.state = r == p ? ST_GIVEN : ST_NGIVEN;
    prec.argument = rrec.argument = argument;
    prec.offset = rrec.offset = offset;
    // negate() needs the record that was actually typed, and several negations may share one
    // positive record.
    given_by[static_cast<size_t>(p)] = r;
}

void Analyser::Impl::read_arguments() {
    for (int i = 1; i < argc; ++i)
        if (!args[static_cast<size_t>(i)].empty())
            read_token(args[static_cast<size_t>(i)].c_str(), i, 0, false);
}

// Splits each group into leading members and the rest, and makes the rest fall back to "not given"
// depending on the leading ones. It must run after all tokens are read and before convert_all(),
// since it changes only values still waiting for conversion.
void Analyser::Impl::apply_groups() {
    for (size_t g = static_cast<size_t>(a.input_) + 1; g < a.table_.size(); ++g) {
        const Option& grp = a.table_[g];
        std::vector<int> members;
        // Reads "19.21.0." as members 19 and 21; a zero, the end of the text or any character
        // other than a digit or '.' ends the list.
        for (const char* s = grp.format; s && *s;) {
            int v = 0;
            while (*s >= '0' && *s <= '9')
                v = v * 10 + (*s++ - '0');
            if (*s == '.')
                ++s;
            else if (*s)
                break;
            if (v == 0) break;
            members.push_back(v);
        }
        int32_t kind = static_cast<int32_t>(grp.flags);
        // The size of kind is the number of leading members, with 0 counting as 1. Widening to 64
        // bits keeps the negation of the lowest 32-bit value from overflowing.
        size_t e = kind >= 0 ? (kind == 0 ? 1 : static_cast<size_t>(kind))
                             : static_cast<size_t>(-static_cast<int64_t>(kind));
        auto present = [&](int m) {
            int32_t st = a.table_[static_cast<size_t>(m)].state;
            // An option waiting for its default counts as present; one given in negated form
            // counts as absent.
            return st != ST_NONE && st != ST_NGIVEN;
        };
        bool valid = true;
        for (int m : members)
            if (m <= 0 || m >= a.input_) valid = false;
        // A group with a member outside the options, or with nobody after the leading members, has
        // no effect.
        if (valid && members.size() > e) {
            size_t hits = 0;
            for (size_t i = 0; i < e; ++i)
                hits += present(members[i]) ? 1 : 0;
            // With "19.21.0." and kind 1, option 21 is dropped when 19 is absent; with kind -1 it
            // is dropped when 19 is present.
            bool fall = kind >= 0 ? hits == 0 : hits == e;
            if (fall) {
                for (size_t i = e; i < members.size(); ++i) {
                    Option& rec = a.table_[static_cast<size_t>(members[i])];
                    if (rec.state == ST_GIVEN || rec.state == ST_NGIVEN) {
                        int type = static_cast<int>(rec.flags & CL_TYPE);
                        // Dropping a value does not drop the default, which convert_all() then
                        // applies.
                        rec.state = type == T_DEFAULT || type == T_ARRAYDEF ? ST_DEFAULT : ST_NONE;
                    }
                }
            }
        }
        if (grp.count == 0) break;
    }
}

// Works in table order, not in the order of the command line, so an option may rely on those
// before it in the table. Lists were already stored by read_token().
void Analyser::Impl::convert_all() {
    for (int i = 1; i < a.input_; ++i) {
        Option& rec = a.table_[static_cast<size_t>(i)];
        if (rec.count < 0 || (rec.flags & CL_HELP) || is_list(i)) continue;
        if (rec.state == ST_DEFAULT) {
            convert_single(i, i, "", false);
        } else if (rec.state == ST_GIVEN) {
            convert_single(i, i, a.value_text(i), true);
        } else if (rec.state == ST_NGIVEN) {
            // Falls back to the option's own record when no typed record was noted.
            int r = given_by[static_cast<size_t>(i)];
            negate(r < 0 ? i : r, i);
        }
    }
}

// Collects the file names now in the tool's variables and reports pairs that mean the same file.
// It has to follow convert_all(), which stores them.
void Analyser::Impl::overlap_check() {
    std::vector<const char*> names;
    for (int i = 0; i <= a.input_ && names.size() < 256; ++i) {
        const Option& rec = a.table_[static_cast<size_t>(i)];
        if (rec.count < 0 || rec.state < ST_DEFAULT || rec.state > ST_DEFSTORED) continue;
        // Unlike the mask in read_token(), this one leaves CL_OUTPUT out, so outputs are compared
        // with inputs; list-held files are skipped.
        if ((rec.flags & 0x38) != (CL_FILE | CL_LAP) || !rec.result) continue;
        int type = static_cast<int>(rec.flags & CL_TYPE);
        if (type != T_TEXT && type != T_DEFAULT) continue;
        const char* name = *static_cast<const char* const*>(rec.result);
        if (name && *name) names.push_back(name);
    }
    if (names.size() < 2) return;
    // Each name's key is built once and then compared: four names need four keys for six pairs.
    std::vector<NameKey> keys;
    keys.reserve(names.size());
    for (const char* n : names)
        keys.push_back(name_key(n));
    for (size_t i = 0; i < keys.size(); ++i) {
        for (size_t j = i + 1; j < keys.size(); ++j) {
            if (same_name(keys[i], keys[j])) {
                // Both names: one may be a link the user did not know was the other.
                report(E_CONFLICT, -1, conflict_text(names[i], names[j]).c_str());
                // Ends the search for this name only. If three names are the same file, two
                // conflicts are reported: first with second, and second with third.
                break;
            }
        }
    }
}

// Replaces null text pointers with "" so that the tool can read them without a null test.
// comline() calls it just on the path that may return 1.
void Analyser::Impl::fill_empty_texts() {
    for (int i = 0; i <= a.input_; ++i) {
        Option& rec = a.table_[static_cast<size_t>(i)];
        if (rec.count < 0 || (rec.flags & CL_HELP) || !rec.result) continue;
        int type = static_cast<int>(rec.flags & CL_TYPE);
        if (type == T_TEXT) {
            auto** p = static_cast<const char**>(rec.result);
            if (!*p) *p = "";
        } else if ((type == T_ARRAY || type == T_ARRAYDEF) && !(rec.flags & CL_NUMBERS)) {
            auto** p = static_cast<const char**>(rec.result);
            for (size_t s = 0, n = slots(i); s < n; ++s)
                if (!p[s]) p[s] = "";
        } else if (type == T_DEFAULT && rec.state == ST_NSTORED && i > 0 && i < a.input_) {
            // A T_DEFAULT variable may also be a number or a buffer, so the pointer is touched
            // only when the first conversion is 'p' or 'f'.
            const Format& f = formats[static_cast<size_t>(i)];
            const Part* c = f.parts.empty() ? nullptr : &f.parts[0];
            while (c && c->kind == Part::Optional)
                c = c->inner.empty() ? nullptr : &c->inner[0];
            if (c && (c->letter == 'p' || c->letter == 'f')) {
                auto** p = static_cast<const char**>(rec.result);
                if (!*p) *p = "";
            }
        }
    }
}

void Analyser::Impl::help_hint() {
    if (quiet || !a.typeforhelp_) return;
    // The hint is pointless without a help file, so it is dropped when none is found.
    if (!platform::find_nocase(a.help_path_)) return;
    int h = -1;
    for (int i = 1; i < a.input_ && h < 0; ++i)
        if (a.table_[static_cast<size_t>(i)].flags & CL_HELP) h = i;
    std::fprintf(config.out, "Please enter '%s %c%s', if you want help messages.\n",
                 config.texts.PRONAME, '-', h < 0 ? "" : a.table_[static_cast<size_t>(h)].name);
}

// Runs in fixed phases: locate the help file, reset the records, look for a help option, read all
// tokens, apply groups, convert, then check overlaps. Each phase depends on the states left by the
// one before.
int Analyser::comline(int argc, char** argv, int quiet) {
    Impl& m = *impl_;
    if (input_ < 0) return -1;
    m.argc = argc < 0 ? 0 : argc;
    // The arguments are copied, so value_text() does not depend on argv after the call. A null
    // entry becomes an empty string, which the readers skip.
    m.args.assign(static_cast<size_t>(m.argc), std::string());
    for (int i = 0; i < m.argc; ++i)
        if (argv && argv[i]) m.args[static_cast<size_t>(i)] = argv[i];
    m.quiet = quiet;
    // Everything from the last run is dropped here so that an Analyser can be used again.
    m.pmf = PmfBuffer();
    m.pmf_read = false;
    m.inputs_named = m.inputs_accepted = 0;
    m.too_many_reported = false;
    m.first_input = nullptr;
    m.texts.clear();
    failed_ = typeforhelp_ = false;
    try {
        // The help file beside the program.
        int h = -1;
        for (int i = 1; i < input_ && h < 0; ++i)
            if (table_[static_cast<size_t>(i)].flags & CL_HELP) h = i;
        std::string dir =
            m.config.program_dir.empty() ? platform::program_dir() : m.config.program_dir;
        if (!dir.empty() && dir.back() != '/') dir += '/';
        // The whole file name goes through cl_upper(), the extension included, while the folder is
        // added afterwards and keeps its case.
        std::string file = std::string(m.config.texts.PRONAME) + ".";
        if (h >= 0 && table_[static_cast<size_t>(h)].format)
            file += table_[static_cast<size_t>(h)].format;
        cl_upper(file.data());
        help_path_ = dir + file;
        // The tool's pointer leads into help_path_ and stays valid until the next comline()
        // assigns it again.
        if (h >= 0 && table_[static_cast<size_t>(h)].result)
            *static_cast<const char**>(table_[static_cast<size_t>(h)].result) = help_path_.c_str();

        const Option& inp = table_[static_cast<size_t>(input_)];
        // This exit comes before reset_records(), so the tool's option variables keep the values
        // they had. The result is 0 if a help file exists and -1 otherwise.
        if (m.argc <= 1 && inp.count > 0) {
            std::fprintf(m.config.out, "Usage: %s %s\n", m.config.texts.PRONAME,
                         m.config.texts.CLUSAGE);
            if (!platform::find_nocase(help_path_)) {
                cl_errbox(E_NOINPUT, -1, nullptr);
                return -1;
            }
            std::fprintf(m.config.out, "Please enter '%s %c%s', if you want help messages.\n",
                         m.config.texts.PRONAME, '-',
                         h < 0 ? "" : table_[static_cast<size_t>(h)].name);
            return 0;
        }
        m.reset_records();
        // Looking through all arguments first lets a help option win over errors anywhere on the
        // line. The name must match in full, and parameter files are not searched.
        for (int i = 1; i < m.argc; ++i) {
            const std::string& arg = m.args[static_cast<size_t>(i)];
            if (arg.empty() || arg[0] != '-') continue;
            for (int k = 1; k < input_; ++k) {
                const Option& rec = table_[static_cast<size_t>(k)];
                if ((rec.flags & CL_HELP) && strcasecmp(arg.c_str() + 1, rec.name) == 0)
                    return cl_help();
            }
        }
        m.read_arguments();
        m.apply_groups();
        m.convert_all();
        // One accepted input is enough to go on, but any fatal error reported along the way still
        // turns the result into -1.
        if (m.inputs_accepted > 0 || inp.count <= 0) {
            m.overlap_check();
            m.fill_empty_texts();
            m.help_hint();
            return failed_ ? -1 : 1;
        }
        // When names were given but none accepted, their refusal was dealt with while reading, so
        // "no input" is not added.
        if (m.inputs_named == 0) cl_errbox(E_NOINPUT, -1, nullptr);
        m.help_hint();
        return -1;
    } catch (const std::bad_alloc&) {
        // With neither text nor option, cl_errbox() builds no string, so reporting the failure
        // does not itself ask for memory there.
        cl_errbox(E_MEMORY, -1, nullptr);
        return -1;
    }
}

} // namespace q3v::cmdline
