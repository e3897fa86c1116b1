// The preprocessor loop: reads tokens from the current source file, expands macros, runs
// the directives, follows "#include" files and appends the resulting tokens to the token
// pool until the pool is full enough or the unit ends.
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/read_check.h"
#include "compiler/core/record_access.h"
#include "compiler/front/front_state.h"
#include "compiler/front/preprocessor.h"
#include "compiler/front/target_decls.h"

#include <cstring>
#include <string>

namespace q3v::front {

std::int32_t cpp_pool[kPoolWords];
int cpp_idx = 0;
std::FILE* in_fp = nullptr;
std::uint32_t cppfilename = 0;
int saved_idx = 0;
// start and start_perfile become 1 once code has gone to the pool, the second for the current file
// alone. StartAndInclude stays at 1 once an "#include" has followed code in the same file.
int start = 0, start_perfile = 0, secchange_perfile = 0, StartAndInclude = 0;

namespace {

// What include_file must put aside for the including file and return_from_include puts back;
// entries below saved_idx are in use.
struct Saved {
    std::FILE* stream;
    std::uint32_t name;
    std::uint32_t line;
    int code_seen;
    int secchange;
};
Saved saved[kIncludeDepth];

constexpr std::size_t kErrorText = 2048;

// Keywords are offered to expansion as well as identifiers, because "#define" can give a macro the
// name of a keyword.
bool expandable(std::int32_t code) {
    return code == kTokIdent || (code >= 264 && code <= 295) || (code >= 343 && code <= 348) ||
           code == 352 || code == 353 || (code >= 356 && code <= 379);
}
bool keyword_or_punct(std::int32_t code) {
    return (code >= 264 && code <= 348) || code == 352 || code == 353 ||
           (code >= 356 && code <= 379);
}

void set_file_name(const char* name) {
    cppfilename = core::vmstrdup(name);
    exfn(name);
}

// An identifier offered to expansion; true when its expansion was pushed back.
bool expand(PpToken* t) {
    // A marked name is not offered again, so it passes through as an ordinary identifier.
    if (!expandable(t->code) || (t->text[0] & kMark) != 0) return false;
    // Gathering arguments reads further tokens into the same record: keep this one.
    static PpToken kept;
    kept.code = t->code;
    std::memcpy(kept.buf, t->buf, std::strlen(t->buf) + 1);
    char out[kTokTextMax + 8];
    if (lookup(kept.buf, in_fp, out, 1)) {
        push_expansion(out);
        return true;
    }
    // After a failed lookup the caller goes on with this token, so its code, its bytes and the
    // text pointer are all put back in case reading ahead changed them.
    t->code = kept.code;
    std::memcpy(t->buf, kept.buf, std::strlen(kept.buf) + 1);
    t->text = t->buf;
    return false;
}

void defline(std::FILE* f) {
    PpToken* t;
    auto next = [&]() -> PpToken* {
        for (;;) {
            t = gettok(f);
            if (t->code == kTokWhite || t->code == kTokComment) continue;
            if (t->code == kTokIdent) {
                if (expand(t)) continue;
                pp_error(802);
                return nullptr;
            }
            return t;
        }
    };
    if (next() == nullptr) return;
    if (t->code == kTokNewline || t->code == kTokEof) {
        untok(*t);
        return;
    }
    if (t->code != kTokInt) {
        pp_error(802);
        return;
    }
    if (t->text[0] == '0') {
        pp_error(802);
    } else {
        uprsrv("__LINE__", t->text);
        cppline.lineno = pp::stov(t->text) - 1;
    }
    if (next() == nullptr) return;
    if (t->code == kTokNewline || t->code == kTokEof) {
        untok(*t);
        return;
    }
    if (t->code != kTokString) {
        pp_error(802);
        return;
    }
    // Names of up to 260 characters are accepted; a longer one is reported and the current file
    // name stays, though the new line number has already taken effect.
    if (std::strlen(t->text) >= 261) {
        pp_error(811, t->text);
        return;
    }
    set_file_name(t->text);
}

void pperr(std::FILE* f) {
    std::string text;
    for (;;) {
        PpToken* t = gettok(f);
        if (t->code == kTokNewline || t->code == kTokEof) {
            untok(*t);
            break;
        }
        // Blanks and comments are skipped only until the first piece of text arrives, so spacing
        // inside the message survives.
        if (text.empty() && (t->code == kTokWhite || t->code == kTokComment)) continue;
        if (expand(t)) continue;
        std::string piece = token_text(*t);
        if (!piece.empty()) piece[0] = static_cast<char>(piece[0] & ~kMark);
        text += piece;
    }
    if (text.size() > kErrorText) text.resize(kErrorText);
    pp_error(899, text.c_str());
}

void ppd(std::int32_t code, std::FILE* f) {
    switch (code) {
    case kTokIf:
    case kTokIfdef:
    case kTokIfndef:
    case kTokElif:
    case kTokElse:
    case kTokEndif:
        conditional(code, f);
        break;
    case kTokDefine:
        macdef(f);
        skipToTail(f, "#define");
        break;
    // Keywords are accepted beside identifiers because they too may be macro names. The mark is
    // cleared before dissolve, which refuses a name with a byte outside letters, digits and
    // underscore.
    case kTokUndef: {
        PpToken* t = gettok_past(f, false);
        if (t->code != kTokIdent && !keyword_or_punct(t->code)) {
            pp_error(814);
            if (t->code == kTokNewline || t->code == kTokEof) untok(*t);
        } else {
            t->text[0] = static_cast<char>(t->text[0] & ~kMark);
            dissolve(t->text);
        }
        skipToTail(f, "#undef");
        break;
    }
    case kTokLine:
        defline(f);
        skipToTail(f, "#line");
        // These three words go out even when defline refused its operand; they then carry whatever
        // file name and line are current.
        putdata(kTokLine);
        putdata(static_cast<std::int32_t>(cppfilename));
        putdata(static_cast<std::int32_t>(cppline.lineno));
        break;
    case kTokError:
        pperr(f);
        skipToTail(f, "#error");
        break;
    case kTokPragma:
        ppragma(f);
        break;
    default:
        break; // "#", "##" and "defined" outside a directive are dropped
    }
}

void code_seen() {
    start = 1;
    start_perfile = 1;
}

// A text token that did not fit into the last filling of the pool.
PpToken g_carry;
bool g_has_carry = false;

// A text token takes len + 2 words: its code, its length, then one word for each byte. The
// identifier "ab" fills four.
void append_text(std::int32_t code, const char* text, int len) {
    putdata(code);
    putdata(len);
    for (int i = 0; i < len; ++i)
        putdata(static_cast<unsigned char>(text[i]));
    code_seen();
}

void include_file() {
    char path[pp::kPathMax + 8];
    if (saved_idx >= kIncludeDepth) {
        pp_error(813);
        // The name is still read when the nesting is too deep, so that its characters do not come
        // back as tokens; the path is not used.
        getincfn(in_fp, path, sizeof path);
        return;
    }
    if (StartAndInclude != 1) StartAndInclude = start_perfile;
    if (secchange_perfile == 1) pp_error(867, "");
    // The slot is taken before the name is read and given up again on each way out that does not
    // enter the new file. A missed decrement would make the end of the current file look like the
    // end of an included one.
    saved[saved_idx++] = {in_fp, cppfilename, cppline.lineno, start_perfile, secchange_perfile};
    getincfn(in_fp, path, sizeof path);
    std::FILE* nf = path[0] != '\0' ? std::fopen(path, "rb") : nullptr;
    if (nf == nullptr) {
        --saved_idx;
        return;
    }
    // An output of the run that names the file would overwrite what was read.
    if (const char* clash = core::read_conflict(nf, path)) {
        const std::string text(clash);
        std::fclose(nf);
        --saved_idx;
        pp_error(8, text.c_str());
        core::ccabort();
    }
    in_fp = nf;
    set_file_name(path);
    putdata(kTokInclude);
    putdata(static_cast<std::int32_t>(cppfilename));
    cppline.lineno = 0;
    // The per-file flags start afresh for the new file; the values of the including file wait in
    // its saved slot.
    start_perfile = 0;
    secchange_perfile = 0;
    makeFILEINFOnode();
}

// The end of an included file: back to the file that included it.
void return_from_include() {
    std::fclose(in_fp);
    // The reference stays usable after the decrement because the slot is not written again before
    // the last field has been read.
    const Saved& s = saved[--saved_idx];
    // The flags of the ended file are copied before the saved ones overwrite them, since the 866
    // test needs them.
    const int ended_code = start_perfile, ended_secchange = secchange_perfile;
    in_fp = s.stream;
    cppfilename = s.name;
    cppline.lineno = s.line;
    char name[kNameMax];
    read_name(cppfilename, name);
    exfn(name);
    if (ended_secchange == 1 && ended_code == 0) pp_error(866);
    start_perfile = s.code_seen;
    secchange_perfile = s.secchange;
    // This runs before the words below are put out, so the pool receives the line number as inclno
    // leaves it.
    inclno();
    putdata(kTokReturn);
    putdata(static_cast<std::int32_t>(cppfilename));
    putdata(static_cast<std::int32_t>(cppline.lineno));
}

} // namespace

bool pp_expand_token(PpToken* t) {
    return expand(t);
}

// Words beyond kPoolWords are dropped without a message, so callers that need a whole token in the
// pool must check for room themselves.
void putdata(std::int32_t word) {
    if (cpp_idx < kPoolWords) cpp_pool[cpp_idx++] = word;
}

void exfn(const char* name) {
    uprsrv("__FILE__", pp::quoted_file_name(name).c_str());
}

// Returns 0 when the pool is full enough and 1 at the end of the unit. The source is opened only
// when no file is open; later calls continue in in_fp and ignore the argument. cpp_idx is not
// reset here, so it must be brought below kPoolFull before the next call or the loop reads
// nothing.
int cpp(const char* source) {
    if (in_fp == nullptr) {
        cppline.lineno = 1;
        yylineno = 1;
        cppfilename = core::vmstrdup(source);
        yyfilename = cppfilename;
        in_fp = std::fopen(source, "rb");
        if (in_fp == nullptr) {
            core::error(902, 0, 0, source);
            core::ccabort();
        }
    }
    // The carried token comes before anything newly read, which keeps the token order across two
    // fillings.
    if (g_has_carry) {
        g_has_carry = false;
        append_text(g_carry.code, g_carry.buf, static_cast<int>(std::strlen(g_carry.buf)));
    }
    while (cpp_idx < kPoolFull) {
        PpToken* t = gettok(in_fp);
        const std::int32_t c = t->code;
        if (expand(t)) continue;
        if (c >= kTokIdent && c <= kTokTypeName) {
            // Only an identifier can carry the mark; a literal's first byte may be a kanji.
            if (c == kTokIdent) t->text[0] = static_cast<char>(t->text[0] & ~kMark);
            const int len = static_cast<int>(std::strlen(t->text));
            // With five words left below kPoolFull, a three-byte identifier still fits (3 + 2),
            // while a four-byte one is carried over.
            if (len + 2 + cpp_idx > kPoolFull) {
                // It starts the next filling; kept as read, so its messages come once.
                g_carry.code = c;
                std::memcpy(g_carry.buf, t->text, static_cast<std::size_t>(len) + 1);
                g_has_carry = true;
                return 0;
            }
            append_text(c, t->text, len);
            continue;
        }
        if (keyword_or_punct(c)) {
            putdata(c);
            code_seen();
            continue;
        }
        if (c == kTokAsm || c == kTokAsmStmt) {
            asmState(c, in_fp);
            code_seen();
            continue;
        }
        if (c == kTokEndasm) {
            pp_error(833);
            continue;
        }
        if (c == kTokInclude) {
            include_file();
            continue;
        }
        if (c >= kTokHash && c <= kTokDefined) {
            ppd(c, in_fp);
            continue;
        }
        // Blanks and line ends go to the pool without code_seen, so a file holding nothing else
        // does not count as having code.
        if (c == kTokWhite) {
            putdata(c);
            continue;
        }
        if (c == kTokNewline) {
            putdata(c);
            putdata(static_cast<std::int32_t>(cppline.lineno));
            continue;
        }
        if (c == kTokComment) continue;
        if (c == kTokEof) {
            // The end of an included file is not the end of the unit: the loop carries on in the
            // including file, and the token kTokEof goes out only for the outermost one.
            if (saved_idx > 0) {
                return_from_include();
                continue;
            }
            putdata(kTokEof);
            makeFILEINFOnode();
            std::fclose(in_fp);
            in_fp = nullptr;
            // Conditionals still open are reported once the whole unit has ended. Clearing in_fp
            // above makes a further call start a new unit.
            if (ifstk_idx > 0) pp_error(806);
            return 1;
        }
        putdata(c);
        code_seen();
    }
    return 0;
}

// Closes the current file and those still waiting in the include stack, so it also serves after a
// unit that was left halfway, then resets the state of the other preprocessor parts.
void pp_reset() {
    if (in_fp != nullptr) std::fclose(in_fp);
    in_fp = nullptr;
    while (saved_idx > 0)
        if (std::FILE* s = saved[--saved_idx].stream) std::fclose(s);
    cpp_idx = 0;
    g_has_carry = false;
    cppfilename = 0;
    start = start_perfile = secchange_perfile = StartAndInclude = 0;
    chars_reset();
    tokens_reset();
    macros_reset();
    cond_reset();
    target_decls_reset();
    pragma_reset();
}

} // namespace q3v::front
