/*
 * Carries out the "$" controls of a source. The header reader changes the settings before a device
 * is loaded; after that ControlLayer stands between the parser and the statement layer, acting on
 * conditionals, includes, switches and list controls itself, handing macro work to macros_ and the
 * rest onward. Open conditions sit on one stack, conds_, and bases_ marks where each input level's
 * share begins. Lines of a part not assembled are taken straight from the reader, without the
 * parser. begin_pass() resets this state, and write_outputs() comes after the second pass.
 */
#include "asm/assembler/controls.h"

#include "asm/assembler/assembler.h"
#include "asm/assembler/include.h"
#include "asm/assembler/lexer.h"
#include "asm/assembler/passes.h"
#include "platform/open_file.h"
#include "platform/output_file.h"

#include <cctype>

namespace q3v::asm_ {

namespace {

// The module-header controls: long and short spelling.
enum HeaderWord {
    // The order must match the rows of kHeaderWords, because the row index found there is used as
    // this value.
    HW_TITLE,
    HW_PROCESSOR,
    HW_DEBUG,
    HW_NODEBUG,
    HW_DEBUGA,
    HW_NODEBUGA,
    HW_XREF,
    HW_NOXREF,
    HW_SYMLIST,
    HW_NOSYMLIST,
    HW_FORMFEED,
    HW_NOFORMFEED,
    HW_LENGTH,
    HW_WIDTH,
    HW_TAB,
    HW_KANJICODE,
};
// An empty second entry means the word has no short form; the lookup tests its first character, so
// it never matches.
constexpr const char* kHeaderWords[][2] = {
    {"TITLE", "TT"}, {"PROCESSOR", "PC"}, {"DEBUG", "DG"},  {"NODEBUG", "NODG"},
    {"DEBUGA", ""},  {"NODEBUGA", ""},    {"XREF", "XR"},   {"NOXREF", "NOXR"},
    {"SYMLIST", ""}, {"NOSYMLIST", ""},   {"FORMFEED", ""}, {"NOFORMFEED", ""},
    {"LENGTH", ""},  {"WIDTH", ""},       {"TAB", ""},      {"KANJICODE", ""},
};

std::string trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return std::string(s.substr(a, b - a + 1));
}

// "(" inner ")" and nothing but a comment after it.
bool parenthesised(std::string_view rest, std::string& inner) {
    // The first ")" closes the operand, so the inner text cannot contain one. " ( q3v0a12 ) ;
    // note" gives "q3v0a12", while "()" succeeds with an empty string that the caller must judge.
    // inner is left alone on failure.
    size_t p = rest.find_first_not_of(" \t");
    if (p == std::string_view::npos || rest[p] != '(') return false;
    size_t q = rest.find(')', p);
    if (q == std::string_view::npos) return false;
    size_t after = rest.find_first_not_of(" \t", q + 1);
    if (after != std::string_view::npos && rest[after] != ';') return false;
    inner = trim(rest.substr(p + 1, q - p - 1));
    return true;
}

// A number as the source writes it (radix suffix); false when malformed.
bool header_number(std::string_view text, long& value) {
    // The first character must be a decimal digit, so a hexadecimal value that begins with a
    // letter needs a leading zero: "0FFH" gives 255 and "FFH" is refused. A stray character fails
    // the whole number, unlike definition_value(), which stops there. value counts only when the
    // result is true.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    unsigned radix = 10;
    std::string digits(text);
    switch (std::toupper(static_cast<unsigned char>(digits.back()))) {
    case 'H':
        radix = 16, digits.pop_back();
        break;
    case 'O':
    case 'Q':
        radix = 8, digits.pop_back();
        break;
    case 'B':
    case 'Y':
        radix = 2, digits.pop_back();
        break;
    case 'D':
    case 'T':
        digits.pop_back();
        break;
    default:
        break;
    }
    // The limit of 8 applies to the digits left after the suffix is taken off; a suffix with no
    // digits before it cannot get past the first test.
    if (digits.empty() || digits.size() > 8) return false;
    value = 0;
    for (char c : digits) {
        // 99 is above every radix, so a character that is no digit fails the same test as a digit
        // too large, such as the 2 in "12B".
        int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : std::isxdigit(static_cast<unsigned char>(c))
                    ? std::toupper(static_cast<unsigned char>(c)) - 'A' + 10
                    : 99;
        if (d >= static_cast<int>(radix)) return false;
        value = value * radix + d;
    }
    return true;
}

// Takes a carriage return as a blank too, which trim() does not.
size_t skip_blanks(std::string_view s, size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r'))
        ++i;
    return i;
}

bool name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '?' || c == '@' || c == '_';
}

} // namespace

