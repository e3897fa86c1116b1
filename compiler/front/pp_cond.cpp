// Conditional compilation: the stack of open groups, "#if" / "#ifdef" / "#ifndef" /
// "#elif" / "#else" / "#endif", skipping the lines of groups that are not compiled, and the
// end-of-line check that every directive runs.
#include "compiler/front/front_state.h"
#include "compiler/front/preprocessor.h"

#include <cctype>

namespace q3v::front {

// Entry 0 stands for no open group and stays zero; the first group uses entry 1. An entry has
// kCompiled set once one of its branches is compiled and keeps the number of #else lines in its
// low byte.
std::uint32_t ifstk[256];
int ifstk_idx = 0;

namespace {

constexpr std::uint32_t kCompiled = 0x100;
constexpr std::uint32_t kElseCount = 0xFF;

bool quiet(std::int32_t code) {
    return code == kTokWhite || code == kTokComment;
}

// Where a skip stops, and what it reports on the way.
enum class Skip {
    ToBranch,      // the next #else, #elif or #endif
    ToEndifCount,  // #endif; a second #else, or an #elif after one, raises 805
    ToEndifStrict, // #endif; every #else or #elif raises 805
};

void skipif(std::FILE* f);

// Reads the rest of a group; the directive that ends it is pushed back for the dispatcher.
void skip_group(std::FILE* f, Skip mode) {
    skipIfFlag = 1;
    int elses = static_cast<int>(ifstk[ifstk_idx] & kElseCount);
    for (;;) {
        PpToken* t = gettok(f);
        const std::int32_t c = t->code;
        // A nested group is consumed whole here, so that its own #else and #endif are not taken
        // for this group's.
        if (c == kTokIf || c == kTokIfdef || c == kTokIfndef) {
            skipif(f);
            continue;
        }
        if (c == kTokEof || c == kTokEndif ||
            (mode == Skip::ToBranch && (c == kTokElse || c == kTokElif))) {
            untok(*t);
            break;
        }
        if (mode == Skip::ToEndifStrict && (c == kTokElse || c == kTokElif)) {
            skipIfFlag = 0;
            pp_error(805);
            skipIfFlag = 1;
        } else if (mode == Skip::ToEndifCount && (c == kTokElse || c == kTokElif)) {
            // One #else may still follow a compiled branch: a second makes elses 2 and raises 805,
            // as does an #elif once elses is 1.
            if (c == kTokElse) ++elses;
            if ((c == kTokElse && elses > 1) || (c == kTokElif && elses > 0)) {
                skipIfFlag = 0;
                pp_error(805);
                skipIfFlag = 1;
            }
        }
    }
    skipIfFlag = 0;
}

// Skips a nested group whole, with the groups nested in it.
void skipif(std::FILE* f) {
    // Starts at 1 because the caller has read the opening directive. An inner #if takes it to 2,
    // its #endif back to 1, and the group's own #endif to 0.
    for (long depth = 1; depth > 0;) {
        PpToken* t = gettok(f);
        if (t->code == kTokIf || t->code == kTokIfdef || t->code == kTokIfndef) ++depth;
        if (t->code == kTokEndif) --depth;
        if (t->code == kTokEof) {
            untok(*t);
            return;
        }
    }
}

int ifstkchk(int depth) {
    if (depth > 254) {
        pp_error(807);
        return 0;
    }
    if (depth < 0) {
        pp_error(805);
        ifstk_idx = 0;
        return 0;
    }
    return 1;
}

void open_group(bool compiled) {
    if (ifstkchk(ifstk_idx + 1)) ++ifstk_idx;
    ifstk[ifstk_idx] = compiled ? kCompiled : 0;
}

bool valid_name(const char* s) {
    // The top bit is ignored on the first character alone, where a name can carry a mark; the
    // others must be plain ASCII.
    if (!(std::isalpha(s[0] & 0x7F) || (s[0] & 0x7F) == '_')) return false;
    for (const char* p = s + 1; *p != '\0'; ++p)
        if (!(static_cast<unsigned char>(*p) < 0x80 && (std::isalnum(*p) || *p == '_')))
            return false;
    return true;
}

// A malformed condition counts as 0. When it is 0 the lines are skipped first and the group opened
// afterwards; the entry must exist on return, because the directive that skip_group pushed back is
// dispatched next and reads it.
void do_if(std::FILE* f) {
    if (evalexp(f) != 0) {
        open_group(true);
        skipToTail(f, "#if");
        return;
    }
    skipToTail(f, "#if");
    skip_group(f, Skip::ToBranch);
    open_group(false);
}

void do_ifdef(std::FILE* f, bool want_defined, const char* directive) {
    PpToken* t = gettok_past(f, false);
    bool defined = false;
    if (t->code == kTokNewline || t->code == kTokEof || !valid_name(t->text)) {
        // A bad name leaves defined false, so #ifdef skips its lines and #ifndef compiles them.
        pp_error(814);
        // With the line end put back, skipToTail stops on this line instead of consuming the next
        // one.
        if (t->code == kTokNewline || t->code == kTokEof) untok(*t);
    } else {
        char name[kTokTextMax + 1];
        std::snprintf(name, sizeof name, "%s", t->text);
        name[0] = static_cast<char>(name[0] & 0x7F);
        defined = lookup(name, f, nullptr, 0) != 0;
    }
    skipToTail(f, directive);
    if (defined == want_defined) {
        open_group(true);
        return;
    }
    skip_group(f, Skip::ToBranch);
    open_group(false);
}

void do_elif(std::FILE* f) {
    if (ifstk_idx == 0 || (ifstk[ifstk_idx] & kElseCount) != 0) {
        pp_error(805);
        skipToTail(f, "#elif");
        return;
    }
    if ((ifstk[ifstk_idx] & kCompiled) == 0) {
        if (evalexp(f) != 0) {
            ifstk[ifstk_idx] |= kCompiled;
            skipToTail(f, "#elif");
            return;
        }
        skipToTail(f, "#elif");
        skip_group(f, Skip::ToBranch);
        return;
    }
    // The value is not used, but the expression must be consumed, or skipToTail would report its
    // tokens as 804.
    evalexp(f);
    skipToTail(f, "#elif");
    skip_group(f, Skip::ToEndifCount);
}

void do_else(std::FILE* f) {
    skipToTail(f, "#else");
    std::uint32_t& e = ifstk[ifstk_idx];
    // The count wraps inside the low byte, so it cannot spill into kCompiled.
    e = (e & ~kElseCount) | (((e & kElseCount) + 1) & kElseCount);
    if ((e & kCompiled) == 0) {
        // For "#if 0" followed by #else the entry goes from 0 to 1 and then to 0x101. At index 0
        // no group is open: 805 is raised and the count cleared, which keeps that entry zero.
        if ((e & kElseCount) == 1 && ifstk_idx > 0) {
            e |= kCompiled;
            return;
        }
        pp_error(805);
        e &= ~kElseCount;
        return;
    }
    skip_group(f, Skip::ToEndifStrict);
}

void do_endif(std::FILE* f) {
    skipToTail(f, "#endif");
    if (ifstk_idx > 0)
        ifstk[ifstk_idx--] = 0;
    else
        pp_error(806);
}

} // namespace

void conditional(int code, std::FILE* f) {
    switch (code) {
    case kTokIf:
        do_if(f);
        break;
    case kTokIfdef:
        do_ifdef(f, true, "#ifdef");
        break;
    case kTokIfndef:
        do_ifdef(f, false, "#ifndef");
        break;
    case kTokElif:
        do_elif(f);
        break;
    case kTokElse:
        do_else(f);
        break;
    case kTokEndif:
        do_endif(f);
        break;
    default:
        break;
    }
}

void skipToTail(std::FILE* f, const char* directive) {
    bool reported = false;
    for (;;) {
        PpToken* t = gettok(f);
        if (quiet(t->code)) continue;
        if (t->code == kTokNewline || t->code == kTokEof) {
            // The line end goes back so that it is read again by whatever follows; after "#asm" it
            // becomes the first character of the block's text.
            untok(*t);
            return;
        }
        if (!reported) pp_error(804, directive);
        reported = true;
    }
}

void cond_reset() {
    ifstk_idx = 0;
    for (auto& e : ifstk)
        e = 0;
}

} // namespace q3v::front
