#include "compiler/front/statements.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_access.h"
#include "compiler/front/byte_values.h"
#include "compiler/front/declarations.h"
#include "compiler/front/fold.h"
#include "compiler/front/front_state.h"
#include "compiler/front/lexer.h"
#include "compiler/front/makers.h"
#include "compiler/front/parser.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"
#include "compiler/front/types.h"
#include "compiler/front/use_checks.h"
#include "compiler/front/xref.h"

#include <array>
#include <cstdlib>

namespace q3v::front {

using namespace core;

std::uint32_t funcTypeIsVoid = 0, retCount = 0, leaffuncf = 1;

namespace {

// The headers of the `for` statements being read: for_cond's handle is the index plus one.
std::vector<std::array<std::uint32_t, 3>> g_for_headers;

void raise(int number, Pos pos, MsgArg arg = {}) {
    if (pos != nullptr)
        error(number, pos->w, static_cast<int>(pos->v), arg);
    else
        error(number, yyfilename, static_cast<int>(yylineno), arg);
}

void raise_at_node(int number, std::uint32_t stmt) {
    SnodeRec n = snode_load(stmt);
    error(number, n.file(), static_cast<int>(n.line()));
}

// An error node, or an operand that its maker left without a type: its message came first.
bool is_error(std::uint32_t expr) {
    if (expr == 0) return false;
    EnodeRec n = enode_load(expr);
    return n.op() == kOpError || n.type() == 0;
}

// The lexer counts a loop keyword as it returns it; a maker takes its own back.
void lower(int& counter, int by = 1) {
    counter = counter > by ? counter - by : 0;
}

// A variable that a statement takes as its whole value (a condition, a returned value) is
// read there: an assigned one is no longer "assigned, never read". One not yet assigned was
// reported when its expression ended.
void read_value(std::uint32_t expr) {
    if (expr == 0 || is_error(expr)) return;
    EnodeRec n = enode_load(expr);
    if (n.op() != kOpIdent || n.value() == 0) return;
    SymRec s = sym_load(n.value());
    if ((s.refs() & kRefAssigned) == 0) return;
    s.set_refs(s.refs() | kRefRead);
    sym_store(n.value(), s);
}

// An assignment as a condition is only questionable; a condition without a truth value is
// wrong. `switch` wants an integer or a bit.
void check_condition(std::uint32_t cond, Pos pos, bool integer_only) {
    if (cond == 0 || is_error(cond)) return;
    wholeValue(cond);
    read_value(cond);
    std::uint32_t type = enode_load(cond).type();
    if (!integer_only) isAssign(cond, pos->w, pos->v);
    bool valued = integer_only ? isInteger(type) != 0 : isScalar(type) != 0;
    if (!valued && kindOf(type) != kTyBit) raise(538, pos);
}

bool is_loop(std::uint32_t kind) {
    return kind == kSnWhile || kind == kSnDo || kind == kSnFor;
}

// What a switch body starts with: a loop, or code that no label reaches.
void check_switch_body(std::uint32_t body) {
    std::uint32_t at = body;
    while (at != 0) {
        SnodeRec n = snode_load(at);
        if (n.kind() != kSnCompound) break;
        if (n.b() == 0) {
            raise_at_node(615, at);
            return;
        }
        at = n.b();
    }
    if (at == 0) return;
    std::uint32_t kind = snode_load(at).kind();
    if (is_loop(kind))
        raise_at_node(613, at);
    else if (kind != kSnCase && kind != kSnDefault && kind != kSnLabel)
        raise_at_node(615, at);
}

// Counts a case or default label of the open switch; false outside any switch.
bool count_switch_label(Pos pos) {
    if (swStk.empty()) return false;
    if (++swStk.back().first > kMaxSwitchLabels) raise(607, pos);
    return true;
}

std::uint32_t strip_casts(std::uint32_t expr) {
    while (expr != 0) {
        EnodeRec n = enode_load(expr);
        if (n.op() != kOpCast) break;
        expr = n.right();
    }
    return expr;
}

std::uint32_t return_type() {
    if (fndef == 0) return 0;
    std::uint32_t sym = snode_load(fndef).a();
    if (sym == 0) return 0;
    std::uint32_t type = sym_load(sym).type();
    return kindOf(type) == kTyFunc ? typ_load(type).ref() : 0;
}

// A label symbol of the function, with a type record of its own.
std::uint32_t new_label(const char* name, std::uint32_t cls, std::uint32_t refs, Pos pos) {
    std::uint32_t sym = gen_sym();
    SymRec s = sym_load(sym);
    s.set_name(vmstrdup(name));
    s.set_cls(cls);
    s.set_storage(kStAuto);
    s.set_level(1);
    s.set_type(newType(kTyLabel));
    s.set_refs(refs);
    s.set_file(pos->w);
    s.set_line(pos->v);
    sym_store(sym, s);
    return sym;
}

} // namespace

std::uint32_t make_statement(std::uint32_t kind, const void* at, std::uint32_t a, std::uint32_t b,
                             std::uint32_t c, std::uint32_t d) {
    std::uint32_t node = gen_snode();
    SnodeRec n = snode_load(node);
    n.set_kind(kind);
    if (at != nullptr) {
        Pos pos = static_cast<Pos>(at);
        n.set_file(pos->w);
        n.set_line(pos->v);
    }
    n.set_a(a);
    n.set_b(b);
    n.set_c(c);
    n.set_d(d);
    snode_store(node, n);
    return node;
}

void statements_reset() {
    funcTypeIsVoid = retCount = 0;
    leaffuncf = 1;
    g_for_headers.clear();
    swStk.clear();
}

std::uint32_t cs_make(std::uint32_t decls, std::uint32_t stmts, Pos open, Pos close) {
    return make_statement(kSnCompound, open, decls, stmts, close != nullptr ? close->v : 0);
}

std::uint32_t ex_make(std::uint32_t expr, Pos pos) {
    if (expr == 0) w505free();
    w505check(pos->w);
    return make_statement(kSnExpr, pos, expr);
}

std::uint32_t la_make(std::uint32_t label, std::uint32_t stmt, Pos pos) {
    if (label == 0) return stmt; // refused at the nesting limit
    return make_statement(kSnLabel, pos, label, stmt);
}

std::uint32_t ca_make(std::uint32_t value, std::uint32_t stmt, Pos pos) {
    if (!count_switch_label(pos)) {
        raise(604, pos);
    } else if (!is_error(value)) {
        constExpCalc(value);
        std::uint32_t v = strip_casts(value);
        std::uint32_t op = v != 0 ? enode_load(v).op() : 0;
        if (op != kOpInt && op != kOpChar) raise(606, pos);
    }
    return make_statement(kSnCase, pos, value, stmt);
}

std::uint32_t de_make(std::uint32_t stmt, Pos pos) {
    if (!count_switch_label(pos))
        raise(608, pos);
    else if (++swStk.back().second > 1)
        raise(609, pos);
    return make_statement(kSnDefault, pos, stmt);
}

std::uint32_t if_make(std::uint32_t cond, std::uint32_t then, std::uint32_t other, Pos pos) {
    w505off();
    check_condition(cond, pos, false);
    lower(ifCount);
    return make_statement(kSnIf, pos, cond, then, other);
}

std::uint32_t sw_make(std::uint32_t expr, std::uint32_t stmt, Pos pos) {
    w505off();
    check_condition(expr, pos, true);
    check_switch_body(stmt);
    return make_statement(kSnSwitch, pos, expr, stmt);
}

std::uint32_t wh_make(std::uint32_t cond, std::uint32_t stmt, Pos pos) {
    w505off();
    check_condition(cond, pos, false);
    lower(loopStk);
    return make_statement(kSnWhile, pos, cond, stmt);
}

std::uint32_t do_make(std::uint32_t stmt, std::uint32_t cond, Pos pos) {
    w505off();
    check_condition(cond, pos, false);
    // Both `do` and its `while` were counted as loop keywords.
    lower(loopStk, 2);
    return make_statement(kSnDo, pos, stmt, cond);
}

std::uint32_t for_cond(std::uint32_t init, std::uint32_t cond, std::uint32_t step) {
    g_for_headers.push_back({init, cond, step});
    return static_cast<std::uint32_t>(g_for_headers.size());
}

std::uint32_t fo_make(std::uint32_t clauses, std::uint32_t stmt, Pos pos) {
    std::array<std::uint32_t, 3> h{};
    if (clauses != 0 && clauses <= g_for_headers.size()) {
        h = g_for_headers[clauses - 1];
        g_for_headers.resize(clauses - 1); // with any header that recovery left behind
    }
    w505off();
    check_condition(h[1], pos, false);
    lower(loopStk);
    return make_statement(kSnFor, pos, h[0], h[1], h[2], stmt);
}

std::uint32_t go_make(const char* label, Pos pos) {
    std::uint32_t sym = isdefined(label, kSpaceLabel);
    if (sym != 0) {
        putXref(kXrefSymbol, sym, pos->w, pos->v);
        SymRec s = sym_load(sym);
        s.set_refs(1);
        sym_store(sym, s);
    } else {
        sym = new_label(label, kClsLabelUndefined, 1, pos);
        if (!label_push(sym)) {
            raise(603, pos);
            return 0;
        }
        addsym(sym);
    }
    return make_statement(kSnGoto, pos, sym);
}

std::uint32_t br_make(Pos pos) {
    if (loopStk == 0 && swStk.empty()) raise(620, pos);
    return make_statement(kSnBreak, pos);
}

std::uint32_t co_make(Pos pos) {
    if (loopStk == 0) raise(620, pos);
    return make_statement(kSnContinue, pos);
}

std::uint32_t re_make(std::uint32_t expr, Pos pos) {
    w505off();
    if (fndef != 0 && expr != 0) {
        if (funcTypeIsVoid != 0) {
            raise(621, pos, nowFuncName);
        } else if (!is_error(expr)) {
            std::uint32_t target = return_type();
            // A bit converts to 0 or 1 either way: a bit returned from an arithmetic
            // function is as good as a number returned from a bit function.
            std::uint32_t tk = kindOf(target), vk = kindOf(enode_load(expr).type());
            bool bits = (tk == kTyBit || vk == kTyBit) && (kindArithmetic(tk) || tk == kTyBit) &&
                        (kindArithmetic(vk) || vk == kTyBit);
            if (target != 0 && !bits) assignCheck(target, expr, "return", false, pos->w, pos->v);
            if (!isCharKind(storageKind(target))) wholeValue(expr);
        }
    }
    read_value(expr);
    if (expr != 0) ++retCount;
    return make_statement(kSnReturn, pos, expr);
}

std::uint32_t as_make(const char* text, Pos pos, std::uint32_t code) {
    return make_statement(code, pos, static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)));
}

std::uint32_t act5(const char* name, std::uint32_t level, Pos pos) {
    std::uint32_t sym = isdefined(name, kSpaceLabel);
    if (sym != 0) {
        SymRec s = sym_load(sym);
        if (s.cls() == kClsLabel) {
            raise(713, pos, name);
            return sym;
        }
        s.set_cls(kClsLabel);
        s.set_storage(kStAuto);
        s.set_level(level);
        s.set_file(pos->w);
        s.set_line(pos->v);
        sym_store(sym, s);
        putXref(kXrefSymbol, sym, pos->w, pos->v);
        return sym;
    }
    sym = new_label(name, kClsLabel, 0, pos);
    if (!label_push(sym)) {
        raise(603, pos);
        return sym;
    }
    addsym(sym);
    return sym;
}

} // namespace q3v::front