// Each line is read raw and judged by its first word. The first line that is neither blank, a
// comment nor a known header control ends the header and is given back to the reader for the
// parser. A malformed header control ends the run with F2103.
void read_module_header(SourceReader& reader, Diagnostics& diag, Settings& st, int pass,
                        bool& processor_seen) {
    bool given_pc_this_pass = false;
    for (;;) {
        // Marks the place restart_line() returns to, so it has to come before any character of the
        // line is read.
        reader.mark_line_start();
        std::string line;
        int c;
        while ((c = reader.next_raw()) != SourceReader::kEof && c != '\n')
            if (c != '\r') line += static_cast<char>(c);
        size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] == ';') {
            if (c == SourceReader::kEof) break;
            continue;
        }
        if (line[i] != '$') break;
        size_t w = line.find_first_not_of(" \t", i + 1);
        // A "$" followed by "?", "_" or "@" ends the header and is left to the parser; any other
        // character that is no letter, or nothing at all, is fatal.
        if (w == std::string::npos || !std::isalpha(static_cast<unsigned char>(line[w]))) {
            if (w != std::string::npos && (line[w] == '?' || line[w] == '_' || line[w] == '@'))
                break;
            diag.fatal(Msg::F2103);
        }
        size_t e = w;
        while (e < line.size() && std::isalnum(static_cast<unsigned char>(line[e])))
            ++e;
        std::string word = to_upper(line.substr(w, e - w));
        int found = -1;
        for (size_t k = 0; k < std::size(kHeaderWords); ++k)
            if (word == kHeaderWords[k][0] || (*kHeaderWords[k][1] && word == kHeaderWords[k][1]))
                found = static_cast<int>(k);
        // A control such as $INCLUDE or $IF is not in the table, so it ends the header here and
        // reaches ControlLayer through the parser.
        if (found < 0) break;
        std::string_view rest = std::string_view(line).substr(e);
        // For controls without an operand: only blanks or a comment may follow the word.
        auto plain = [&] {
            size_t r = rest.find_first_not_of(" \t");
            if (r != std::string_view::npos && rest[r] != ';') diag.fatal(Msg::F2103);
        };
        std::string inner;
        long n = 0;
        // Leaves the number in n, which the case then stores; both bounds are allowed values.
        auto number_in = [&](long lo, long hi) {
            if (!parenthesised(rest, inner) || !header_number(inner, n) || n < lo || n > hi)
                diag.fatal(Msg::F2103);
        };
        // An option given on the command line outranks the header. In most cases the control is
        // still checked for form, and only the storing of its value is skipped.
        const bool* g = st.given;
        switch (found) {
        case HW_TITLE: {
            // The title lies between the first two quotes, so it cannot hold a quote, but a ")"
            // inside it is fine because the closing one is searched for after the second quote. A
            // position that was not found carries through the chain as npos, and the test below
            // checks for it before using it.
            size_t p = rest.find_first_not_of(" \t");
            size_t q1 = p == std::string_view::npos ? p : rest.find('\'', p);
            size_t q2 = q1 == std::string_view::npos ? q1 : rest.find('\'', q1 + 1);
            size_t close = q2 == std::string_view::npos ? q2 : rest.find(')', q2);
            if (p == std::string_view::npos || rest[p] != '(' || q1 == std::string_view::npos ||
                q2 == std::string_view::npos || close == std::string_view::npos ||
                !trim(rest.substr(p + 1, q1 - p - 1)).empty() ||
                !trim(rest.substr(q2 + 1, close - q2 - 1)).empty())
                diag.fatal(Msg::F2103);
            size_t after = rest.find_first_not_of(" \t", close + 1);
            if (after != std::string_view::npos && rest[after] != ';') diag.fatal(Msg::F2103);
            // Cut to 60 bytes.
            if (!g[AO_LH])
                st.page_header = std::string(rest.substr(q1 + 1, q2 - q1 - 1)).substr(0, 60);
            break;
        }
        case HW_PROCESSOR: {
            if (!parenthesised(rest, inner) || inner.empty()) diag.fatal(Msg::F2103);
            // Chip names are compared and stored in lower case, so "Q3V0A12" and "q3v0a12" are the
            // same chip.
            for (char& ch : inner)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // A second $PROCESSOR in one reading of the header is fatal even when it names the
            // same chip.
            if (given_pc_this_pass) diag.fatal(Msg::F2105);
            given_pc_this_pass = true;
            if (g[AO_C]) {
                // The chip of the command line stays in force; a differing header only earns a
                // warning.
                if (inner != st.chip) diag.warning(Msg::W2702);
            } else {
                // processor_seen belongs to the caller and outlives this call, so a later reading
                // of the header is held to the chip found in the first.
                if (processor_seen && pass != 2 && inner != st.chip) diag.fatal(Msg::F2105);
                st.chip = inner;
            }
            processor_seen = true;
            break;
        }
        case HW_DEBUG:
        case HW_NODEBUG:
            plain();
            if (!g[AO_G] && !g[AO_NG]) st.local_symbols = found == HW_DEBUG;
            break;
        case HW_DEBUGA:
        case HW_NODEBUGA:
            plain();
            if (!g[AO_GA] && !g[AO_NGA]) st.source_debug = found == HW_DEBUGA;
            break;
        case HW_XREF:
        case HW_NOXREF:
            plain();
            if (!g[AO_KX] && !g[AO_NKX] && !g[AO_NP]) st.xref_list = found == HW_XREF;
            break;
        case HW_SYMLIST:
        case HW_NOSYMLIST:
            plain();
            if (!g[AO_KS] && !g[AO_NKS] && !g[AO_NP]) st.symbol_list = found == HW_SYMLIST;
            break;
        case HW_FORMFEED:
        case HW_NOFORMFEED:
            plain();
            if (!g[AO_LF] && !g[AO_NLF] && !g[AO_NP]) st.form_feed = found == HW_FORMFEED;
            break;
        case HW_LENGTH:
            number_in(0, 32767);
            // Either 0 or 20 to 32767: 19 is refused although it lies within the range checked
            // above.
            if (n != 0 && n < 20) diag.fatal(Msg::F2103);
            if (!g[AO_LL] && !g[AO_NP]) st.page_length = static_cast<int>(n);
            break;
        case HW_WIDTH:
            number_in(72, 250);
            if (!g[AO_LW] && !g[AO_NP]) st.line_width = static_cast<int>(n);
            break;
        case HW_TAB:
            number_in(0, 8);
            if (!g[AO_LT] && !g[AO_NP]) st.tab_width = static_cast<int>(n);
            break;
        case HW_KANJICODE: {
            // With the option given, the operand is not even looked at.
            if (g[AO_Z]) break;
            // The operand stands without parentheses, so the comment is cut off here: "sjis ;
            // text" becomes "SJIS".
            std::string k = to_upper(trim(rest));
            size_t sc = k.find(';');
            if (sc != std::string::npos) k = trim(k.substr(0, sc));
            if (k == "SJIS")
                st.kanji = 2;
            else if (k == "EUC")
                st.kanji = 1;
            else if (k == "NONE")
                st.kanji = 0;
            else
                diag.fatal(Msg::F2103);
            break;
        }
        default:
            break;
        }
        if (c == SourceReader::kEof) {
            // The file ended on a control that has been carried out. Moving the mark to the end
            // keeps restart_line() from handing that line to the parser again.
            reader.mark_line_start();
            break;
        }
    }
    // Source debugging brings local symbols with it, whatever $NODEBUG said. It is settled after
    // the loop so that the order of the controls does not matter.
    if (st.source_debug) st.local_symbols = true;
    reader.restart_line();
}

