/*
 * Declares what the target brings along: device registers, interrupt sources and functions,
 * compiler-provided functions, numbered external calls and sections. The usual path makes a type
 * and a symbol record, enters the symbol with addsym and links a top-level node into the list at
 * startNode; sections have records of their own in place of symbols. The function makers first
 * look the name up, so that a fitting repetition passes quietly and a clash gets a message. The
 * unit's state lives in file-level variables holding record numbers, and target_decls_reset has to
 * clear it before another unit.
 */
#include "compiler/front/target_decls.h"

#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_access.h"
#include "compiler/front/declarations.h"
#include "compiler/front/front_state.h"
#include "compiler/front/getchip.h"
#include "compiler/front/pending.h"
#include "compiler/front/preprocessor.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"
#include "compiler/front/xref.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace q3v::front {
namespace {

using namespace core;

constexpr const char* kModule = "dcltree";

// ---- The unit's state ----
std::uint32_t g_byte_regs[256] = {};
// The node of the first register declared. Registers are put in front of the list, so this one
// ends up behind all the later ones.
std::uint32_t g_sfr_end = 0;
// Indexed by call number, so that two names cannot take the same number.
std::array<bool, 256> g_ext_used{};
std::uint32_t g_sec_heads[kSectionCount] = {};
// The last record of each list: every #include appends to all of them.
std::uint32_t g_sec_tails[kSectionCount] = {};
// Chooses where message 713 of makeINLINEnode is reported: through the preprocessor, or at the
// lexer's file and line.
bool g_from_pragma = false;

struct SectionName {
    const char* normal;
    const char* ext_table;
    int cls;
};
// Indexed by section kind, so the order of the entries must follow the numbering of the kinds.
constexpr SectionName kSections[kSectionCount] = {
    {"@@CODE", "@ECODE", 0},     {"@@CALF", "@ECALF", 0},     {"@@DATA", "@EDATA", 1},
    {"@@INIT", "@EINIT", 1},     {"@@DATS", "@EDATS", 1},     {"@@INIS", "@EINIS", 1},
    {"@@R_INIT", "@ER_INIT", 1}, {"@@R_INIS", "@ER_INIS", 1}, {"@@BITS", "@EBITS", 1},
    {"@@CALT", "@ECALT", 0},     {"@@CNST", "@ECNST", 2},
};

// ---- The signature table of the compiler-provided functions ----
constexpr int N = kNoArg; // no such argument
// Stands in the second half of a kind and pointer pair. arg_type makes a pointer for any value
// there other than kNoArg.
constexpr int P = 0;      // pointer to the kind
constexpr int V = kTyVoid, C = kTyChar, UC = kTyUchar, I = kTyInt, UI = kTyUint, L = kTyLong,
              UL = kTyUlong, BIT = kTyBit, ETC = kTyEtc, CV = kTyVoid | kTqConst;

// The return type and each parameter are a pair of kind and pointer mark, and the first parameter
// kind N ends the list. The row for memset reads: V P, then V P, I N, UI N, which is void
// *memset(void *, int, unsigned int). A function without arguments has one parameter of kind V, as
// in the row for __geta, and not an empty list.
struct Signature {
    const char* group;
    const char* name;
    int ret, ret_p, p1, p1_p, p2, p2_p, p3, p3_p;
    bool not_static; // left out in the static model
};

// clang-format off
constexpr Signature kSignatures[] = {
    {"INLINE", "memcpy",  V, P,  V, P,  CV, P,  UI, N, false},
    {"INLINE", "memset",  V, P,  V, P,  I, N,   UI, N, false},
    {"ACCESS", "peekb",   UC, N, UI, N, N, N,   N, N,  false},
    {"ACCESS", "peekw",   UI, N, UI, N, N, N,   N, N,  false},
    {"ACCESS", "pokeb",   V, N,  UI, N, UC, N,  N, N,  false},
    {"ACCESS", "pokew",   V, N,  UI, N, UI, N,  N, N,  false},
    {"MUL",    "mulu",    UI, N, UC, N, UC, N,  N, N,  false},
    {"MUL",    "muluw",   UL, N, UI, N, UI, N,  N, N,  false},
    {"MUL",    "mulw",    L, N,  I, N,  I, N,   N, N,  false},
    {"DIV",    "divuw",   UI, N, UI, N, UC, N,  N, N,  false},
    {"DIV",    "moduw",   UC, N, UI, N, UC, N,  N, N,  false},
    {"ROT",    "rorb",    UC, N, UC, N, UC, N,  N, N,  false},
    {"ROT",    "rolb",    UC, N, UC, N, UC, N,  N, N,  false},
    {"ROT",    "rorw",    UI, N, UI, N, UC, N,  N, N,  false},
    {"ROT",    "rolw",    UI, N, UI, N, UC, N,  N, N,  false},
    {"ROT",    "swap4",   UC, N, UC, N, N, N,   N, N,  false},
    {"ROT",    "swap4m",  UC, N, V, P,  N, N,   N, N,  false},
    {"BCD",    "adbcdb",  UC, N, UC, N, UC, N,  N, N,  false},
    {"BCD",    "sbbcdb",  UC, N, UC, N, UC, N,  N, N,  false},
    {"BCD",    "adbcdbe", UI, N, UC, N, UC, N,  N, N,  false},
    {"BCD",    "sbbcdbe", UI, N, UC, N, UC, N,  N, N,  false},
    {"BCD",    "adbcdw",  UI, N, UI, N, UI, N,  N, N,  false},
    {"BCD",    "sbbcdw",  UI, N, UI, N, UI, N,  N, N,  false},
    {"BCD",    "bcdtob",  UC, N, UC, N, N, N,   N, N,  false},
    {"BCD",    "btobcde", UI, N, UC, N, N, N,   N, N,  false},
    {"BCD",    "bcdtow",  UI, N, UI, N, N, N,   N, N,  false},
    {"BCD",    "wtobcd",  UI, N, UI, N, N, N,   N, N,  false},
    {"BCD",    "btobcd",  UC, N, UC, N, N, N,   N, N,  false},
    {"BCD",    "adbcdwe", UL, N, UI, N, UI, N,  N, N,  true},
    {"BCD",    "sbbcdwe", UL, N, UI, N, UI, N,  N, N,  true},
    {"TBL",    "vtbljp",  V, N,  UC, N, UC, N,  ETC, N, false},
    {"TBL",    "ctbljp",  C, N,  UC, N, UC, N,  ETC, N, false},
    {"TBL",    "uctbljp", UC, N, UC, N, UC, N,  ETC, N, false},
    {"TBL",    "itbljp",  I, N,  UC, N, UC, N,  ETC, N, false},
    {"TBL",    "uitbljp", UI, N, UC, N, UC, N,  ETC, N, false},
    {"TBL",    "ltbljp",  L, N,  UC, N, UC, N,  ETC, N, false},
    {"TBL",    "ultbljp", UL, N, UC, N, UC, N,  ETC, N, false},
    {"TBL",    "vptbljp", V, P,  UC, N, UC, N,  ETC, N, false},
    {"OPC",    "__OPC",   V, N,  UC, N, ETC, N, N, N,  false},
    {"REALREGISTER", "__geta",  UC, N, V, N,  N, N, N, N, false},
    {"REALREGISTER", "__getax", UI, N, V, N,  N, N, N, N, false},
    {"REALREGISTER", "__seta",  V, N,  UC, N, N, N, N, N, false},
    {"REALREGISTER", "__setax", V, N,  UI, N, N, N, N, N, false},
    {"REALREGISTER", "__setcy", V, N,  UC, N, N, N, N, N, false},
    {"REALREGISTER", "__getcy", BIT, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__set1cy", V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__clr1cy", V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__not1cy", V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__inca",   V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__deca",   V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__rora",   V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__rorca",  V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__rola",   V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__rolca",  V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__shla",   V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__shra",   V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__ashra",  V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__nega",   V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__coma",   V, N, V, N, N, N, N, N, false},
    {"REALREGISTER", "__absa",   V, N, V, N, N, N, N, N, false},
    {"HROMCALL", "__hromcall",  UC, N, UI, N, UC, N, V, P, false},
    {"HROMCALL", "__hromcalla", UC, N, UI, N, UC, N, V, P, false},
    {"HROMCALL", "__setsp",     V, N,  UI, N, N, N,  N, N, false},
    {"RTOS_TASK", "ext_tsk",    V, N,  V, N,  N, N,  N, N, false},
    {"RTOS_INTERRUPT", "ret_int", V, N, V, N, N, N,  N, N, false},
    {"RTOS_INTERRUPT", "ret_wup", V, N, C, P, N, N,  N, N, false},
};
// clang-format on

void check_failed(int line) {
    internal_check(kModule, line, "");
}

// A type of the kind word, or a pointer to one when `ptr` is given.
std::uint32_t arg_type(int kind, int ptr) {
    std::uint32_t base = newType(static_cast<std::uint32_t>(kind));
    if (ptr == kNoArg) return base;
    // The base type is complete before the pointer refers to it, and the number returned is that
    // of the pointer.
    std::uint32_t pos = newType(kTyPointer);
    TypRec t = typ_load(pos);
    t.set_ref(base);
    typ_store(pos, t);
    return pos;
}

std::uint32_t new_para(std::uint32_t type) {
    std::uint32_t pos = gen_para();
    ParaRec p = para_load(pos);
    p.set_storage(kStParam);
    p.set_type(type);
    para_store(pos, p);
    return pos;
}

// A function type: the return type, the parameter records in order, the attributes.
std::uint32_t func_type(std::uint32_t ret, std::initializer_list<std::uint32_t> params,
                        std::uint32_t attr) {
    // Each new record is linked behind the previous one, which is loaded and stored again for
    // that. An empty list leaves first at 0, and the type then has no parameter record at all,
    // unlike void f(void), which has one of type void.
    std::uint32_t first = 0, last = 0;
    for (std::uint32_t ty : params) {
        std::uint32_t p = new_para(ty);
        if (last == 0) {
            first = p;
        } else {
            ParaRec r = para_load(last);
            r.set_next(p);
            para_store(last, r);
        }
        last = p;
    }
    std::uint32_t pos = newType(kTyFunc);
    TypRec t = typ_load(pos);
    t.set_ref(ret);
    t.set_list(first);
    t.set_attr(attr);
    typ_store(pos, t);
    return pos;
}

// void f(void) with the attributes.
std::uint32_t void_func_type(std::uint32_t attr) {
    return func_type(newType(kTyVoid), {newType(kTyVoid)}, attr);
}

// Makes the record but does not enter it in the table. Callers that need a value, an initializer
// or a level add them first and call addsym last, because the entry checks read the stored record.
std::uint32_t new_symbol(const char* name, std::uint32_t cls, std::uint32_t storage,
                         std::uint32_t type, std::uint32_t file, std::uint32_t line) {
    std::uint32_t pos = gen_sym();
    SymRec s = sym_load(pos);
    s.set_name(vmstrdup(name));
    s.set_cls(cls);
    s.set_storage(storage);
    s.set_type(type);
    s.set_file(file);
    s.set_line(line);
    sym_store(pos, s);
    return pos;
}

// A top-level node (line 0, the lexer's file) put in front of the list or appended to it.
void top_node(std::uint32_t kind, std::uint32_t a, bool in_front) {
    std::uint32_t pos = gen_snode();
    SnodeRec n = snode_load(pos);
    n.set_kind(kind);
    n.set_line(0);
    n.set_a(a);
    if (in_front) n.set_next(startNode);
    snode_store(pos, n);
    if (in_front)
        startNode = pos;
    else
        startNode = st_lnk(startNode, pos);
}

// The callers test is_function first, so the type read here is known to be a function type.
std::uint32_t attr_of(std::uint32_t sym) {
    return typ_load(sym_load(sym).type()).attr();
}

bool is_function(std::uint32_t sym) {
    SymRec s = sym_load(sym);
    return s.cls() == kClsFunction && typ_load(s.type()).kind_code() == kTyFunc;
}

// Declares one register from a 40-byte device record. Bytes 0 to 15 are the name; multi-byte
// fields are read with load_le. A record that is skipped or fails a check leaves neither a symbol
// nor a node.
void sfr_declare(const std::uint8_t* r, std::uint16_t format) {
    const std::uint32_t flags = r[17];
    const std::uint32_t width = load_le(r + 20, 2);
    const std::uint32_t addr = load_le(r + 22, 2);
    const std::uint32_t access = load_le(r + 26, 2);
    const std::uint32_t bits = load_le(r + 28, 4);
    const std::uint32_t further = load_le(r + 32, 4);
    // The flag bits 0x28 count from format 0x220 on, while bit 0x10 rules a record out in every
    // format.
    if (addr == 0xFF1E || (format >= 0x220 && (flags & 0x28) != 0) || (flags & 0x10) != 0) return;
    // A register without any access is not declared, and its two bit fields are then expected to
    // be 0.
    if (access == 0) {
        if (bits != 0 || further != 0) check_failed(__LINE__);
        return;
    }
    struct Width {
        std::uint32_t code, shift, kind;
    };
    // Each width code has its own pair of bits in the access word, found by the shift. For width 4
    // the shift is 4: access 0x10 gives 1 and so kStSfrRead, and 0x30 gives 3 and so kStSfrMask.
    static constexpr Width kWidths[] = {
        {1, 0, kTyBit}, {2, 2, kTyVoid}, {4, 4, kTyUchar}, {8, 6, kTyUint}, {16, 8, kTyUlong}};
    const Width* w = nullptr;
    for (const Width& x : kWidths)
        if (x.code == width) w = &x;
    if (w == nullptr) {
        check_failed(__LINE__);
        return;
    }
    static constexpr std::uint32_t kStorage[4] = {0, kStSfrRead, kStSfrWrite, kStSfrMask};
    // One byte longer than the field and zeroed, so a name that fills all 16 characters still ends
    // in a zero.
    char name[17] = {};
    std::memcpy(name, r, 16);
    std::uint32_t type = newType(w->kind);
    std::uint32_t sym =
        new_symbol(name, kClsObject, kStorage[(access >> w->shift) & 3], type, yyfilename, 0);
    // The bits field of the record is kept in an expression node, which becomes the symbol's
    // initializer.
    std::uint32_t node = enodeget();
    EnodeRec e;
    e.set_op(kOpValue);
    e.set_file(cppfilename);
    e.set_line(cppline.lineno);
    e.set_type(type);
    e.set_value(bits);
    enode_store(node, e);
    SymRec s = sym_load(sym);
    s.set_value(addr);
    s.set_init(node);
    // For a bit the level field of the symbol carries byte 16 of the record; registers of other
    // widths leave it unset.
    if (w->kind == kTyBit) s.set_level(r[16]);
    sym_store(sym, s);
    // Indexed by the low byte of the address, so 0xFF20 goes to entry 0x20. A later register with
    // the same low byte replaces the earlier one.
    if (w->kind == kTyUchar) g_byte_regs[addr & 0xFF] = sym;
    addsym(sym);
    top_node(kSnDecl, sym, true);
    // startNode is the node just put in front, so this keeps the first register and ignores the
    // rest.
    if (g_sfr_end == 0) g_sfr_end = startNode;
}

void declare_signature(const Signature& s, std::uint32_t attr) {
    // A function the compiler declares for long takes int where long is taken as int; the
    // source has not written that long, so it goes without message 331.
    auto k = [](int kind) { return long_kind_taken(kind, false); };
    makeINLINEnode(s.name, k(s.ret), s.ret_p, k(s.p1), s.p1_p, k(s.p2), s.p2_p, k(s.p3), s.p3_p,
                   attr);
}

} // namespace

