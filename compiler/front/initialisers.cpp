/*
 * Turns the grammar's initialiser actions into a tree, reduces that tree to a small summary and
 * checks the summary against the declared type. act42 and act43 build the tree bottom up; act48
 * then calls initShape, which walks it and folds its elements, and initCheck, which compares the
 * resulting InitShape with the type and never looks at the tree. An array left without a size gets
 * its count written into its type record during that match. Records are copies: a change lasts
 * once it is stored, and a copy loaded earlier does not show it. The remembered end of the last
 * list is state shared between act43 calls, and initialisers_reset clears it.
 */
#include "compiler/front/initialisers.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/byte_values.h"
#include "compiler/front/fold.h"
#include "compiler/front/front_state.h"
#include "compiler/front/makers.h"
#include "compiler/front/parser.h"
#include "compiler/front/records.h"
#include "compiler/front/types.h"
#include "compiler/front/use_checks.h"

namespace q3v::front {

using namespace core;

namespace {

// Compared with a depth that counts brace pairs, so the sixteenth nested pair is the first to be
// reported.
constexpr int kMaxInitNest = 15;

// The list that act43 appended to last, and its last element.
std::uint32_t g_last_list = 0, g_last_element = 0;

void raise(int number, MsgArg arg = {}) {
    error(number, yyfilename, static_cast<int>(yylineno), arg);
}

// Reports at the symbol's own file and line; raise uses the position the lexer has reached, which
// may be further on.
void raise_at(int number, std::uint32_t sym, const char* name) {
    SymRec s = sym_load(sym);
    error(number, s.file(), static_cast<int>(s.line()), name);
}

// An element's wrapper and a list's wrapper are both kOpValue, so the test has to be made on the
// wrapper's left operand: another kOpValue there is the first element of a braced list, anything
// else is a plain expression.
bool is_list(std::uint32_t node) {
    return node != 0 && enode_load(node).op() == kOpValue;
}

bool aggregate(std::uint32_t k) {
    return k == kTyStruct || k == kTyUnion || k == kTyArray;
}

bool char_kind(std::uint32_t type) {
    std::uint32_t k = kindOf(type);
    return k == kTyChar || k == kTyUchar;
}

// The object an element names through addresses, casts, members and offsets.
std::uint32_t named_object(std::uint32_t expr) {
    // Follows the left operand until an identifier, whose value is its symbol. For &s.m + 2 the
    // path is add, address, member, then s. Constants, calls and other operators end the walk with
    // 0, meaning no object is named.
    while (expr != 0) {
        EnodeRec n = enode_load(expr);
        switch (n.op()) {
        case kOpIdent:
            return n.value();
        case kOpCast:
            expr = n.right();
            break;
        case kOpAddr:
        case kOpDeref:
        case kOpDot:
        case kOpArrow:
        case kOpIndex:
        case kOpAdd:
        case kOpSub:
            expr = n.left();
            break;
        default:
            return 0;
        }
    }
    return 0;
}

// `depth` is the nesting of the enclosing level, so initShape passes -1 and the outer wrapper
// counts as 0. For {1, {2, 3}, 4} the walk reaches depth 2 and counts 4 leaves; the inner list
// itself adds none.
void count_list(std::uint32_t chain, int depth, InitShape& shape) {
    ++depth;
    if (depth > shape.depth) {
        shape.depth = depth;
        // Tested only when the maximum grows, so 759 comes once even if several lists go that deep
        // or deeper.
        if (depth == kMaxInitNest + 1) raise(759);
    }
    for (std::uint32_t e = chain; e != 0;) {
        EnodeRec n = enode_load(e);
        std::uint32_t left = n.left();
        if (n.op() == kOpValue && is_list(left)) {
            count_list(left, depth, shape);
        } else {
            // A node that is not a wrapper is itself the expression. An empty wrapper gives leaf
            // 0, which is still counted below but not inspected.
            std::uint32_t leaf = n.op() == kOpValue ? left : e;
            if (leaf != 0 && enode_load(leaf).op() == kOpError) {
                shape.failed = true;
            } else if (leaf != 0) {
                std::uint32_t op = enode_load(leaf).op();
                // Has to run before the count is raised, since leaves == 0 is what marks the first
                // leaf.
                if (shape.leaves == 0 && op == kOpString) {
                    shape.string_first = true;
                    shape.string_length = enode_load(leaf).value();
                }
                // Conditionals and assignments are taken as run-time values and are not passed to
                // constExpCalc.
                if (op == kOpCond || (op >= kOpAssign && op <= kOpOrAssign) || op == kOpArms)
                    shape.constant = false;
                else
                    constExpCalc(leaf);
                std::uint32_t sym = named_object(leaf);
                if (sym != 0) {
                    // Relies on the numeric order of the storage classes: kStAuto and every class
                    // above kStExtern count as automatic.
                    std::uint32_t sc = sym_load(sym).storage() & kStorageClassMask;
                    if (sc == kStAuto || sc > kStExtern) shape.automatic = true;
                }
            }
            ++shape.leaves;
        }
        // The right link is the next element only in a wrapper; in a bare expression it is an
        // operand, so the walk must stop.
        if (n.op() != kOpValue) break;
        e = n.right();
    }
}

std::uint32_t first_member_type(std::uint32_t type) {
    std::uint32_t list = typ_load(type).list();
    if (list == 0) return 0;
    std::uint32_t sym = mem_load(list).sym();
    return sym != 0 ? sym_load(sym).type() : 0;
}

// The symbol holds the number of the type record, so storing the count there completes the type
// without touching the symbol.
void set_count(std::uint32_t type, std::uint32_t count) {
    TypRec t = typ_load(type);
    t.set_size(count);
    typ_store(type, t);
}

// Rounds up, because a partly filled last row still takes a whole row: 3 leaves with 2 per row
// give (3 + 1) / 2 = 2. per_row must not be 0.
std::uint32_t rows(std::uint32_t leaves, std::uint32_t per_row) {
    return (leaves + per_row - 1) / per_row;
}

// A braced list deeper than the union's first member (or the array of it) takes is braced
// for the union itself as well: C initialises the first member, so its braces are
// the member's list.
InitShape inside_union_braces(std::uint32_t member_type, const InitShape& s) {
    InitShape inner = s;
    // For a union whose first member is an int, {1} has depth 1 against a typeDepth of 0, so the
    // member is matched with depth 0, as if it had no braces.
    if (s.depth > 0 && static_cast<std::uint32_t>(s.depth) > typeDepth(member_type)) --inner.depth;
    return inner;
}

// The match of one type; `sym` names the declaration in the messages.
void match(std::uint32_t sym, std::uint32_t type, const InitShape& s, const char* name) {
    // Works by recursion on the type with the same counts. A message does not always end the
    // match, so one initialiser can give two.
    const std::uint32_t k = kindOf(type);
    const std::uint32_t D = s.depth < 0 ? 0 : static_cast<std::uint32_t>(s.depth);
    // Extra braces are accepted around a single scalar value. For an int, {1, 1} has depth 1
    // against 0 and two leaves: 750 here, then 751 in the scalar case below.
    if (D > typeDepth(type) && (aggregate(k) || s.leaves != 1)) raise(750);
    TypRec t = typ_load(type);
    if (k == kTyStruct) {
        if (D == 0)
            raise(751);
        else if (s.leaves > memberCount(t.list()))
            raise_at(757, sym, name);
        return;
    }
    if (k == kTyUnion) {
        if (t.list() == 0)
            raise(750);
        else
            match(sym, first_member_type(type), inside_union_braces(first_member_type(type), s),
                  name);
        return;
    }
    if (k != kTyArray) {
        if (s.leaves > 1) raise(751);
        return;
    }
    std::uint32_t elem = t.list();
    std::uint32_t ek = kindOf(elem);
    if (ek == kTyUnion) {
        std::uint32_t member = first_member_type(elem);
        if (member == 0) {
            raise(750);
            return;
        }
        // Matched as an array of the first member's type, then put back.
        t.set_list(member);
        // The swapped element type must be stored before the next call, as typeDepth and the inner
        // match read the record and not this copy.
        typ_store(type, t);
        match(sym, type, inside_union_braces(type, s), name);
        // Loaded again instead of storing `t`, which still has the old size: the inner match may
        // just have set the count, and only the element type is to be put back.
        TypRec back = typ_load(type);
        back.set_list(elem);
        typ_store(type, back);
        return;
    }
    // A total of 0 stands for an array still without a size, and the branches below then compute
    // the count.
    const std::uint32_t elems = arrayElems(type);
    const bool sized = elems != 0;
    if (ek == kTyStruct && typ_load(elem).list() == 0) {
        raise(750);
        return;
    }
    if (ek != kTyArray && ek != kTyStruct) {
        if (D == 0 && !s.string_first) {
            raise(751);
            // A count of 1 leaves the array with a size after the message.
            if (!sized) set_count(type, 1);
        } else if (D > 1) {
            raise(750);
        } else if (sized) {
            if (s.leaves > elems) error(756, yyfilename, static_cast<int>(yylineno), name);
        } else {
            // A lone string gives its own length, so "abc" completes a char array to 4; otherwise
            // each leaf is one element and {1, 2, 3} gives 3.
            bool string = s.string_first && s.leaves == 1 && char_kind(elem);
            set_count(type, string ? s.string_length : s.leaves);
        }
        return;
    }
    if (sized) {
        // With one brace level the leaves must fit the flattened capacity: int a[2][2] holds 4, so
        // five leaves give 756. With deeper braces the outer elements are compared instead.
        if (!((D < 2 || elems >= s.top) && (D != 1 || elems >= s.leaves)))
            error(756, yyfilename, static_cast<int>(yylineno), name);
        return;
    }
    if (ek == kTyStruct) {
        // Without inner braces the leaves fill the structures one after another: 3 leaves over 2
        // members give 2 elements. With inner braces each outer element is one structure.
        set_count(type, D < 2 ? rows(s.leaves, memberCount(typ_load(elem).list())) : s.top);
        return;
    }
    if (D == 0) {
        raise(751);
        set_count(type, 1);
    } else if (D == 1) {
        // Each string fills a whole row of characters, so {"ab", "cd"} gives 2 rows whatever the
        // row length is.
        if (s.string_first && char_kind(typ_load(elem).list())) {
            set_count(type, s.top);
        } else {
            std::uint32_t per_row = arrayElems(elem);
            // An inner array without a size gives 0 here, which must be caught before rows divides
            // by it.
            if (per_row == 0) {
                error(741, yyfilename, static_cast<int>(yylineno), name);
                set_count(type, 0);
            } else {
                set_count(type, rows(s.leaves, per_row));
            }
        }
    } else {
        set_count(type, s.top);
    }
}

} // namespace

// Counts scalars through all nesting: a structure of two ints, a char[3] and an int gives 2 + 3 +
// 1 = 6. A union adds all its members, not just the first.
std::uint32_t memberCount(std::uint32_t members) {
    std::uint32_t n = 0;
    for (std::uint32_t m = members; m != 0;) {
        MemRec r = mem_load(m);
        std::uint32_t type = r.sym() != 0 ? sym_load(r.sym()).type() : 0;
        std::uint32_t k = kindOf(type);
        if (k == kTyStruct || k == kTyUnion)
            n += memberCount(typ_load(type).list());
        else if (k == kTyArray)
            n += arrayElems(type);
        else
            ++n;
        m = r.next();
    }
    return n;
}

std::uint32_t arrayElems(std::uint32_t type) {
    if (kindOf(type) != kTyArray) return 0;
    TypRec t = typ_load(type);
    // Read as signed, because an array without a size is recognised by a negative count. The
    // result is the product through all dimensions: 3 rows of 2 ints give 6, and one unsized inner
    // dimension makes it 0.
    std::int32_t count = static_cast<std::int32_t>(t.size());
    if (count < 0) return 0;
    std::uint32_t elem = t.list();
    std::uint32_t ek = kindOf(elem);
    std::uint32_t per = 1;
    if (ek == kTyArray)
        per = arrayElems(elem);
    else if (ek == kTyStruct || ek == kTyUnion)
        per = memberCount(typ_load(elem).list());
    return static_cast<std::uint32_t>(count) * per;
}

// The number of brace levels a full initialiser of the type can have. A scalar gives 0, a
// structure 1 plus its deepest member, a union 1 plus its first member; an array of arrays of a
// flat structure gives 3.
std::uint32_t typeDepth(std::uint32_t type) {
    std::uint32_t k = kindOf(type);
    if (type == 0 || !aggregate(k)) return 0;
    TypRec t = typ_load(type);
    if (k == kTyArray) return 1 + typeDepth(t.list());
    if (t.list() == 0) return 1;
    if (k == kTyUnion) return 1 + typeDepth(first_member_type(type));
    std::uint32_t deepest = 0;
    for (std::uint32_t m = t.list(); m != 0;) {
        MemRec r = mem_load(m);
        if (r.sym() != 0) {
            std::uint32_t d = typeDepth(sym_load(r.sym()).type());
            if (d > deepest) deepest = d;
        }
        m = r.next();
    }
    return 1 + deepest;
}

// An automatic structure or union initialised by one expression of its own type, not a
// braced list (`struct s b = a;`): the code generator assigns it.
static bool aggregate_expression(const SymRec& s, std::uint32_t init, const InitShape& shape) {
    const std::uint32_t k = kindOf(s.type());
    const std::uint32_t sc = s.storage() & kStorageClassMask;
    // Only a block-level object outside the static and extern classes qualifies, and the
    // initialiser must be a single leaf without braces.
    if ((k != kTyStruct && k != kTyUnion) || s.level() == 0 || sc == kStStatic ||
        sc == kStExtern || shape.depth != 0 || shape.leaves != 1 || init == 0)
        return false;
    const std::uint32_t e = enode_load(init).left();
    return e != 0 && !is_list(e) && isMatch(s.type(), enode_load(e).type()) != 0;
}

InitShape initShape(std::uint32_t init) {
    InitShape shape;
    if (init == 0) return shape;
    count_list(init, -1, shape);
    EnodeRec top = enode_load(init);
    // Without braces the whole initialiser is one outer element; otherwise the chain is counted at
    // its first level only, so {1, {2, 3}, 4} gives 3.
    shape.top = 1;
    if (is_list(top.left())) {
        shape.top = 0;
        for (std::uint32_t e = top.left(); e != 0; e = enode_load(e).right())
            ++shape.top;
    }
    return shape;
}

void initCheck(std::uint32_t sym, const InitShape& shape) {
    char name[kNameMax];
    SymRec s = sym_load(sym);
    read_name(s.name(), name);
    match(sym, s.type(), shape, name);
}

std::uint32_t act42(std::uint32_t init) {
    std::uint32_t node = gen_enode();
    EnodeRec n = enode_load(node);
    n.set_op(kOpValue);
    n.set_left(init);
    enode_store(node, n);
    if (init == 0) return node;
    EnodeRec e = enode_load(init);
    // Comes after the test for 0, since the position is taken from the expression's own node.
    refSet(kOpValue, init, 0, e.file(), e.line());
    if (e.op() == kOpIdent && e.value() != 0) {
        SymRec s = sym_load(e.value());
        // Class 0 marks a name that was used but never declared. After 752 the node itself becomes
        // the int constant 0, so the wrapper's left link stays valid and later steps meet an
        // ordinary constant.
        if (s.cls() == 0) {
            char name[kNameMax];
            read_name(s.name(), name);
            error(752, s.file(), static_cast<int>(s.line()), name);
            e = enode_load(init);
            e.set_op(kOpInt);
            e.set_value(0);
            e.set_type(newType(kTyInt));
            enode_store(init, e);
        }
    }
    return node;
}

std::uint32_t act43(std::uint32_t list, std::uint32_t init) {
    if (list == 0) return init;
    if (init == 0) return list;
    // Starting from the remembered end avoids walking the whole chain for each element of a long
    // list. The loop below still goes on to the real end, so the remembered node need only lie
    // somewhere on this list.
    std::uint32_t at = list == g_last_list && g_last_element != 0 ? g_last_element : list;
    EnodeRec n = enode_load(at);
    while (n.right() != 0) {
        at = n.right();
        n = enode_load(at);
    }
    n.set_right(init);
    enode_store(at, n);
    g_last_list = list;
    g_last_element = init;
    return list;
}

std::uint32_t act48(std::uint32_t sym, std::uint32_t init) {
    if (sym == 0) return 0;
    InitShape shape = initShape(init);
    SymRec s = sym_load(sym);
    // The bad element already had its message, so the match is skipped to avoid further ones; the
    // symbol still receives its tree and its use.
    if (shape.failed) {
        s.set_refs(0x10);
        s.set_init(init);
        s.set_uses(s.uses() + 1);
        sym_store(sym, s);
        return sym;
    }
    const bool assigned = aggregate_expression(s, init, shape);
    if (isScalar(s.type()) && !isCharKind(storageKind(s.type()))) {
        const EnodeRec v = enode_load(init);
        if (v.op() == kOpValue && v.left() != 0) wholeValue(v.left());
    }
    // A structure initialised by one expression has no braces and would give 751 in the match, so
    // this case goes round it.
    if (!assigned) initCheck(sym, shape);
    s = sym_load(sym);
    char name[kNameMax];
    read_name(s.name(), name);
    const std::uint32_t k = kindOf(s.type());
    if (s.cls() == kClsFunction)
        raise_at(758, sym, name);
    else if (k != kTyArray && isIncomplete(0, s.type()))
        raise(751);
    const std::uint32_t sc = s.storage() & kStorageClassMask;
    // Run-time values are accepted for an automatic scalar; an aggregate, a file-level object or a
    // static one needs constant elements, apart from the single-expression case.
    if (!shape.constant && !assigned) {
        if (aggregate(k) || sc == kStNone || sc == kStStatic || sc == kStExtern) raise(751);
    }
    if (s.level() != 0) {
        if (sc == kStExtern)
            raise(751);
        else if (sc == kStStatic && shape.automatic)
            raise_at(753, sym, name);
    } else if (s.init() != 0) {
        // Must be tested before set_init below, as an earlier tree on the symbol is the only sign
        // of a second initialiser.
        raise(713, name);
    }
    s = sym_load(sym); // the match may have completed the type
    s.set_refs(0x10);
    s.set_init(init);
    s.set_uses(s.uses() + 1);
    sym_store(sym, s);
    return sym;
}

void initialisers_reset() {
    // A list head number left from before could equal the number of a new list, and act43 would
    // then append to the wrong chain.
    g_last_list = g_last_element = 0;
}

} // namespace q3v::front