ControlLayer::ControlLayer(Assembler& a, StatementLayer& next)
    : a_(a), next_(next), list_(a.diag(), a.reader()), macros_(a, *this) {}

void ControlLayer::label(Symbol& s) {
    next_.label(s);
}

// Also called for each skipped line, so statement numbers count lines that are not assembled. The
// list closes its entry before the statement layer ends its own.
void ControlLayer::end_of_statement() {
    list_.end_statement(++stno_);
    next_.end_of_statement();
}

// Static because the lexer keeps a plain function pointer and a context pointer. Conditions the
// ending level left open are reported and dropped before the level itself is accounted for.
void ControlLayer::level_end_thunk(void* self) {
    auto* c = static_cast<ControlLayer*>(self);
    InputKind k = c->a_.reader().kind();
    c->close_base(true);
    c->level_popped(k);
}

// Undoes what include() counted, so kMaxIncludes limits the includes open at one time and not
// their total.
void ControlLayer::level_popped(InputKind kind) {
    if (kind == InputKind::Include && includes_) {
        --includes_;
        next_.line_records().include_end();
    }
    if (kind == InputKind::Macro) macros_.level_ended();
}

// Repeated on each entry that brings a lexer, since every pass builds a new one and the hook must
// be in place when an input level ends.
void ControlLayer::set_lexer_hooks(Lexer& lexer) {
    lexer.on_level_end = &ControlLayer::level_end_thunk;
    lexer.level_end_ctx = this;
}