void makeSFRnode() {
    std::FILE* f = om_open();
    // Without a device file there is nothing to declare, and this is not an error.
    if (f == nullptr) return;
    const std::uint32_t count = register_count();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t r[40];
        // A record that cannot be read whole is fatal: the file is closed, message 902 names the
        // device file, and the run is aborted.
        if (std::fread(r, 1, sizeof r, f) != sizeof r) {
            std::fclose(f);
            error(902, 0, 0, field_text(commdata.device_file).data());
            ccabort();
        }
        sfr_declare(r, commdata.device_format);
    }
    std::fclose(f);
}

// Functions are appended while registers and interrupt sources go in front. As the sources come
// last, the list begins with them, followed by the registers, and __set_il, __DI and __EI stand at
// the end.
void makeVECTnode() {
    // The arguments spell void __set_il(int, kTyInter), the second parameter being of the kind
    // given to the interrupt sources below.
    makeINLINEnode("__set_il", V, N, I, N, kTyInter, N, N, N, kFnCompiler);
    makeSFRnode();
    makeDIEInode("__DI");
    makeDIEInode("__EI");
    for (const InterruptSource& src : interrupt_sources()) {
        std::uint32_t sym =
            new_symbol(src.name.c_str(), kClsObject, kStExtern, newType(kTyInter), 0, 0);
        // The offset is written into the record before addsym loads it again.
        SymRec s = sym_load(sym);
        s.set_value(src.offset);
        sym_store(sym, s);
        addsym(sym);
        top_node(kSnDecl, sym, true);
    }
}

