// Operand formatters and line writers of the assembler source.
#include "compiler/output/asm_text.h"

#include "compiler/output/names.h"

#include <algorithm>
#include <cstdio>

namespace q3v::lo {

// A number must start with a digit to be read as one, so FE20 is written 0FE20H while 80 stays
// 80H.
std::string at_attribute(std::uint32_t address) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%lX", static_cast<unsigned long>(address));
    return std::string(hex[0] >= 'A' ? "\tAT 0" : "\tAT ") + hex + "H";
}

// An absolute section takes the address and ignores the attribute text.
std::string section_directive(const std::string& name, const char* word, bool absolute,
                              std::uint32_t address, const std::string& attribute) {
    std::string line = "\n" + name + "\t" + word;
    if (absolute)
        line += at_attribute(address);
    else if (!attribute.empty())
        line += "\t" + attribute;
    return line + "\n";
}

namespace {

std::string fmt(const char* f, auto... args) {
    char b[1028];
    std::snprintf(b, sizeof b, f, args...);
    return b;
}

// The sign is printed too, giving "_x+2" or "_x-1"; a zero offset adds nothing.
std::string with_offset(std::string text, std::int32_t offset) {
    if (offset) text += fmt("%+d", int(offset));
    return text;
}

// "!_" becomes "!", "#_" "#", "_" and "?" the empty text.
std::string_view drop_last(std::string_view prefix) {
    return prefix.empty() ? prefix : prefix.substr(0, prefix.size() - 1);
}

} // namespace

// Numbers 0 to 4 are pairs and 16 to 23 single bytes, so 18 gives "c". Other numbers give an empty
// view.
std::string_view putreg(std::uint32_t number) {
    static constexpr std::string_view kPairs[] = {"ax", "bc", "de", "hl", "sp"};
    static constexpr std::string_view kBytes[] = {"x", "a", "c", "b", "e", "d", "l", "h"};
    if (number < 5) return kPairs[number];
    if (number >= 16 && number < 24) return kBytes[number - 16];
    return {};
}

// A tab moves to the next multiple of 8: "\tmov\ta" runs through columns 8, 11 and 16 to end at
// 17.
int textcol(std::string_view line) {
    int w = 0;
    for (char c : line)
        w = c == '\t' ? (w / 8 + 1) * 8 : w + 1;
    return w;
}

// Tabs lead to column 64, or to column 64 of the next 80-column row when the text is already past
// it. From column 17, (64 - 17 + 7) / 8 = 6 tabs; from column 70, ten tabs reach 144.
void pad_infocol(std::string& line) {
    const int w = textcol(line) % 80;
    const int target = w <= 64 ? 64 : 144;
    for (int n = (target - w + 7) / 8; n > 0; --n)
        line += '\t';
}

// Call this before writing the instruction: the line writers print the size and clock left here,
// which stay until the next call. The totals grow with each call, and stack_max keeps the highest
// level reached.
void AsmText::set_instructioninfo(int size, int clock, int stack_change) {
    instruction_size = size;
    instruction_clock = clock;
    code_size += std::uint32_t(size);
    code_clocks += std::uint32_t(clock);
    stack += stack_change;
    stack_max = std::max(stack_max, stack);
}

void AsmText::out_extrn(std::string_view name) {
    // The length is passed along because a string_view need not end in a null character.
    out_vf(kBufExtrn, fmt("\tEXTRN\t%.*s\n", int(name.size()), name.data()));
}
void AsmText::out_extbit(std::string_view name) {
    out_vf(kBufExtbit, fmt("\tEXTBIT\t%.*s\n", int(name.size()), name.data()));
}
void AsmText::out_public(std::string_view name) {
    out_vf(kBufPublic, fmt("\tPUBLIC\t%.*s\n", int(name.size()), name.data()));
}
void AsmText::out_label(std::string_view name) {
    out_vf(kBufCode, fmt("%.*s:\n", int(name.size()), name.data()));
}
void AsmText::out_equ(std::string_view name, std::uint32_t value) {
    out_vf(kBufEqu, fmt("%.*s\tEQU\t0%XH\n", int(name.size()), name.data(), value & 0xFFFF));
}

namespace {
// The line of an instruction, with the information column when asked for.
std::string finish(std::string line, const AsmText& t) {
    // Either number being nonzero is enough to print the column.
    if (t.settings().info && (t.instruction_size || t.instruction_clock)) {
        pad_infocol(line);
        line += fmt(";[INF]%2d,%2d", t.instruction_size, t.instruction_clock);
    }
    return line + "\n";
}
} // namespace

void AsmText::out_op0(std::string_view mn) {
    out_vf(kBufCode, finish("\t" + std::string(mn), *this));
}

void AsmText::out_op1(std::string_view mn, std::string_view a) {
    out_vf(kBufCode, finish("\t" + std::string(mn) + "\t" + std::string(a), *this));
}

void AsmText::out_op2(std::string_view mn, std::string_view a, std::string_view b) {
    out_vf(kBufCode,
           finish("\t" + std::string(mn) + "\t" + std::string(a) + "," + std::string(b), *this));
}

