// Initial values of static variables (and of automatic aggregates) as data items.
#include "compiler/codegen/shared/datainit.h"

#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/walk.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"

#include <cstring>
#include <utility>

namespace q3v::cg {

using namespace q3v::core;

namespace {

constexpr std::uint32_t kNoLimit = 0;

// What an initialiser element evaluates to. An address (of a symbol or of a string literal)
// carries the declared type of what it points to: the tree's pointer types are decayed (a
// two-dimensional array is a pointer to pointer there), so the step of `m + 1` and of
// `&m[1]` must come from the declarations.
struct Value {
    enum Kind { Int, Float, Addr, String, Other } kind = Other;
    std::int64_t i = 0;
    double f = 0;
    std::uint32_t sym = 0;
    std::int32_t offset = 0;
    std::uint32_t node = 0;   // the string literal
    std::uint32_t target = 0; // the type the address points to; 0 when only the tree knows it
};

struct InitState {
    bool absmode = false;
    bool have_addr = false;
    std::uint32_t address = 0;
    // Bit fields of a structure being written: units in progress and their values.
    BitUnits units;
    std::uint32_t value16 = 0, value8 = 0;
    std::uint32_t written = 0; // bytes written for the current structure
};
InitState st;
const InitModel* im = nullptr;

std::uint32_t typesize(std::uint32_t type) {
    return model().typesize(type);
}
bool banks() {
    return im->banks != nullptr && im->banks();
}
bool is_bank_ptr(std::uint32_t type) {
    return im->bank_ptr != nullptr && im->bank_ptr(type);
}

void item(std::uint8_t mode, std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
    cemit5(im->item_op(), mode, a, b, c);
    ++inum;
}

// A 32-bit item: low word, high word.
void item32(std::uint32_t u) {
    item(3, u & 0xFFFF, u >> 16);
}

void zeros(std::uint32_t n) {
    if (n != 0) item(0, n);
}

bool is_int_kind(std::uint32_t k) {
    return (k >= kTyChar && k <= kTyUlong) || k == kTyEnum;
}

double read_double(std::uint32_t pos) {
    std::uint8_t b[8] = {};
    vget(current_vmsym(), pos, b, 8);
    double d = 0;
    std::memcpy(&d, b, 8);
    return d;
}

// The pointed-to type of a pointer type, else 0.
std::uint32_t pointee(std::uint32_t ptr_type) {
    return type_kind(ptr_type) == kTyPointer ? typ_load(ptr_type).ref() : 0;
}

// The member offset of a member access, the element offset of a subscript.
bool lvalue_address(std::uint32_t node, Value& v);
std::uint32_t first_value(std::uint32_t elem);

// The step of one element at an address: the declared target's size, else the tree's.
std::uint32_t step_size(const Value& v, std::uint32_t tree_type) {
    if (v.target != 0 && type_kind(v.target) != kTyFunc) {
        const std::uint32_t n = typesize(v.target);
        if (n != 0) return n;
    }
    return tree_type == 0 ? 1 : typesize(tree_type) == 0 ? 1 : typesize(tree_type);
}

// An lvalue used as a value: an array stands for the address of its first element, and
// the address then points to the element type.
void decay(Value& v) {
    if (v.target != 0 && type_kind(v.target) == kTyArray) v.target = typ_load(v.target).list();
}

Value eval(std::uint32_t node) {
    Value v;
    if (node == 0) return v;
    const EnodeRec n = enode_load(node);
    switch (n.op()) {
    case kOpInt:
    case kOpChar:
        v.kind = Value::Int;
        v.i = static_cast<std::int32_t>(n.value());
        if (!is_int_kind(type_kind(n.type())) || type_kind(n.type()) == kTyUlong ||
            type_kind(n.type()) == kTyUint || type_kind(n.type()) == kTyUchar ||
            type_kind(n.type()) == kTyUshort)
            v.i = n.value();
        return v;
    case kOpFloat:
        v.kind = Value::Float;
        v.f = read_double(n.value());
        return v;
    case kOpString:
        v.kind = Value::String;
        v.node = node;
        return v;
    case kOpCast: {
        v = eval(n.right());
        const std::uint32_t k = type_kind(n.left());
        if (v.kind == Value::Float && is_int_kind(k)) {
            v.kind = Value::Int;
            v.i = static_cast<std::int64_t>(v.f);
        } else if (v.kind == Value::Int && k >= kTyFloat && k <= kTyLdouble) {
            v.kind = Value::Float;
            v.f = static_cast<double>(v.i);
        } else if (k == kTyPointer) {
            // The cast's own pointed-to type steps from here on.
            v.target = typ_load(n.left()).ref();
        } else {
            v.target = 0;
        }
        return v;
    }
    case kOpIdent: {
        const SymRec s = sym_load(n.value());
        if (s.type() != 0 && (typ_load(s.type()).kind() & kTqEnumConst)) {
            // An enumeration constant: its value node when it has one, else its value word.
            const Value c = s.init() != 0 ? eval(first_value(s.init())) : Value{};
            v.kind = Value::Int;
            v.i = c.kind == Value::Int ? c.i : static_cast<std::int32_t>(s.value());
            return v;
        }
        const std::uint32_t k = type_kind(s.type());
        if (k == kTyArray || k == kTyFunc) {
            v.kind = Value::Addr;
            v.sym = n.value();
            v.target = s.type();
            decay(v);
        }
        return v;
    }
    case kOpAddr:
        if (!lvalue_address(n.left(), v)) v.kind = Value::Other;
        return v;
    case kOpDot:
    case kOpArrow:
    case kOpIndex:
    case kOpDeref:
        // An lvalue of array type stands for its address (s.c + 1, m[1], *m).
        if (!lvalue_address(node, v) || v.target == 0 || type_kind(v.target) != kTyArray)
            return Value{};
        decay(v);
        return v;
    case kOpAdd:
    case kOpSub: {
        Value l = eval(n.left()), r = eval(n.right());
        // k + address is the address moved on too.
        if (n.op() == kOpAdd && l.kind == Value::Int &&
            (r.kind == Value::Addr || r.kind == Value::String))
            std::swap(l, r);
        if ((l.kind == Value::Addr || l.kind == Value::String) && r.kind == Value::Int) {
            const std::int64_t step = r.i * static_cast<std::int64_t>(step_size(l, pointee(n.type())));
            l.offset += static_cast<std::int32_t>(n.op() == kOpAdd ? step : -step);
            return l;
        }
        return v;
    }
    default:
        return v;
    }
}

bool lvalue_address(std::uint32_t node, Value& v) {
    if (node == 0) return false;
    const EnodeRec n = enode_load(node);
    switch (n.op()) {
    case kOpIdent: {
        const SymRec s = sym_load(n.value());
        v.kind = Value::Addr;
        v.sym = n.value();
        v.target = s.type();
        return true;
    }
    case kOpString:
        v.kind = Value::String;
        v.node = node;
        return true;
    case kOpDeref:
        // &*(a + k): the address the indirection reads.
        v = eval(n.left());
        return v.kind == Value::Addr || v.kind == Value::String;
    case kOpArrow:
        // &((struct s *)a)->m: the pointer's value, then the member as for a dot.
        v = eval(n.left());
        if (v.kind != Value::Addr && v.kind != Value::String) return false;
        [[fallthrough]];
    case kOpDot: {
        if (n.op() == kOpDot && !lvalue_address(n.left(), v)) return false;
        // The right operand names the member's symbol, whose value word is its offset.
        if (n.right() == 0) return false;
        const SymRec m = sym_load(enode_load(n.right()).value());
        v.offset += static_cast<std::int32_t>(m.value());
        v.target = m.type();
        return true;
    }
    case kOpIndex: {
        const Value idx = eval(n.right());
        if (idx.kind != Value::Int) return false;
        // The base is an array object (its elements) or an address value (what it points
        // to); a pointer variable's value is no constant.
        if (lvalue_address(n.left(), v) && v.target != 0 && type_kind(v.target) == kTyArray) {
            decay(v);
        } else {
            v = eval(n.left());
            if (v.kind != Value::Addr && v.kind != Value::String) return false;
        }
        v.offset += static_cast<std::int32_t>(idx.i * step_size(v, n.type()));
        return true;
    }
    default:
        return false;
    }
}

// The first value of an element, nested lists unwrapped.
std::uint32_t first_value(std::uint32_t elem) {
    std::uint32_t v = elem;
    for (int depth = 0; depth < 256 && v != 0 && enode_load(v).op() == kOpValue; ++depth)
        v = enode_load(v).left();
    return v;
}

// Absolute-address mode: a constant is the variable's address.
bool take_address(const Value& v) {
    if (v.kind != Value::Int) {
        cg_error(539);
        return true;
    }
    st.have_addr = true;
    st.address = static_cast<std::uint32_t>(v.i) & 0xFFFF;
    return true;
}

// An address item for int (2 bytes), long (4) or pointer destinations.
void address_item(const Value& v, std::uint32_t dest_kind, bool banked) {
    const SymRec s = sym_load(v.sym);
    const TypRec t = typ_load(s.type());
    const bool func = t.kind_code() == kTyFunc;
    const bool wide = banked || dest_kind == kTyLong || dest_kind == kTyUlong;
    if (func) {
        if ((t.attr() & (kFnCompiler | kFnDiEi)) || (dest_kind != kTyPointer && !wide && banks()) ||
            ((dest_kind == kTyLong || dest_kind == kTyUlong) && !banks())) {
            cg_error(750);
            return;
        }
        const std::uint32_t kind = wide && im->call_kind != nullptr ? im->call_kind(v.sym) : 0;
        if (const std::uint32_t table = im->flash_table(v.sym); table != 0) {
            item(12, table, v.sym);
            if (wide) item(2, kind << 8);
            return;
        }
        item(6, v.sym, static_cast<std::uint32_t>(v.offset));
        if (wide) {
            item(9, v.sym);
            item(1, kind);
        }
        return;
    }
    if (dest_kind == kTyLong || dest_kind == kTyUlong) {
        cg_error(750);
        return;
    }
    const std::uint32_t cls = s.storage() & kStorageClassMask;
    if (s.level() != 0 && (cls == kStAuto || cls == kStParam || (s.storage() & kStRegister))) {
        cg_error(753, sym_name(v.sym).c_str());
        item(2, 0);
        return;
    }
    if (s.level() != 0)
        item(7, s.done2(), static_cast<std::uint32_t>(v.offset), v.sym);
    else
        item(6, v.sym, static_cast<std::uint32_t>(v.offset));
    if (banked) item(2, 0);
}

// The element's value for a scalar writer; false when the writer has nothing more to do
// (absolute-address mode took it as the address).
bool scalar_value(std::uint32_t elem, Value& v) {
    v = eval(first_value(elem));
    if (!st.absmode) return true;
    take_address(v);
    return false;
}

// A value of another kind than the writer takes: 751 for a string, else 750.
void wrong_value(const Value& v) {
    cg_error(v.kind == Value::String ? 751 : 750);
}

void initchar(std::uint32_t elem) {
    Value v;
    if (!scalar_value(elem, v)) return;
    if (v.kind != Value::Int) {
        wrong_value(v);
        return;
    }
    if (v.i < -128 || v.i > 255) cg_error(401);
    item(1, static_cast<std::uint32_t>(v.i) & 0xFF);
}

void initint(std::uint32_t elem, std::uint32_t dest_kind) {
    Value v;
    if (!scalar_value(elem, v)) return;
    const bool wide = dest_kind == kTyLong || dest_kind == kTyUlong;
    if (v.kind == Value::Int) {
        if (wide) {
            item32(static_cast<std::uint32_t>(v.i));
        } else {
            if (v.i < -32768 || v.i > 65535) cg_error(401);
            item(2, static_cast<std::uint32_t>(v.i) & 0xFFFF);
        }
    } else if (v.kind == Value::String && !wide) {
        item(7, strgen(v.node), static_cast<std::uint32_t>(v.offset), 0);
    } else if (v.kind == Value::Addr) {
        address_item(v, dest_kind, false);
    } else {
        wrong_value(v);
    }
}

void initfloat(std::uint32_t elem) {
    Value v;
    if (!scalar_value(elem, v)) return;
    if (v.kind == Value::Int) v.kind = Value::Float, v.f = static_cast<double>(v.i);
    if (v.kind != Value::Float) {
        wrong_value(v);
        return;
    }
    const float f = static_cast<float>(v.f);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    item32(bits);
}

void initptr(std::uint32_t type, std::uint32_t elem) {
    Value v;
    if (!scalar_value(elem, v)) return;
    const bool banked = is_bank_ptr(type);
    switch (v.kind) {
    case Value::Int:
        if (banked) {
            item32(static_cast<std::uint32_t>(v.i));
        } else {
            item(2, static_cast<std::uint32_t>(v.i) & 0xFFFF);
        }
        return;
    case Value::String:
        item(7, strgen(v.node), static_cast<std::uint32_t>(v.offset), 0);
        if (banked) item(2, 0);
        return;
    case Value::Addr:
        address_item(v, kTyPointer, banked);
        return;
    case Value::Float:
        cg_error(751);
        return;
    default:
        cg_error(750);
    }
}

std::uint32_t init_of(std::uint32_t type, std::uint32_t elem);

// The value of a bit-field element.
std::uint32_t bitfieldval(std::uint32_t elem) {
    const std::uint32_t node = first_value(elem);
    const Value v = eval(node);
    if (v.kind == Value::Int) return static_cast<std::uint32_t>(v.i);
    cg_error(v.kind == Value::String || v.kind == Value::Float ? 751 : 750);
    return 0;
}

// Writes the bit-field unit of 16 or 8 bits when it holds bits.
void flush_unit(std::uint32_t unit) {
    std::uint32_t& used = unit == 16 ? st.units.bits16 : st.units.bits8;
    std::uint32_t& value = unit == 16 ? st.value16 : st.value8;
    if (used == 0) return;
    item(unit == 16 ? 2 : 1, value & (unit == 16 ? 0xFFFF : 0xFF));
    st.written += unit / 8;
    used = 0;
    value = 0;
}
void flush16() {
    flush_unit(16);
}
void flush8() {
    flush_unit(8);
}

// One bit-field element into the unit in progress.
void put_field(std::uint32_t sym, std::uint32_t type, std::uint32_t unit, std::uint32_t& elem) {
    const TypRec t = typ_load(type);
    const std::uint32_t width = t.width();
    std::uint32_t& used = unit == 16 ? st.units.bits16 : st.units.bits8;
    std::uint32_t& value = unit == 16 ? st.value16 : st.value8;
    auto flush = [&] { flush_unit(unit); };
    if (width + used > unit) flush();
    const bool had_bits = used != 0;
    if (sym_load(sym).name() != 0 && elem != 0) {
        const std::uint32_t mask = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
        value |= (bitfieldval(elem) & mask) << t.bitpos();
        elem = enode_load(elem).right();
    }
    used += width;
    // A unit that holds bits but no value yet still takes its bytes.
    if (used == unit || (width == 0 && had_bits)) flush();
}

// The elements of an aggregate: its own braced list, or the current list (brace elision).
std::uint32_t aggregate_elements(std::uint32_t type, std::uint32_t elem, bool& own);

std::uint32_t initstruct(std::uint32_t type, std::uint32_t elem) {
    const TypRec t = typ_load(type);
    const std::uint32_t size = typesize(type);
    const InitState saved = st;
    st.units = {};
    st.value16 = st.value8 = 0;
    st.written = 0;
    const bool align = word_align();
    for (std::uint32_t m = t.list(); m != 0 && elem != 0; m = mem_load(m).next()) {
        const std::uint32_t sym = mem_load(m).sym(), mt = sym_load(sym).type();
        const std::uint32_t k = type_kind(mt);
        if (k == kTyUfield) {
            flush8();
            if (align && (typ_load(mt).width() != 0 || st.units.bits16 != 0) && (st.written & 1)) {
                zeros(1);
                st.written += 1;
            }
            put_field(sym, mt, 16, elem);
        } else if (k == kTyField) {
            flush16();
            put_field(sym, mt, 8, elem);
        } else {
            flush16();
            flush8();
            const std::uint32_t off = sym_load(sym).value();
            if (off > st.written) {
                zeros(off - st.written);
                st.written = off;
            }
            elem = init_of(mt, elem);
            st.written += typesize(mt);
        }
    }
    flush16();
    flush8();
    if (size > st.written) zeros(size - st.written);
    const std::uint32_t rest = elem;
    st.units = saved.units;
    st.value16 = saved.value16;
    st.value8 = saved.value8;
    st.written = saved.written;
    return rest;
}

std::uint32_t initunion(std::uint32_t type, std::uint32_t elem) {
    const TypRec t = typ_load(type);
    const std::uint32_t size = typesize(type);
    if (t.list() == 0) {
        zeros(size);
        return elem;
    }
    const std::uint32_t mt = sym_load(mem_load(t.list()).sym()).type();
    std::uint32_t n = typesize(mt);
    const std::uint32_t k = type_kind(mt);
    if (k == kTyUfield || k == kTyField) {
        const std::uint32_t width = typ_load(mt).width();
        const std::uint32_t mask = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
        const std::uint32_t value = (bitfieldval(elem) & mask) << typ_load(mt).bitpos();
        elem = enode_load(elem).right();
        item(k == kTyUfield ? 2 : 1, value & (k == kTyUfield ? 0xFFFF : 0xFF));
        n = k == kTyUfield ? 2 : 1;
    } else {
        elem = init_of(mt, elem);
    }
    if (size > n) zeros(size - n);
    return elem;
}

void initstring(std::uint32_t node, std::uint32_t count) {
    const EnodeRec s = enode_load(node);
    std::uint32_t len = s.value();
    if (count != kNoLimit && len > count) {
        cg_error(320);
        len = count;
    }
    item(8, 0, s.extra(), len);
    if (count != kNoLimit && count > len) zeros(count - len);
}

std::uint32_t initarray(std::uint32_t type, std::uint32_t elem) {
    const TypRec t = typ_load(type);
    const std::uint32_t count = t.size() == kArrayNoSize ? kNoLimit : t.size();
    const std::uint32_t et = t.list(), ek = type_kind(et);
    if (elem != 0 && (ek == kTyChar || ek == kTyUchar)) {
        const std::uint32_t v = enode_load(elem).left();
        std::uint32_t str = 0;
        if (v != 0 && enode_load(v).op() == kOpString) str = v;
        if (v != 0 && enode_load(v).op() == kOpValue && enode_load(v).right() == 0 &&
            enode_load(enode_load(v).left()).op() == kOpString)
            str = enode_load(v).left();
        if (str != 0) {
            initstring(str, count);
            return enode_load(elem).right();
        }
    }
    const std::uint32_t esize = typesize(et);
    std::uint32_t n = 0;
    while (elem != 0 && (count == kNoLimit || n < count)) {
        elem = init_of(et, elem);
        ++n;
    }
    if (count != kNoLimit && n < count) zeros((count - n) * esize);
    return elem;
}

std::uint32_t aggregate_elements(std::uint32_t, std::uint32_t elem, bool& own) {
    const std::uint32_t v = elem == 0 ? 0 : enode_load(elem).left();
    own = v != 0 && enode_load(v).op() == kOpValue;
    return own ? v : elem;
}

// One object of the type from the element list; returns the next unused element.
std::uint32_t init_of(std::uint32_t type, std::uint32_t elem) {
    const std::uint32_t k = type_kind(type);
    const auto next = [&] { return enode_load(elem).right(); };
    switch (k) {
    case kTyChar:
    case kTyUchar:
        initchar(elem);
        return next();
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyEnum:
    case kTyLong:
    case kTyUlong:
        initint(elem, k);
        return next();
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        if (!im->floats) break;
        initfloat(elem);
        return next();
    case kTyPointer:
        initptr(type, elem);
        return next();
    case kTyStruct:
    case kTyUnion:
    case kTyArray: {
        bool own = false;
        const std::uint32_t list = aggregate_elements(type, elem, own);
        std::uint32_t rest = k == kTyStruct  ? initstruct(type, list)
                             : k == kTyUnion ? initunion(type, list)
                                             : initarray(type, list);
        if (own) {
            if (rest != 0) cg_error(k == kTyArray ? 756 : 757, "array");
            return next();
        }
        return rest;
    }
    default:
        break;
    }
    cg_error(751);
    return next();
}

} // namespace

int datainit(const InitModel& model, std::uint32_t sym, std::uint32_t init) {
    im = &model;
    SymRec s = sym_load(sym);
    st = InitState{};
    st.absmode = (s.storage() & kStDirectMap) != 0;
    if (init == 0 || enode_load(init).op() != kOpValue) return 1;
    const std::uint32_t cls = s.storage() & kStorageClassMask;
    if (cls == kStExtern) {
        s.set_storage(s.storage() & ~kStorageClassMask);
        sym_write(sym, s);
        cg_error(764, sym_name(sym).c_str());
    }
    const std::uint32_t type = s.type(), k = type_kind(type);
    // Layouts and enumeration values are fixed before any element is read (an array's size
    // is its caller's, already reported when too large).
    if (k == kTyStruct || k == kTyUnion || k == kTyEnum) typesize(type);
    int failed = 0;
    if (st.absmode) {
        initint(init, kTyInt);
    } else if (k == kTyStruct || k == kTyUnion || k == kTyArray) {
        bool own = false;
        const std::uint32_t list = aggregate_elements(type, init, own);
        const std::uint32_t rest = k == kTyStruct  ? initstruct(type, list)
                                   : k == kTyUnion ? initunion(type, list)
                                                   : initarray(type, list);
        if (rest != 0) {
            if (k == kTyArray)
                cg_error(756, sym_name(sym).c_str());
            else
                cg_error(757);
        }
    } else if ((k >= kTyChar && k <= kTyUlong) || k == kTyEnum || k == kTyPointer ||
               (model.floats && k >= kTyFloat && k <= kTyLdouble)) {
        init_of(type, init);
    } else {
        failed = 1;
    }
    if (st.absmode && st.have_addr) {
        s = sym_load(sym);
        if (st.address >= 0xFE20 && st.address <= 0xFF1F) s.set_storage(s.storage() | kStSreg);
        s.set_absaddr(st.address);
        if (st.address >= 0xFF00 && !(typ_load(type).kind() & kTqVolatile)) {
            // Type records are shared between declarations: the variable gets its own
            // volatile copy.
            TypRec t = typ_load(type);
            t.set_kind(t.kind() | kTqVolatile);
            const std::uint32_t copy = typget();
            typ_write(copy, t);
            s.set_type(copy);
        }
        sym_write(sym, s);
    }
    return failed;
}

std::uint32_t aggregate_expression(std::uint32_t type, std::uint32_t init) {
    const std::uint32_t k = type_kind(type);
    if ((k != kTyStruct && k != kTyUnion) || init == 0) return 0;
    const EnodeRec list = enode_load(init);
    if (list.op() != kOpValue || list.right() != 0 || list.left() == 0) return 0;
    const EnodeRec e = enode_load(list.left());
    const std::uint32_t ek = type_kind(e.type());
    return e.op() != kOpValue && (ek == kTyStruct || ek == kTyUnion) ? list.left() : 0;
}

void define_with_init(const InitModel& model, std::uint32_t sym, std::uint32_t init,
                      std::uint32_t size) {
    const std::uint32_t pos = cemit5(206, 0, sym, 0, 0);
    inum = 0;
    if (datainit(model, sym, init) != 0) cg_error(751);
    cmodify(pos, 206, 0, sym, inum, size);
}

} // namespace q3v::cg
