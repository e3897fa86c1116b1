// The lexer: walks the token pool, keeps the current file and line, copies texts into the
// text buffers, joins adjacent string literals and expands their escapes, counts braces,
// "if" and loop keywords, decides when a typedef's name is a type name, and ends the parse
// once too many errors have been reported.
#include "compiler/front/lexer.h"

#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/ppcommon/escapes.h"
#include "compiler/front/front_state.h"
#include "compiler/front/parser.h"
#include "compiler/front/pending.h"
#include "compiler/front/preprocessor.h"
#include "compiler/front/samain.h"
#include "compiler/front/symtab.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace q3v::front {

char yytext[kYytextMax + 1];
char yytext2[kYytextMax + 1];
YYSTYPE yylval;
// Length of the joined literal with its escapes expanded. It is kept apart from the text because
// an expanded escape may be a zero byte, after which strlen would stop too early.
std::uint32_t real_string_length = 0;
int braceCount = 0, ifCount = 0, loopStk = 0;

namespace {

// Longest name that is kept; a longer one is cut to this length and reported with 304.
constexpr std::size_t kIdentMax = 249;
// Upper limit for the text when a further literal is appended to an earlier one.
constexpr std::uint32_t kJoinedMax = 509;

int g_rd = 0;             // read index into the pool
std::int32_t g_prev = 0;  // the last code returned
std::int32_t g_prev2 = 0; // the one before it
// Set by a structure, union or similar tag word and kept while its member list may still open or
// is open; g_struct_depth counts the braces within it.
bool g_struct_head = false;
int g_struct_depth = 0;
std::string g_source; // the unit's source file

void lex_error(int number, core::MsgArg a = {}) {
    core::error(number, yyfilename, static_cast<int>(yylineno), a);
}

// The pool word at the read index, refilling the pool when it has been consumed.
std::int32_t word_at_rd() {
    // The word is read after the refill without a second test, so cpp has to deliver at least one.
    // A refill starts the pool again, so pool indices must not be kept across calls.
    if (g_rd >= cpp_idx) {
        cpp_idx = 0;
        cpp(g_source.c_str());
        g_rd = 0;
    }
    return cpp_pool[g_rd];
}
// Operands are read through here as well as codes, so a token may continue across a refill.
std::int32_t take() {
    std::int32_t w = word_at_rd();
    ++g_rd;
    return w;
}

// Markers that change the file are not included, so skip_markers stops in front of them and leaves
// them to yylex.
bool marker(std::int32_t code) {
    return code == kTokNewline || code == kTokWhite || code == kTokMarker437 || code == kTokComment;
}

// Skips line, blank and comment markers (a line marker still sets the line); the next code.
std::int32_t skip_markers() {
    for (;;) {
        // The code found stays unread, which lets callers look ahead while yylex still takes the
        // token later.
        std::int32_t c = word_at_rd();
        if (!marker(c)) return c;
        ++g_rd;
        if (c == kTokNewline) yylineno = static_cast<std::uint32_t>(take());
    }
}

// Copies a text token's bytes (after its code) into buf, at most max; returns the length.
std::uint32_t copy_text(char* buf, std::uint32_t at, std::uint32_t max) {
    const auto n = static_cast<std::uint32_t>(take());
    std::uint32_t len = at;
    // All n bytes are taken even when the buffer is full, otherwise the rest would be read as
    // token codes. The buffer needs max + 1 bytes for the closing zero.
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto b = static_cast<char>(take());
        if (len < max) buf[len++] = b;
    }
    buf[len] = '\0';
    return len;
}

void report_escape(int number, core::MsgArg arg) {
    lex_error(number, arg);
}