// A second call for the same name does nothing if the first one made this function. A different
// symbol of that name gets message 713 and stays as it is.
void makeDIEInode(const char* name) {
    if (std::uint32_t old = isdefined(name, kSpaceOrdinary)) {
        if (!(is_function(old) && (attr_of(old) & kFnDiEi) != 0)) pp_error(713, name);
        return;
    }
    std::uint32_t sym =
        new_symbol(name, kClsFunction, kStStatic, void_func_type(kFnDiEi), yyfilename, 0);
    addsym(sym);
    top_node(kSnDecl, sym, false);
}

void makeINTnode(std::uint32_t vector, const char* name, std::uint32_t bank_code, int rtos,
                 std::uint32_t stack_sym, std::uint32_t stack_offset) {
    // The vector argument holds two bytes: 0x0204 has class 2 and offset 4, and without rtos that
    // gives kFnInterruptBrk.
    const std::uint32_t cls = (vector >> 8) & 0xFF;
    std::uint32_t attr;
    if (rtos != 0) {
        attr = kFnRtosInterrupt;
        // The message does not end the method; the function is still declared with its vector.
        if (cls == 0 || cls == 2) pp_error(855, name);
    } else {
        attr = cls == 2 ? kFnInterruptBrk : kFnInterrupt;
    }
    VectRec v;
    v.set_offset(vector & 0xFF);
    v.set_stack(stack_sym);
    v.set_stack_offset(stack_offset);
    // Bank codes 0xE0 to 0xFF are kept whole in the static model with a common area. Others are
    // split into the low three bits and the five above: 0x1A gives bank 2 and bank_high 3.
    const bool whole = commdata.mem_model == kModelStatic && commdata.static_size != 0 &&
                       ((bank_code >> 4) == 0xE || (bank_code >> 4) == 0xF);
    if (bank_code == kVectBankNone || whole) {
        v.set_bank(bank_code);
    } else {
        v.set_bank(bank_code & 7);
        v.set_bank_high((bank_code >> 3) & 0x1F);
    }
    // A function may serve several vectors. The name must then already be an interrupt function of
    // the same kind: message 713 is for a symbol of another sort, 774 for another interrupt kind,
    // and both return without adding the vector.
    if (std::uint32_t old = isdefined(name, kSpaceOrdinary)) {
        const std::uint32_t kinds = kFnInterrupt | kFnInterruptBrk | kFnRtosInterrupt;
        if (!is_function(old) || (attr_of(old) & kinds) == 0) {
            pp_error(713, name);
            return;
        }
        if ((attr_of(old) & kinds) != attr) {
            pp_error(774, name);
            return;
        }
        std::uint32_t at = typ_load(sym_load(old).type()).vect();
        VectRec first = vect_load(at);
        // The new vector is compared with the first one of the function. The static model compares
        // the bank, other models the bank and the stack. A difference raises 847, and the vector
        // is added all the same.
        const bool differs = commdata.mem_model == kModelStatic
                                 ? first.bank() != v.bank() || first.bank_high() != v.bank_high()
                                 : first.bank() != v.bank() || first.stack() != v.stack() ||
                                       first.stack_offset() != v.stack_offset();
        if (differs) pp_error(847, name);
        std::uint32_t pos = gen_vect();
        vect_store(pos, v);
        // Walks to the last vector of the function. r is the record numbered at, so at moves on
        // before the next load, and the record stored is the one that was changed.
        for (VectRec r = first;; r = vect_load(at)) {
            if (r.next() == 0) {
                r.set_next(pos);
                vect_store(at, r);
                break;
            }
            at = r.next();
        }
        return;
    }
    std::uint32_t type = void_func_type(attr);
    std::uint32_t pos = gen_vect();
    vect_store(pos, v);
    TypRec t = typ_load(type);
    // The type gets its vector before the symbol exists, so a later call for this name finds a
    // chain to append to.
    t.set_vect(pos);
    typ_store(type, t);
    std::uint32_t sym =
        new_symbol(name, kClsFunction, kStExtern, type, cppfilename, cppline.lineno);
    addsym(sym);
    top_node(kSnDecl, sym, true);
}