// The comment must already be set, normally by formatting the operands first.
void AsmText::out_opcom(std::string_view mn, std::string_view a, std::string_view b) {
    const std::string ins = "\t" + std::string(mn) + "\t" + std::string(a) + "," + std::string(b);
    if (!(set_.info && (instruction_size || instruction_clock))) {
        out_vf(kBufCode, ins + "\t; " + comment + "\n");
        return;
    }
    std::string line = ins + "\t; " + comment + " ";
    const std::string inf = fmt(";[INF]%2d,%2d", instruction_size, instruction_clock);
    // If the comment ends before column 64, the information follows it in its usual column.
    // Otherwise the information comes first and the comment moves behind it, which keeps the
    // column aligned.
    if (textcol(line) < 64) {
        pad_infocol(line);
        out_vf(kBufCode, line + inf + "\n");
        return;
    }
    line = ins;
    pad_infocol(line);
    out_vf(kBufCode, line + inf + " ; " + comment + "\n");
}

void AsmText::out_op2c(std::string_view mn, std::string_view a, std::string_view b) {
    // The text left by the last operand formatter decides the form. putlabel and putname leave it
    // alone, so an earlier comment survives them.
    if (comment.empty())
        out_op2(mn, a, b);
    else
        out_opcom(mn, a, b);
}

std::string AsmText::putint(std::uint32_t value) {
    // The comment shows the value unsigned: FFFFH reads 65535 here but -1 in putconst.
    comment = fmt("%u", value & 0xFFFF);
    return fmt("0%XH", value & 0xFFFF);
}

// The low word comes first. Words 5678H and 1234H give "05678H,01234H" with the comment 305419896;
// five digits guarantee a leading zero.
std::string AsmText::putlong(std::uint32_t low, std::uint32_t high) {
    comment = fmt("%ld", long(high & 0xFFFF) * 65536 + long(low & 0xFFFF));
    return fmt("%05XH,%05XH", low & 0xFFFF, high & 0xFFFF);
}

std::string AsmText::putconst(std::string_view prefix, std::uint32_t value) {
    comment = fmt("%d", int(std::int16_t(value & 0xFFFF)));
    return std::string(prefix) + fmt("0%XH", value & 0xFFFF);
}

// The reverse of putconst: the operand is decimal and the comment hexadecimal.
std::string AsmText::putdconst(std::string_view prefix, std::int32_t value) {
    comment = fmt("0%XH", unsigned(value));
    return std::string(prefix) + fmt("%d", int(value));
}

// At least four digits are printed, so 7 becomes L0007, or ?L0007 in debug mode.
std::string AsmText::putlabel(std::string_view prefix, std::uint32_t number) const {
    return std::string(prefix) + fmt(set_.debug ? "?L%04u" : "L%04u", number);
}

std::string AsmText::putname(std::string_view prefix, std::string_view name) {
    // The limit of 250 characters applies to the name alone, not to the prefix.
    return std::string(prefix) + std::string(name.substr(0, 250));
}

// Only codes 16 and 31 use the displacement: 3 gives "[hl+3]" and 0 plain "[hl]". An unknown code
// gives an empty text.
std::string AsmText::putmem(std::uint32_t code, std::uint32_t displacement) {
    comment.clear();
    switch (code) {
    case 4:
        return "[de]";
    case 5:
    case 28:
    case 32:
        return "[hl]";
    case 11:
    case 29:
        return "[hl+b]";
    case 27:
    case 30:
        return "[hl+c]";
    case 16:
    case 31:
        return displacement ? fmt("[hl+%d]", int(displacement)) : "[hl]";
    default:
        return {};
    }
}

void AsmText::putcom(std::uint32_t sym) {
    comment = sym ? env_.symbol(sym).name : std::string();
}

std::string AsmText::pseudo_reg(std::uint32_t n) {
    // Several numbers share one register: 138 to 141 map to 130, 132, 134 and 136, while 142 and
    // 143 map to 130 and 134. Mapping comes before findsad so that the shared register is looked
    // up under one number.
    if (n >= 138 && n <= 141)
        n = 130 + 2 * (n - 138);
    else if (n == 142 || n == 143)
        n = 130 + 4 * (n - 142);
    const std::string name(saddrsym(n));
    if (!sets.findsad(n)) out_extrn(name);
    return name;
}

// Class 3 symbols are declared here as a side effect, with EXTBIT or EXTRN depending on how the
// caller uses the name.
std::string AsmText::extern_name(std::uint32_t sym, const AsmSymbol& s, bool bit) {
    const std::string name = "_" + s.name;
    if (s.cls() == 3 && !sets.findext(sym)) {
        if (bit)
            out_extbit(name);
        else
            out_extrn(name);
    }
    return name;
}

