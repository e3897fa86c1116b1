#include "compiler/ppcommon/if_expr.h"

#include "compiler/ppcommon/pp_common.h"

#include <climits>

namespace q3v::pp {
namespace {

constexpr std::int32_t kInt = 259;
constexpr std::int32_t kChar = 261;
constexpr std::int32_t kLParen = 300;
constexpr std::int32_t kRParen = 301;
constexpr std::int32_t kUnaryPlus = 401;
constexpr std::int32_t kUnaryMinus = 402;
constexpr std::int32_t kTernary = 403; // a "?" whose ":" has been read
constexpr std::int32_t kQuestion = 327;
constexpr std::int32_t kColon = 328;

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
bool word_code(std::int32_t code) {
    return code == 257 || (code >= 264 && code <= 295) || (code >= 343 && code <= 379);
}

struct Value {
    std::uint32_t v = 0;
    bool uns = false;
};

// An integer constant is unsigned with a "u" suffix, or when its value needs it.
Value int_value(const std::string& text) {
    Value r{stov(text.c_str()), false};
    r.uns = text.find_first_of("uU") != std::string::npos || r.v > 0x7FFFFFFFu;
    return r;
}

std::int32_t s(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}

Value binary(std::int32_t op, Value a, Value b, const IfReport& report) {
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
            report(501);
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

} // namespace

IfPostfix::IfPostfix(IfReport report, std::size_t operator_limit)
    : report_(std::move(report)), limit_(operator_limit) {}

void IfPostfix::fail() {
    if (!failed_) report_(501);
    failed_ = true;
}

void IfPostfix::push_op(Op op) {
    if (limit_ != 0 && ops_.size() >= limit_) {
        fail();
        return;
    }
    ops_.push_back(op);
}

void IfPostfix::operand(std::int32_t code, std::string text) {
    list_.push_back({code, std::move(text)});
    after_operand_ = true;
}

void IfPostfix::token(std::int32_t c, const std::string& text) {
    if (failed_) return;
    if (c == kLParen) {
        push_op({c, 0});
        after_operand_ = false;
        return;
    }
    if (c == kRParen) {
        while (!ops_.empty() && ops_.back().code != kLParen) {
            list_.push_back({ops_.back().code, {}});
            ops_.pop_back();
        }
        if (ops_.empty())
            fail();
        else
            ops_.pop_back();
        after_operand_ = true;
        return;
    }
    std::int32_t code = c;
    if (!after_operand_ && (c == 309 || c == 310)) code = c == 309 ? kUnaryPlus : kUnaryMinus;
    const int prio = priority(code);
    if (prio < 0) {
        operand(c, text);
        return;
    }
    if (code == kColon) {
        // Close the nearest "?": completed inner conditionals go to the list first.
        while (!ops_.empty() && ops_.back().code != kQuestion && ops_.back().code != kLParen) {
            list_.push_back({ops_.back().code, {}});
            ops_.pop_back();
        }
        if (ops_.empty() || ops_.back().code != kQuestion)
            fail();
        else
            ops_.back().code = kTernary;
        after_operand_ = false;
        return;
    }
    if (!unary(code)) {
        // "?" groups to the right: it does not take conditionals of its own priority.
        const bool right = code == kQuestion;
        while (!ops_.empty() && (right ? ops_.back().prio > prio : ops_.back().prio >= prio) &&
               ops_.back().code != kLParen) {
            list_.push_back({ops_.back().code, {}});
            ops_.pop_back();
        }
    }
    push_op({code, prio});
    after_operand_ = false;
}

std::vector<IfItem> IfPostfix::finish() {
    while (!ops_.empty()) {
        if (ops_.back().code == kLParen || ops_.back().code == kQuestion) fail();
        if (ops_.back().code != kLParen) list_.push_back({ops_.back().code, {}});
        ops_.pop_back();
    }
    if (failed_) list_.clear();
    return std::move(list_);
}

std::int32_t ctov(const std::string& text, bool char_unsigned, const IfReport& report,
                  EscapeReport escapes) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.c_str());
    std::uint32_t v = 0;
    int chars = 0;
    unsigned last = 0;
    while (*p != 0) {
        unsigned c = *p++;
        if (c == '\\') c = escape_value(p, escapes);
        last = c & 0xFF;
        v = v * 256 + last;
        ++chars;
    }
    if (chars > 2) report(316);
    if (chars == 1 && (last & 0x80) && !char_unsigned) return static_cast<std::int8_t>(last);
    return static_cast<std::int32_t>(v);
}

std::int32_t if_value(const std::vector<IfItem>& list, bool char_unsigned, const IfReport& report,
                      EscapeReport escapes, std::size_t value_limit) {
    std::vector<Value> st;
    st.reserve(64);
    for (const IfItem& e : list) {
        const int prio = priority(e.code);
        if (prio < 0) {
            if (value_limit != 0 && st.size() >= value_limit) {
                report(501);
                return 0;
            }
            if (e.code == kInt)
                st.push_back(int_value(e.text));
            else if (e.code == kChar)
                st.push_back(
                    {static_cast<std::uint32_t>(ctov(e.text, char_unsigned, report, escapes)),
                     false});
            else if (word_code(e.code))
                st.push_back({});
            continue;
        }
        const std::size_t need = e.code == kTernary ? 3 : unary(e.code) ? 1 : 2;
        if (st.size() < need) {
            report(501);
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
        st.back() = binary(e.code, a, b, report);
    }
    if (st.size() != 1) {
        report(501);
        return st.empty() ? 0 : s(st.back().v);
    }
    return s(st.back().v);
}

} // namespace q3v::pp