// Conditions already open lie below the new base and are out of reach for the new level. With two
// open outside an include, an $ENDIF in the include finds a size of 2 against a base of 2 and gets
// E2606.
void ControlLayer::open_base() {
    bases_.push_back(conds_.size());
}

// Drops what the level left open and then the base itself. E2608 is given once however many
// conditions were open, and not at all when report is false.
void ControlLayer::close_base(bool report) {
    size_t base = bases_.empty() ? 0 : bases_.back();
    if (conds_.size() > base) {
        if (report) a_.diag().error(Msg::E2608);
        conds_.resize(base);
    }
    if (!bases_.empty()) bases_.pop_back();
}

// Like close_base(true), but the base stays. Since it empties the level's conditions, a second
// call, as after an END statement at the end of a pass, does not repeat the error.
void ControlLayer::finish_source() {
    size_t base = bases_.empty() ? 0 : bases_.back();
    if (conds_.size() > base) {
        a_.diag().error(Msg::E2608);
        conds_.resize(base);
    }
}

// Every lookup in switches_ goes through this key, so names agree in case exactly when symbols do,
// and only the first 256 characters tell them apart.
std::string ControlLayer::switch_key(std::string_view name) const {
    std::string k(name.substr(0, 256));
    return a_.symbols().folds_case() ? to_upper(k) : k;
}