// Passes on to makeINLINEnode with a third parameter that is not a pointer.
void makeINEXTnode(const char* name, int ret_kind, int ret_ptr, int p1_kind, int p1_ptr,
                   int p2_kind, int p2_ptr, int p3_kind, std::uint32_t attributes) {
    makeINLINEnode(name, ret_kind, ret_ptr, p1_kind, p1_ptr, p2_kind, p2_ptr, p3_kind, kNoArg,
                   attributes);
}

void makeINLINEnode(const char* name, int ret_kind, int ret_ptr, int p1_kind, int p1_ptr,
                    int p2_kind, int p2_ptr, int p3_kind, int p3_ptr, std::uint32_t attributes) {
    if (std::uint32_t old = isdefined(name, kSpaceOrdinary)) {
        // One attribute bit in common is enough for the old declaration to stand. Return type and
        // parameters are not compared.
        if (is_function(old) && (attr_of(old) & attributes) != 0) return;
        if (g_from_pragma)
            pp_error(713, name);
        else
            error(713, yyfilename, static_cast<int>(yylineno), name);
        return;
    }
    std::uint32_t ret = arg_type(ret_kind, ret_ptr);
    std::uint32_t type;
    // The first missing parameter ends the list, so whatever is given after it has no effect.
    if (p1_kind == kNoArg) {
        type = func_type(ret, {}, attributes);
    } else if (p2_kind == kNoArg) {
        type = func_type(ret, {arg_type(p1_kind, p1_ptr)}, attributes);
    } else if (p3_kind == kNoArg) {
        type = func_type(ret, {arg_type(p1_kind, p1_ptr), arg_type(p2_kind, p2_ptr)}, attributes);
    } else {
        type = func_type(
            ret, {arg_type(p1_kind, p1_ptr), arg_type(p2_kind, p2_ptr), arg_type(p3_kind, p3_ptr)},
            attributes);
    }
    const bool task = (attributes & kFnTask) != 0;
    std::uint32_t sym = new_symbol(name, kClsFunction, kStExtern, type,
                                   task ? cppfilename : yyfilename, task ? cppline.lineno : 0);
    top_node(kSnDecl, sym, false);
    addsym(sym);
}

