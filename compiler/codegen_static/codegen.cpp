// The top-level walk of the static-model generator: the record files, data declarations and
// function definitions, the procedure end, and the unit's string pool.
#include "compiler/codegen_static/areas.h"
#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/stores.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/record_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

StaticFunc sf;

namespace {

constexpr std::uint32_t kInterruptAttrs = kFnInterruptBrk | kFnInterrupt;

// Identical literals of a unit share one label and one data record; the whole text is
// compared, however long.
struct PoolRec {
    std::string text;
    std::uint32_t length = 0, label = 0;
};
constexpr std::uint32_t kBuckets = 1011;
std::vector<PoolRec> g_strpool[kBuckets];

std::uint32_t bucket_of(const std::string& text) {
    std::uint32_t h = 0;
    for (std::size_t i = 0; i < text.size() && i < 509 && text[i] != 0; ++i)
        h = h * 3 + static_cast<std::uint32_t>(
                        static_cast<std::int32_t>(static_cast<signed char>(text[i])));
    return h % kBuckets;
}

std::int32_t return_register(std::uint32_t type) {
    switch (type_kind(type)) {
    case kTyChar:
    case kTyUchar:
        return kA;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyEnum:
    case kTyPointer:
        return kAX;
    case kTyBit:
        return kCY;
    default:
        return kNone;
    }
}

void reset_function_state() {
    sf = StaticFunc{};
    area_options = AreaOptions{sm_size(), zm_level(), false};
    area_reset(sm_size());
    regreset();
    func_type = 0;
    noepilogueflag = 0;
}

// The callt table has 32 entries; the run-time library reserves some of them.
bool callt_slot() {
    const CommData& b = blk();
    std::int64_t r = b.muldiv_mode == 1 ? 2 : 0;
    if (zm_level() != 0 && zd_given()) r += 6;
    if (zm_level() != 1) {
        const std::uint32_t s = sm_size();
        r += s == 0 ? 0 : s <= 2 ? 1 : s <= 4 ? 3 : 4;
    }
    std::int64_t limit = 32;
    if (b.code_bits & 0x100000)
        limit = 10;
    else if (b.code_bits & 0x80000)
        limit = 19;
    else if (b.code_bits & 0x20)
        limit = 28;
    if (static_cast<std::int64_t>(numcallt) < limit - r) {
        ++numcallt;
        return true;
    }
    return false;
}

std::uint32_t flashf_code(std::uint32_t ret) {
    const std::uint32_t k = type_kind(ret);
    if ((k >= kTyShort && k <= kTyUint) || k == kTyEnum || k == kTyPointer) return 28;
    if (k == kTyChar || k == kTyUchar) return 27;
    return 26;
}

void rewrite_paracode(int i) {
    const OpRec& p = sf.paracode[i];
    cmodify(sf.pararec[i], p.op, p.mode, p.op1, p.op2, p.op3);
}

} // namespace

std::uint32_t sm_size() {
    return blk().static_size > 16 ? 16 : blk().static_size;
}

std::uint32_t zm_level() {
    return blk().mem_mode;
}

bool zd_given() {
    return blk().debug_opt == 1;
}

void not_implemented(const char* module, const char* what) {
    cg_check(module, (std::string(what) + ": not implemented").c_str());
}

void strpool_reset() {
    for (auto& b : g_strpool)
        b.clear();
}

std::uint32_t get_strlabel(std::uint32_t length, std::uint32_t text) {
    if (text == 0) {
        cg_check("codegen", "get_strlabel: no text");
        return 0;
    }
    std::string bytes;
    if (current_vmsym() >= 0) {
        const std::uint64_t end = std::uint64_t(vgetpos(current_vmsym())) * 4;
        const std::uint64_t from = std::uint64_t(text) * 4;
        const std::uint64_t n = from >= end ? 0 : std::min<std::uint64_t>(length, end - from);
        bytes.resize(static_cast<std::size_t>(n));
        if (n != 0) vget(current_vmsym(), text, bytes.data(), static_cast<std::uint32_t>(n));
    }
    std::vector<PoolRec>& chain = g_strpool[bucket_of(bytes)];
    for (const PoolRec& r : chain)
        if (r.length == length && r.text == bytes) return r.label;
    chain.push_back(PoolRec{std::move(bytes), length, getlabel()});
    cemit5(210, 10, chain.back().label, text, length);
    return chain.back().label;
}

void procend(std::uint32_t, const ProcPos& pos, std::uint32_t kvar) {
    OpRec begin = get_op(oprfile, pos.begin);
    if (sf.asm_flag == 1 && (blk().code_bits & 0x40))
        begin.mode = static_cast<std::uint8_t>(begin.mode | 0x20);
    begin.op2 = begin.op3 = 0;
    put_op(oprfile, pos.begin, begin);
    OpRec entry = get_op(oprfile, pos.label);
    if (sf.cur_qual & kFnMxcall)
        entry.op2 = 0;
    else
        entry.op2 = areas.deuse || sf.deuseflag ? 4 : 0;
    entry.op3 = zm_level() == 2 ? kvar : 0;
    std::uint32_t f = 0;
    if (noepilogueflag) f |= 0x20000;
    if (sf.smext_reg_retf) f |= 0x1000000;
    if (sf.smext_noparamf) {
        f |= 0x2000000;
    } else {
        if (sf.smext_bcfreef) f |= 0x4000000;
        if (sf.smext_hlfreef) f |= 0x8000000;
        if (sf.smext_1staf) f |= 0x10000000;
        if (sf.smext_1staxf) f |= 0x20000000;
    }
    entry.flags = f;
    put_op(oprfile, pos.label, entry);
    const std::uint32_t end = cemit5(203, entry.mode, entry.op1, entry.op2, entry.op3);
    OpRec e = get_op(oprfile, end);
    e.flags = entry.flags;
    put_op(oprfile, end, e);
}