bool ControlLayer::statement(Statement& st, Lexer& lexer) {
    set_lexer_hooks(lexer);
    switch (st.kind) {
    case StmtKind::Control:
        // These two controls belong to the statement layer, and its result is passed back.
        if (st.token == tok::kDgs || st.token == tok::kTolInf) return next_.statement(st, lexer);
        control(st, lexer);
        return false;
    case StmtKind::MacroDef:
        return macros_.define(st, lexer);
    case StmtKind::MacroCall:
        return macros_.call(st, lexer);
    case StmtKind::Rept:
        macros_.rept(st, lexer);
        return false;
    case StmtKind::Irp:
        return macros_.irp(st, lexer);
    case StmtKind::Exitm:
        macros_.exitm();
        return false;
    case StmtKind::End:
        // Open conditions are reported before the statement layer handles the end.
        finish_source();
        return next_.statement(st, lexer);
    default:
        return next_.statement(st, lexer);
    }
}

// Holds no control logic, like the forwards below: it sets the hooks before the next layer gets
// the lexer.
bool ControlLayer::repeat(uint32_t origin, Lexer& lexer) {
    set_lexer_hooks(lexer);
    return next_.repeat(origin, lexer);
}

bool ControlLayer::branch(const Keyword& keyword, Symbol& target, Lexer& lexer) {
    set_lexer_hooks(lexer);
    return next_.branch(keyword, target, lexer);
}

bool ControlLayer::symbol_operand(const Keyword& keyword, const Operand& operand, Symbol& target,
                                  Lexer& lexer) {
    set_lexer_hooks(lexer);
    return next_.symbol_operand(keyword, operand, target, lexer);
}

bool ControlLayer::constant_data(int width, const uint16_t* values, size_t count, Lexer& lexer) {
    set_lexer_hooks(lexer);
    return next_.constant_data(width, values, count, lexer);
}

bool ControlLayer::label_word(Symbol& target, Lexer& lexer) {
    set_lexer_hooks(lexer);
    return next_.label_word(target, lexer);
}

void ControlLayer::name_list(uint16_t token, std::span<Symbol* const> names, Lexer& lexer) {
    set_lexer_hooks(lexer);
    next_.name_list(token, names, lexer);
}

// True for a non-zero absolute expression, or when at least one of the named switches is on. A
// failed or relocatable expression reports E2303 and counts as false.
bool ControlLayer::condition(const Statement& st) {
    if (st.token == tok::kExprIf || st.token == tok::kExprElseIf) {
        EvalOptions o;
        o.defined_only = true;
        EvalResult r = a_.exprs().evaluate(st.expr, o);
        if (!r.ok || r.cls != ResultClass::Absolute) {
            a_.diag().error(Msg::E2303);
            return false;
        }
        return r.value != 0;
    }
    bool any = false;
    for (const std::string& n : st.switches) {
        // A name met for the first time is entered as off, so merely testing a switch uses up one
        // of the kMaxSwitches places. An entry beyond the limit is taken out again, and the
        // remaining names are still looked at.
        auto [it, fresh] = switches_.try_emplace(switch_key(n), false);
        if (fresh && switches_.size() > kMaxSwitches) {
            switches_.erase(it);
            a_.diag().error(Msg::E2603);
            continue;
        }
        any = any || it->second;
    }
    return any;
}

void ControlLayer::open_if(bool value) {
    if (conds_.size() >= kMaxConditions) {
        a_.diag().error(Msg::E2604);
        skip_lines(true, false);
        return;
    }
    // part is 1 until $ELSE and 2 after it; taken records that one part of this block has been
    // chosen for assembly.
    conds_.push_back({1, value});
    // Stops at the next $ELSE, $ELSEIF or $ENDIF of this block, which control() then receives as
    // an ordinary statement.
    if (!value) skip_lines(false, false);
}

// Allowed only in a block opened at this input level that has not reached its $ELSE; anything else
// is E2609.
void ControlLayer::else_if(const Statement& st) {
    size_t base = bases_.empty() ? 0 : bases_.back();
    if (conds_.size() <= base || conds_.back().part == 2) {
        a_.diag().error(Msg::E2609);
        return;
    }
    // A part was already chosen, so the condition is not evaluated. With conditions 0, 1, 1 the
    // second part is assembled and the third is skipped without a look at its expression.
    if (conds_.back().taken) {
        skip_lines(false, false);
        return;
    }
    if (condition(st))
        conds_.back().taken = true;
    else
        skip_lines(false, false);
}

