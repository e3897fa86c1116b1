// Function calls (implicit declarations, the call rules of the target's function kinds, the
// static model's leaf and recursion rules, the interrupt-level built-in), the check of names
// used as values, and the comma operator.
#include "compiler/core/fin_file.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_access.h"
#include "compiler/front/front_state.h"
#include "compiler/front/parser.h"
#include "compiler/front/prototypes.h"
#include "compiler/front/records.h"
#include "compiler/front/statements.h"
#include "compiler/front/symtab.h"
#include "compiler/front/types.h"
#include "compiler/front/use_checks.h"

#include <cstring>
#include <string>

namespace q3v::front {

using namespace core;

namespace {

constexpr std::uint32_t kInterruptAttrs = kFnInterruptBrk | kFnInterrupt | kFnRtosInterrupt;
// Both kinds count as the compiler's own in compiler_function, so a norec, mxcall or flashf caller
// may call them and they leave the leaf flag alone. The __set_il branch of act46 asks for
// kFnCompiler alone.
constexpr std::uint32_t kCompilerDeclared = kFnCompiler | kFnDiEi;
constexpr std::uint32_t kCodePascalDefault = 0x2;
constexpr std::uint32_t kCodeNoautoPrototype = 0x400000; // noauto callees want prototypes
constexpr char kSetIl[] = "__set_il";
constexpr char kCheckModule[] = "action3";
// Interrupt flag registers: mask flags for levels -1 and 0, priority flags for 1 and 2.
constexpr const char* kMaskFlags[] = {"MK0L", "MK0H", "MK1L", "MK1H"};
// Indexed by the same register number as kMaskFlags, so the two tables must keep the same order:
// number 2 is MK1L in one and PR1L in the other.
constexpr const char* kPriorityFlags[] = {"PR0L", "PR0H", "PR1L", "PR1H"};

// In a Pos, w is the file and v the line, the order error() takes. Messages about another place,
// such as a declaration, call error() directly.
void raise(int number, Pos pos, MsgArg a1 = {}, MsgArg a2 = {}) {
    error(number, pos->w, static_cast<int>(pos->v), a1, a2);
}

std::string name_of(std::uint32_t sym) {
    char buf[kNameMax];
    read_name(sym_load(sym).name(), buf);
    return buf;
}

bool is_op(std::uint32_t node, std::uint32_t op) {
    return node != 0 && enode_load(node).op() == op;
}

// Where a function expression comes from: its identifier, a call, an error, or the node
// whose operand ends the walk.
std::uint32_t base_of(std::uint32_t expr) {
    // A node without a next operand is its own base, so the result is 0 only for an empty
    // expression.
    while (expr != 0) {
        EnodeRec n = enode_load(expr);
        std::uint32_t next;
        switch (n.op()) {
        case kOpIdent:
        case kOpCall:
        case kOpError:
            return expr;
        // A member access leads to its right operand, the member, and not to the object; a cast
        // also keeps its operand on the right.
        case kOpDot:
        case kOpArrow:
        case kOpCast:
            next = n.right();
            break;
        // An offset does not name the function, so the walk follows the pointer side: in 2 + p it
        // goes right to p, and in p + 2 it goes left.
        case kOpAdd:
            next = n.right() != 0 && isPtr(enode_load(n.right()).type()) ? n.right() : n.left();
            break;
        default:
            next = n.left();
            break;
        }
        if (next == 0) return expr;
        expr = next;
    }
    return 0;
}

// An identifier node holds its symbol's record number in value; every other node gives 0, which
// callers read as a callee without a name.
std::uint32_t ident_sym(std::uint32_t node) {
    return is_op(node, kOpIdent) ? enode_load(node).value() : 0;
}

// The function type under arrays and pointers of a type, or 0.
std::uint32_t function_of(std::uint32_t type) {
    // A pointer keeps its target in ref, an array its element type in list. For an array of
    // pointers to functions the walk goes list, ref, function. The record itself is returned, not
    // a copy, so a caller that stores into it changes the declared type.
    while (type != 0) {
        TypRec t = typ_load(type);
        if (t.kind_code() == kTyFunc) return type;
        if (t.kind_code() == kTyPointer)
            type = t.ref();
        else if (t.kind_code() == kTyArray)
            type = t.list();
        else
            return 0;
    }
    return 0;
}

std::uint32_t function_attr(std::uint32_t sym) {
    std::uint32_t f = sym != 0 ? function_of(sym_load(sym).type()) : 0;
    return f != 0 ? typ_load(f).attr() : 0;
}

bool compiler_function(std::uint32_t base) {
    std::uint32_t sym = ident_sym(base);
    // The class test keeps out pointer variables: calling a compiler function through one still
    // counts as an ordinary call.
    return sym != 0 && sym_load(sym).cls() == kClsFunction &&
           (function_attr(sym) & kCompilerDeclared) != 0;
}

std::uint32_t current_function() {
    return fndef != 0 ? snode_load(fndef).a() : 0;
}

bool static_model() {
    return commdata.mem_model == kModelStatic;
}

// The function expression's node takes the function type that its pointer type points to.
void drop_pointer(std::uint32_t fn) {
    EnodeRec n = enode_load(fn);
    // One level is removed, and a node that already has a function type is left as it is, so the
    // function may run twice on the same node.
    if (!isPtr(n.type())) return;
    n.set_type(typ_load(n.type()).ref());
    enode_store(fn, n);
}

// A placeholder of the extension-function pragma called: it becomes an extension-table call.
void to_ext_table(std::uint32_t ftype) {
    TypRec t = typ_load(ftype);
    if ((t.attr() & kFnExtPlaceholder) == 0) return;
    // The change is stored in the type record itself, so a later call through the same record
    // finds no placeholder and raises no second message.
    t.set_attr((t.attr() & ~kFnExtPlaceholder) | kFnExtTable);
    typ_store(ftype, t);
}

std::uint32_t node_function_type(std::uint32_t fn) {
    // Unlike function_of, this looks through a single pointer level: a pointer to a pointer to a
    // function gives 0, which act46 reports as not callable.
    std::uint32_t type = enode_load(fn).type();
    if (isPtr(type)) type = typ_load(type).ref();
    return kindOf(type) == kTyFunc ? type : 0;
}

// A call through an expression, or through a name that is not a function itself.
std::uint32_t indirect_call(std::uint32_t fn, std::uint32_t args, Pos pos, const char* name) {
    // The pointer has to go before b_make, because the call node is built on a callee of function
    // type.
    drop_pointer(fn);
    std::uint32_t ftype = node_function_type(fn);
    TypRec t = ftype != 0 ? typ_load(ftype) : TypRec{};
    if (static_model() && t.list() == 0 && args != 0) raise(786, pos);
    chkparanum(t.list(), args, name, t.attr());
    return b_make(kOpCall, fn, args, pos);
}

// The checks of a declared callee `sym` by its kind; its function type is `ftype`.
void check_callee(std::uint32_t sym, std::uint32_t ftype, std::uint32_t args, Pos pos) {
    TypRec t = typ_load(ftype);
    const std::uint32_t attr = t.attr();
    // Arguments passed to a callee without a parameter list. A call without arguments does not
    // count, so the prototype messages below stay away from it.
    const bool unprototyped = t.list() == 0 && args != 0;
    if ((attr & kFnExtPlaceholder) != 0) {
        raise(static_model() ? 785 : 745, pos);
        to_ext_table(ftype);
    } else if ((attr & kInterruptAttrs) != 0) {
        raise(773, pos);
    } else if ((attr & kFnTask) != 0) {
        raise(775, pos);
    } else {
        // The implicit mark doubles as a record that 792 was given. It is stored back so that
        // later calls stay silent, and a function declared by its first call carries it from the
        // start, because declare_implicitly raises 792 itself.
        if ((attr & kFnPascal) != 0 && t.list() == 0 && t.implicit() == 0) {
            SymRec s = sym_load(sym); // at the declaration, once
            error(792, s.file(), static_cast<int>(s.line()));
            t.set_implicit(1);
            typ_store(ftype, t);
        }
        if (static_model() && unprototyped) raise(786, pos);
        // norec and mxcall callees want a prototype in every mode, noauto callees when the code
        // bit asks for it. In the static model 786 and 543 can both be raised for one call.
        if (unprototyped &&
            ((attr & (kFnNorec | kFnMxcall)) != 0 ||
             ((attr & kFnNoauto) != 0 && (commdata.code_bits & kCodeNoautoPrototype) != 0)))
            raise(543, pos);
        if (unprototyped && (attr & kFnFlashf) != 0) raise(552, pos);
    }
}

// An undeclared name called: an extern int function without a prototype.
void declare_implicitly(std::uint32_t fn, std::uint32_t sym, Pos pos) {
    raise(static_model() ? 785 : 745, pos);
    const std::string name = name_of(sym);
    // The table may hold the name although this node's symbol still has no class. The node is then
    // pointed at that entry, and no second one is added.
    std::uint32_t existing = isdefined(name.c_str(), kSpaceOrdinary);
    EnodeRec n = enode_load(fn);
    if (existing != 0) {
        n.set_value(existing);
        n.set_type(typeCopy(sym_load(existing).type()));
        enode_store(fn, n);
        return;
    }
    std::uint32_t ftype = newType(kTyFunc);
    TypRec t = typ_load(ftype);
    t.set_ref(newType(s_char_int));
    t.set_implicit(1);
    if ((commdata.code_bits & kCodePascalDefault) != 0) {
        t.set_attr(kFnPascal);
        raise(792, pos);
    }
    SymRec s = sym_load(sym);
    if ((commdata.fin_kind & 1) != 0) {
        // The low five bits are the bank. With the top bit clear, bits 5 and 6 choose the
        // attribute: 0x43 gives bank 3 and banked, 0x05 gives bank 5 and non-banked. With the top
        // bit set neither attribute is added.
        std::uint32_t word = get_func_attr_by_vmsym(s.name(), 0);
        t.set_bank(word & 0x1F);
        if ((word & 0x80000000u) == 0)
            t.set_attr(t.attr() | ((word & 0x60) == 0x40 ? kFnBanked : kFnNonBanked));
    }
    typ_store(ftype, t);
    s.set_cls(kClsFunction);
    s.set_storage(kStExtern);
    s.set_level(0);
    s.set_type(ftype);
    sym_store(sym, s);
    // The node gets a copy of the type, while the symbol keeps the record built here.
    n.set_type(typeCopy(ftype));
    enode_store(fn, n);
    // Entered once the symbol is complete, so that the next call finds a declared function and 745
    // is not raised again.
    addsym(sym);
}

bool const_value(const EnodeRec& n) {
    // A range test over operator codes: it holds as long as the constant operators are numbered
    // together from kOpInt to kOpChar.
    return n.op() >= kOpInt && n.op() <= kOpChar;
}

// __set_il(level, source): the level goes into the source's mask or priority flag bit.
std::uint32_t set_interrupt_level(std::uint32_t callee, std::uint32_t args, Pos pos) {
    if (args == 0) return callee;
    // Each link of the argument list holds an argument on its left and the next link on its right,
    // so the level is the first link's left and the source the second link's left.
    EnodeRec first = enode_load(args);
    std::uint32_t level_node = first.left();
    if (level_node == 0) return callee;
    EnodeRec level = enode_load(level_node);
    if (!const_value(level)) {
        raise(739, pos);
        return callee;
    }
    // Levels are compared as signed numbers; a written -1 is held as 0xFFFFFFFF and would
    // otherwise be taken for a level above 2.
    const std::int32_t written = static_cast<std::int32_t>(level.value());
    if (written > 2) {
        raise(314, pos);
        return callee;
    }
    if (written < -1) {
        raise(315, pos);
        return callee;
    }
    // The constant node is rewritten from the level to the bit to store: -1 sets a mask flag, 0
    // clears it, 1 clears a priority flag and 2 sets it. From here on the level itself is known
    // only from written.
    level.set_value(written == -1 || written == 2 ? 1 : 0);
    enode_store(level_node, level);
    if (first.right() == 0) return callee;
    std::uint32_t source = enode_load(first.right()).left();
    if (!is_op(source, kOpIdent)) {
        raise(303, pos);
        return callee;
    }
    std::uint32_t source_sym = enode_load(source).value();
    if (source_sym == 0 || sym_load(source_sym).name() == 0) {
        internal_check(kCheckModule, __LINE__, "");
        return callee;
    }
    const std::string name = name_of(source_sym);
    std::uint32_t found = isdefined(name.c_str(), kSpaceOrdinary);
    if (found == 0) {
        raise(711, pos, name.c_str(), nowFuncName);
        return callee;
    }
    const std::uint32_t v = sym_load(found).value();
    // The range keeps the register number below within 0 to 3, the size of both flag tables: the
    // largest value, 59, gives 55 / 16 = 3.
    if (v < 4 || v >= 60) {
        raise(547, pos, name.c_str());
        return callee;
    }
    // Sixteen values share a register and two values share a bit. For 0x30, 44 / 16 is register 2
    // and 22 % 8 is bit 6.
    const std::uint32_t reg = (v - 4) / 16, bit = ((v - 4) / 2) % 8;
    const char* flag = written <= 0 ? kMaskFlags[reg] : kPriorityFlags[reg];
    std::uint32_t flag_sym = isdefined(flag, kSpaceOrdinary);
    if (flag_sym == 0) {
        internal_check(kCheckModule, __LINE__, "");
        return callee;
    }
    SymRec fs = sym_load(flag_sym);
    fs.set_refs(fs.refs() | 0x80);
    sym_store(flag_sym, fs);
    // The callee's node is reused as the flag register's identifier. This waits until the last
    // check has passed, because every failure above hands the callee back as the result.
    EnodeRec c = enode_load(callee);
    c.set_type(typeCopy(fs.type()));
    c.set_value(flag_sym);
    enode_store(callee, c);
    char bit_text[3] = {'.', static_cast<char>('0' + bit), '\0'};
    std::uint32_t access = bit_make(callee, bit_text, pos);
    std::uint32_t store = b_make(kOpAssign, access, level_node, pos);
    // The store takes the place of a call, so its type is made void and its value cannot be used.
    std::uint32_t type = enode_load(store).type();
    if (type != 0) {
        TypRec t = typ_load(type);
        t.set_kind(kTyVoid);
        typ_store(type, t);
    }
    return store;
}

} // namespace

// Builds the call node after the checks, or returns the function expression itself when no call
// can be made. The caller's restrictions come first, then whether the expression is callable, then
// the callee's kind and its arguments.
std::uint32_t act46(std::uint32_t fn, std::uint32_t args, Pos pos) {
    const std::uint32_t current = current_function();
    const std::uint32_t current_attr = function_attr(current);
    std::uint32_t base = base_of(fn);
    // Inside a flashf, mxcall or norec function a call is refused unless its base names a compiler
    // function. A base that is missing or in error is refused too, so the message comes before the
    // early return.
    if (fndef != 0 && (current_attr & (kFnFlashf | kFnMxcall | kFnNorec)) != 0) {
        bool error_base = base == 0 || is_op(base, kOpError);
        if (error_base || !compiler_function(base))
            raise((current_attr & kFnFlashf) != 0 ? 550 : 512, pos);
        if (is_op(base, kOpError)) return fn;
    }
    // Cleared before the error return below, so a call that turns out to be broken still ends the
    // function's leaf state.
    if (fndef != 0 && static_model() && !compiler_function(base)) leaffuncf = 0;
    if (base == 0 || is_op(base, kOpError)) return fn;
    const std::uint32_t sym = ident_sym(base);
    const bool undeclared = sym != 0 && sym_load(sym).cls() == 0;
    if (node_function_type(fn) == 0 && !undeclared) {
        if (sym == 0) {
            EnodeRec b = enode_load(base);
            error(307, b.file(), static_cast<int>(b.line()), " ");
        } else {
            raise(307, pos, name_of(sym).c_str());
        }
        return fn;
    }
    if (sym == 0) return indirect_call(fn, args, pos, nullptr);
    const std::string name = name_of(sym);
    if (static_model() && current != 0 && sym == current) raise(549, pos);
    if (undeclared) {
        // An undeclared name is declared only where it is the whole function expression; inside a
        // larger one nothing is known of its type, and no call is made.
        if (base != fn) return fn;
        declare_implicitly(fn, sym, pos);
    } else {
        std::uint32_t ftype = function_of(sym_load(sym).type());
        // The name's own type holds no function although the expression's does, as with a variable
        // cast to a function pointer.
        if (ftype == 0) return indirect_call(fn, args, pos, name.c_str());
        check_callee(sym, ftype, args, pos);
        // Loaded after check_callee, which may have stored new attributes in this record.
        TypRec t = typ_load(ftype);
        chkparanum(t.list(), args, name.c_str(), t.attr());
    }
    chkVoid(args, name.c_str());
    // Read from the node again, because declare_implicitly may have pointed it at another symbol.
    const std::uint32_t callee = ident_sym(base);
    if ((function_attr(callee) & kFnCompiler) != 0 && name_of(callee) == kSetIl)
        return set_interrupt_level(base, args, pos);
    drop_pointer(fn);
    std::uint32_t ftype = node_function_type(fn);
    // The node may carry a type record other than the symbol's, so the placeholder is turned here
    // as well as in check_callee.
    if (ftype != 0) to_ext_table(ftype);
    return b_make(kOpCall, fn, args, pos);
}

std::uint32_t act47(std::uint32_t expr) {
    for (std::uint32_t at = expr; at != 0;) {
        EnodeRec n = enode_load(at);
        std::uint32_t op = n.op();
        // Postfix operators are followed to the operand they apply to, so in a member access the
        // object's name is checked and not the member's.
        if (op == kOpPostInc || op == kOpPostDec || (op >= kOpCall && op <= kOpArrow)) {
            at = n.left();
            continue;
        }
        if (op != kOpIdent || n.value() == 0) break;
        SymRec s = sym_load(n.value());
        const bool placeholder =
            s.cls() == kClsFunction && (function_attr(n.value()) & kFnExtPlaceholder) != 0;
        if (s.cls() == 0 || s.cls() == kClsTypedef || placeholder) {
            const std::string name = name_of(n.value());
            error(711, n.file(), static_cast<int>(n.line()), name.c_str(), nowFuncName);
            if (s.cls() == kClsTypedef)
                error(308, n.file(), static_cast<int>(n.line()), name.c_str());
        }
        break;
    }
    return expr;
}

std::uint32_t act45(std::uint32_t left, std::uint32_t right) {
    w505off();
    EnodeRec r = enode_load(right);
    // The type is a copy because kinds are later changed in place: computeInInt sets the comma's
    // kind apart from its right operand's.
    return put_node({kOpComma, r.line(), r.file(), left, right, typeCopy(r.type()), 0});
}

} // namespace q3v::front
