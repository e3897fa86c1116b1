// The front end's preprocessor: the character layer (push-back buffer, trigraphs, splices),
// the token layer, the loop that fills the token pool, the include stack, the directives,
// the macro table and the conditional groups. One unit is read per pass; every global here
// is reset by pp_reset (parsinit).
#pragma once

#include "compiler/core/msg_format.h"
#include "compiler/ppcommon/pp_common.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace q3v::front {

// ---- Token codes the preprocessor produces (the lexer's codes) ----
inline constexpr std::int32_t kTokIdent = 257;
inline constexpr std::int32_t kTokFloat = 258;
inline constexpr std::int32_t kTokInt = 259;
inline constexpr std::int32_t kTokChar = 261;
inline constexpr std::int32_t kTokString = 262;
inline constexpr std::int32_t kTokTypeName = 263;
inline constexpr std::int32_t kTokLParen = 300;
inline constexpr std::int32_t kTokRParen = 301;
inline constexpr std::int32_t kTokDot = 302;
inline constexpr std::int32_t kTokEllipsis = 303;
inline constexpr std::int32_t kTokComma = 340;
inline constexpr std::int32_t kTokSemicolon = 342;
inline constexpr std::int32_t kTokHash = 421;
inline constexpr std::int32_t kTokHashHash = 422;
inline constexpr std::int32_t kTokIf = 423;
inline constexpr std::int32_t kTokIfdef = 424;
inline constexpr std::int32_t kTokIfndef = 425;
inline constexpr std::int32_t kTokElif = 426;
inline constexpr std::int32_t kTokElse = 427;
inline constexpr std::int32_t kTokEndif = 428;
inline constexpr std::int32_t kTokInclude = 429;
inline constexpr std::int32_t kTokDefine = 430;
inline constexpr std::int32_t kTokUndef = 431;
inline constexpr std::int32_t kTokLine = 432;
inline constexpr std::int32_t kTokError = 433;
inline constexpr std::int32_t kTokPragma = 434;
inline constexpr std::int32_t kTokDefined = 435;
inline constexpr std::int32_t kTokAsm = 349;
inline constexpr std::int32_t kTokEndasm = 350;
inline constexpr std::int32_t kTokAsmStmt = 351;
inline constexpr std::int32_t kTokWhite = 436;
inline constexpr std::int32_t kTokMarker437 = 437;
inline constexpr std::int32_t kTokNewline = 438;
inline constexpr std::int32_t kTokReturn = 439;
inline constexpr std::int32_t kTokEof = 440;
inline constexpr std::int32_t kTokComment = 441;
inline constexpr std::int32_t kTokOther = 442;

inline constexpr int kMark = 0x80; // a character that came out of a macro expansion
inline constexpr int kTokTextMax = 2048;

// ---- Character layer ----
inline constexpr int kPbbSize = 2051;
extern int pbb[kPbbSize];
extern int pbb_idx;
extern int nonWhite;
extern int fgetc_count;
extern int skipIfFlag, macDefFlag, asmSkipFlag;
extern pp::LineCount cppline; // cpplineno and cr_in_mac

int ngetc(std::FILE* f);
int unngetc(int c);
// Set while the second byte of a kanji pair is read: it never starts a splice.
void set_kanji_pair(bool on);
void chars_reset();
// Counts a line end just read / undoes the count of one pushed back.
void inclno();
void declno();

// ---- Token layer ----
struct PpToken {
    std::int32_t code = 0;
    char* text = buf;
    char buf[2056] = {};
};
PpToken* gettok(std::FILE* f);
// A token's text as written: literals get their quotes back.
std::string token_text(const PpToken& t);
// The next token after white space and comments (and line ends when `line_ends`).
PpToken* gettok_past(std::FILE* f, bool line_ends);
void tokens_reset();
// Pushes a token's text back (literals with their quotes, a line end uncounted) so that it
// is read again.
void untok(const PpToken& t);

// Messages at the preprocessor's position: directly, and through the tokeniser's routine
// that stays silent inside a skipped group.
void pp_error(int number, core::MsgArg a1 = {}, core::MsgArg a2 = {});
void tok_error(int number, core::MsgArg a1 = {}, core::MsgArg a2 = {});

// ---- Macro table ----
struct MacExp {
    int depth;
    int mac;
};
inline constexpr int kMacExpMax = 200;
extern MacExp macExp[kMacExpMax];
extern int macExpIdx;
extern std::uint8_t macrec[];

void instal(const char* name, const char* params, const char* body);
void dissolve(const char* name);
// Mode 1 expands into out (the caller pushes it back); mode 0 only tests.
int lookup(char* name, std::FILE* f, char* out, int mode);
void macdef(std::FILE* f);
void uprsrv(const char* name, const char* value);
void chipInstal(const char* name, const char* params, const char* body);
// Number of the macro of that name, -1 when none (newest first).
int find_macro(const char* name);
void macros_reset();
// Pushes an expansion back and counts its line ends.
void push_expansion(const char* text);

// ---- Conditionals ----
extern std::uint32_t ifstk[256];
extern int ifstk_idx;
void conditional(int code, std::FILE* f);
std::int32_t evalexp(std::FILE* f);
void skipToTail(std::FILE* f, const char* directive);
void cond_reset();

// ---- Loop, pool, includes ----
inline constexpr int kPoolWords = 4128;
inline constexpr int kPoolFull = 4118;
extern std::int32_t cpp_pool[kPoolWords];
extern int cpp_idx;
extern std::FILE* in_fp;
extern std::uint32_t cppfilename;
inline constexpr int kIncludeDepth = 8;
extern int saved_idx;
extern int start, start_perfile, secchange_perfile, StartAndInclude;

int cpp(const char* source);
void putdata(std::int32_t word);
void exfn(const char* name);
void pp_reset();
// Reads an include name and searches it; the path found, or empty.
void getincfn(std::FILE* f, char* path, std::size_t size);

// A "#pragma" line (the word already read); an asm block into "$11" with its pool entries.
void ppragma(std::FILE* f);
int asmState(int code, std::FILE* f);
// Section records of a starting source file.
void makeFILEINFOnode();
// Offers an identifier to macro expansion; true when its expansion was pushed back.
bool pp_expand_token(PpToken* t);
// Object output replaced by assembler source named after the object file (".asm"); the
// second assembler-output flag gets `second_flag` when the name is made here.
void switch_to_assembler_output(int second_flag);
// Reads tokens up to the line end or the end of the file and pushes that one back.
void discard_line(std::FILE* f);
// Forgets the unit's pragma state (a new pass).
void pragma_reset();

} // namespace q3v::front