// Passes over lines until one that belongs to the current block ends the skipping; that line is
// left unread for the parser. With to_endif only $ENDIF ends it, otherwise $ELSE and $ELSEIF do as
// well. level_has_else tells that this block's $ELSE has already gone by. For the lines $IF,
// $ELSE, $ENDIF, $ELSE the first three form a nested block, and only the last $ELSE can stop the
// loop.
void ControlLayer::skip_lines(bool to_endif, bool level_has_else) {
    SourceReader& r = a_.reader();
    const KeywordTable& kw = a_.device().keywords;
    std::vector<bool> nested_else; // ELSE seen, per level opened while skipping
    list_.set_skipping(true);
    for (;;) {
        SourceReader::NextLine n = r.next_line(false);
        // The input level ran out inside the block. Its conditions are dropped here, so
        // close_base() finds none left and does not report them again.
        if (!n.exists) {
            a_.diag().error(Msg::E2608);
            size_t base = bases_.empty() ? 0 : bases_.back();
            conds_.resize(base);
            break;
        }
        std::string_view t = n.text;
        uint16_t token = 0;
        bool bad = false;
        size_t i = skip_blanks(t, 0);
        // Only lines that begin with "$" are examined; the text of the others is not analysed at
        // all.
        if (i < t.size() && t[i] == '$') {
            size_t w = skip_blanks(t, i + 1);
            size_t e = w;
            while (e < t.size() && name_char(t[e]))
                ++e;
            if (e > w) {
                std::string word = to_upper(t.substr(w, e - w));
                // A word longer than the table's maximum is not looked up and counts as unknown,
                // which gives E2201 even in a skipped part.
                const Keyword* k =
                    word.size() <= KeywordTable::kMaxLength ? kw.find_reserved(word) : nullptr;
                token = k ? k->token : 0;
                bad = !k;
            }
        }
        bool is_else = token == tok::kElse;
        bool is_elseif = token == tok::kElseIf || token == tok::kExprElseIf;
        // An empty nested_else means the line belongs to the block being skipped and not to one
        // opened inside it.
        if (nested_else.empty() && token == tok::kEndif) break;
        if (nested_else.empty() && !to_endif && (is_else || is_elseif)) break;
        end_of_statement();   // the line before this one is complete
        r.skip_to_line_end(); // messages below carry this line's number
        if (r.take_too_long()) a_.diag().warning(Msg::W2701);
        if (bad) a_.diag().error(Msg::E2201);
        if (token == tok::kIf || token == tok::kExprIf) {
            // Skipped blocks count toward the nesting limit together with the open ones.
            if (conds_.size() + nested_else.size() >= kMaxConditions) a_.diag().error(Msg::E2604);
            nested_else.push_back(false);
        } else if (token == tok::kEndif) {
            // Never empty here: an $ENDIF met with no nested block has already ended the loop.
            nested_else.pop_back();
        } else if (is_else || is_elseif) {
            // Order is checked in skipped text too. Once an $ELSE has been seen at a level,
            // another one gives E2605 and an $ELSEIF gives E2609.
            bool seen = nested_else.empty() ? level_has_else : nested_else.back();
            if (seen) a_.diag().error(is_else ? Msg::E2605 : Msg::E2609);
            if (is_else && nested_else.empty())
                level_has_else = true;
            else if (is_else)
                nested_else.back() = true;
        }
    }
    list_.set_skipping(false);
}

