// "#if" expressions: the tokens up to the line end are converted to postfix (macros
// expanded, "defined" answered), then evaluated with the usual arithmetic conversions of C:
// an unsigned operand makes the operation unsigned long. "?:" is evaluated as in C.
#include "compiler/core/messages.h"
#include "compiler/front/escapes.h"
#include "compiler/front/front_state.h"
#include "compiler/front/preprocessor.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace q3v::front {
namespace {

constexpr std::int32_t kUnaryPlus = 401;
constexpr std::int32_t kUnaryMinus = 402;
constexpr std::int32_t kTernary = 403; // a "?" whose ":" has been read (list only)
constexpr std::int32_t kQuestion = 327;
constexpr std::int32_t kColon = 328;
constexpr std::size_t kOperatorStack = 50;
constexpr std::size_t kValueStack = 2048;

struct Prio {
    std::int32_t code;
    int prio;
};
constexpr Prio kPriorities[] = {
    {300, 0},  {301, 0},  {327, 1},  {328, 1},  {403, 1},  {326, 2},  {325, 3},
    {324, 4},  {323, 5},  {307, 6},  {321, 7},  {322, 7},  {317, 8},  {318, 8},
    {319, 8},  {320, 8},  {315, 9},  {316, 9},  {309, 10}, {310, 10}, {308, 11},
    {313, 11}, {314, 11}, {311, 12}, {312, 12}, {401, 12}, {402, 12},
};

int priority(std::int32_t code) {
    for (const Prio& p : kPriorities)
        if (p.code == code) return p.prio;
    return -1;
}
bool unary(std::int32_t code) {
    return code == 311 || code == 312 || code == kUnaryPlus || code == kUnaryMinus;
}

struct Entry {
    std::int32_t code;
    std::string text;
};

struct Op {
    std::int32_t code;
    int prio;
};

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
std::vector<Entry> convert(std::FILE* f, bool& failed) {
    std::vector<Entry> list;
    std::vector<Op> ops;
    bool after_operand = false; // the last item was an operand or ")"
    bool overflow = false;
    auto fail = [&] {
        if (!failed) pp_error(501);
        failed = true;
    };
    auto push_op = [&](Op op) {
        if (ops.size() >= kOperatorStack) {
            fail();
            overflow = true;
            return;
        }
        ops.push_back(op);
    };
    char name[kTokTextMax + 1];
    char out[kTokTextMax + 8];
    for (;;) {
        PpToken* t = gettok(f);
        const std::int32_t c = t->code;
        if (c == kTokNewline || c == kTokEof) {
            untok(*t);
            break;
        }
        if (overflow || c == kTokWhite || c == kTokComment) continue;
        if (word_code(c) && (t->text[0] & kMark) == 0) {
            std::strcpy(name, t->text);
            if (lookup(name, f, out, 1)) {
                push_expansion(out);
                continue;
            }
            // The search for arguments may have read into the token record.
            if (c != kTokDefined) {
                list.push_back({c, name});
                after_operand = true;
                continue;
            }
        }
        if (c == 305 || c == 306) { // "++" "--"
            return {{c, t->text}};
        }
        if (c == kTokDefined) {
            std::string operand;
            if (!read_defined(f, operand)) {
                fail();
                overflow = true; // the rest of the line is not read as an expression
                continue;
            }
            list.push_back({kTokInt, operand});
            after_operand = true;
            continue;
        }
        if (c == kTokLParen) {
            push_op({c, 0});
            after_operand = false;
            continue;
        }
        if (c == kTokRParen) {
            while (!ops.empty() && ops.back().code != kTokLParen) {
                list.push_back({ops.back().code, {}});
                ops.pop_back();
            }
            if (ops.empty())
                fail();
            else
                ops.pop_back();
            after_operand = true;
            continue;
        }
        std::int32_t code = c;
        if (!after_operand && (c == 309 || c == 310)) code = c == 309 ? kUnaryPlus : kUnaryMinus;
        int prio = priority(code);
        if (prio < 0) {
            list.push_back({c, t->text});
            after_operand = true;
            continue;
        }
        if (code == kColon) {
            // Close the nearest "?": completed inner conditionals go to the list first.
            while (!ops.empty() && ops.back().code != kQuestion && ops.back().code != kTokLParen) {
                list.push_back({ops.back().code, {}});
                ops.pop_back();
            }
            if (ops.empty() || ops.back().code != kQuestion)
                fail();
            else
                ops.back().code = kTernary;
            after_operand = false;
            continue;
        }
        if (!unary(code)) {
            // "?" groups to the right: it does not take conditionals of its own priority.
            const bool right = code == kQuestion;
            while (!ops.empty() && (right ? ops.back().prio > prio : ops.back().prio >= prio) &&
                   ops.back().code != kTokLParen) {
                list.push_back({ops.back().code, {}});
                ops.pop_back();
            }
        }
        push_op({code, prio});
        after_operand = false;
    }
    while (!ops.empty()) {
        if (ops.back().code == kTokLParen || ops.back().code == kQuestion) fail();
        if (ops.back().code != kTokLParen) list.push_back({ops.back().code, {}});
        ops.pop_back();
    }
    if (overflow) list.clear();
    return list;
}

void report_escape(int number, core::MsgArg arg) {
    pp_error(number, arg);
}

std::int32_t char_value(const std::string& text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.c_str());
    std::uint32_t v = 0;
    int chars = 0;
    unsigned last = 0;
    while (*p != 0) {
        unsigned c = *p++;
        if (c == '\\') c = escape_value(p, report_escape);
        last = c & 0xFF;
        v = v * 256 + last;
        ++chars;
    }
    if (chars > 2) pp_error(316);
    if (chars == 1 && (last & 0x80) && (commdata.code_bits & kCodeCharUnsigned) == 0)
        return static_cast<std::int8_t>(last);
    return static_cast<std::int32_t>(v);
}

