// "#pragma" lines: the chip, its registers, interrupt handlers with their bank and stack
// options, sections, the extension table, the module name and the groups of compiler-provided
// functions. Nothing of a pragma line reaches the token pool.
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_access.h"
#include "compiler/front/front_state.h"
#include "compiler/front/getchip.h"
#include "compiler/front/preprocessor.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"
#include "compiler/front/target_decls.h"

#include <cctype>
#include <cstring>
#include <string>

namespace q3v::front {
namespace {

using namespace core;

// ---- The unit's pragma state ----
std::uint32_t g_vector_mask = 0;
bool g_task_exit = false, g_int_return = false, g_flash_call = false, g_module_named = false;
// Per line.
std::uint8_t leafworksize = 0, save_funcf = 0;

enum class Pragma {
    Inline,
    Sfr,
    Pc,
    Vect,
    Interrupt,
    Section,
    Di,
    Ei,
    Brk,
    Halt,
    Stop,
    Nop,
    Access,
    Asm,
    Mul,
    Div,
    Rot,
    Bcd,
    Tbl,
    Opc,
    RtosTask,
    RtosInterrupt,
    ExtTable,
    ExtFunc,
    RealRegister,
    HromCall,
    Name,
    None
};
struct Keyword {
    const char* word;
    Pragma pragma;
};
constexpr Keyword kKeywords[] = {
    {"INLINE", Pragma::Inline},
    {"SFR", Pragma::Sfr},
    {"PC", Pragma::Pc},
    {"VECT", Pragma::Vect},
    {"INTERRUPT", Pragma::Interrupt},
    {"SECTION", Pragma::Section},
    {"DI", Pragma::Di},
    {"EI", Pragma::Ei},
    {"BRK", Pragma::Brk},
    {"HALT", Pragma::Halt},
    {"STOP", Pragma::Stop},
    {"NOP", Pragma::Nop},
    {"ACCESS", Pragma::Access},
    {"ASM", Pragma::Asm},
    {"MUL", Pragma::Mul},
    {"DIV", Pragma::Div},
    {"ROT", Pragma::Rot},
    {"BCD", Pragma::Bcd},
    {"TBL", Pragma::Tbl},
    {"OPC", Pragma::Opc},
    {"RTOS_TASK", Pragma::RtosTask},
    {"RTOS_INTERRUPT", Pragma::RtosInterrupt},
    {"EXT_TABLE", Pragma::ExtTable},
    {"EXT_FUNC", Pragma::ExtFunc},
    {"REALREGISTER", Pragma::RealRegister},
    {"HROMCALL", Pragma::HromCall},
    {"NAME", Pragma::Name},
};

// In this model a handler takes a save or LEAFWORK option in place of SP, and TBL and
// RTOS_INTERRUPT are not recognised.
bool statik() {
    return commdata.mem_model == kModelStatic;
}

void end_line(std::FILE* f) {
    skipToTail(f, "#pragma");
}

// A start of 1 means that code has been seen. On false the message is out and the rest of the line
// is consumed, so the caller must return without reading further.
bool before_code(std::FILE* f) {
    if (start != 1) return true;
    pp_error(802);
    discard_line(f);
    return false;
}

bool chip_required(std::FILE* f) {
    if (commdata.chip_known != 0) return true;
    pp_error(830);
    discard_line(f);
    return false;
}

bool ext_table_required(std::FILE* f) {
    if (commdata.flash_table == 0 || commdata.vector_base != 0) return true;
    pp_error(861);
    discard_line(f);
    return false;
}

bool is_line_end(const PpToken* t) {
    return t->code == kTokNewline || t->code == kTokEof;
}

bool name_char(int c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A function name: 304 when too long (cut), 301 for a bad character. False ends the pragma.
bool read_function_name(std::FILE* f, std::string& name, bool line_end_ok, bool& none) {
    PpToken* t = gettok_past(f, false);
    none = false;
    // A missing name is accepted when line_end_ok is set, as for RTOS_TASK. Then none is true and
    // name stays empty, so the caller must test none before using the name.
    if (t->code == kTokNewline) {
        untok(*t);
        if (line_end_ok) {
            none = true;
            return true;
        }
        pp_error(802);
        return false;
    }
    if (t->code == kTokEof) {
        untok(*t);
        pp_error(202);
        return false;
    }
    name = t->text;
    // The first character may carry the kMark bit from the token layer. It has to go before the
    // name is checked or stored, or the letter tests would see a different character.
    name[0] = static_cast<char>(name[0] & ~kMark);
    if (name.size() > kNameSignificant) {
        pp_error(304, name.c_str());
        name.resize(kNameSignificant);
    }
    for (std::size_t i = 1; i < name.size(); ++i)
        if (!name_char(name[i])) {
            pp_error(301, name.c_str());
            return false;
        }
    // The loop above starts at index 1 because the first character has a stricter rule: no digit.
    // So "a1" passes, while "1a" gets through the loop and fails here with 301.
    if (!(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) {
        pp_error(301, name.c_str());
        return false;
    }
    return true;
}

// ---- Interrupt handlers ----
struct Options {
    // A stack_sym of 0 means that the handler does not switch stacks. bank_option sets fault to
    // tell options_tail that the line was already reported.
    std::uint32_t stack_sym = 0, stack_offset = 0;
    bool fault = false, ended = false;
};

// SP = name [+ number]; false after a message that ends the pragma.
bool stack_pointer(std::FILE* f, Options& o) {
    // Collects the text accepted so far, so that 839 shows how far the option was understood, for
    // example "SP=buf+" when no number follows the plus sign.
    std::string seen = "SP";
    PpToken* t = gettok_past(f, false);
    if (t->code != static_cast<std::int32_t>(kOpAssign)) {
        pp_error(839, seen.c_str());
        return false;
    }
    seen += "=";
    t = gettok_past(f, false);
    if (t->code != kTokIdent) {
        pp_error(839, seen.c_str());
        return false;
    }
    std::string name = t->text;
    name[0] = static_cast<char>(name[0] & ~kMark);
    if (name.size() > kNameSignificant) {
        pp_error(304, name.c_str());
        name.resize(kNameSignificant);
    }
    seen += name;
    t = gettok_past(f, false);
    std::uint32_t offset = 0;
    if (t->code == static_cast<std::int32_t>(kOpAdd)) {
        seen += "+";
        t = gettok_past(f, false);
        if (t->code != kTokInt) {
            pp_error(839, seen.c_str());
            return false;
        }
        offset = pp::stov(t->text);
        // An offset past 16 bits is reported but kept with its low half: 0x12345 becomes 0x2345,
        // and the option still counts as read.
        if (offset > 0xFFFF) {
            pp_error(401);
            offset &= 0xFFFF;
        }
    } else {
        // Without a plus sign this token belongs to what follows, normally the bank option, and
        // goes back for bank_option to read.
        untok(*t);
    }
    // A stack name that is not yet declared gets an implicit declaration, as if the source had
    // said extern unsigned char name[]. The element type is stored first because the array record
    // refers to it by number.
    std::uint32_t sym = isdefined(name.c_str(), kSpaceOrdinary);
    if (sym == 0) {
        std::uint32_t elem = gen_typ();
        TypRec e = typ_load(elem);
        e.set_kind(kTyUchar);
        typ_store(elem, e);
        std::uint32_t arr = gen_typ();
        TypRec a = typ_load(arr);
        a.set_kind(kTyArray);
        a.set_size(kArrayNoSize);
        a.set_list(elem);
        typ_store(arr, a);
        sym = gen_sym();
        SymRec s = sym_load(sym);
        s.set_name(vmstrdup(name.c_str()));
        s.set_cls(kClsObject);
        s.set_storage((commdata.code_bits & 0x1000) != 0 ? 35 : kStExtern);
        s.set_type(arr);
        s.set_file(cppfilename);
        s.set_line(cppline.lineno);
        sym_store(sym, s);
        addsym(sym);
    }
    o.stack_sym = sym;
    o.stack_offset = offset;
    return true;
}

// LEAFWORK n with n 1-16: the size; 0 for a bad word.
int leafwork(const std::string& word, std::FILE* f) {
    // The zero result covers a different word, a missing number and a number out of range alike,
    // so callers need one test. A token that is not a number is pushed back.
    if (word != "LEAFWORK") return 0;
    PpToken* t = gettok_past(f, false);
    if (t->code != kTokInt) {
        untok(*t);
        return 0;
    }
    const std::uint32_t n = pp::stov(t->text);
    return n >= 1 && n <= 16 ? static_cast<int>(n) : 0;
}

// The options before the bank option; false when the pragma ended.
bool first_options(std::FILE* f, Options& o) {
    // Takes at most one option word. Anything it does not know is pushed back and true is
    // returned, which leaves the word to bank_option to accept or refuse.
    PpToken* t = gettok_past(f, false);
    if (is_line_end(t)) {
        untok(*t);
        return true;
    }
    const std::string word = ascii_upper(t->text);
    if (t->code == kTokIdent && word == "SP") {
        // The static model has no stack switch, yet the option is still parsed to the end so that
        // the bank option after it can be read. The result lands in a scratch object and 829
        // reports the option.
        Options ignored;
        if (!stack_pointer(f, statik() ? ignored : o)) return false;
        if (statik()) pp_error(829, "SP");
        return true;
    }
    if (statik()) {
        // The longer prefix must be tested first, because SAVE_RN also begins with SAVE_R and
        // would otherwise be taken as the shorter option.
        if (commdata.static_size != 0 && word.rfind("SAVE_RN", 0) == 0) {
            save_funcf = 2;
            return true;
        }
        if (commdata.static_size != 0 && word.rfind("SAVE_R", 0) == 0) {
            save_funcf = 1;
            return true;
        }
        if (!word.empty() && word[0] == 'L') {
            const int n = leafwork(word, f);
            if (n == 0) {
                pp_error(839, word.c_str());
                return false;
            }
            // The size is kept in steps of 8, which leaves the low three bits free for the bank
            // code. The largest, LEAFWORK 16, gives 128 and still fits the byte.
            leafworksize = static_cast<std::uint8_t>(8 * n);
            return true;
        }
    } else if (word.rfind("LEAFWORK", 0) == 0) {
        if (leafwork(word, f) != 0) {
            pp_error(829, word.c_str());
            return true;
        }
        pp_error(839, word.c_str());
        return false;
    }
    untok(*t);
    return true;
}

// The static model's code also carries the save or LEAFWORK option.
std::uint32_t combined(std::uint32_t code) {
    // Merges the bank code with the option from first_options. RB2 has code 3, so with LEAFWORK 2
    // the result is 3 | 16 = 0x13, and with SAVE_R it is 3 | 0xF0 = 0xF3.
    if (!statik()) return code;
    if (save_funcf == 1) return code | 0xF0;
    if (save_funcf == 2) return code | 0xE0;
    return code | leafworksize;
}

// Gives 0 for no option or STACK, 1 to 4 for RB0 to RB3 and 0xFF for NOBANK. It relies on
// first_options having run, since it checks the bank against the stack symbol and the LEAFWORK
// size.
std::uint32_t bank_option(std::FILE* f, Options& o, bool rtos) {
    PpToken* t = gettok_past(f, false);
    if (is_line_end(t)) {
        untok(*t);
        return combined(0);
    }
    const std::string word = ascii_upper(t->text);
    std::uint32_t code = 0;
    bool ok = true;
    if (word == "NOBANK") {
        // NOBANK cannot be combined with SP or LEAFWORK. Its code has every bit set, so a LEAFWORK
        // size merged into it would be lost.
        ok = o.stack_sym == 0 && leafworksize == 0;
        code = 0xFF;
    } else if (word.size() == 3 && word[0] == 'R' && word[1] == 'B' && word[2] >= '0' &&
               word[2] <= '3') {
        // An RTOS handler may name a stack or a register bank, but not both. An ordinary handler
        // may have the two together.
        ok = !(rtos && o.stack_sym != 0);
        code = static_cast<std::uint32_t>(word[2] - '0' + 1);
    } else if (word != "STACK") {
        ok = false;
    }
    if (!ok) {
        pp_error(839, word.c_str());
        // A bad bank option does not drop the handler. It is still recorded, with bank code 0, and
        // the flag keeps options_tail from reporting the same line again.
        o.fault = true;
        code = 0;
    }
    return combined(code);
}

// The rest of the line after the options: white space or comments only.
void options_tail(std::FILE* f, const Options& o) {
    if (o.fault) {
        end_line(f);
        return;
    }
    std::string extra;
    for (;;) {
        PpToken* t = gettok(f);
        if (t->code == kTokWhite || t->code == kTokComment) continue;
        if (is_line_end(t)) {
            untok(*t);
            break;
        }
        // Keeps the first surplus token and reads on, so one message is given however many words
        // are left over.
        if (extra.empty()) extra = token_text(*t);
    }
    if (!extra.empty()) pp_error(839, extra.c_str());
}

void declare_rtos_returns() {
    if (g_int_return) return;
    g_int_return = true;
    declare_group("RTOS_INTERRUPT");
}

void interrupt_handler(std::FILE* f, bool rtos) {
    // The order matters: each check that fails consumes the line, and the short circuit keeps the
    // next one from running on the input that follows.
    if (!before_code(f) || !chip_required(f) || !ext_table_required(f)) {
        if (rtos) declare_rtos_returns();
        return;
    }
    // The body is a lambda so that its early returns leave just the handler part. The RTOS
    // declarations after it are then made on every path.
    [&] {
        // Everything up to the first letter or digit is skipped. That character is pushed back so
        // that gettok can read the whole request name.
        int c;
        while ((c = ngetc(f)) != EOF && c != '\n' && !std::isalnum(c))
            ;
        if (c == EOF) {
            pp_error(202);
            return;
        }
        unngetc(c);
        if (c == '\n') {
            if (!rtos) pp_error(802);
            return;
        }
        PpToken* t = gettok(f);
        std::string source = t->text;
        source[0] = static_cast<char>(source[0] & ~kMark);
        const int vector = intrAdr(source.c_str());
        // Vectors are two bytes apart, so the address is halved to get a bit number: address 6
        // gives bit 3. The last mask keeps the shift within the 32 bits of the word.
        const std::uint32_t bit = 1u << (((static_cast<std::uint32_t>(vector) & 127) / 2) & 31);
        if (vector < 0 || (g_vector_mask & bit) != 0) {
            pp_error(vector < 0 ? 839 : 838, source.c_str());
            discard_line(f);
            return;
        }
        // The vector is claimed before the name and options are read, so a line that fails later
        // still makes a second handler for it report 838.
        g_vector_mask |= bit;
        std::string name;
        bool none = false;
        if (!read_function_name(f, name, false, none)) {
            discard_line(f);
            return;
        }
        Options o;
        if (!first_options(f, o)) {
            discard_line(f);
            return;
        }
        const std::uint32_t bank = bank_option(f, o, rtos);
        if (statik())
            makeINTnode(static_cast<std::uint32_t>(vector), name.c_str(), bank, 0, 0, 0);
        else
            makeINTnode(static_cast<std::uint32_t>(vector), name.c_str(), bank, rtos ? 1 : 0,
                        o.stack_sym, o.stack_offset);
        // The handler is recorded before the tail is checked, so surplus words give a message but
        // do not cancel it.
        options_tail(f, o);
    }();
    if (rtos) declare_rtos_returns();
}

// ---- Chip ----
void chip(std::FILE* f) {
    // The chip has to be fixed before any code, since registers and handlers are checked against
    // it.
    if (start == 1) {
        pp_error(831, " ");
        discard_line(f);
        return;
    }
    PpToken* t = gettok_past(f, false);
    if (is_line_end(t)) {
        untok(*t);
        pp_error(830);
        return;
    }
    if (t->code != kTokLParen) {
        pp_error(802);
        discard_line(f);
        return;
    }
    int c;
    // The name is read by characters and not by tokens, so one that begins with a digit or
    // contains a hyphen stays in one piece.
    while ((c = ngetc(f)) == ' ' || c == '\t')
        ;
    std::string name;
    // Reads at most 10 characters. With a longer name, c holds the eleventh, which is not a
    // closing parenthesis, and the test below reports 830.
    while (c != EOF && c != ' ' && c != '\t' && c != ')' && c != '\n' && name.size() < 10) {
        name += static_cast<char>(c);
        c = ngetc(f);
    }
    while (c == ' ' || c == '\t')
        c = ngetc(f);
    if (name.empty() || c != ')') {
        while (c != EOF && c != ')' && c != '\n')
            c = ngetc(f);
        if (c == '\n' || c == EOF) unngetc(c);
        pp_error(830);
        return;
    }
    const int number = chipIdno(name.c_str());
    if (number == 0) {
        pp_error(831, name.c_str());
    } else if (commdata.chip_known == 0) {
        chipInstal(chip_macro_name().c_str(), nullptr, "1");
        commdata.chip_known = static_cast<std::uint16_t>(number);
    } else {
        pp_error(832);
    }
    end_line(f);
}

// ---- Sections ----
// One word of the line, blanks and tabs around; false at the line end. 857 past 8 characters.
bool section_word(std::FILE* f, std::string& word) {
    int c;
    while ((c = ngetc(f)) == ' ' || c == '\t')
        ;
    word.clear();
    bool long_reported = false;
    while (c != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
        // Extra characters are read but dropped, so the next call starts at the next word. The
        // flag limits 857 to one message per word.
        if (word.size() < 8) {
            word += static_cast<char>(c);
        } else if (!long_reported) {
            pp_error(857, word.c_str());
            long_reported = true;
        }
        c = ngetc(f);
    }
    // The character that ended the word goes back. At a line end it is therefore found again, and
    // further calls keep returning false without entering the next line.
    if (c != EOF) unngetc(c);
    return !word.empty();
}

// Accepts 0xFE20 and FE20H. For the first form, leading zeros are removed so that they do not
// count towards the six digits allowed: 0x00FE20 leaves four.
bool hex_address(const std::string& w, std::uint32_t& value) {
    std::string digits;
    if (w.size() > 2 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X')) {
        digits = w.substr(2);
        while (digits.size() > 1 && digits[0] == '0')
            digits.erase(0, 1);
    } else if (w.size() > 1 && (w.back() == 'H' || w.back() == 'h')) {
        digits = w.substr(0, w.size() - 1);
    } else {
        return false;
    }
    if (digits.empty()) return false;
    value = 0;
    for (char ch : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
        // Setting bit 0x20 turns a capital into a small letter, so 'F' and 'f' both give 15. Words
        // come from section_word with at most 8 characters, so the value cannot overflow 32 bits.
        value = value * 16 +
                static_cast<std::uint32_t>(std::isdigit(ch) ? ch - '0' : (ch | 0x20) - 'a' + 10);
    }
    if (digits.size() > 6) {
        pp_error(857, digits.c_str());
        return false;
    }
    return true;
}

// Expects the section, its new name and optionally AT with an address. On false the message has
// been given, but the line is not skipped; the caller does that.
bool section_args(std::FILE* f, SectionDesc& d) {
    std::string w;
    section_word(f, w);
    int kind = -1;
    for (int k = 0; k < kSectionCount; ++k)
        if (section_name(k) == w) kind = k;
    if (kind < 0) {
        pp_error(842, w.c_str());
        return false;
    }
    d.kind = static_cast<std::uint8_t>(kind);
    std::snprintf(d.name, sizeof d.name, "%s", w.c_str());
    if (!section_word(f, w)) {
        pp_error(802);
        return false;
    }
    // The new name may contain @ and ? besides letters, digits and underscores, but may not begin
    // with a digit.
    bool good = !std::isdigit(static_cast<unsigned char>(w[0]));
    for (char ch : w)
        good = good && (name_char(ch) || ch == '@' || ch == '?');
    if (!good) {
        pp_error(842, w.c_str());
        return false;
    }
    std::snprintf(d.name, sizeof d.name, "%s", w.c_str());
    // Kept apart because w is reused for the next words, and 843 has to show the name that lacks
    // an address.
    const std::string new_name = w;
    if (!section_word(f, w)) return true;
    if (ascii_upper(w) != "AT") {
        pp_error(842, w.c_str());
        return false;
    }
    if (!section_word(f, w)) {
        pp_error(843, new_name.c_str());
        return false;
    }
    std::uint32_t addr = 0;
    if (!hex_address(w, addr)) {
        pp_error(842, w.c_str());
        return false;
    }
    // Kinds 4, 5 and 8 must lie from 0xFE20 to 0xFEB7, and the others may use all 16 bits. Address
    // 0xFEC0 for kind 4 gives 845 with the text fe20h-feb7h.
    const bool short_area = kind == 4 || kind == 5 || kind == 8;
    const std::uint32_t lo = short_area ? 0xFE20 : 0, hi = short_area ? 0xFEB7 : 0xFFFF;
    if (addr < lo || addr > hi) {
        char range[32];
        std::snprintf(range, sizeof range, "%lxh-%lxh", static_cast<unsigned long>(lo),
                      static_cast<unsigned long>(hi));
        const std::string sec(section_name(kind));
        pp_error(845, sec.c_str(), range);
        return false;
    }
    d.has_addr = 1;
    d.addr = addr;
    return true;
}

void section(std::FILE* f) {
    if (StartAndInclude == 1) pp_error(868, "");
    SectionDesc d;
    if (!section_args(f, d)) {
        end_line(f);
        return;
    }
    const int code_seen = start == 1 ? 1 : 0;
    // Once code has been seen, sections of class 0 can no longer be renamed or placed; 869 is
    // given and no node is made.
    if (code_seen && section_class(d.kind) == 0) {
        const std::string sec(section_name(d.kind));
        pp_error(869, sec.c_str());
        discard_line(f);
        return;
    }
    makeSECTIONnode(d, code_seen);
    secchange_perfile = code_seen;
    if (code_seen) {
        // The value 2 is sticky: after a change of the constant section, later changes of other
        // sections do not bring it back to 1.
        if (commdata.padding_report != 2) commdata.padding_report = d.kind == kSectionConst ? 2 : 1;
        // A section change after code cannot go along with object output, so 837 is given and the
        // unit continues with assembler output.
        if ((commdata.obj_kind & kOutFile) != 0) {
            pp_error(837);
            switch_to_assembler_output(1);
        }
    }
    end_line(f);
}

// ---- Extension table ----
PpToken* argument(std::FILE* f, const char* pragma, std::int32_t want) {
    // The result points to the token layer's one shared token, so its text must be copied before
    // the next read. Null means that a message was given and the caller should stop.
    PpToken* t = gettok_past(f, false);
    if (t->code == want) return t;
    if (t->code == kTokNewline) {
        pp_error(802);
        untok(*t);
    } else if (t->code == kTokEof) {
        pp_error(202);
        untok(*t);
    } else {
        pp_error(858, pragma, token_text(*t).c_str());
    }
    return nullptr;
}

void ext_table(std::FILE* f) {
    PpToken* t = argument(f, "EXT_TABLE", kTokInt);
    if (t == nullptr) return;
    const std::uint32_t v = pp::stov(t->text);
    // Accepts 128 to 65408. Zero lies outside the range, which lets a vector_base of 0 stand for
    // "not set".
    if (v < 128 || v >= 65409) {
        pp_error(859);
    } else if (commdata.vector_base == 0) {
        commdata.vector_base = static_cast<std::uint16_t>(v);
    } else if (commdata.vector_base != v) {
        pp_error(860);
    }
    end_line(f);
}

void ext_func(std::FILE* f) {
    PpToken* t = argument(f, "EXT_FUNC", kTokIdent);
    if (t == nullptr) return;
    // The name is copied here because reading the number overwrites the token that t points to.
    std::string name = t->text;
    name[0] = static_cast<char>(name[0] & ~kMark);
    if (name.size() > kNameSignificant) {
        pp_error(304, name.c_str());
        name.resize(kNameSignificant);
    }
    t = argument(f, "EXT_FUNC", kTokInt);
    if (t == nullptr) return;
    makeEXTCALLnode(name.c_str(), t->text);
    end_line(f);
}

// ---- Module name ----
void module_name(std::FILE* f) {
    int c;
    while ((c = ngetc(f)) == ' ' || c == '\t')
        ;
    if (c == '\n' || c == EOF) {
        if (c != EOF) unngetc(c);
        return;
    }
    std::string word;
    bool bad = false;
    while (c != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
        word += static_cast<char>(c);
        // A bad character does not stop the loop, so 853 can show the whole word. The range test
        // comes first and also keeps a zero byte from strchr, which would match it against the
        // terminator.
        if (c < 33 || c > 126 || std::strchr("()\"*+,./:;<=>?[\\]|", c) != nullptr) bad = true;
        c = ngetc(f);
    }
    if (c != EOF) unngetc(c);
    if (bad) {
        pp_error(853, word.c_str());
        end_line(f);
        return;
    }
    if (word.size() > 8) {
        word.resize(8);
        pp_error(852, word.c_str());
    }
    if (g_module_named) pp_error(856, word.c_str());
    g_module_named = true;
    (void)set_field(commdata.module_name, word);
    end_line(f);
}

void group(std::FILE* f, const char* name) {
    if (!before_code(f)) return;
    set_decl_from_pragma(true);
    declare_group(name);
    set_decl_from_pragma(false);
    end_line(f);
}

Pragma recognise(const std::string& word) {
    for (const Keyword& k : kKeywords)
        if (word == k.word) {
            // Some words depend on the model. TBL needs old_bank_spec and a model other than
            // static; otherwise it is reported with 829 like an unknown word.
            if (k.pragma == Pragma::Tbl && !(commdata.old_bank_spec != 0 && !statik()))
                return Pragma::None;
            if (k.pragma == Pragma::RtosInterrupt && statik()) return Pragma::None;
            return k.pragma;
        }
    return Pragma::None;
}

void di_like(std::FILE* f, const char* name) {
    if (!before_code(f)) return;
    set_decl_from_pragma(true);
    makeDIEInode(name);
    set_decl_from_pragma(false);
}

} // namespace

// Drops the rest of the line without a message of its own. The line end is pushed back, so calling
// it twice does no harm.
void discard_line(std::FILE* f) {
    for (;;) {
        PpToken* t = gettok(f);
        if (is_line_end(t)) {
            untok(*t);
            return;
        }
    }
}

void ppragma(std::FILE* f) {
    // Cleared for each line, so that a save or LEAFWORK option cannot carry over into the next
    // handler's code.
    leafworksize = 0;
    save_funcf = 0;
    PpToken* t;
    for (;;) {
        t = gettok_past(f, false);
        if (t->code == kTokIdent && pp_expand_token(t)) continue;
        break;
    }
    if (commdata.portability != 0 && commdata.warning_level == 2) pp_error(849);
    if (t->code == kTokIdent) t->text[0] = static_cast<char>(t->text[0] & ~kMark);
    const std::string word = ascii_upper(t->text);
    const Pragma p = t->code == kTokIdent ? recognise(word) : Pragma::None;
    switch (p) {
    case Pragma::None:
        if (is_line_end(t)) {
            untok(*t);
            return;
        }
        pp_error(829, word.c_str());
        discard_line(f);
        return;
    case Pragma::Inline:
        if (!before_code(f)) return;
        set_decl_from_pragma(true);
        declare_group("INLINE");
        set_decl_from_pragma(false);
        instal("__V0_INLINE__", nullptr, "1");
        end_line(f);
        return;
    case Pragma::Sfr:
        if (!before_code(f) || !chip_required(f)) return;
        makeSFRnode();
        end_line(f);
        return;
    case Pragma::Pc:
        chip(f);
        return;
    case Pragma::Vect:
    case Pragma::Interrupt:
        interrupt_handler(f, false);
        return;
    case Pragma::RtosInterrupt:
        interrupt_handler(f, true);
        return;
    case Pragma::Section:
        section(f);
        return;
    case Pragma::Di:
        di_like(f, "DI");
        return;
    case Pragma::Ei:
        di_like(f, "EI");
        return;
    case Pragma::Brk:
    case Pragma::Halt:
    case Pragma::Stop:
    case Pragma::Nop:
        di_like(f, word.c_str());
        return;
    case Pragma::Asm:
        if (before_code(f)) end_line(f);
        return;
    case Pragma::Access:
    case Pragma::Mul:
    case Pragma::Div:
    case Pragma::Rot:
    case Pragma::Bcd:
    case Pragma::Tbl:
    case Pragma::Opc:
    case Pragma::RealRegister:
        group(f, word.c_str());
        return;
    case Pragma::HromCall:
        // A repeated HROMCALL returns at once, so the group is declared a single time per unit.
        if (!before_code(f) || g_flash_call) return;
        g_flash_call = true;
        group(f, "HROMCALL");
        return;
    case Pragma::RtosTask: {
        if (!before_code(f)) return;
        std::string name;
        bool none = false;
        if (read_function_name(f, name, true, none) && !none) {
            set_decl_from_pragma(true);
            makeINEXTnode(name.c_str(), kTyVoid, kNoArg, kTyVoid, kNoArg, kNoArg, kNoArg, kNoArg,
                          kFnTask);
            set_decl_from_pragma(false);
            end_line(f);
        } else if (!none) {
            discard_line(f);
        }
        // The group is declared on the first RTOS_TASK of the unit, whether the line had a task
        // name, none or a bad one.
        if (!g_task_exit) {
            g_task_exit = true;
            declare_group("RTOS_TASK");
        }
        return;
    }
    case Pragma::ExtTable:
        if (before_code(f)) ext_table(f);
        return;
    case Pragma::ExtFunc:
        if (!before_code(f)) return;
        // The function entries depend on the table address, so EXT_TABLE must come first.
        if (commdata.vector_base == 0) {
            pp_error(861);
            end_line(f);
            return;
        }
        ext_func(f);
        return;
    case Pragma::Name:
        module_name(f);
        return;
    }
}

// Must run before another unit is read, or vectors claimed by the previous one would give 838 and
// groups already declared would be left out.
void pragma_reset() {
    g_vector_mask = 0;
    g_task_exit = g_int_return = g_flash_call = g_module_named = false;
    leafworksize = save_funcf = 0;
}

} // namespace q3v::front