void ControlLayer::include(const Statement& st, Lexer& lexer) {
    if (includes_ >= kMaxIncludes) {
        a_.diag().error(Msg::E2601);
        return;
    }
    // The name as written: the lookup finds it in any case, the messages show it unchanged.
    const std::string& name = st.text;
    if (name.empty()) a_.diag().fatal(Msg::F2904, st.text);
    std::string last;
    // When nothing is found, last supplies the path shown in the F2903 message.
    auto found = open_include(name, a_.settings().input, a_.settings().include_dirs, &last);
    if (!found) a_.diag().fatal(Msg::F2903, last);
    // Checked before the text is pushed, so an include that is also an output of the run ends it
    // before a line of it is assembled.
    a_.note_input(found->path);
    // The text is moved into the reader, while the path stays usable for the record below.
    if (!a_.reader().push(InputKind::Include, found->path, std::move(found->text))) {
        a_.diag().error(Msg::E2601);
        return;
    }
    // Reached only after a successful push. The count, the record and the base are each undone
    // when the level ends, so all three must be made together.
    ++includes_;
    next_.line_records().include_begin(found->path);
    open_base();
    set_lexer_hooks(lexer);
}

// Names are reduced to their keys first, so one given twice, or in two cases when case is folded,
// is handled once.
void ControlLayer::set_switches(const Statement& st, bool value) {
    std::vector<std::string> names;
    for (const std::string& n : st.switches) {
        std::string k = switch_key(n);
        bool dup = false;
        for (const std::string& o : names)
            dup = dup || o == k;
        if (!dup) names.push_back(std::move(k));
    }
    for (const std::string& k : names) {
        auto it = switches_.find(k);
        if (it == switches_.end()) {
            // Only new names are held to the limit; switches already known can still change. Names
            // handled before the error keep their new value, and the rest are ignored.
            if (switches_.size() >= kMaxSwitches) {
                a_.diag().error(Msg::E2603);
                return;
            }
            it = switches_.emplace(k, value).first;
        }
        it->second = value;
    }
}

void ControlLayer::control(Statement& st, Lexer& lexer) {
    size_t base = bases_.empty() ? 0 : bases_.back();
    switch (st.token) {
    case tok::kIf:
    case tok::kExprIf:
        list_.mark_conditional();
        open_if(condition(st));
        return;
    case tok::kElseIf:
    case tok::kExprElseIf:
        list_.mark_conditional();
        else_if(st);
        return;
    case tok::kElse:
        list_.mark_conditional();
        // Needs a block opened at this input level that has not had its $ELSE yet.
        if (conds_.size() <= base || conds_.back().part == 2) {
            a_.diag().error(Msg::E2605);
            return;
        }
        conds_.back().part = 2;
        // If an earlier part was chosen, everything up to $ENDIF is skipped, and the second
        // argument makes another $ELSE on the way an error. Otherwise this part is the one to
        // assemble.
        if (conds_.back().taken)
            skip_lines(true, true);
        else
            conds_.back().taken = true;
        return;
    case tok::kEndif:
        list_.mark_conditional();
        // An $ENDIF cannot close a block that was opened outside this input level.
        if (conds_.size() <= base) {
            a_.diag().error(Msg::E2606);
            return;
        }
        conds_.pop_back();
        return;
    case tok::kSet:
    case tok::kReset:
        set_switches(st, st.token == tok::kSet);
        return;
    case tok::kInclude:
        include(st, lexer);
        return;
    case tok::kEject:
        list_.eject();
        return;
    case tok::kList:
    case tok::kNoList:
        // The list, gen and cond settings change only in pass 2; in pass 1 the controls are
        // accepted without effect.
        if (a_.pass() == 2) list_.set_list(st.token == tok::kList);
        return;
    case tok::kGen:
    case tok::kNoGen:
        if (a_.pass() == 2) list_.set_gen(st.token == tok::kGen);
        return;
    case tok::kCond:
    case tok::kNoCond:
        if (a_.pass() == 2) list_.set_cond(st.token == tok::kCond);
        return;
    case tok::kSubtitle:
        list_.set_subtitle(st.text);
        return;
    case tok::kDgl:
        next_.statement(st, lexer);
        return;
    default:
        next_.statement(st, lexer);
    }
}

