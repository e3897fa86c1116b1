// The front end's state for one pass: the pass's copy of the common block, the record-file
// slots, and the few globals that the later parts of the front end (lexer, parser, macro
// table) own and the spine reads. Everything is reset at the start of each pass.
#pragma once

#include "compiler/core/common_block.h"
#include "compiler/core/pass_records.h"

#include <cstdint>
#include <vector>

namespace q3v::front {

inline constexpr std::uint32_t kNameMax = 256; // names are read back as at most 256 bytes

// ---- Pass spine ----
extern core::CommData commdata;          // the pass's own copy of the block
extern core::CommData* comw;             // the driver's block
extern int vmnode, vmsym, vmmac, vmfunc; // slots of "$12", "$11", "$13", "$20" (-1: none)
extern std::uint32_t rootWordPos;        // reserved root word in "$12", 0 until reserved
extern std::uint32_t mactblPos;          // reserved macro index in "$13", 0 until reserved
extern std::uint32_t startNode;          // first top-level node (the parser appends to it)
extern std::uint32_t s_char_int;         // type kind of an implied int
extern char nowFuncName[kNameMax];       // name of the function being defined
// The table's file-scope symbols as the pass ended, for the test harness.
extern std::vector<std::uint32_t> fileScopeSnapshot;

// ---- Owned by the lexer: its current source position ----
extern std::uint32_t yyfilename; // position of the file's name string in "$11"
extern std::uint32_t yylineno;

// ---- Owned by the parser actions, read by the symbol table ----
extern std::uint32_t funcAttr;     // attr of the function being declared or defined, else 0
extern std::uint32_t inFuncDef;    // inside a function definition

// ---- Owned by the macro table: its in-memory index (written into "$13" at the end) ----
extern std::uint32_t mactbl[core::kMacTableEntries];
extern std::uint32_t macp; // entries in use
extern int macrsrv;        // index of the last predefined macro, -1 before any

// Common-block option bits that the front end reads besides the named fields.
inline constexpr std::uint32_t kCodeCharUnsigned = 0x4;         // plain char is unsigned
inline constexpr std::uint32_t kCodeCharArith = 0x8;            // char arithmetic without promotion
inline constexpr std::uint32_t kCodeRegParamExcluded = 0x200;   // no automatic register params
inline constexpr std::uint32_t kCodeMobile = 0x10000;           // the "__MOBILE__" mode
inline constexpr std::uint32_t kCodeAutoRegister = 0x1000000;   // automatic register allocation
inline constexpr std::uint32_t kCodeSregParamChar = 0x100;      // static model: sreg parameters
inline constexpr std::uint32_t kCodeSregParamInt = 0x40000000;  //   of int size
inline constexpr std::uint32_t kCodeSregParamLong = 0x80000000; //   of long size
inline constexpr std::uint32_t kCodeSregParamStruct = 0x80;     //   structures and unions
inline constexpr std::uint32_t kPromoIntToChar = 0x1;           // promo_ext bit 0
inline constexpr std::uint8_t kModelStatic = 2;

// Reads the name string at `pos` of "$11" into buf (at most kNameMax bytes, always ending with
// a NUL); never reads past the end of the file.
void read_name(std::uint32_t pos, char (&buf)[kNameMax]);

// Internal check of the front end: prints "[ module<line> text] ", raises 101 and aborts.
[[noreturn]] void internal_abort(const char* module, int line, const char* text);

} // namespace q3v::front