void makeEXTCALLnode(const char* name, const char* number) {
    const std::uint32_t n = pp::stov(number);
    // Numbers run from 0 to 255, which also keeps the index into g_ext_used inside the array.
    if (n >= 256) {
        pp_error(862, number);
        return;
    }
    if (std::uint32_t old = isdefined(name, kSpaceOrdinary)) {
        // The attribute word must be exactly the placeholder, not just contain it. Repeating a
        // name with its own number is quiet, and with another number gives 863.
        if (is_function(old) && attr_of(old) == kFnExtPlaceholder) {
            if (typ_load(sym_load(old).type()).extno() != n) pp_error(863, name);
        } else {
            pp_error(713, name);
        }
        return;
    }
    if (g_ext_used[n]) {
        pp_error(864, number);
        return;
    }
    g_ext_used[n] = true;
    // The sum must not pass 0xFFFF. For number 255 it is the base plus 765 + 98 = 863, so the base
    // may be 0xFCA0 at most.
    if (commdata.vector_base + 3u * n + 98u > 0xFFFF) pp_error(865, name);
    std::uint32_t type = func_type(newType(s_char_int), {}, kFnExtPlaceholder);
    TypRec t = typ_load(type);
    t.set_extno(n);
    typ_store(type, t);
    // The symbol is entered in the table without a top-level node, and its file and line are 0.
    addsym(new_symbol(name, kClsFunction, kStExtern, type, 0, 0));
}