// Both passes must start from the same state, or pass 2 would choose other conditional parts than
// pass 1. The switches of the command line come back through apply_definition(), which the caller
// runs after this.
void ControlLayer::begin_pass(Assembler& a, int pass) {
    conds_.clear();
    bases_.clear();
    includes_ = 0;
    switches_.clear();
    stno_ = 0;
    macros_.begin_pass();
    // The list is configured once, at a point where the header controls have already changed the
    // settings.
    if (pass == 1) {
        const Settings& s = a.settings();
        ListSettings l;
        // A list sent to a device has fixed measures, 80 columns and a page length of 0, whatever
        // the settings say.
        l.width = s.list_to_device ? 80 : s.line_width;
        l.page_length = s.list_to_device ? 0 : s.page_length;
        l.tab_width = s.tab_width;
        l.form_feed = s.form_feed;
        l.banks = a.device().bank_count >= 2;
        l.title = s.page_header.substr(0, 60);
        for (const std::string& arg : s.arguments)
            l.command += (l.command.empty() ? "" : " ") + arg;
        // A parameter file that cannot be read leaves its text empty and is not reported here.
        if (!s.param_file.empty())
            if (auto bytes = platform::read_file(s.param_file))
                l.para_text.assign(bytes->begin(), bytes->end());
        l.in_file = s.input;
        l.obj_file = s.object ? s.object_name : "";
        l.prn_file = s.list ? s.list_name : "";
        list_.configure(std::move(l));
        list_.set_enabled(s.list && s.assemble_list);
    }
    next_.begin_pass(a, pass);
    list_.begin_pass(pass);
}

// One definition serves twice, as a value for the statement layer and as a switch: "X=0" leaves
// the switch off, any other value turns it on. With the table full, a new name gets no switch.
void ControlLayer::apply_definition(Assembler& a, std::string_view name, uint16_t value) {
    next_.apply_definition(a, name, value);
    std::string k = switch_key(name);
    if (switches_.size() < kMaxSwitches || switches_.count(k)) switches_[k] = value != 0;
}

void ControlLayer::between_passes(Assembler& a) {
    // Catches blocks still open when the source ends without an END statement.
    finish_source();
    next_.between_passes(a);
}

void ControlLayer::after_pass2(Assembler& a) {
    finish_source();
    next_.after_pass2(a);
}

// The statement layer writes first, so errors it reports are part of the counts in the list's
// closing lines.
void ControlLayer::write_outputs(Assembler& a) {
    next_.write_outputs(a);
    const Settings& s = a.settings();
    if (!s.list) return;
    std::vector<ListSegment> segs;
    for (const auto& g : next_.segments().all()) {
        ListSegment l;
        l.name = g->name ? std::string(a.symbols().name(*g->name)) : "";
        // Absolute segments are listed with their bank base added; the others show their start
        // alone.
        l.start = g->start() + (g->is_absolute() ? g->bank_base : 0);
        l.size = g->size;
        l.bit = g->is_bit();
        segs.push_back(std::move(l));
    }
    list_.write_segments(segs);
    // The section is optional, and nothing is written when the statement layer returns none.
    if (auto sec = next_.symbol_list_section(list_.settings().width, list_.settings().banks))
        list_.write_section(sec->header, sec->lines);
    list_.write_closing(a.device().device_name, a.device().version_text, a.diag().errors(),
                        a.diag().warnings());
    platform::OutputFile& out = a.list_output();
    // Opened only now that the whole text stands in memory. The file is not committed here; run()
    // does that after the object.
    if (!out.open(s.list_name)) a.diag().fatal(Msg::F2908, s.list_name);
    const std::string& t = list_.text();
    // The flush brings out a write error that buffering would otherwise hide until later.
    if (std::fwrite(t.data(), 1, t.size(), out.stream()) != t.size() ||
        std::fflush(out.stream()) != 0)
        a.diag().io_failure(Msg::F2918, s.list_name);
}

} // namespace q3v::asm_
