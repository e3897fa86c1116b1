// The top-level walk of the normal-model generator: the record files, data definitions and
// function definitions in their fixed record order.
#include "compiler/codegen/gen.h"

#include "compiler/codegen/normal_model.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/statements.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/record_file.h"

#include <cstdio>
#include <cstring>

namespace q3v::cg {

using namespace q3v::core;

namespace {

CommData& block() {
    return *current_block();
}

// Has to run before anything else in funcgen: replacing fs wholesale clears the labels, frame
// offsets and usage masks of the previous function, and the flags outside fs must be cleared one
// by one.
void reset_function_state() {
    fs = FuncState{};
    regreset();
    hluseflag = 0;
    func_type = 0;
    aryoptflag = 0;  // set only while a sequence the array rules must leave alone is generated
    t_questflag = 0; // set only while a conditional expression is generated
    atvaraccessf = 0;
    bitretflag = 0;
    noepilogueflag = 0;
    rt67rvarf = 0;
    for (auto& k : kregflag)
        k = 0;
    for (auto& k : nrargflag)
        k = 0;
    for (auto& k : nratflag)
        k = 0;
}

// With old_bank_spec set, the first nonzero bank claims the whole unit and a function naming a
// different one raises 709. Otherwise bank stays 0, and a static function loses its banked
// attribute unless banked_static is set; that change reaches both the caller's ft and the stored
// type record.
void banks(std::uint32_t sym, std::uint32_t type, TypRec& ft, std::uint32_t& bank) {
    CommData& b = block();
    bank = 0;
    if (b.old_bank_spec == 1) {
        if (ft.attr() & kFnBanked) bank = ft.bank();
        if (bank != 0) {
            if (b.unit_bank == 0 || b.unit_bank == bank)
                b.unit_bank = static_cast<std::uint8_t>(bank);
            else
                cg_error(709);
        }
        return;
    }
    if ((ft.attr() & kFnBanked) && (sym_load(sym).storage() & kStorageClassMask) == kStStatic &&
        b.banked_static == 0) {
        ft.set_attr(ft.attr() & ~kFnBanked);
        typ_write(type, ft);
    }
}

// Takes a table slot if one is left and reports whether it did. The options shrink the limit
// through r: muldiv_mode 1 with debug_opt 1 and debug_info_lvl 1 gives r = 4, so numcallt must be
// below 27, below 25 with code bit 0x20, or below 5 with 0x80000. Bit 0x100000 refuses every slot,
// and a refusal leaves the count alone.
bool callt_slot() {
    const CommData& b = blk();
    std::uint32_t r = b.muldiv_mode == 1 ? 2 : 0;
    if (b.debug_opt == 1 && b.debug_info_lvl != 1)
        r += 4;
    else if (b.debug_opt == 1 && b.debug_info_lvl == 1)
        r += 2;
    const std::uint32_t code = b.code_bits;
    const auto n = static_cast<std::int64_t>(numcallt), rr = static_cast<std::int64_t>(r);
    if (n < 31 - rr && !(n >= 29 - rr && (code & 0x20)) && !(n >= 9 - rr && (code & 0x80000)) &&
        !(code & 0x100000)) {
        ++numcallt;
        return true;
    }
    return false;
}

// The hidden static symbol that receives a returned structure.
std::uint32_t struct_return_symbol(std::uint32_t ret_type) {
    return hidden_result(ret_type, fs.curfunc.file(), fs.curfunc.line());
}

// The range test relies on the kinds from long to long double being numbered without others in
// between. Structures fall through to 2, the same as words.
std::uint32_t pascal_code(std::uint32_t ret) {
    const std::uint32_t k = type_kind(ret);
    if (k == kTyVoid || k == kTyBit) return 0;
    if ((k >= kTyLong && k <= kTyLdouble) || is_bank_ptr(ret)) return 6;
    return 2;
}

// Void, long, floating and structure results all end in 26, as does a bit.
std::uint32_t flashf_code(std::uint32_t ret) {
    const std::uint32_t k = type_kind(ret);
    if ((k >= kTyShort && k <= kTyUint) || k == kTyEnum || k == kTyPointer) return 28;
    if (k == kTyChar || k == kTyUchar) return char_as_word() ? 28 : 27;
    return 26;
}

} // namespace

// A structure shares BC with the word types because funcgen supplies a hidden symbol for its
// contents. Void and unlisted kinds give -1.
std::int32_t return_register(std::uint32_t type) {
    switch (type_kind(type)) {
    case kTyChar:
    case kTyUchar:
        return char_as_word() ? BC : C;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyStruct:
    case kTyUnion:
    case kTyEnum:
        return BC;
    case kTyLong:
    case kTyUlong:
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        return BCDE;
    case kTyBit:
        return CY;
    case kTyPointer:
        return is_bank_ptr(type) ? BCDE : BC;
    default:
        return -1;
    }
}

// Returns the next node in the chain. Records whose contents depend on the parameters are written
// first as placeholders and patched once defparam has run, which keeps their place in the output
// order.
std::uint32_t funcgen(std::uint32_t node) {
    reset_function_state();
    const SnodeRec n = snode_load(node);
    const std::uint32_t sym = n.a(), body = n.c();
    cg_lineno = 0;
    putlineno(n.file(), n.line());
    const std::string name = sym_name(sym);
    std::snprintf(nowFuncName, sizeof nowFuncName, "%s", name.c_str());
    if (blk().verbose) std::printf("%s():\n", nowFuncName);

    SymRec s = sym_load(sym);
    s.set_done(kDoneMark);
    s.set_done2(0);
    sym_write(sym, s);
    fs.curfunc = s;
    fs.func_sym = sym;
    const std::uint32_t type = s.type();
    fs.func_typ = type;
    TypRec ft = typ_load(type);
    const std::uint32_t ret = ft.ref();
    typesize(ret);
    const std::uint32_t entry = getlabel();
    out_funcname(s.name(), n.file(), n.line());

    fs.cur_qual = ft.attr();
    bitretflag = type_kind(ret) == kTyBit;
    std::uint32_t bank = 0;
    banks(sym, type, ft, bank);
    // Read again because banks() may have cleared kFnBanked; the opcode and func_type choices
    // below must see the reduced set.
    fs.cur_qual = ft.attr();
    const std::uint32_t attr = fs.cur_qual;

    const Vectors vec = write_vectors(sym, ft);
    if (vec.stack) fs.stackchflag = 1;
    const DiEiFlags diei = modifyDIEIcall(body);

    std::uint8_t flags = 0;
    // The comma puts both assignments under the condition, so other functions keep noepilogueflag
    // at 0.
    if (attr & kFnTask) flags |= 0x40, noepilogueflag = 1;
    if (attr & kFnRtosInterrupt) flags |= 0x80;
    if (diei.di) flags |= 0x01;
    if (diei.ei) flags |= 0x02;
    if (vec.kind >= 8192) flags |= 0x04;
    if (vec.kind == 4096) flags |= 0x08;
    if (vec.reset) flags |= 0x10;

    if ((attr & kFnExtTable) && blk().flash_table == 1) cemit5(235, 0, sym, ft.extno(), 0);

    // The callf form wins over any bank. Banks 1 to 15 map to opcodes 220 to 234, so bank 3 gives
    // 222; a bank outside that range falls through to the bank_func test.
    std::uint8_t opcode = 201;
    if (attr & kFnCallf) {
        opcode = 202;
        if (ft.vect() != 0) cg_error(772);
    } else if (blk().old_bank_spec == 1 && (attr & kFnBanked) && bank >= 1 && bank <= 15) {
        opcode = static_cast<std::uint8_t>(219 + bank);
    } else if (blk().bank_func == 1) {
        opcode = 239;
    }
    const ProcPos pos = procbeg(sym, opcode, flags, entry);

    fs.retlabel = getlabel();
    statements_reset();
    fs.retused = 0;

    // The first match decides: a banked function gets 3 even if it also carries one of the later
    // attributes, and its HL is not freed here.
    if (attr & kFnBanked)
        func_type = 3;
    else if (attr & kFnFlashf)
        func_type = 5;
    else if (attr & (kFnNoauto | kFnNorec | kFnMxcall)) {
        // These keep no frame: HL is free for parameters and locals.
        func_type = attr & kFnNoauto ? 2 : 1;
        hl_regreset();
    }

    // Reserves eleven records ahead of the parameters; pararec remembers where each one lies so
    // that cmodify can fill it in later.
    for (int i = 0; i < 11; ++i) {
        fs.paracode[i] = OpRec{219, 0, 0, 0, 0, 0};
        fs.pararec[i] = cemit5(219, 0, 0, 0, 0);
    }
    fs.pascalrec = cemit5(236, 0, 0, 0, 0);
    FLocal = n.d();

    out_returnreg(return_register(ret));
    const std::uint32_t psize = defparam(n.b());
    out_paramend();

    // The register passed in norecpreg picks the code for slot 0, for example DE gives 8 and E
    // gives 9. Any other register leaves the slot as it was.
    if (attr & (kFnNorec | kFnMxcall)) {
        const std::uint32_t r = fs.norecpreg;
        const std::uint32_t code = r == DE ? 8 : r == E ? 9 : r == 141 ? 10 : r == 136 ? 11 : 0;
        if (code != 0) fs.paracode[0] = OpRec{219, 3, code, fs.norecsymp, 0, 0};
    }
    for (int i = 0; i < 11; ++i) {
        const OpRec& p = fs.paracode[i];
        cmodify(fs.pararec[i], p.op, p.mode, p.op1, p.op2, p.op3);
    }

    // The attribute is tested first, so only callt functions use up a slot.
    if ((attr & kFnCallt) && !callt_slot()) cg_error(702);

    std::uint32_t hidden = 0;
    const std::uint32_t rk = type_kind(ret);
    if (rk == kTyStruct || rk == kTyUnion) {
        hidden = struct_return_symbol(ret);
        fs.curfunc.set_value(hidden);
    }

    if ((attr & kFnPascal) && !(attr & kFnNorec) && !(blk().code_bits & 0x400000))
        cmodify(fs.pascalrec, 236, 0, pascal_code(ret), fs.parastacksize, 0);
    // The loop above has already written slot 1, so this change needs a cmodify of its own.
    if (attr & kFnFlashf) {
        fs.paracode[1].op = 219;
        fs.paracode[1].mode = 25;
        fs.paracode[1].op1 = flashf_code(ret);
        const OpRec& p = fs.paracode[1];
        cmodify(fs.pararec[1], p.op, p.mode, p.op1, p.op2, p.op3);
    }

    ParamSize = psize;
    // Must come before the body is generated, since it widens the registers the body may use. One
    // local, one parameter or an earlier use of HL is enough to prevent it.
    if (FLocal == 0 && psize == 0 && !(attr & 0x470) && hluseflag == 0) hl_regreset();

    model().cg_st(body, hidden, 0);

    // Can only be settled after the body, which may itself set hluseflag. With code bit 0x400000,
    // naparamhl keeps HL out of the usage mask.
    if (blk().code_bits & 0x400000) {
        if (hluseflag && !fs.naparamhl) fs.rvar |= 8;
    } else if (hluseflag) {
        fs.rvar |= 8;
    }
    if (fs.retused) genlabel(fs.retlabel, 0);
    cemit5(208, 0, n.file(), endlineno, 0);
    // The lowest automatic offset is negated into a size: -6 is passed as 6.
    procend(sym, pos, static_cast<std::uint32_t>(-fs.minautoofs), ParamSize, fs.rvar, fs.kvar);

    // These flags start clear for each function, so their absence means something only once the
    // body has been walked.
    if ((attr & kFnRtosInterrupt) && !fs.ret_int_flag) cg_error(777, nowFuncName);
    if ((attr & kFnTask) && !fs.ext_tsk_flag) cg_error(779, nowFuncName);
    return n.next();
}

std::uint32_t datagen(std::uint32_t node) {
    return data_walk(node, DataHooks{typesize, define_with_init,
                                     kFnInterruptBrk | kFnInterrupt | kFnRtosInterrupt});
}

// Clearing unit_bank before the walk lets the first banked function of this unit choose the bank
// afresh.
void NormalModel::codegen(std::uint32_t first) {
    CommData& b = block();
    aryoptflag = 0;  // set only while a sequence the array rules must leave alone is generated
    t_questflag = 0; // set only while a conditional expression is generated
    if (b.old_bank_spec == 1) b.unit_bank = 0;
    unit_walk(first, datagen, funcgen, "cg_main");
}

std::uint32_t NormalModel::typesize(std::uint32_t type) {
    // The cg:: qualifier is required: a plain typesize here would name this member and recurse
    // without end.
    return cg::typesize(type);
}

} // namespace q3v::cg
