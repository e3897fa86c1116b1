/*
 * Records macro and repeat-block bodies as text with marks in place of parameter and local names,
 * and expands them by pushing the filled-in text onto the source reader as a new input level.
 * define() normally builds a Body through formals() and record() in pass 1 and passes over the
 * same lines in pass 2; call(), rept() and irp() go through expand() and push_expansion(). depth_
 * and active_ follow the reader's macro levels and must change together. After an error in a
 * definition the lines up to its ENDM still have to be consumed, or they would be assembled as
 * ordinary statements.
 */
#include "asm/assembler/macros.h"

#include "asm/assembler/assembler.h"
#include "asm/assembler/controls.h"
#include "asm/assembler/lexer.h"
#include "asm/assembler/passes.h"

#include <algorithm>

namespace q3v::asm_ {

namespace {
bool name_start(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '?' || c == '@' || c == '_';
}
bool name_char(char c) {
    return name_start(c) || (c >= '0' && c <= '9');
}
size_t skip_blanks(std::string_view s, size_t i) {
    // CR counts as a blank, so lines that end in CR LF parse like those that end in LF alone.
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r'))
        ++i;
    return i;
}
size_t name_end(std::string_view s, size_t i) {
    // The first character is not tested for being a name start. store_line() uses this to take a
    // number such as 0FFH as one piece.
    while (i < s.size() && name_char(s[i]))
        ++i;
    return i;
}
// Only blanks and a comment from `i` on.
bool blank_rest(std::string_view s, size_t i) {
    i = skip_blanks(s, i);
    return i >= s.size() || s[i] == ';';
}

// The statement words of a body line: the first word, or the word after a label.
struct LineWords {
    // Both are views into the line passed to words_of(), which must outlive them.
    std::string_view first, second; // second: the word after `first` (or after the label)
    size_t after_first = 0, after_second = 0;
    bool labelled = false;
};
LineWords words_of(std::string_view line) {
    LineWords w;
    size_t i = skip_blanks(line, 0);
    if (i >= line.size() || !name_start(line[i])) return w;
    size_t e = name_end(line, i);
    w.first = line.substr(i, e - i);
    size_t j = skip_blanks(line, e);
    if (j < line.size() && line[j] == ':') {
        // After a label the statement word moves up into `first`: "L1: REPT 3" gives first = REPT
        // with labelled set. A label alone leaves `first` empty.
        w.labelled = true;
        j = skip_blanks(line, j + 1);
        if (j < line.size() && name_start(line[j])) {
            size_t f = name_end(line, j);
            w.first = line.substr(j, f - j);
            e = f;
            j = skip_blanks(line, f);
        } else {
            w.first = {};
            return w;
        }
    }
    w.after_first = e;
    if (j < line.size() && name_start(line[j])) {
        size_t f = name_end(line, j);
        w.second = line.substr(j, f - j);
        w.after_second = f;
    }
    return w;
}
// One actual parameter from s[i]: a quoted string ('' for a quote) or a word; i is left
// behind it.
std::string actual_item(std::string_view s, size_t& i) {
    std::string item;
    if (i < s.size() && s[i] == '\'') {
        // The outer quotes are dropped and a doubled one becomes a single quote: 'it''s' gives
        // it's. Without a closing quote the item runs to the end of the text.
        ++i;
        for (; i < s.size(); ++i) {
            if (s[i] == '\'') {
                if (i + 1 < s.size() && s[i + 1] == '\'') {
                    item += '\'';
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            item += s[i];
        }
    } else {
        // Nothing is consumed when a separator stands here, so "a,,b" yields an empty item in the
        // middle. An item that contains a blank, a comma or one of the other stop characters has
        // to be quoted.
        while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != ';' && s[i] != '<' &&
               s[i] != '=' && s[i] != '>' && s[i] != ',' && s[i] != '\r')
            item += s[i++];
    }
    return item;
}

} // namespace

std::string LocalNames::next(bool compiler_debug, bool& wrapped) {
    uint32_t& c = counters_[compiler_debug ? 1 : 0];
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%04X", compiler_debug ? "?LRA" : "??RA", c & 0xFFFF);
    // Reported together with the last distinct name, FFFF; the name after it is 0000 again.
    wrapped = c == 0xFFFF;
    c = (c + 1) & 0xFFFF;
    return buf;
}

void Macros::begin_pass() {
    // Counting restarts in each pass, so the same sequence of expansions gets the same local names
    // in both.
    locals_.reset();
    depth_ = 0;
    active_.clear();
}

bool Macros::compiler_debug() const {
    return c_.statements().compiler_debug().compiler_mode();
}

void Macros::level_ended() {
    if (!depth_) return;
    --depth_;
    LineRecords& lines = c_.statements().line_records();
    // An entry in active_ is null for a repeat block and points to the Body for a macro, which
    // decides the kind of end record. The entry is removed only after this test.
    if (!active_.empty() && !active_.back())
        lines.repeat_end();
    else
        lines.macro_end();
    if (!active_.empty()) active_.pop_back();
}

uint16_t Macros::word_token(std::string_view word) const {
    // 0 means "not a reserved word". Letter case does not matter here, whatever the case setting
    // for symbols is.
    if (word.empty() || word.size() > KeywordTable::kMaxLength) return 0;
    const Keyword* k = a_.device().keywords.find_reserved(to_upper(word));
    return k ? k->token : 0;
}

bool Macros::reserved_or_sfr(std::string_view name) const {
    std::string up = to_upper(name);
    // The keyword tables are asked only for names that can fit in them; the SFR lookup is made for
    // longer names too.
    return (up.size() <= KeywordTable::kMaxLength && (a_.device().keywords.find_reserved(up) ||
                                                      a_.device().keywords.find_instruction(up))) ||
           a_.device().sfrs.lookup(up, nullptr);
}

std::string Macros::key(std::string_view name) const {
    // Names are compared by this shortened form. Without long names COUNTER01 and COUNTER02 both
    // become COUNTER0 and count as the same parameter.
    std::string k(name.substr(0, a_.settings().long_names ? 256 : 8));
    return a_.symbols().folds_case() ? to_upper(k) : k;
}

// The rest of the current line (the line end consumed).
std::string Macros::rest_of_line() {
    SourceReader& r = a_.reader();
    std::string s;
    for (;;) {
        int c = r.next();
        // The line feed is consumed but not stored; store_line() adds its own at the end of each
        // recorded line.
        if (c == SourceReader::kEof || c == '\n') break;
        s += static_cast<char>(c);
    }
    if (r.take_too_long()) a_.diag().warning(Msg::W2701);
    return s;
}

// Ends the statement before it, then reads the next line of a body (not at the end).
void Macros::next_line_of_body(std::string& line, bool& at_end) {
    // Has to come before the read: it completes the statement of the previous line, and every body
    // line counts as a statement of its own. At the end of the input `line` is left unchanged.
    c_.end_of_statement();
    SourceReader::NextLine n = a_.reader().next_line(false);
    at_end = !n.exists;
    if (at_end) return;
    line = rest_of_line();
}

void Macros::formals(Body& b, std::string_view text) {
    size_t i = skip_blanks(text, 0);
    if (i >= text.size() || text[i] == ';') return;
    for (;;) {
        i = skip_blanks(text, i);
        if (i >= text.size() || !name_start(text[i])) {
            a_.diag().error(Msg::E2611);
            // Status 1 marks a macro that cannot be used: its body is skipped and call() answers
            // with E2619. Status 2 means the body was recorded despite a message and can be
            // expanded.
            b.status = 1;
            return;
        }
        size_t e = name_end(text, i);
        std::string_view n = text.substr(i, e - i);
        if (reserved_or_sfr(n)) {
            a_.diag().error(Msg::E2611);
            b.status = 1;
            return;
        }
        std::string k = key(n);
        for (const std::string& o : b.names)
            if (o == k) {
                a_.diag().error(Msg::E2613, k);
                b.status = 1;
                return;
            }
        if (b.names.size() >= kMaxParams) {
            a_.diag().error(Msg::E2612);
            b.status = 1;
            return;
        }
        b.names.push_back(k);
        // Formals take the first indexes of `names`, in the order of the actual parameters; locals
        // are appended behind them. expand() tells the two apart by this count.
        b.formals = b.names.size();
        i = skip_blanks(text, e);
        if (i >= text.size() || text[i] == ';') return;
        if (text[i] != ',') {
            a_.diag().error(Msg::E2611);
            b.status = 1;
            return;
        }
        // A name must follow the comma, so a list that ends in a comma fails with E2611 on the
        // next round.
        ++i;
    }
}

void Macros::locals_line(Body& b, std::string_view list) {
    size_t i = 0;
    for (;;) {
        i = skip_blanks(list, i);
        if (i >= list.size() || !name_start(list[i])) {
            a_.diag().error(Msg::E2615);
            return;
        }
        size_t e = name_end(list, i);
        std::string_view n = list.substr(i, e - i);
        if (reserved_or_sfr(n)) {
            a_.diag().error(Msg::E2615);
            return;
        }
        std::string k = key(n);
        bool dup = false;
        for (const std::string& o : b.names)
            dup = dup || o == k;
        // The unused slot at kPlaceholder is not a name, so it is taken off before the limit is
        // tested.
        size_t real = b.names.size() > kPlaceholder ? b.names.size() - 1 : b.names.size();
        if (dup) {
            a_.diag().warning(Msg::W2708, k);
            // A duplicate is only skipped: the remaining names of the line are still entered and
            // the macro stays usable.
            if (b.status == 0) b.status = 2;
        } else if (real >= kMaxNames) {
            a_.diag().error(Msg::E2616);
            return;
        } else {
            if (b.names.size() == kPlaceholder) b.names.emplace_back(); // never a name's index
            b.names.push_back(k);
        }
        i = skip_blanks(list, e);
        if (i >= list.size() || list[i] == ';') return;
        if (list[i] != ',') {
            a_.diag().error(Msg::E2615);
            return;
        }
        ++i;
    }
}

void Macros::store_line(Body& b, std::string_view line, int nest) {
    std::string& t = b.text;
    for (size_t i = 0; i < line.size();) {
        char c = line[i];
        if (c == '\'') {
            size_t j = i + 1;
            // Quoted strings are copied whole, so a parameter name inside one is not replaced. A
            // doubled quote does not end the string.
            while (j < line.size()) {
                if (line[j] == '\'' && j + 1 < line.size() && line[j + 1] == '\'') {
                    j += 2;
                    continue;
                }
                if (line[j++] == '\'') break;
            }
            t.append(line.substr(i, j - i));
            i = j;
        } else if (c == ';') {
            t.append(line.substr(i));
            break;
        } else if (name_start(c)) {
            size_t e = name_end(line, i);
            std::string k = key(line.substr(i, e - i));
            size_t idx = b.names.size();
            // Only names known so far can match. A LOCAL line therefore has no effect on body
            // lines recorded before it.
            for (size_t n = 0; n < b.names.size(); ++n)
                if (n != kPlaceholder && b.names[n] == k) idx = n;
            if (idx < b.names.size()) {
                // A replaced name is stored as two bytes, the mark and the index. The index has to
                // fit in one byte and must differ from kSourceMark.
                t += static_cast<char>(kMark);
                t += static_cast<char>(idx);
            } else {
                t.append(line.substr(i, e - i));
            }
            i = e;
        } else if (c >= '0' && c <= '9') {
            // A number is taken with the letters attached to it, so a parameter named FFH is not
            // replaced inside 0FFH.
            size_t e = name_end(line, i);
            t.append(line.substr(i, e - i));
            i = e;
        } else if (c == '&') {
            // At the outer level a single & only separates names and disappears: with N as a
            // parameter and 1 as its actual, L&N expands to L1. A doubled && leaves one &.
            if (nest > 0) {
                t += '&'; // kept for the inner block's own recording
            } else if (i + 1 < line.size() && line[i + 1] == '&') {
                t += '&';
                ++i;
            }
            ++i;
        } else if (static_cast<uint8_t>(c) == kMark) {
            // The mark byte itself occurs in the source here. It is stored with kSourceMark
            // instead of an index, and expand() turns the pair back into the single byte.
            t += static_cast<char>(kMark);
            t += static_cast<char>(kSourceMark);
            ++i;
        } else {
            t += c;
            ++i;
        }
    }
    t += '\n';
}

void Macros::record(Body& b) {
    int nest = 0;
    // Set before the first body line is taken, because the list copies this mark when it takes a
    // line. It is cleared while ENDM is still the current statement, so ENDM is marked and the
    // line after it is not.
    c_.list().set_defining(true);
    for (;;) {
        std::string line;
        bool at_end;
        next_line_of_body(line, at_end);
        if (at_end) {
            a_.diag().error(Msg::E2617);
            if (b.status == 0) b.status = 1;
            break;
        }
        LineWords w = words_of(line);
        uint16_t t1 = word_token(w.first), t2 = word_token(w.second);
        // An ENDM behind a label does not close the block; it is recorded like any other line.
        if (t1 == tok::kEndm && !w.labelled) {
            if (nest == 0) {
                if (!blank_rest(line, w.after_first)) {
                    a_.diag().error(Msg::E2618);
                    if (b.status == 0) b.status = 2;
                }
                break;
            }
            --nest;
        } else if (t1 == tok::kLocal && !w.labelled && nest == 0) {
            locals_line(b, std::string_view(line).substr(w.after_first));
            // A LOCAL line only adds names and is not part of the recorded text. Inside a nested
            // block it is stored instead, for that block's own recording.
            continue;
        } else if (t2 == tok::kLocal && nest == 0) {
            a_.diag().error(Msg::E2615);
        } else if (t2 == tok::kMacro || (t1 == tok::kMacro)) {
            a_.diag().error(Msg::E2614);
            // The inner definition is passed over up to its ENDM; otherwise that ENDM would end
            // the outer body too early.
            skip_body();
            continue;
        } else if (t1 == tok::kRept || t1 == tok::kIrp) {
            ++nest;
        }
        // The line that opens a nested block belongs to the level outside it. A REPT at the outer
        // level raises nest to 1 but is stored with 0, so an & in its operand is resolved now; its
        // ENDM is stored with 0 as well.
        store_line(b, line, nest - ((t1 == tok::kRept || t1 == tok::kIrp) ? 1 : 0));
    }
    // End mark of the body: expand() stops at it and does not copy it.
    b.text += '\x1A';
    c_.list().set_defining(false);
}

void Macros::skip_body() {
    int nest = 0;
    for (;;) {
        std::string line;
        bool at_end;
        next_line_of_body(line, at_end);
        if (at_end) {
            a_.diag().error(Msg::E2617);
            return;
        }
        LineWords w = words_of(line);
        uint16_t t1 = word_token(w.first), t2 = word_token(w.second);
        if (t1 == tok::kEndm && !w.labelled) {
            if (!blank_rest(line, w.after_first)) a_.diag().error(Msg::E2618);
            // The caller has already consumed the opening line, so the first ENDM without an
            // opener of its own ends the skipping.
            if (nest-- == 0) return;
        } else if (t1 == tok::kRept || t1 == tok::kIrp || t2 == tok::kMacro) {
            ++nest;
        }
    }
}

bool Macros::define(Statement& st, Lexer&) {
    SymbolTable& sy = a_.symbols();
    std::string params = rest_of_line();
    auto [s, existed] = sy.find_or_enter(st.name_text);
    (void)existed;
    // True for a macro entered in pass 1 whose definition is now reached again. Once it is marked
    // as defined, a further definition of the same name falls into the error branch below.
    bool pass2_own = a_.pass() == 2 && s->kind() == kMacroName && s->extra && !sy.defined(*s);
    if (!pass2_own && (sy.defined(*s) || s->is_public())) {
        a_.diag().error(s->is_public() && !sy.defined(*s) ? Msg::E2403 : Msg::E2610, sy.name(*s));
        c_.list().set_defining(true);
        skip_body();
        c_.list().set_defining(false);
        return true;
    }
    if (pass2_own) {
        auto* b = static_cast<Body*>(s->extra);
        sy.mark_defined(*s);
        c_.statements().cross_references().add(*s, XrefKind::Definition,
                                               c_.statements().statement_number());
        c_.list().set_defining(true);
        // A body recorded without complaint is not read again, since calls in pass 2 expand the
        // Body kept from pass 1. For the same reason the result in `again` is thrown away.
        if (b->status == 0) {
            skip_body();
        } else {
            Body again; // read again so that its messages appear in pass 2 as well
            formals(again, params);
            if (again.status == 1)
                skip_body();
            else
                record(again);
        }
        c_.list().set_defining(false);
        return true;
    }
    // Allocated one by one because the symbol keeps a plain pointer to the Body: its address must
    // not change when bodies_ grows, and it must live through pass 2.
    bodies_.push_back(std::make_unique<Body>());
    Body& b = *bodies_.back();
    sy.set_kind(*s, kMacroName);
    s->extra = &b;
    sy.mark_defined(*s);
    formals(b, params);
    c_.list().set_defining(true);
    if (b.status == 1)
        skip_body();
    else
        record(b);
    c_.list().set_defining(false);
    return true;
}

std::string Macros::expand(const Body& b, const std::vector<std::string>& actuals) {
    std::vector<std::string> local_names(b.names.size());
    for (size_t i = b.formals; i < b.names.size(); ++i) {
        if (i == kPlaceholder) continue;
        bool wrapped = false;
        local_names[i] = locals_.next(compiler_debug(), wrapped);
        if (wrapped) a_.diag().error(Msg::E2624);
    }
    std::string out;
    out.reserve(b.text.size());
    for (size_t i = 0; i < b.text.size(); ++i) {
        char c = b.text[i];
        if (c == '\x1A') break;
        if (static_cast<uint8_t>(c) != kMark || i + 1 >= b.text.size()) {
            out += c;
            continue;
        }
        auto idx = static_cast<uint8_t>(b.text[++i]);
        if (idx == kSourceMark)
            out += static_cast<char>(kMark);
        else if (idx < b.formals)
            out += idx < actuals.size() ? actuals[idx] : std::string();
        else if (idx < local_names.size())
            out += local_names[idx];
    }
    return out;
}

void Macros::push_expansion(std::string text, Lexer& lexer, const Body* macro,
                            const std::string& macro_name, unsigned line) {
    SourceReader& r = a_.reader();
    // Read before the push, which makes the new level the reader's current one.
    unsigned ref_line = r.line();
    // An empty expansion opens no level, so depth_ and active_ must stay untouched as well.
    if (text.empty()) return;
    if (depth_ >= kMaxDepth || !r.push(InputKind::Macro, r.file_name(), std::move(text))) {
        a_.diag().error(Msg::E2621);
        return;
    }
    r.set_reference_line(ref_line);
    ++depth_;
    active_.push_back(macro);
    LineRecords& lines = c_.statements().line_records();
    if (!macro) {
        // A null macro stands for a repeat block, which is recorded with the current location and
        // the line of its directive; without an open segment the location is 0.
        const Segment* seg = c_.statements().segments().current();
        lines.repeat_begin(seg ? seg->location : 0, line);
    } else {
        lines.macro_begin(macro_name);
    }
    c_.open_base();
    c_.set_lexer_hooks(lexer);
}

// Actual parameters: words or quoted strings separated by commas. False: E2620.
static bool actual_items(std::string_view s, std::vector<std::string>& items, bool& more) {
    size_t i = skip_blanks(s, 0);
    if (i >= s.size() || s[i] == ';') return true;
    // Each round reads one item, which may be empty: "a," gives two items, the second one empty.
    // Two words without a comma between them end the list with false.
    for (;;) {
        i = skip_blanks(s, i);
        std::string item = actual_item(s, i);
        items.push_back(std::move(item));
        i = skip_blanks(s, i);
        if (i >= s.size() || s[i] == ';') return true;
        if (s[i] != ',') return false;
        ++i;
        // A comma after item 255 ends the list successfully, and the text behind it is ignored.
        if (items.size() >= 255) {
            more = true;
            return true;
        }
    }
}

bool Macros::call(Statement& st, Lexer& lexer) {
    std::string rest = rest_of_line();
    LineWords w = words_of(rest);
    // The name is already a macro, so "NAME MACRO" arrives here as a call whose first word is
    // MACRO. The body is skipped to keep it from being assembled.
    if (word_token(w.first) == tok::kMacro && !w.labelled && st.name) {
        // A second definition of a defined macro.
        a_.diag().error(Msg::E2610, a_.symbols().name(*st.name));
        c_.list().set_defining(true);
        skip_body();
        c_.list().set_defining(false);
        return true;
    }
    auto* b = st.name ? static_cast<Body*>(st.name->extra) : nullptr;
    if (!b || b->status == 1) {
        a_.diag().error(Msg::E2619);
        return true;
    }
    if (depth_ >= kMaxDepth) {
        a_.diag().error(Msg::E2621);
        // A macro that reaches the limit by calling itself never ends its recursion: going on
        // with the outer expansions would repeat every remaining call at every level, so the
        // work grows as the calls per body to the power of the depth. Its expansions end here.
        if (std::find(active_.begin(), active_.end(), b) != active_.end())
            while (std::find(active_.begin(), active_.end(), b) != active_.end())
                end_innermost_expansion();
        return true;
    }
    std::vector<std::string> items;
    bool more = false;
    if (!actual_items(rest, items, more)) {
        a_.diag().error(Msg::E2620);
        return true;
    }
    // A wrong number of parameters is only a warning: missing ones expand to nothing and surplus
    // ones are dropped.
    if (items.size() < b->formals)
        a_.diag().warning(Msg::W2709);
    else if (items.size() > b->formals)
        a_.diag().warning(Msg::W2710);
    push_expansion(expand(*b, items), lexer, b, std::string(a_.symbols().name(*st.name)), 0);
    return true;
}

// After E2510 the current segment takes nothing more: its repeat blocks are not expanded, so
// a runaway REPT ends at once instead of assembling billions of statements into nothing.
bool Macros::overflowed() {
    const Segment* s = c_.statements().segments().current();
    return s && s->overflow_reported;
}

void Macros::rept(Statement& st, Lexer& lexer) {
    bool skip = false;
    uint32_t count = 0;
    if (depth_ >= kMaxDepth) {
        a_.diag().error(Msg::E2621);
        skip = true;
    } else {
        EvalOptions o;
        o.context = EvalContext::AbsoluteRequired;
        o.defined_only = true;
        EvalResult r = a_.exprs().evaluate(st.expr, o);
        if (!r.ok) {
            a_.diag().error(Msg::E2303);
            skip = true;
        } else if (r.cls != ResultClass::Absolute) {
            a_.diag().error(Msg::E2623);
            skip = true;
        } else {
            // Only the low 16 bits count: 10001H repeats once, and -1 repeats 65535 times.
            count = r.value & 0xFFFF;
        }
    }
    // The block is still read up to its ENDM when it is not expanded. A count of zero takes this
    // path without a message.
    if (skip || count == 0 || overflowed()) {
        c_.list().set_defining(true);
        skip_body();
        c_.list().set_defining(false);
        return;
    }
    // Has to be read before record(), which moves the reader past the whole block.
    unsigned line = a_.reader().line();
    Body b;
    record(b);
    std::string text;
    // expand() runs once per repetition, so each one gets its own local names. All repetitions
    // form one text on one input level, so REPT 100 uses a single step of the nesting depth.
    for (uint32_t i = 0; i < count; ++i)
        text += expand(b, {});
    push_expansion(std::move(text), lexer, nullptr, {}, line);
}

bool Macros::irp(Statement&, Lexer& lexer) {
    std::string rest = rest_of_line();
    auto fail = [&](Msg m) {
        a_.diag().error(m);
        // The body is skipped on every failure, so a bad IRP line gives one message and not a
        // series of errors from its body.
        c_.list().set_defining(true);
        skip_body();
        c_.list().set_defining(false);
        return true;
    };
    if (depth_ >= kMaxDepth) return fail(Msg::E2621);
    if (overflowed()) {
        c_.list().set_defining(true);
        skip_body();
        c_.list().set_defining(false);
        return true;
    }
    std::string_view s = rest;
    size_t i = skip_blanks(s, 0);
    if (i >= s.size() || !name_start(s[i])) return fail(Msg::E2611);
    size_t e = name_end(s, i);
    std::string_view formal = s.substr(i, e - i);
    i = skip_blanks(s, e);
    if (reserved_or_sfr(formal) || i >= s.size() || s[i] != ',') return fail(Msg::E2611);
    i = skip_blanks(s, i + 1);
    if (i >= s.size() || s[i] != '<') return fail(Msg::E2620);
    ++i;
    std::vector<std::string> items;
    bool closed = false, over = false;
    // The list always yields at least one item: <> gives an empty one, and the body is expanded
    // once with an empty parameter. Items beyond kMaxItems are parsed but dropped, with one
    // warning for the whole list.
    for (;;) {
        i = skip_blanks(s, i);
        std::string item = actual_item(s, i);
        if (items.size() < kMaxItems)
            items.push_back(std::move(item));
        else
            over = true;
        i = skip_blanks(s, i);
        if (i < s.size() && s[i] == '>') {
            closed = true;
            ++i;
            break;
        }
        if (i >= s.size() || s[i] != ',') break;
        ++i;
    }
    if (over) a_.diag().warning(Msg::W2710);
    if (!closed || !blank_rest(s, i)) return fail(Msg::E2620);
    unsigned line = a_.reader().line();
    Body b;
    // The single parameter gets index 0, so expand() with a list of one item fills it in.
    b.names.push_back(key(formal));
    b.formals = 1;
    record(b);
    std::string text;
    for (const std::string& item : items)
        text += expand(b, {item});
    push_expansion(std::move(text), lexer, nullptr, {}, line);
    return true;
}

void Macros::exitm() {
    if (depth_ == 0) {
        a_.diag().error(Msg::E2622);
        return;
    }
    // A repeat block is one input level, so EXITM inside it also drops the repetitions still to
    // come.
    end_innermost_expansion();
}

void Macros::end_innermost_expansion() {
    SourceReader& r = a_.reader();
    // Include levels opened from within the expansion lie above it on the reader and have to go
    // first. Depth 1 is the outermost input and is never popped here.
    while (r.depth() > 1 && r.kind() != InputKind::Macro) {
        c_.close_base(false);
        c_.level_popped(InputKind::Include);
        r.pop();
    }
    if (r.depth() > 1) {
        // The base opened by push_expansion() is closed while its level is still current.
        // level_ended() then brings depth_ and active_ back in step with the reader.
        c_.close_base(false);
        r.pop();
        level_ended();
    } else {
        // No expansion is left on the reader: forget the bookkeeping so that callers stop.
        depth_ = 0;
        active_.clear();
    }
}

} // namespace q3v::asm_