// Expands each literal before the next one is appended, so an escape cannot run over the boundary:
// "\x1" "2" remains two characters.
void join_strings() {
    for (;;) {
        std::int32_t next = skip_markers();
        real_string_length += expandEscapes(yytext + real_string_length);
        if (next != kTokString) return;
        ++g_rd;
        const auto n = static_cast<std::uint32_t>(take());
        bool dropped = false;
        std::uint32_t len = real_string_length;
        for (std::uint32_t i = 0; i < n; ++i) {
            const auto b = static_cast<char>(take());
            // After the single message for this literal, its remaining bytes are still taken from
            // the pool but not stored.
            if (dropped) continue;
            if (len >= kJoinedMax) {
                lex_error(321);
                dropped = true;
                continue;
            }
            yytext[len++] = b;
        }
        yytext[len] = '\0';
    }
}

// Codes, kTokTypeName among them, after which a name followed by a parenthesis is being declared:
// in A B( with A already a type name, this keeps B an identifier.
bool plain_type(std::int32_t c) {
    switch (c) {
    case 293:
    case 267:
    case 284:
    case 280:
    case 281:
    case 276:
    case 272:
    case 285:
    case 292:
    case 348:
    case kTokTypeName:
        return true;
    default:
        return false;
    }
}
// The identifier after one of these is a tag, so yylex does not look it up as a typedef.
bool tag_word(std::int32_t c) {
    return c == 288 || c == 291 || c == 274;
}
bool qualifier_word(std::int32_t c) {
    switch (c) {
    case 268:
    case 294:
    case 347:
    case 264:
    case 275:
    case 287:
    case 282:
    case 343:
    case 344:
    case 345:
    case 346:
        return true;
    default:
        return false;
    }
}

// Whether an identifier that names a typedef is a type name here.
bool type_name_here() {
    // g_prev and g_prev2 still describe the two tokens before this identifier, as yylex updates
    // them afterwards.
    if (type_spec_flag() == 1) {
        if (paradclflg == 1) return true;
        const std::int32_t next = skip_markers();
        if (next < 296 || next == 308) return true;
        if ((next == kTokLParen || next == 328) && !plain_type(g_prev) &&
            !(tag_word(g_prev2) && g_prev == kTokIdent))
            return true;
        if (g_prev == kTokLParen && next == kTokComma) return true;
        if (g_prev == 290) return true;
    }
    if (g_prev2 == 286 && g_prev == kTokLParen) return true;
    // A parenthesis that does not follow an identifier can open a cast; after an identifier it is
    // taken as the start of a call's arguments.
    if (g_prev2 != kTokIdent && g_prev == kTokLParen) return true;
    return qualifier_word(g_prev);
}

// Must run before g_prev is updated, because the test below needs the tag word that stands just
// before an identifier.
void track_struct_head(std::int32_t code) {
    if (tag_word(code)) {
        g_struct_head = true;
        return;
    }
    if (!g_struct_head) return;
    // A tag without its member list (struct S *q, a parameter) opens no body: the braces
    // that come next are a function's or a block's.
    if (g_struct_depth == 0 && code != 296 && !(code == kTokIdent && tag_word(g_prev))) {
        g_struct_head = false;
        return;
    }
    if (code == 296) ++g_struct_depth;
    if (code == 297 && g_struct_depth != 0) {
        type_spec_flag() = 0;
        // Only the outermost closing brace ends the head: with a structure body inside another the
        // depth goes 2, 1, 0.
        if (--g_struct_depth == 0) g_struct_head = false;
    }
    if (code == 342 && g_struct_depth == 0) g_struct_head = false;
}

int error_limit() {
    const char* v = std::getenv("CCQ3V_ERRNUM");
    // A value that is not a number gives 0 through atoi, which ends the parse after the first
    // error.
    return v != nullptr ? std::atoi(v) : core::kDefaultErrLimit;
}

} // namespace

