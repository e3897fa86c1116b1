/*
 * Drives the peephole pass: it opens the two record files, then takes each function in $30 through
 * a fixed series of steps before it looks for the next. The position p of the begin record ties
 * the steps together, since most read the stream from there and the shared read position has to be
 * set back first. The per-function flags are cleared ahead of the scans and read once the scans
 * are over, when the entry label is settled.
 */
#include "compiler/optimize/optmain.h"

#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/window.h"

#include <cstdio>
#include <cstdlib>

namespace q3v::po {
namespace {

constexpr std::uint8_t kModelNormal = 1, kModelStatic = 2;
constexpr std::uint32_t kCodeLibSubst = 0x80000;
constexpr std::uint32_t kCodeHSettings = 0x800000;
constexpr std::uint32_t kEntryUsesHL = 0x08, kEntryUsesDE = 0x04;
constexpr std::uint32_t kRegH = 23;

// The function's begin record, frame size, symbol and type; the per-function flags reset.
void begin_function(std::uint32_t p) {
    // A flag left set by the function before would mark this one's entry label too.
    hluseflag = deuseflag = 0;
    cg::OpRec r1;
    record_at(p, r1);
    procb = r1.op2;
    symbol_at(r1.op1, funcsym);
    // The type number comes out of funcsym, so the symbol has to be read first.
    type_at(funcsym.type(), functype);
    lastbrflag = 0;
    candtbl[0] = candtbl[1] = {};
}

} // namespace

const char* fnameDisp(const core::CommData& b, std::uint32_t sym) {
    core::SymRec s;
    symbol_at(sym, s);
    text_at(s.name(), nowFuncName, kNameMax);
    if (b.verbose == 1) {
        std::printf("%s():\n", nowFuncName);
        std::fflush(stdout);
    }
    return nowFuncName;
}

bool findfunc(const core::CommData& b) {
    while (readop()) {
        if (!is_func_begin(op.op)) continue;
        fnameDisp(b, op.op1);
        return true;
    }
    return false;
}

void entry_label_bits(const core::CommData& b, std::uint32_t p) {
    cg::OpRec r2;
    // Only an entry label takes the bits: a stream without one is left as it is.
    if (!record_at(p + cg::kRecWords, r2) || r2.op != kOpEntry) return;
    const std::uint32_t at = p + cg::kRecWords;
    // In the normal model an op2 of 0x10 becomes 0x18 when hluseflag is 1; in the static model
    // hluseflag changes nothing and deuseflag gives 0x14.
    if (hluseflag == 1 && b.mem_model == kModelNormal) {
        r2.op2 |= kEntryUsesHL;
        cg::put_op(vmasm, at, r2);
    }
    if (deuseflag == 1 && b.mem_model == kModelStatic) {
        r2.op2 |= kEntryUsesDE;
        cg::put_op(vmasm, at, r2);
    }
    if (lastbrflag == 1) {
        r2.flags |= kFlagNoEpilogue;
        cg::put_op(vmasm, at, r2);
    }
}

void optmain(const core::CommData& b) {
    core::vrewind(vmasm);
    while (findfunc(b)) {
        const std::uint32_t p = pos;
        begin_function(p);
        optcount = 1;
        optscan(b);
        set_read_position(p);
        optcount = 2;
        optscan(b);
        if ((optflag & kOptNoTrack) == 0) {
            set_read_position(p);
            optregval();
        }
        // The check of H needs the static model, its option bit and a level of at least 2; a
        // result of 0 from chkhset means sethset is not run.
        if (b.mem_model == kModelStatic && (b.code_bits & kCodeHSettings) != 0 &&
            b.warn_opt_level > 1) {
            set_read_position(p);
            if (const std::uint32_t h = chkhset(); h != 0) {
                set_read_position(p);
                sethset(h, kRegH);
            }
        }
        entry_label_bits(b, p);
        // Read afresh, so that writing the record back keeps any change the steps above made to
        // it.
        cg::OpRec r1;
        record_at(p, r1);
        // Either bit is enough, and an interrupt function skips library substitution even when
        // that option is on.
        if ((r1.mode & kModeInterrupt) != 0) {
            r1.op3 = intsavemask(b, p);
            cg::put_op(vmasm, p, r1);
        } else if ((b.code_bits & kCodeLibSubst) != 0) {
            set_read_position(p);
            optcount = 3;
            optrtlib(b);
        }
        if ((optflag & kOptNoProlog) == 0) optprologue(b, p);
        if ((optflag & kOptNoCarry) == 0) {
            set_read_position(p);
            optcy();
        }
    }
}

void pomain(core::CommData& b) {
    reset_state();
    core::msginit();
    if (b.verbose != 0) {
        std::printf("Phase:peephole optimizer\n");
        std::fflush(stdout);
    }
    vmasm = core::vopen("$30");
    vmsym = core::vopen("$11");
    core::setvmsym(vmsym);
    // The letters only add bits; one already set in optflag stays set.
    optflag |= optflag_from(std::getenv("POQ3OPTF"));
    optmain(b);
    core::vclose(vmasm, 1);
    core::vclose(vmsym, 1);
    vmasm = vmsym = -1;
    core::msgshut();
}

} // namespace q3v::po