std::uint32_t funcgen(std::uint32_t node) {
    reset_function_state();
    const SnodeRec n = snode_load(node);
    const std::uint32_t sym = n.a(), body = n.c();
    cg_lineno = 0;
    putlineno(n.file(), n.line());
    std::snprintf(nowFuncName, sizeof nowFuncName, "%s", sym_name(sym).c_str());
    if (blk().verbose) std::printf("%s():\n", nowFuncName);
    mark_placed(sym);
    sf.curfunc = sym_load(sym);
    sf.func_sym = sym;
    const std::uint32_t type = sf.curfunc.type();
    const TypRec ft = typ_load(type);
    const std::uint32_t ret = ft.ref();
    typesize(ret);

    const std::uint32_t entry = getlabel();
    out_funcname(sf.curfunc.name(), n.file(), n.line());
    sf.cur_qual = ft.attr();
    const std::uint32_t attr = sf.cur_qual;

    const Vectors vec = write_vectors(sym, ft);
    const DiEiFlags diei = modifyDIEIcall(body);

    std::uint8_t flags = 0;
    if (attr & kFnTask) flags |= 0x40, noepilogueflag = 1;
    if (diei.di) flags |= 0x01;
    if (diei.ei) flags |= 0x02;
    if (vec.kind == 8192) flags |= 0x04;
    if (vec.kind == 4096) flags |= 0x08;
    if (vec.reset) flags |= 0x10;
    if (attr & kFnFlashf) flash_hlrsvd();

    if ((attr & kFnExtTable) && blk().flash_table == 1) cemit5(235, 0, sym, ft.extno(), 0);

    // A callf function cannot be an interrupt handler: reported, the unit gets no object.
    if ((attr & kFnCallf) && ft.vect() != 0) cg_error(772, nowFuncName);
    const ProcPos pos = procbeg(sym, attr & kFnCallf ? 202 : 201, flags, entry);

    sf.retlabel = getlabel();
    sf.retused = 0;
    if (attr & kFnFlashf)
        func_type = 5;
    else if (attr & kFnMxcall)
        func_type = 1;

    for (int i = 0; i < 11; ++i) {
        sf.paracode[i] = OpRec{219, 0, 0, 0, 0, 0};
        sf.pararec[i] = cemit5(219, 0, 0, 0, 0);
    }
    cemit5(236, 0, 0, 0, 0);

    sf.commonuseflag = n.d() != 0 && !(attr & (kFnMxcall | kFnInterruptBrk | kFnInterrupt)) ? 1 : 0;
    area_options.commonuse = sf.commonuseflag != 0;

    out_returnreg(return_register(ret));
    if (attr & kFnMxcall)
        mxparamalloc(n.b());
    else if (attr & kFnFlashf)
        flashparamalloc(n.b());
    else
        paramalloc(n.b());
    out_paramend();
    workreset();
    for (int i = 0; i < 11; ++i)
        rewrite_paracode(i);

    if ((attr & kFnCallt) && !callt_slot()) cg_error(702);

    std::uint32_t hidden = 0;
    const std::uint32_t rk = type_kind(ret);
    if ((rk == kTyStruct || rk == kTyUnion) && typesize(ret) != 1 && typesize(ret) != 2) {
        hidden = hidden_result(ret, sf.curfunc.file(), sf.curfunc.line());
        SymRec h = sym_load(hidden);
        h.set_done(kDoneMark);
        sym_write(hidden, h);
        sf.curfunc.set_value(hidden);
        SymRec f = sym_load(sym);
        f.set_value(hidden);
        sym_write(sym, f);
    }
    sf.smext_reg_retf = rk != kTyVoid && rk != kTyBit ? 1 : 0;
    if (attr & kFnFlashf) {
        sf.paracode[1] = OpRec{219, 25, flashf_code(ret), 0, 0, 0};
        rewrite_paracode(1);
    }

    model().cg_st(body, sf.curfunc.value(), 0);
    if (sf.retused) genlabel(sf.retlabel, 0);
    cemit5(208, 0, n.file(), endlineno, 0);
    procend(sym, pos, sf.kvar);
    if ((attr & kFnTask) && !sf.ext_tsk_flag) cg_error(779, nowFuncName);
    return n.next();
}

std::uint32_t datadecl(std::uint32_t node) {
    return data_walk(node, DataHooks{typesize, define_with_init, kInterruptAttrs});
}

void StaticModel::codegen(std::uint32_t first) {
    strpool_reset();
    window_reset();
    unit_walk(first, datadecl, funcgen, "codegen");
}

} // namespace q3v::cgs
