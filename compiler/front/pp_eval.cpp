// "#if" expressions: the tokens up to the line end are converted to postfix (macros
// expanded, "defined" answered), then evaluated with the usual arithmetic conversions of C:
// an unsigned operand makes the operation unsigned long. "?:" is evaluated as in C.
#include "compiler/core/messages.h"
#include "compiler/front/front_state.h"
#include "compiler/front/preprocessor.h"
#include "compiler/ppcommon/if_expr.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace q3v::front {
namespace {

constexpr std::size_t kOperatorStack = 50;
constexpr std::size_t kValueStack = 2048;

bool word_code(std::int32_t code) {
    return code == kTokIdent || (code >= 264 && code <= 295) || (code >= 343 && code <= 379);
}

// "defined NAME" or "defined ( NAME )": the operand "1" or "0"; false when malformed.
bool read_defined(std::FILE* f, std::string& operand) {
    auto next = [&] { return gettok_past(f, false); };
    PpToken* t = next();
    bool paren = t->code == kTokLParen;
    if (paren) t = next();
    if (!word_code(t->code)) {
        untok(*t);
        return false;
    }
    char name[kTokTextMax + 1];
    std::snprintf(name, sizeof name, "%s", t->text);
    name[0] = static_cast<char>(name[0] & 0x7F);
    operand = lookup(name, f, nullptr, 0) ? "1" : "0";
    if (paren) {
        t = next();
        if (t->code != kTokRParen) {
            untok(*t);
            return false;
        }
    }
    return true;
}

// The postfix list of the expression; `failed` after a malformed one.
std::vector<pp::IfItem> convert(std::FILE* f, bool& failed) {
    pp::IfPostfix post([](int n) { pp_error(n); }, kOperatorStack);
    char name[kTokTextMax + 1];
    char out[kTokTextMax + 8];
    for (;;) {
        PpToken* t = gettok(f);
        const std::int32_t c = t->code;
        if (c == kTokNewline || c == kTokEof) {
            untok(*t);
            break;
        }
        if (post.failed() || c == kTokWhite || c == kTokComment) continue;
        if (word_code(c) && (t->text[0] & kMark) == 0) {
            std::strcpy(name, t->text);
            if (lookup(name, f, out, 1)) {
                push_expansion(out);
                continue;
            }
            // The search for arguments may have read into the token record.
            if (c != kTokDefined) {
                post.operand(c, name);
                continue;
            }
        }
        if (c == 305 || c == 306) { // "++" "--"
            return {{c, t->text}};
        }
        if (c == kTokDefined) {
            std::string operand;
            if (!read_defined(f, operand)) {
                post.fail(); // the rest of the line is not read as an expression
                continue;
            }
            post.operand(kTokInt, operand);
            continue;
        }
        post.token(c, t->text);
    }
    std::vector<pp::IfItem> list = post.finish();
    failed = post.failed();
    return list;
}

void report_escape(int number, core::MsgArg arg) {
    pp_error(number, arg);
}

} // namespace

std::int32_t evalexp(std::FILE* f) {
    bool failed = false;
    std::vector<pp::IfItem> list = convert(f, failed);
    if (failed) return 0;
    return pp::if_value(
        list, (commdata.code_bits & kCodeCharUnsigned) != 0, [](int n) { pp_error(n); },
        report_escape, kValueStack);
}

} // namespace q3v::front