// A register variable's pseudo-register, as putsaddr and putbit name it; tail receives
// the offset text of the static model's overflow form.
std::string AsmText::regvar(const AsmSymbol& s, std::uint32_t offset, std::string& tail) {
    const std::uint32_t b = s.value;
    // A nonzero offset is itself a register number, not a distance. With b = 80 and offset 82, the
    // distance becomes 2 and n is 82.
    if (offset) offset -= b;
    std::uint32_t n = b + offset;
    comment = s.name;
    const auto in = [](std::uint32_t v, std::uint32_t lo, std::uint32_t hi) {
        return v >= lo && v <= hi;
    };
    // A variable that starts in 80 to 87 or 32 to 47 but whose requested part falls outside is
    // named by its first register plus a distance: b = 86 with offset 88 gives the name of 86 and
    // the tail "+2".
    if (set_.model == 2 && set_.rv_split &&
        ((in(b, 80, 87) && !in(n, 80, 87)) || (in(b, 32, 47) && !in(n, 32, 47)))) {
        tail = fmt("%+d", int(offset));
        const std::string name(saddrsym(b));
        if (!sets.findsad(b)) out_extrn(name);
        return name;
    }
    if (n == 141)
        n = 136;
    else if (n == 142)
        n = 137;
    // Odd numbers from 65 to 71 are declared through the even one below, so 67 declares 66, yet
    // the returned name is still that of 67.
    const std::uint32_t declared = (n >= 64 && n <= 71 && (n & 1)) ? n - 1 : n;
    if (!sets.findsad(declared)) out_extrn(saddrsym(declared));
    return std::string(saddrsym(n));
}

std::string AsmText::putsym(std::string_view prefix, std::uint32_t sym, std::int32_t offset) {
    // Without a symbol, the offset is a label number and the caller's prefix is replaced by "#".
    if (sym == 0) {
        comment.clear();
        return putlabel("#", std::uint32_t(offset));
    }
    const AsmSymbol s = env_.symbol(sym);
    std::string out;
    if (s.label_flag && (s.cls() == 1 || s.cls() == 5)) {
        comment = s.name;
        // Labels have no leading underscore, so the prefix loses its own: "#_" with label 12 gives
        // "#L0012".
        out = putlabel(drop_last(prefix), s.label);
    } else if ((s.storage & 0x30) == 0x30 && set_.model == 2) {
        const std::string name(saddrsym(s.value));
        out = std::string(drop_last(prefix)) + name;
        offset -= std::int32_t(s.value);
        if (!sets.findsad(s.value)) out_extrn(name);
    } else {
        comment.clear();
        out = putname(prefix, s.name);
        // The prefix already brings any underscore for the operand, but the declaration has to add
        // it.
        if (s.cls() == 3 && !sets.findext(sym)) out_extrn("_" + s.name);
    }
    return with_offset(out, offset);
}

std::string AsmText::putsaddr(std::uint32_t sym, std::uint32_t offset) {
    // Without a symbol, the offset is a pseudo-register number.
    if (sym == 0) {
        comment.clear();
        return pseudo_reg(offset);
    }
    const AsmSymbol s = env_.symbol(sym);
    if (!s.saddr() && !(s.storage & 0x10)) {
        // These symbols are written by their bare name, with neither underscore nor offset.
        if (s.storage & 0xC0) {
            comment.clear();
            return s.name;
        }
        return {};
    }
    if (!s.in_pseudo_reg()) {
        std::string out;
        if (!s.label_flag || (s.cls() != 1 && s.cls() != 5)) {
            comment.clear();
            out = extern_name(sym, s, false);
        } else {
            comment = s.name;
            out = putlabel("", s.label);
        }
        return with_offset(out, std::int32_t(offset));
    }
    std::string tail;
    std::string out = regvar(s, offset, tail);
    return out + tail;
}

std::string AsmText::putbit(std::uint32_t sym, std::uint32_t byte_offset, unsigned bit) {
    if (sym == 0) return pseudo_reg(byte_offset) + fmt(".%u", bit);
    const AsmSymbol s = env_.symbol(sym);
    if (s.saddr() || (s.storage & 0x10)) {
        if (s.in_pseudo_reg()) {
            std::string tail;
            std::string out = regvar(s, byte_offset, tail);
            return out + tail + fmt(".%u", bit);
        }
        // This kind is named as a bit in its own right, so no ".n" suffix follows and an external
        // one is declared with EXTBIT.
        if (s.type_kind == 14) {
            if (s.label_flag && s.cls() == 1) {
                comment = s.name;
                return putlabel("", s.label);
            }
            return with_offset(extern_name(sym, s, true), std::int32_t(byte_offset));
        }
        std::string base;
        if (!s.label_flag || (s.cls() != 1 && s.cls() != 5)) {
            base = extern_name(sym, s, false);
        } else {
            comment = s.name;
            base = putlabel("", s.label);
        }
        return with_offset(base, std::int32_t(byte_offset)) + fmt(".%u", bit);
    }
    // The low byte of the offset selects an address in FF00H to FFFFH, written relative to the
    // symbol. With the symbol at FF20H, offset 21H and bit 3 give the name followed by "+1.3".
    const std::int32_t a = std::int32_t(0xFF00 | (byte_offset & 0xFF));
    const std::int32_t at = std::int32_t(s.value & 0xFFFF);
    return with_offset(s.name, a - at) + fmt(".%u", bit);
}

} // namespace q3v::lo
