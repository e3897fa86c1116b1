// The instruction encoder: one $30 record to the target's machine bytes, with the
// relocation requests, label-chain entries and record rewrites it hands on through the
// encoder's environment.
#pragma once

#include "compiler/codegen/record/oprec.h"
#include "compiler/output/names.h"
#include "compiler/output/templates.h"

#include <cstdint>
#include <span>
#include <string>

namespace q3v::lo {

// An SFR bit's byte is named by the register's address, or by its low byte alone: either
// way a low byte below 20H (0FF00H-0FF1FH) lies in the short direct area.
inline bool short_sfr(std::uint32_t byte) {
    return (byte & 0xFF) < 0x20;
}

// Relocation types the encoders request.
enum RelType : std::uint16_t {
    kRelByte = 0x11,
    kRelWord = 0x12,
    kRelAddr16 = 0x42,
    kRelData16 = 0x52,
    kRelAddr11 = 0x62,
    kRelAddr5 = 0x71,
    kRelHigh = 0x92,
    kRelLow = 0xA2,
    kRelSaddr = 0xB1,
    kRelSaddrp = 0xC1,
    kRelSaddrBit = 0xD2,
    kRelMovwAddr16 = 0xF2,
    kRelBanknum = 0x141,
};

// A label of the label table as the encoder reads it.
struct LabelView {
    std::uint16_t offset = 0xFFFF; // within the function; FFFFH while not placed
    std::uint16_t section = 0;     // 0: a label in code
    std::uint32_t node = 0;        // label-chain node of a constant label
};

// What the encoder reads of a compiler symbol.
struct SymbolView {
    std::uint8_t storage = 0;   // storage byte: class in the low nibble, 10H register variable
    std::uint32_t value = 0;    // value word (offset 8)
    std::uint8_t type_kind = 0; // kind of its type record (14: bit variable)
    std::string name;
};

// The encoder's surroundings: the writer's tables, lists and files. The object writer
// serves them; tests record them.
class EncoderEnv {
  public:
    virtual ~EncoderEnv() = default;
    virtual SymbolView symbol(std::uint32_t sym) const = 0;
    virtual LabelView label(std::uint32_t number) const = 0;
    // gen_reloc on the current code list, or (in_vrel) on the list of @@CODE.
    virtual void gen_reloc(int action, int position, std::uint32_t c, std::uint32_t d,
                           std::uint16_t type, bool in_vrel = false) = 0;
    virtual void new_label(int kind, std::uint32_t number) = 0;
    // The bytes of a leading instruction of the emitting walk (putraw in the code section).
    virtual void put_raw(std::span<const std::uint8_t> bytes) = 0;
    // The record at cpos rewritten in $30.
    virtual void rewrite(const cg::OpRec& rec) = 0;
    // A line on standard output; the internal-error line with message 101.
    virtual void print(const std::string& text) = 0;
    virtual void internal_error(const char* file, int line, const char* text) = 0;
};

// The walk state the encoder reads, kept by the record walk.
struct WalkState {
    std::uint32_t ladrs = 0;    // offset of the current instruction within the function
    std::uint32_t ftopadrs = 0; // offset of the function's first byte in its section
    std::uint32_t localtop = 0;
    std::uint32_t paramtop = 0;
    std::uint32_t sx_code = 0; // symbol index of @@CODE's section symbol
    bool calfseg = false;
    bool bankseg = false;
    std::uint8_t model = 0;        // common-block model byte (2: static model)
    std::uint16_t code_option = 0; // common-block code-option word
    std::uint16_t rv_split = 0;    // common-block word at 575 (static model register split)
    int round = 0;                 // sizing round of the current function (0 the first)
    int seg_index() const { return bankseg ? 2 : calfseg ? 1 : 0; }
};

class Encoder {
  public:
    Encoder(EncoderEnv& env, WalkState& walk) : env_(env), walk_(walk) {}

    // Encodes one record; emit is 0 in the sizing walk, 1 in the emitting walk. The bytes
    // of the (last) instruction are in opcode()[0..oplen()).
    void gen_op(const cg::OpRec& rec, int emit);

    std::span<const std::uint8_t> bytes() const { return {opcode_, std::size_t(oplen_)}; }
    const std::uint8_t* opcode() const { return opcode_; }
    int oplen() const { return oplen_; }

    // Short-direct operand and bit operand references of the current code list.
    void gen_saddrref(int position, std::uint32_t sym, std::uint32_t offset, std::uint16_t type);
    void gen_bitref(int position, std::uint32_t sym, std::uint32_t byte_offset, unsigned bit);

  private:
    void encode(const Template& t);
    void start(const Template& t);
    void gen1(const Template& t);
    std::uint8_t byte_reg(std::uint32_t code);
    void gen2(const Template& t);
    void gen3(const Template& t);
    void gen4(const Template& t);
    void gen5(const Template& t);
    void gen7(const Template& t);
    void gen8(const Template& t);
    void gener();
    void gen_callsym();
    void label_ref(int position, bool by_symbol);
    void long_target(int position, std::uint32_t t, std::uint16_t type);
    void push_list();
    void pop_list();
    void release();
    void runtime_call();
    void lead(); // writes the instruction in opcode as a leading one
    void set_label_operand(std::uint32_t& operand, bool long_form);
    void fail(int line, const char* text);

    EncoderEnv& env_;
    WalkState& walk_;
    std::uint8_t op_ = 0, mode_ = 0;
    std::uint32_t op1_ = 0, op2_ = 0, op3_ = 0;
    cg::OpRec rec_; // the record as read, for rewrites
    int emit_ = 0;
    std::uint8_t opcode_[16] = {};
    int oplen_ = 0;
};

} // namespace q3v::lo
