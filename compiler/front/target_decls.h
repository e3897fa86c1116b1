// Declarations the front end makes itself for the target's extensions: the chip's registers
// and interrupt sources, interrupt functions, the DI/EI built-ins, compiler-provided
// functions, extension-table functions and section records. Each becomes symbol and type
// records in "$11" and, for most, a top-level node in "$12".
#pragma once

#include <cstdint>
#include <string_view>

namespace q3v::front {

// "Not given" for the kind and pointer arguments of makeINEXTnode and makeINLINEnode.
inline constexpr int kNoArg = -1;

void makeSFRnode();
void makeVECTnode();
void makeDIEInode(const char* name);
// vector: table offset in the low byte, its class in the high byte.
void makeINTnode(std::uint32_t vector, const char* name, std::uint32_t bank_code, int rtos,
                 std::uint32_t stack_sym, std::uint32_t stack_offset);
void makeINEXTnode(const char* name, int ret_kind, int ret_ptr, int p1_kind, int p1_ptr,
                   int p2_kind, int p2_ptr, int p3_kind, std::uint32_t attributes);
void makeINLINEnode(const char* name, int ret_kind, int ret_ptr, int p1_kind, int p1_ptr,
                    int p2_kind, int p2_ptr, int p3_kind, int p3_ptr, std::uint32_t attributes);
void makeEXTCALLnode(const char* name, const char* number);

// What a section pragma asks for.
struct SectionDesc {
    std::uint8_t kind = 0; // 0-10
    char name[9] = {};     // the new name
    std::uint8_t has_addr = 0;
    std::uint32_t addr = 0;
};
void makeSECTIONnode(const SectionDesc& desc, int text_begun);
void chkSFRnode();

// The section names of the table in use (by the block's extension-table flag) and their
// classes (0 code, 1 data, 2 constant).
inline constexpr int kSectionCount = 11;
inline constexpr int kSectionConst = 10;
std::string_view section_name(int kind);
int section_class(int kind);

// The byte register at the low address byte, 0 when none; the end of the register
// declarations in the top-level list.
std::uint32_t byte_register(std::uint32_t low_byte);
std::uint32_t sfr_end_node();

// A group of compiler-provided functions ("INLINE", "ACCESS", ... "HROMCALL"), declared from
// the signature table; the static model leaves out the entries marked so.
void declare_group(std::string_view group);

// 713 from makeINEXTnode is raised at the preprocessor's position while set (a pragma asked).
void set_decl_from_pragma(bool on);

// Forgets the unit's declarations state (a new pass).
void target_decls_reset();

} // namespace q3v::front