int yylex() {
    real_string_length = 0;
    // Tested before a token is taken and with a strict comparison, so with a limit of 5 the sixth
    // error ends the parse.
    if (static_cast<std::int64_t>(commdata.error_count) > error_limit()) throw ParseStop{};
    std::int32_t code;
    for (;;) {
        code = take();
        switch (code) {
        case kTokNewline:
            yylineno = static_cast<std::uint32_t>(take());
            continue;
        case kTokInclude:
            // This marker carries the file alone and counting starts again; the two kinds below
            // carry both file and line. Each operand must be taken, or it would be read as a code.
            yyfilename = static_cast<std::uint32_t>(take());
            yylineno = 0;
            continue;
        case kTokLine:
        case kTokReturn:
            yyfilename = static_cast<std::uint32_t>(take());
            yylineno = static_cast<std::uint32_t>(take());
            continue;
        case kTokWhite:
        case kTokMarker437:
        case kTokComment:
            continue;
        default:
            break;
        }
        break;
    }
    switch (code) {
    case kTokEof:
        if (braceCount != 0) lex_error(202);
        // Index and pool are both emptied, so a further call begins with a refill.
        g_rd = 0;
        cpp_idx = 0;
        g_prev = g_prev2 = 0;
        return -1;
    case kTokIdent:
    case kTokInt:
    case kTokChar:
    case kTokString: {
        std::uint32_t len = copy_text(yytext, 0, kYytextMax);
        if (code == kTokIdent) {
            if (len > kIdentMax) {
                // Cut before the message, which therefore shows the shortened name.
                yytext[kIdentMax] = '\0';
                lex_error(304, yytext);
            }
            yytext[0] = static_cast<char>(yytext[0] & 0x7F);
        }
        if (code == kTokString) join_strings();
        break;
    }
    case kTokFloat:
        copy_text(yytext2, 0, kYytextMax);
        break;
    case 296:
        ++braceCount;
        break;
    case 297:
        if (--braceCount < 0) lex_error(324);
        break;
    case 279:
        ++ifCount;
        break;
    case 273:
        if (ifCount < 1) lex_error(611);
        break;
    case 271:
    case 277:
    case 295:
        ++loopStk;
        break;
    default:
        break;
    }
    // Position is taken before the typedef test, whose look-ahead can move yylineno on to a later
    // line.
    yylval = {yylineno, yyfilename};
    track_struct_head(code);
    if (code == kTokIdent && !tag_word(g_prev)) {
        std::uint32_t sym = isdefined(yytext, core::kSpaceOrdinary);
        if (sym != 0 && core::sym_load(sym).cls() == core::kClsTypedef && type_name_here())
            code = kTokTypeName;
    }
    g_prev2 = g_prev;
    // Stored after a possible change to kTokTypeName, which plain_type relies on for the next
    // identifier.
    g_prev = code;
    return code;
}

// Builds the result apart and copies it back over the text. It always fits, since an escape
// becomes one byte and everything else keeps its length.
std::uint32_t expandEscapes(char* text) {
    std::string out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        // A two-byte character is copied whole, because in encodings such as Shift JIS its second
        // byte can equal a backslash and must not start an escape.
        if (core::isq3vkanji(*p)) {
            out += static_cast<char>(*p++);
            if (*p == 0) break;
            out += static_cast<char>(*p++);
            continue;
        }
        if (*p != '\\') {
            out += static_cast<char>(*p++);
            continue;
        }
        ++p;
        out += static_cast<char>(pp::escape_value(p, report_escape) & 0xFF);
    }
    std::memcpy(text, out.data(), out.size());
    text[out.size()] = '\0';
    return static_cast<std::uint32_t>(out.size());
}

// Puts all lexer state back for a new unit. With both the index and cpp_idx at 0, the first token
// read makes cpp fill the pool from g_source, so commdata.source_name must be set before this
// call.
void lexinit() {
    g_rd = 0;
    g_prev = g_prev2 = 0;
    g_struct_head = false;
    g_struct_depth = 0;
    braceCount = ifCount = loopStk = 0;
    real_string_length = 0;
    yytext[0] = yytext2[0] = '\0';
    cpp_idx = 0;
    yylineno = 1;
    g_source = std::string(core::field_text(commdata.source_name));
    hashinit();
    setReserved();
}

} // namespace q3v::front
