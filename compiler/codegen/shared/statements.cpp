#include "compiler/codegen/shared/statements.h"

#include "compiler/codegen/record/oprec.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_access.h"
#include "compiler/core/record_file.h"

#include <unordered_map>

namespace q3v::cg {

using namespace q3v::core;

std::uint32_t switchtype = 0, bswitchflag = 0, gencasef = 0;

namespace {

constexpr const char* kModule = "cg_st";
constexpr std::uint32_t kCaseBytes = 16;
constexpr std::uint8_t kOpLine = 208;

struct JumpStack {
    std::uint32_t label[kJumpDepth] = {};
    std::uint32_t depth = 0;
};
JumpStack breakstack, contstack;

// caselist[d] is the first case record of the switch at nesting level d (1 the outermost).
std::uint32_t caselist_[kCaseLevels + 1] = {};
std::uint32_t switchdepth = 0;
// The records of the open levels by case node and by value, and each level's default, so
// that a switch of many cases is collected and placed in linear time.
struct CaseIndex {
    std::unordered_map<std::uint32_t, std::uint32_t> by_node, by_value;
    std::uint32_t dflt = 0;
};
CaseIndex caseindex[kCaseLevels + 1];

bool push(JumpStack& s, std::uint32_t label) {
    if (s.depth >= kJumpDepth) {
        cg_error(610);
        return false;
    }
    s.label[s.depth++] = label;
    return true;
}

void pop(JumpStack& s, const char* overrun) {
    if (s.depth == 0) {
        cg_check(kModule, overrun);
        return;
    }
    --s.depth;
}

int jump_to_top(const JumpStack& s) {
    if (s.depth == 0) {
        cg_error(620);
        return 0;
    }
    cg_jmp(s.label[s.depth - 1]);
    return 0;
}

void put_case(std::uint32_t pos, const CaseRec& r) {
    const std::uint32_t w[4] = {r.node, r.label, r.value, r.next};
    vput(current_vmsym(), pos, w, kCaseBytes);
}

// A new record at the head of the open switch's list; 0 (message 106) when $11 has no room.
std::uint32_t new_case(std::uint32_t node, std::uint32_t value) {
    const std::uint32_t pos = v_alloc(current_vmsym(), kCaseBytes);
    if (pos == 0) {
        cg_error(106, "switch table");
        return 0;
    }
    put_case(pos, CaseRec{node, getlabel(), value, caselist_[switchdepth]});
    caselist_[switchdepth] = pos;
    CaseIndex& index = caseindex[switchdepth];
    if (node == 0) {
        index.dflt = pos;
    } else {
        index.by_node.emplace(node, pos);
        index.by_value.emplace(value, pos);
    }
    return pos;
}

bool is_const_node(std::uint32_t op) {
    return op == kOpInt || op == kOpChar;
}

// The case's constant: an int or char constant, or an enumeration constant by name. False
// (message 606) for anything else.
bool case_value(std::uint32_t expr, std::uint32_t& value) {
    const EnodeRec e = enode_load(expr);
    if (is_const_node(e.op())) {
        value = e.value();
        return true;
    }
    if (e.op() == kOpIdent) {
        const SymRec s = sym_load(e.value());
        if (is_enum_constant(s)) {
            value = enum_value(s);
            return true;
        }
    }
    cg_error(606);
    return false;
}

void addcase(std::uint32_t node, const SnodeRec& n) {
    std::uint32_t value = 0;
    if (!case_value(n.a(), value)) return;
    const std::uint32_t kept = truncate_case(value, switchtype);
    if (kept != value) cg_error(540);
    // The evaluated constant goes back into the tree as the switch type keeps it.
    EnodeRec e = enode_load(n.a());
    e.set_op(kOpInt);
    e.set_value(kept);
    enode_store(n.a(), e);
    if (caseindex[switchdepth].by_value.count(kept) != 0) {
        char text[16];
        cg_error(605, ltoas(static_cast<std::int32_t>(kept), text));
        return;
    }
    new_case(node, kept);
}

void adddefault() {
    if (default_case() != 0) {
        cg_error(609);
        return;
    }
    new_case(0, 0);
}

void collect(std::uint32_t node) {
    for (; node != 0; node = snode_load(node).next()) {
        const SnodeRec n = snode_load(node);
        cg_lineno = static_cast<int>(n.line());
        switch (n.kind()) {
        case kSnCase:
            addcase(node, n);
            collect(n.b());
            break;
        case kSnDefault:
            adddefault();
            collect(n.a());
            break;
        case kSnIf:
            collect(n.b());
            collect(n.c());
            break;
        case kSnWhile:
        case kSnLabel:
            collect(n.b());
            break;
        case kSnDo:
            collect(n.a());
            break;
        case kSnFor:
            collect(n.d());
            break;
        case kSnCompound:
            collect(n.b());
            break;
        default:
            break;
        }
    }
}

bool const_true(std::uint32_t expr) {
    if (expr == 0) return false;
    const EnodeRec e = enode_load(expr);
    return e.op() >= kOpInt && e.op() <= kOpChar && e.value() != 0;
}

// A loop's body: its break and continue targets pushed around it. Past the stacks' depth
// (610) the body is left out, so that no pop takes an outer loop's target.
int loop_body(std::uint32_t body, std::uint32_t brk, std::uint32_t cont) {
    if (!pushbreak(brk)) return -1;
    if (!pushcontinue(cont)) {
        popbreak();
        return -1;
    }
    return model().cg_st(body, 0, 0);
}

void loop_end() {
    popbreak();
    popcontinue();
}

// The label number of a label symbol, taken from the counter on first use.
std::uint32_t user_label(std::uint32_t sym) {
    SymRec s = sym_load(sym);
    if (s.cls() != kClsLabel) {
        cg_check(kModule, "Undefined label.");
        return 0;
    }
    if (s.value() == 0) {
        s.set_value(getlabel());
        sym_write(sym, s);
    }
    return s.value();
}

} // namespace

void statements_reset() {
    breakstack.depth = contstack.depth = 0;
    switchdepth = 0;
    for (CaseIndex& index : caseindex)
        index = CaseIndex{};
    gencasef = bswitchflag = 0;
}

bool pushbreak(std::uint32_t label) {
    return push(breakstack, label);
}
bool pushcontinue(std::uint32_t label) {
    return push(contstack, label);
}
void popbreak() {
    pop(breakstack, "Break stack overrun.");
}
void popcontinue() {
    pop(contstack, "Continue stack overrun.");
}
int genbreak() {
    return jump_to_top(breakstack);
}
int gencontinue() {
    return jump_to_top(contstack);
}

CaseRec case_at(std::uint32_t pos) {
    std::uint32_t w[4] = {};
    vget(current_vmsym(), pos, w, kCaseBytes);
    return CaseRec{w[0], w[1], w[2], w[3]};
}

bool open_switch() {
    if (switchdepth >= kCaseLevels) {
        cg_error(610);
        return false;
    }
    caselist_[++switchdepth] = 0;
    caseindex[switchdepth] = CaseIndex{};
    return true;
}

void close_switch() {
    if (switchdepth > 0) caseindex[switchdepth--] = CaseIndex{};
}

std::uint32_t caselist() {
    return switchdepth == 0 ? 0 : caselist_[switchdepth];
}

std::uint32_t default_case() {
    return switchdepth == 0 ? 0 : caseindex[switchdepth].dflt;
}

std::uint32_t switch_cases(std::uint32_t end, std::vector<SwitchCase>& cases) {
    std::uint32_t otherwise = end;
    for (std::uint32_t p = caselist(); p != 0; p = case_at(p).next) {
        const CaseRec r = case_at(p);
        if (r.node == 0) {
            otherwise = r.label;
            continue;
        }
        cases.push_back(SwitchCase{r.label, r.value});
        if (bswitchflag && r.value > 1) {
            const int saved = cg_lineno;
            cg_lineno = static_cast<int>(snode_load(r.node).line());
            cg_error(523);
            cg_lineno = saved;
        }
    }
    return otherwise;
}

void collectcases(std::uint32_t body) {
    const int line = cg_lineno;
    collect(body);
    cg_lineno = line;
}

std::uint32_t truncate_case(std::uint32_t v, std::uint32_t kind) {
    switch (kind) {
    case kTyChar:
        return static_cast<std::uint32_t>(static_cast<std::int8_t>(v & 0xFF));
    case kTyUchar:
        return v & 0xFF;
    case kTyShort:
    case kTyInt:
    case kTyEnum:
        return static_cast<std::uint32_t>(static_cast<std::int16_t>(v & 0xFFFF));
    case kTyUshort:
    case kTyUint:
        return v & 0xFFFF;
    default:
        return v;
    }
}

void cg_if(const SnodeRec& n, int caseflag) {
    const std::uint32_t f = getlabel(), e = getlabel();
    model().cg_cexp(n.a(), 0, f);
    model().cg_st(n.b(), 0, caseflag);
    // The jump to the end is written even without an else: the jump optimiser removes it.
    cg_jmp(e);
    genlabel(f, 0);
    model().cg_st(n.c(), 0, caseflag);
    genlabel(e, 0);
}

int cg_while(const SnodeRec& n, int) {
    const std::uint32_t c = getlabel(), b = getlabel();
    if (!pushbreak(b)) return 0;
    if (!pushcontinue(c)) {
        popbreak();
        return 0;
    }
    genlabel(c, 0);
    if (n.a() != 0) model().cg_cexp(n.a(), 0, b);
    const int body = model().cg_st(n.b(), 0, 0);
    cg_jmp(c);
    genlabel(b, 0);
    loop_end();
    return body == 1 && const_true(n.a()) ? 1 : 0;
}

int cg_do(const SnodeRec& n, int) {
    const std::uint32_t t = getlabel(), b = getlabel(), c = getlabel();
    genlabel(t, 0);
    const int body = loop_body(n.a(), b, c);
    if (body < 0) return 0;
    genlabel(c, 0);
    model().cg_cexp(n.b(), 1, t);
    genlabel(b, 0);
    loop_end();
    return body == 1 && const_true(n.b()) ? 1 : 0;
}

int cg_for(const SnodeRec& n, int, ExprHook expr) {
    const std::uint32_t b = getlabel();
    int body = 0;
    if (n.a() == 0 && n.b() == 0 && n.c() == 0) {
        const std::uint32_t t = getlabel();
        genlabel(t, 0);
        body = loop_body(n.d(), b, t);
        if (body < 0) return 0;
        putlineno(n.file(), endlineno);
        cg_jmp(t);
    } else {
        const std::uint32_t c = getlabel(), t = getlabel();
        if (!pushbreak(b)) return 0;
        if (!pushcontinue(c)) {
            popbreak();
            return 0;
        }
        if (n.a() != 0) expr(n.a());
        genlabel(t, 0);
        if (n.b() != 0) model().cg_cexp(n.b(), 0, b);
        body = model().cg_st(n.d(), 0, 0);
        genlabel(c, 0);
        putlineno(n.file(), endlineno);
        if (n.c() != 0) expr(n.c());
        cg_jmp(t);
    }
    genlabel(b, 0);
    loop_end();
    return body == 1 && (n.b() == 0 || const_true(n.b())) ? 1 : 0;
}

int cg_case(const SnodeRec& n, std::uint32_t node) {
    if (switchdepth == 0) {
        cg_error(604);
    } else {
        const CaseIndex& index = caseindex[switchdepth];
        if (const auto p = index.by_node.find(node); p != index.by_node.end()) {
            genlabel(case_at(p->second).label, 0);
        } else if (const EnodeRec e = enode_load(n.a()); is_const_node(e.op())) {
            // A duplicate has no record of its own (605 was given when it was collected).
            if (index.by_value.count(e.value()) == 0) cg_check(kModule, "");
        }
    }
    return model().cg_st(n.b(), 0, 1);
}

int cg_default(const SnodeRec& n) {
    if (switchdepth == 0) {
        cg_error(604);
    } else if (const std::uint32_t p = default_case(); p != 0) {
        genlabel(case_at(p).label, 0);
    } else {
        cg_check(kModule, "");
    }
    return model().cg_st(n.a(), 0, 1);
}

int cg_label(const SnodeRec& n, int caseflag) {
    const std::uint32_t label = user_label(n.a());
    if (label != 0) genlabel(label, n.a());
    return model().cg_st(n.b(), 0, caseflag);
}

int cg_goto(const SnodeRec& n) {
    const std::uint32_t label = user_label(n.a());
    if (label != 0) cg_jmp(label);
    return 0;
}

int cg_return(const SnodeRec& n, std::uint32_t retlabel, std::uint32_t& retused) {
    if (n.a() != 0) model().cg_ret(n.a());
    cg_jmp(retlabel);
    ++retused;
    return 0;
}

void cg_asm(const SnodeRec& n, std::uint32_t& asm_flag) {
    cemit5(n.kind() == kSnAsmBlock ? 209 : 217, 0, n.a(), 0, 0);
    asm_flag = 1;
}

void cg_switch(const SnodeRec& n, const StatementModel& m) {
    endlineno = 0;
    bswitchflag = 0;
    const std::uint32_t end = getlabel();
    if (!open_switch()) return;
    if (!pushbreak(end)) {
        close_switch();
        return;
    }
    cemit5(0, 0, 0, 0, 0);
    const std::uint32_t from = vgetpos(oprfile);
    const int line = cg_lineno;
    const std::uint32_t saved_type = switchtype;
    m.dispatch(n, end);
    for (std::uint32_t p = from; p < vgetpos(oprfile); p += kRecWords)
        if (get_op(oprfile, p).op == kOpLine) cmodify(p, 0, 0, 0, 0, 0);
    cg_lineno = line;
    model().cg_st(n.b(), 0, 0);
    putlineno(n.file(), endlineno);
    cg_jmp(end);
    genlabel(end, 0);
    switchtype = saved_type;
    close_switch();
    popbreak();
}

int walk_statements(std::uint32_t list, std::uint32_t retsym, int caseflag,
                    const StatementModel& m) {
    int state = 0;
    for (std::uint32_t node = list; node != 0;) {
        const SnodeRec n = snode_load(node);
        putlineno(n.file(), n.line());
        if (state != 0 && !is_label_kind(n.kind())) cg_error(615);
        int result = 0;
        switch (n.kind()) {
        case kSnExpr:
            if (n.a() != 0) m.expr(n.a());
            break;
        case kSnCompound:
            m.block(n, retsym, caseflag, result);
            break;
        case kSnIf:
            cg_if(n, caseflag);
            break;
        case kSnWhile:
            result = cg_while(n, caseflag);
            break;
        case kSnDo:
            result = cg_do(n, caseflag);
            break;
        case kSnFor:
            result = cg_for(n, caseflag, m.expr);
            break;
        case kSnSwitch:
            cg_switch(n, m);
            break;
        case kSnCase:
            result = cg_case(n, node);
            break;
        case kSnDefault:
            result = cg_default(n);
            break;
        case kSnBreak:
            genbreak();
            break;
        case kSnContinue:
            gencontinue();
            break;
        case kSnReturn:
            cg_return(n, m.retlabel, m.retused);
            break;
        case kSnGoto:
            cg_goto(n);
            break;
        case kSnLabel:
            result = cg_label(n, caseflag);
            break;
        case kSnAsmBlock:
        case kSnAsmStmt:
            cg_asm(n, m.asm_flag);
            break;
        default:
            cg_check(kModule, "Unknown statement.");
            break;
        }
        state = reach_after(state, n.kind(), result);
        retsym = 0;
        node = n.next();
    }
    return reach_result(state, caseflag);
}

bool is_label_kind(std::uint32_t kind) {
    return kind == kSnLabel || kind == kSnCase || kind == kSnDefault;
}

int reach_after(int state, std::uint32_t kind, int result) {
    switch (kind) {
    case kSnReturn:
    case kSnGoto:
    case kSnContinue:
        return state == 0 ? 1 : state;
    case kSnBreak:
        return state == 0 ? 2 : state;
    case kSnLabel:
    case kSnCase:
    case kSnDefault:
    case kSnCompound:
    case kSnDo:
    case kSnFor:
    case kSnWhile:
        return result;
    default:
        return state;
    }
}

int reach_result(int state, int caseflag) {
    if (state == 2) return caseflag == 1 ? 1 : 0;
    return state;
}

} // namespace q3v::cg
