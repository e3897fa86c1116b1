// Declarations: specifier records, declarators, declaration lists, structure and enumeration
// layout, tags, scopes and the declaring of symbols. The grammar's entries are in parser.h;
// this header holds what the other parts of the front end and the tests reach besides.
#pragma once

#include "compiler/front/front_state.h"
#include "compiler/front/parser.h"

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::front {

// ---- Specifier records (one per open specifier list; handles, never 0) ----
struct ClassType {
    std::uint32_t typedef_marker = 0; // 0x42 after `typedef`
    std::int32_t storage = -1;        // OR of the storage codes, -1 none
    std::int32_t specifier = -1;      // type-specifier code reached so far, -1 none
    std::uint32_t type = 0;           // the type record the declarators build on
};
ClassType& class_type_rec(std::uint32_t rec);
std::uint32_t class_type_storage(std::uint32_t rec);   // the storage word, 0xFFFFFFFF none
std::uint32_t class_type_specifier(std::uint32_t rec); // the specifier code, 0xFFFFFFFF none

// Type-specifier codes besides the token codes.
inline constexpr int kSpecStruct = 288;
inline constexpr int kSpecEnum = 274;
inline constexpr int kSpecTypedefName = 263;
inline constexpr int kSpecBit = 348;
inline constexpr std::uint32_t kStTypedefMarker = 0x42;
inline constexpr std::uint32_t kNoKind = 0xFFFFFFFF; // a specifier record without a type yet

// The kind a type-specifier code gives, after the int-to-char and long-to-int modes, with
// their once-only messages; -1 for a code without a kind.
int spec_kind(int code);
// long and unsigned long in long-to-int mode: int and unsigned int, the first one written in
// the source noted with message 331; any other kind as it is.
int long_kind_taken(int kind, bool noted = true);
// The combination table: the code that (code in the record, code added) gives, -1 illegal.
int spec_combine(int in_record, int added);
// The function-qualifier word's bits that the static model drops with message 333, once each.
void static_model_qualifiers(std::uint32_t word);
// The name of a function-qualifier bit for messages.
const char* qualifier_name(std::uint32_t bit);

inline constexpr std::uint32_t kFnInterruptMask = 0xB000;
inline constexpr std::uint32_t kFnBankNumber = 0xF;
inline constexpr std::uint32_t kFnNoPascalDefault = 0x3B4E0; // words that keep the default off

// ---- Declarator records ----
struct DeclWords {
    std::uint32_t symbol = 0;
    std::uint32_t params = 0; // the parameter declarations of a function declarator
};
std::uint32_t gen_dw();
DeclWords& dw_rec(std::uint32_t dw);
std::uint32_t dw_params(std::uint32_t dw);

std::uint32_t lastDerived(std::uint32_t type);
void arraySize(std::uint32_t array, std::uint32_t size, std::uint32_t sym);
// The parameter declarations (418 nodes) of a symbol list.
std::uint32_t dcl_make(std::uint32_t syms);

// ---- Declaration lists, members, tags ----
std::uint32_t typ_lst(std::uint32_t decls, std::uint32_t& attributes);
void set_parm(std::uint32_t first);
std::uint32_t bitmem(std::uint32_t members);
// Types that share the completion of a tag: set_tag completes them with the tag's own.
void tag_share(std::uint32_t tag, std::uint32_t type);
// A copy of a type record; a copy of an incomplete tag's type completes with the tag.
std::uint32_t copy_type_record(std::uint32_t type);
// Unnamed tags' names: ".0fake", ".1fake", ... (no blank: the assembler-source route writes
// the name as one field of a debug line)
void fakeTagName(char (&buf)[kNameMax]);
std::uint32_t tagCheck(std::uint32_t type);
// The return-type rule of __flashf and __mxcall functions.
bool small_return(std::uint32_t fn_type);

// ---- Scopes ----
// Per declaration level besides dclstk and offstk.
extern std::uint32_t enumstk[kDeclLevels]; // declaration nodes of enumeration constants
extern std::uint32_t regstk[kDeclLevels];  // register-area bytes of the level
// Per function (the frame sizes are in frame.h): the parameter area's bytes and the
// declaration chains of the parameters and of the locals.
extern std::uint32_t funcparamsize;
extern std::uint32_t funcparamtop, funclocaltop;
inline constexpr std::size_t kLabelStackMax = 33;
// Pushes a label of the function; false (and message 603 by the caller) when the stack is full.
bool label_push(std::uint32_t label);

void dcl_hash(std::uint32_t decls);
std::uint32_t setParamOffset(std::uint32_t params);
void dcl_del(std::uint32_t decls);
void label_del();
int chkclass(std::uint32_t sym);
int isvoid(std::uint32_t sym);

// ---- Checks of the prototype part ----
int chkprot(std::uint32_t earlier, std::uint32_t later);
int chktyps(std::uint32_t first, std::uint32_t second);
void chkExpPara(std::uint32_t attributes, std::uint32_t sym);

// A declaration node (418) of a symbol at the symbol's position.
std::uint32_t decl_node(std::uint32_t sym);
// A new object symbol named at a position: auto inside a block, none at file level.
std::uint32_t new_object(const char* name, std::uint32_t level, std::uint32_t file,
                         std::uint32_t line);

// ---- Messages of the declarations ----
// At the parser's position; the arguments that are given.
void decl_error(int number, const char* a1 = nullptr, const char* a2 = nullptr);
// At the symbol's declaration, with its name when asked.
void decl_error_at(int number, std::uint32_t sym, bool with_name = false);
// The name of a symbol ("" for none).
std::string sym_name(std::uint32_t sym);

// ---- State ----
// Forgets the unit's declaration state (a new pass).
void decls_reset();
void specifiers_reset();
void scopes_reset();
void tags_reset();

} // namespace q3v::front