void makeSECTIONnode(const SectionDesc& desc, int text_begun) {
    if (desc.kind >= kSectionCount) return;
    std::uint32_t& head = g_sec_heads[desc.kind];
    std::uint32_t found = head, last = head;
    if (found != 0) {
        SecRec r = sec_load(found);
        // Passes over the records marked as the start of a file and stops at the first other
        // record, or at the last one if there is none.
        while (r.line() == kSectionFileStartLine && r.next() != 0) {
            found = r.next();
            r = sec_load(found);
        }
        last = g_sec_tails[desc.kind];
    }
    std::uint32_t pos;
    bool node = true;
    // Three cases: the first record of a kind becomes head and tail, a section named after text
    // has begun gets a new record behind the tail, and before that the record found is filled in
    // again.
    if (found == 0) {
        pos = head = g_sec_tails[desc.kind] = gen_sec();
    } else if (text_begun != 0) {
        pos = g_sec_tails[desc.kind] = gen_sec();
        SecRec l = sec_load(last);
        l.set_next(pos);
        sec_store(last, l);
    } else {
        SecRec r = sec_load(found);
        // Reuse is valid only for the last record of the list and only if it was not made after
        // text had begun; anything else is an internal error and changes nothing.
        if (r.text_begun() == 1 || r.next() != 0) {
            check_failed(__LINE__);
            return;
        }
        pos = found;
        // A reused record already has its node in the top-level list, so a second one must not be
        // linked.
        node = false;
    }
    SecRec r = sec_load(pos);
    r.set_name(vmstrdup(desc.name));
    r.set_kind(desc.kind);
    r.set_has_addr(desc.has_addr);
    r.set_addr(desc.addr);
    r.set_file(cppfilename);
    r.set_line(cppline.lineno);
    r.set_text_begun(static_cast<std::uint32_t>(text_begun));
    r.set_used(0);
    sec_store(pos, r);
    if (node) top_node(kSnSection, pos, false);
}

