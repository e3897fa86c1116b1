// The generator's unit-wide services that both memory models share: labels, line records,
// string literals, the function-information writers, the procedure and vector records, the
// DI/EI call removal, section switches, and structure layout.
#pragma once

#include "compiler/core/msg_format.h"
#include "compiler/core/pass_records.h"

#include <cstdint>
#include <string>

namespace q3v::cg {

// Unit state: the label counter, the static data total, the callt count, the item count of
// the definition being written, and the line of the last closing brace.
extern std::uint32_t labelno, datasize, numcallt, inum, endlineno;
extern char nowFuncName[256];

void initlabel();
std::uint32_t getlabel();
void genlabel(std::uint32_t label, std::uint32_t sym);
void genlabelo(std::uint32_t label, std::uint32_t sym);
void putlineno(std::uint32_t file, std::uint32_t line);
std::uint32_t strgen(std::uint32_t node);

// Function-information records of $31.
void out_info(std::uint8_t kind, std::uint32_t a = 0, std::uint32_t b = 0, std::uint32_t c = 0,
              std::uint32_t d = 0);
void out_funcname(std::uint32_t name, std::uint32_t file, std::uint32_t line);
void out_callname(std::uint32_t name, std::uint32_t file, std::uint32_t line);
void out_returnreg(std::int32_t reg);
void out_param(std::uint32_t name, std::int32_t reg, std::uint32_t offset, std::uint32_t kind);
void out_paramend();

std::uint32_t secgen(std::uint32_t node);

struct ProcPos {
    std::uint32_t begin = 0, label = 0;
};
ProcPos procbeg(std::uint32_t sym, std::uint8_t opcode, std::uint8_t flags, std::uint32_t label);
std::uint32_t vectCG(std::uint32_t sym, std::uint32_t address);
struct DiEiFlags {
    bool di = false, ei = false;
};
DiEiFlags modifyDIEIcall(std::uint32_t body);

// Symbol and type record writes go through these, so cached facts of the position are
// dropped with the old bytes.
void sym_write(std::uint32_t pos, const core::SymRec& r);
void typ_write(std::uint32_t pos, const core::TypRec& r);
// A text of $11 (at most 256 bytes), and a symbol's name; "" for none.
std::string text_of(std::uint32_t pos);
std::string sym_name(std::uint32_t sym);
// Sets the label word of a symbol to "placed" and clears its second word.
void mark_placed(std::uint32_t sym);

// Structure layout. The bit-field state is the layout's own, one per structure.
struct BitUnits {
    std::uint32_t bits16 = 0, bits8 = 0;
};
bool word_align();
bool needsalign(std::uint32_t type);
bool memberneedsalign(std::uint32_t mlist);
std::uint32_t layoutstruct(std::uint32_t mlist, std::uint32_t offset, BitUnits& units);
std::uint32_t layoutunion(std::uint32_t mlist, std::uint32_t size);
void fixenum(std::uint32_t mlist);

// Char arithmetic kept in bytes (code bit 0x08): an operator node (its code and type) that
// the front end typed wider than a byte (an int, a long, a float) has its whole value used
// (a comparison, a division, a conversion), so it is worked as C works it, its char operands
// promoted, not in the byte the mode would keep for them: the bit is off while it is made.
class WholeValue {
public:
    WholeValue(std::uint32_t op, std::uint32_t type);
    ~WholeValue();
    WholeValue(const WholeValue&) = delete;
    WholeValue& operator=(const WholeValue&) = delete;

private:
    bool cleared_ = false;
};

// The block of the running pass, type kinds and messages at the current position.
const core::CommData& blk();
std::uint32_t type_kind(std::uint32_t type);
// Whether the symbol is an enumeration constant (a constant, never data).
bool is_enum_constant(const core::SymRec& s);
// An enumeration constant's value (from its value node when it has one).
std::uint32_t enum_value(const core::SymRec& s);
// Internal check of the generator: printed, message 101, the pass aborts.
[[noreturn]] void cg_fatal(const char* text);
// Raises a message at the current position.
void cg_error(int number, core::MsgArg a1 = {}, core::MsgArg a2 = {}, core::MsgArg a3 = {});
// The absolute-address check of a declared variable (799).
void chkabsadr(std::uint32_t sym);
// A declared (not defined) function of the top level: the never-defined messages and an
// interrupt handler's vectors; `interrupt_attrs` are the type flags that make a handler.
void declare_function(std::uint32_t sym, std::uint32_t interrupt_attrs);
// Marks a structure, union or enumeration tag as laid out; false when it already was.
bool mark_tag(std::uint32_t tag);
// The size of a structure or union type, laid out and stored on first use (108 for a local
// tag, 111 otherwise, when it reaches 65536).
std::uint32_t aggregate_size(std::uint32_t type);
// The sizes both models agree on (`self` sizes array elements); kModelSize for the kinds
// each model sizes itself (pointers, functions, floating types, unknown kinds).
inline constexpr std::uint32_t kModelSize = 0xFFFFFFFF;
std::uint32_t typesize_core(std::uint32_t type, std::uint32_t (*self)(std::uint32_t));
// A run of data declarations: the never-defined messages, the definition records (with an
// initialiser through the model), the absolute-address check and the static data total
// (111 past 65535). Returns the first node that is no declaration, or 0.
struct DataHooks {
    std::uint32_t (*typesize)(std::uint32_t type);
    void (*define_with_init)(std::uint32_t sym, std::uint32_t init, std::uint32_t size);
    std::uint32_t interrupt_attrs;
};
std::uint32_t data_walk(std::uint32_t node, const DataHooks& h);
// A defined function's vector records written: the interrupt kind (4096 for the break
// vector 3CH/3EH or a break handler without vectors, 8192 for others), whether its only
// vector is the reset vector, and whether the first vector asks for a stack change.
struct Vectors {
    std::uint32_t kind = 0;
    bool reset = false, stack = false;
};
Vectors write_vectors(std::uint32_t sym, const core::TypRec& ft);
// A new static symbol that receives a returned structure.
std::uint32_t hidden_result(std::uint32_t ret_type, std::uint32_t file, std::uint32_t line);
// The unit's records: counters reset, $30 and $31 created and published, the top-level
// list walked (sections, data declarations by `decls`, functions by `func`; another node
// kind is an internal check of `module`), both files closed and kept.
void unit_walk(std::uint32_t first, std::uint32_t (*decls)(std::uint32_t),
               std::uint32_t (*func)(std::uint32_t), const char* module);

} // namespace q3v::cg
