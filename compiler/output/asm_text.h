// The assembler source's text: the sixteen line buffers, the operand formatters that leave
// the printed symbol's C name in `comment`, the line writers and the instruction printers
// that turn one $30 record into the lines the encoder's bytes assemble from.
#pragma once

#include "compiler/codegen/record/oprec.h"
#include "compiler/output/asm_info.h"
#include "compiler/output/lookup.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace q3v::lo {

// What the printers read of a compiler symbol.
struct AsmSymbol {
    std::uint8_t storage = 0;    // class in the low nibble; 20H short direct; 40H-C0H SFR
    std::uint8_t label_flag = 0; // printed through its compiler label
    std::uint32_t value = 0;     // pseudo-register number, or an SFR's address
    std::uint8_t type_kind = 0;  // 14: a bit variable
    std::uint32_t label = 0;     // its label number
    std::uint32_t file = 0, line = 0;
    std::uint16_t fixed = 0; // fixed address of an absolute variable
    std::string name;        // the C name; empty when it has none
    int cls() const { return storage & 0x0F; }
    bool saddr() const { return storage & 0x20; }
    bool sfr() const { return (storage & 0xC0) && !saddr(); }
    // Held in a pseudo-register: a register variable (10H) or an automatic or register
    // class placed there, as the encoder's short-direct reference decides.
    bool in_pseudo_reg() const { return (storage & 0x10) || cls() == 2 || cls() == 4; }
};

// The printers' surroundings: the symbol table of $11 and the message system.
class AsmEnv {
  public:
    virtual ~AsmEnv() = default;
    virtual AsmSymbol symbol(std::uint32_t position) const = 0;
    // A line on standard output; the internal-error line with message 101.
    virtual void print(const std::string& text) = 0;
    virtual void internal_error(const char* file, int line, const char* text) = 0;
    // Ends the compilation through the abort path (after an internal error it cannot pass).
    virtual void abort() = 0;
    // Bytes of a text of $11 (a string literal's characters); none without the file.
    virtual std::string text_bytes(std::uint32_t, std::uint32_t) const { return {}; }
};

// The run settings the printers read (common block and pass state).
struct AsmSettings {
    bool debug = false;     // debug byte: labels printed as ?L
    bool info = false;      // the instruction-information column
    std::uint8_t model = 0; // 2: the static model
    std::uint16_t code_option = 0;
    std::uint16_t rv_split = 0;   // static-model register split (word at 575)
    std::uint8_t lib_variant = 0; // library-variant byte
    std::uint32_t local_top = 0, para_top = 0;
};

// Buffers of the source in the order they are written out.
enum AsmBuf : int {
    kBufExtrn = 0,
    kBufExtbit = 1,
    kBufPublic = 2,
    kBufCode = 3,
    kBufCalt = 4,
    kBufEqu = 15,
    kBufCount = 16
};

// The mnemonic of an opcode, lower case; empty for an opcode without one.
std::string_view optbl(unsigned op);
// The fixed-address attribute of a section line: "\tAT nnnnH", with a leading 0 when the
// address starts with a letter.
std::string at_attribute(std::uint32_t address);
// A section line: its fixed address, else the attribute (none when empty).
std::string section_directive(const std::string& name, const char* word, bool absolute,
                              std::uint32_t address, const std::string& attribute);
// Register names by the back end's numbering; empty for a number without one.
std::string_view putreg(std::uint32_t number);
// The display width of a line: tabs advance to the next multiple of 8.
int textcol(std::string_view line);
// Tabs that bring a line to the information column.
void pad_infocol(std::string& line);

class AsmText {
  public:
    AsmText(AsmEnv& env, AsmSettings& settings) : env_(env), set_(settings) {}

    std::array<std::string, kBufCount> buf;
    std::string comment;
    LookupSets sets;
    std::unordered_set<std::string> rt_declared; // run-time routine names declared so far
    LookupSet callt_declared;                    // callt-table labels of external functions

    // Size, clocks and stack change of the instruction the next line writes.
    int instruction_size = 0, instruction_clock = 0;
    int stack = 0, stack_max = 0;
    std::uint32_t code_size = 0;         // bytes of the current function
    std::uint32_t code_clocks = 0;       // its clocks
    std::vector<FuncFigures> func_sizes; // one entry per finished function
    void set_instructioninfo(int size, int clock, int stack_change);

    // Line writers.
    void out_vf(int index, std::string_view text) { buf[std::size_t(index)] += text; }
    void out_extrn(std::string_view name);
    void out_extbit(std::string_view name);
    void out_public(std::string_view name);
    void out_label(std::string_view name);
    void out_equ(std::string_view name, std::uint32_t value);
    void out_op0(std::string_view mn);
    void out_op1(std::string_view mn, std::string_view a);
    void out_op2(std::string_view mn, std::string_view a, std::string_view b);
    void out_opcom(std::string_view mn, std::string_view a, std::string_view b);
    // out_opcom when comment holds text, else out_op2.
    void out_op2c(std::string_view mn, std::string_view a, std::string_view b);

    // Operand formatters.
    std::string putint(std::uint32_t value);
    std::string putlong(std::uint32_t low, std::uint32_t high);
    std::string putconst(std::string_view prefix, std::uint32_t value);
    std::string putdconst(std::string_view prefix, std::int32_t value);
    std::string putlabel(std::string_view prefix, std::uint32_t number) const;
    static std::string putname(std::string_view prefix, std::string_view name);
    std::string putmem(std::uint32_t code, std::uint32_t displacement);
    std::string putsym(std::string_view prefix, std::uint32_t sym, std::int32_t offset);
    std::string putsaddr(std::uint32_t sym, std::uint32_t offset);
    std::string putbit(std::uint32_t sym, std::uint32_t byte_offset, unsigned bit);
    void putcom(std::uint32_t sym);

    // The instruction printers, by record group; put_op dispatches one record.
    void put_op(const cg::OpRec& rec);
    void put_wordop(const cg::OpRec& rec);
    void put_byteop(const cg::OpRec& rec);
    void put_incdec(const cg::OpRec& rec);
    void put_shift(const cg::OpRec& rec);
    void put_muldiv(const cg::OpRec& rec);
    void put_call(const cg::OpRec& rec);
    void put_pushpop(const cg::OpRec& rec);
    void put_branch(const cg::OpRec& rec);
    void put_dbnz(const cg::OpRec& rec);
    void put_bitop(const cg::OpRec& rec);
    void put_bitbranch(const cg::OpRec& rec);
    void put_etc(const cg::OpRec& rec);
    void put_rtlib(const cg::OpRec& rec);
    // Data placed in the code (switch tables): one data line each.
    void put_swdata(const cg::OpRec& rec);

    const AsmSettings& settings() const { return set_; }
    // The frame of the function being printed: locals and saved registers below the
    // parameters, as frame operands are addressed from HL.
    void set_frame(std::uint32_t local_top, std::uint32_t para_top) {
        set_.local_top = local_top;
        set_.para_top = para_top;
    }

  private:
    std::string pseudo_reg(std::uint32_t n); // remapped, declared when new
    std::string regvar(const AsmSymbol& s, std::uint32_t offset, std::string& tail);
    std::string extern_name(std::uint32_t sym, const AsmSymbol& s, bool bit);
    std::string std_call(std::uint32_t sym, const AsmSymbol& s);
    void element_error(const char* printer, int value);
    void long_branch(std::uint32_t label);

    AsmEnv& env_;
    AsmSettings& set_;
};

} // namespace q3v::lo