// Adds one record and one node for each section kind, so the records in each list follow the order
// of the files. The name is left unset, and makeSECTIONnode may later fill in such a record.
void makeFILEINFOnode() {
    for (int k = 0; k < kSectionCount; ++k) {
        std::uint32_t pos = gen_sec();
        SecRec r = sec_load(pos);
        r.set_file(cppfilename);
        sec_store(pos, r);
        if (g_sec_heads[k] == 0) {
            g_sec_heads[k] = pos;
        } else {
            // The head stays, and the old tail is linked to the new record before the tail moves
            // on.
            SecRec x = sec_load(g_sec_tails[k]);
            x.set_next(pos);
            sec_store(g_sec_tails[k], x);
        }
        g_sec_tails[k] = pos;
        top_node(kSnSection, pos, false);
    }
}

void chkSFRnode() {}

// The kind is used as an index without a check, so it must be below kSectionCount. With a flash
// table, kind 0 is @ECODE instead of @@CODE.
std::string_view section_name(int kind) {
    const SectionName& s = kSections[kind];
    return commdata.flash_table != 0 ? s.ext_table : s.normal;
}

int section_class(int kind) {
    return kSections[kind].cls;
}

// Gives 0 if no byte-wide register has that low address byte.
std::uint32_t byte_register(std::uint32_t low_byte) {
    return g_byte_regs[low_byte & 0xFF];
}

// Gives 0 until a register has been declared.
std::uint32_t sfr_end_node() {
    return g_sfr_end;
}

// A group may have many rows: MUL declares mulu, muluw and mulw. A name that is not in the table
// declares nothing. Asking for a group twice is harmless, since makeINLINEnode accepts functions
// that already carry kFnCompiler.
void declare_group(std::string_view group) {
    const bool stat = commdata.mem_model == kModelStatic;
    for (const Signature& s : kSignatures)
        if (s.group == group && !(stat && s.not_static)) declare_signature(s, kFnCompiler);
}

// Stays in force until the next call, so whoever turns it on has to turn it off again.
void set_decl_from_pragma(bool on) {
    g_from_pragma = on;
}

// The numbers kept here refer to records of one unit. Heads and tails are cleared together,
// because a head other than 0 makes the section methods load the tail.
void target_decls_reset() {
    std::memset(g_byte_regs, 0, sizeof g_byte_regs);
    g_sfr_end = 0;
    g_ext_used.fill(false);
    std::memset(g_sec_heads, 0, sizeof g_sec_heads);
    std::memset(g_sec_tails, 0, sizeof g_sec_tails);
    g_from_pragma = false;
}

} // namespace q3v::front