struct Value {
    std::uint32_t v = 0;
    bool uns = false;
};

// An integer constant is unsigned with a "u" suffix, or when its value needs it.
Value int_value(const std::string& text) {
    Value r{pp::stov(text.c_str()), false};
    r.uns = text.find_first_of("uU") != std::string::npos || r.v > 0x7FFFFFFFu;
    return r;
}

std::int32_t s(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}

Value binary(std::int32_t op, Value a, Value b) {
    const bool u = a.uns || b.uns;
    Value r{0, u};
    auto truth = [&](bool t) { return Value{t ? 1u : 0u, false}; };
    switch (op) {
    case 307:
        r.v = a.v & b.v;
        return r;
    case 308:
        r.v = a.v * b.v;
        return r;
    case 309:
        r.v = a.v + b.v;
        return r;
    case 310:
        r.v = a.v - b.v;
        return r;
    case 323:
        r.v = a.v ^ b.v;
        return r;
    case 324:
        r.v = a.v | b.v;
        return r;
    case 313:
    case 314:
        if (b.v == 0) {
            pp_error(501);
            return {1, false};
        }
        if (u)
            r.v = op == 313 ? a.v / b.v : a.v % b.v;
        else if (s(a.v) == INT32_MIN && s(b.v) == -1)
            r.v = op == 313 ? a.v : 0;
        else
            r.v = static_cast<std::uint32_t>(op == 313 ? s(a.v) / s(b.v) : s(a.v) % s(b.v));
        return r;
    case 315:
        return {a.v << (b.v & 31), a.uns};
    case 316:
        return {a.uns ? a.v >> (b.v & 31) : static_cast<std::uint32_t>(s(a.v) >> (b.v & 31)),
                a.uns};
    case 317:
        return truth(u ? a.v < b.v : s(a.v) < s(b.v));
    case 318:
        return truth(u ? a.v > b.v : s(a.v) > s(b.v));
    case 319:
        return truth(u ? a.v <= b.v : s(a.v) <= s(b.v));
    case 320:
        return truth(u ? a.v >= b.v : s(a.v) >= s(b.v));
    case 321:
        return truth(a.v == b.v);
    case 322:
        return truth(a.v != b.v);
    case 325:
        return truth(a.v != 0 && b.v != 0);
    case 326:
        return truth(a.v != 0 || b.v != 0);
    default:
        return r;
    }
}

std::int32_t evaluate(const std::vector<Entry>& list) {
    std::vector<Value> st;
    st.reserve(64);
    for (const Entry& e : list) {
        const int prio = priority(e.code);
        if (prio < 0) {
            if (st.size() >= kValueStack) {
                pp_error(501);
                return 0;
            }
            if (e.code == kTokInt)
                st.push_back(int_value(e.text));
            else if (e.code == kTokChar)
                st.push_back({static_cast<std::uint32_t>(char_value(e.text)), false});
            else if (word_code(e.code))
                st.push_back({});
            continue;
        }
        const std::size_t need = e.code == kTernary ? 3 : unary(e.code) ? 1 : 2;
        if (st.size() < need) {
            pp_error(501);
            return 0;
        }
        if (e.code == kTernary) {
            Value c = st[st.size() - 1], b = st[st.size() - 2], a = st[st.size() - 3];
            st.resize(st.size() - 3);
            Value r = a.v != 0 ? b : c;
            r.uns = b.uns || c.uns;
            st.push_back(r);
            continue;
        }
        if (need == 1) {
            Value& a = st.back();
            if (e.code == 311) a.v = ~a.v;
            if (e.code == 312) a = {a.v == 0 ? 1u : 0u, false};
            if (e.code == kUnaryMinus) a.v = 0u - a.v;
            continue;
        }
        Value b = st.back();
        st.pop_back();
        Value a = st.back();
        st.back() = binary(e.code, a, b);
    }
    if (st.size() != 1) {
        pp_error(501);
        return st.empty() ? 0 : s(st.back().v);
    }
    return s(st.back().v);
}

} // namespace

std::int32_t evalexp(std::FILE* f) {
    bool failed = false;
    std::vector<Entry> list = convert(f, failed);
    if (failed) return 0;
    return evaluate(list);
}

} // namespace q3v::front
