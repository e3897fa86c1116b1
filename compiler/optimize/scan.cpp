/*
 * Walks the records of one function up to its end record and keeps the window of preceding records
 * in step. optscan resets the per-scan state, then hands each record that readop delivers to
 * scan_one, which loads nextop and picks the handling by opcode from a compile-time table. The
 * handlers work on the shared globals op, nextop and pos. The caller sets optcount first, because
 * only run 1 collects prologue records and candidates, which later runs leave as they are.
 */
#include "compiler/optimize/scan.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/optimize/array.h"
#include "compiler/optimize/branch.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/predicates.h"
#include "compiler/optimize/ptr.h"
#include "compiler/optimize/rules_moves.h"

#include <array>

namespace q3v::po {

PrologueEntry protbl[kPrologueRecords];
int procount = 0;
int candcount = 0;

namespace {

constexpr const char* kSrc = "poq3v0";
constexpr std::uint8_t kModelStatic = 2;

const core::CommData* running_block = nullptr;

// The families whose rules another part of the pass holds: until they exist the scan pushes
// the record as a family without a matching row does.
std::span<const Row> no_rows() {
    return {};
}

// An opcode that no set call names keeps the default Action::Break. With 256 entries, any
// std::uint8_t opcode is a valid index, so lookups need no range check.
constexpr std::array<Dispatch, 256> make_dispatch() {
    std::array<Dispatch, 256> t{};
    auto set = [&t](std::initializer_list<int> ops, Action a,
                    std::span<const Row> (*rows)() = nullptr) {
        for (int o : ops)
            t[o] = {a, rows};
    };
    set({0, 204, 208, 236}, Action::Nothing);
    set({kOpVariable}, Action::Variable);
    set({kOpEntry}, Action::Entry);
    set({kOpPrologue}, Action::Prologue);
    set({kOpStackRelease}, Action::StackRel);
    set({kOpXchw}, Action::Family, family_xw);
    set({kOpAddw}, Action::Family, family_aw);
    set({kOpSubw}, Action::Family, family_sw);
    set({kOpXch}, Action::Family, family_xc);
    set({kOpAdd}, Action::ArrayFirst, family_ad);
    set({kOpAddc}, Action::Family, family_ac);
    set({kOpSub}, Action::ArrayFirst, family_sb);
    set({kOpIncw, kOpDecw}, Action::Family, family_iw);
    // Moves: families of their own, each behind its frame.
    t[kOpMovw] = {Action::PointerFirst, family_movw, optmovw};
    t[kOpMov] = {Action::PointerFirst, family_movb, optmov};
    set({kOpAnd, kOpOr}, Action::ArrayFirst, family_ao);
    set({kOpXor}, Action::ArrayFirst, family_xo);
    set({kOpCmp}, Action::ArrayFirst, family_cp);
    set({kOpPush}, Action::Family, family_pu);
    set({kOpPop}, Action::Family, family_po);
    set({kOpRorc}, Action::Family, family_rr);
    set({kOpRolc}, Action::Family, family_rc);
    set({kOpMulu}, Action::Family, family_mu);
    set({kOpCall, kOpCallf, kOpCallt}, Action::Family, family_ca);
    set({kOpRtcall}, Action::Family, family_rt);
    set({kOpBr}, Action::BranchAX);
    set({kOpMov1}, Action::Family, family_m);
    set({kOpSet1, kOpClr1}, Action::Family, family_sc);
    set({71, 72, 73, 74, 83, 84}, Action::Branch);
    set({5, 20, 21, 30, 31, 41, 101, 102, 103, 107, 108, kOpLabel}, Action::Push);
    return t;
}

constexpr std::array<Dispatch, 256> kDispatch = make_dispatch();

// Per-scan state.
int prologue_n = 0;
bool noentry = true;
bool prosubst = true;

void collect_candidate() {
    if (optcount != 1 || candcount >= 2) return;
    core::SymRec s;
    if (!symbol_at(op.op1, s)) return;
    const std::uint32_t st = s.storage() & 0xFF;
    const std::uint32_t reg = s.value();
    if ((st & core::kStRegister) == 0 || (st & core::kStSreg) != 0) return;
    if (reg != kDE && reg != kHL && (reg < kE || reg > kH)) return;
    // Storage 0x14 with value 3 gives reg 3 and kind 4; storage 0x12 with value 22 gives reg 22
    // and kind 2.
    candtbl[candcount++] = {op.op1, static_cast<std::uint8_t>(reg), 0,
                            static_cast<std::uint8_t>((st & core::kStParam) != 0 ? 4 : 2), 0};
}

void entry_label(const core::CommData& b) {
    if (op.op3 == 0) return;
    noentry = false;
    if (b.mem_model == kModelStatic && b.mem_mode == 2) prosubst = false;
}

// The store that stands for a prologue-information record in the window (static model,
// followed by the record of mode 40); false: go on with the general substitutes.
bool static_substitute(const core::CommData& b, bool& made) {
    // nextop must already be loaded for cur. When an entry label has cleared prosubst, the
    // function's first prologue record gets no static store, while later ones, with prologue_n
    // above 1, still can.
    if (b.mem_model != kModelStatic || !(prosubst || prologue_n > 1) || nextop.op != kOpPrologue ||
        nextop.mode != 40)
        return false;
    const bool first = prologue_n == 1;
    switch (op.mode) {
    case 11:
        set_rec(op, kOpMovw, 12, kAX, op.op2), op.flags |= kFlagPrologueSub;
        break;
    case 12:
        // prologue/12(0, 5, 6) turns into opcode 10, mode 17, with operands 17, 5, 6: op3 is
        // carried over.
        set_rec(op, kOpMov, 17, kA, op.op2), op.flags = kFlagPrologueSub;
        break;
    case 16:
    case 19:
        set_rec(op, kOpMovw, 9, kAX, op.op2), op.flags = kFlagPrologueSub;
        break;
    case 17:
    case 20:
        set_rec(op, kOpMov, 12, kA, op.op2), op.flags = kFlagPrologueSub;
        break;
    case 21:
        // The comma operator keeps both the record and its flags under the if. When first is false
        // the result is true with made false, so prologue() neither tries the general substitutes
        // nor pushes, and the window stays as it was.
        if (first) set_rec(op, kOpMovw, 30, kDE, kAX), op.flags = kReserveDE;
        made = first;
        return true;
    case 22:
    case 24:
    case 23:
        if (first) set_rec(op, kOpMov, 18, op.mode == 23 ? kE : kD, kA), op.flags = kReserveDE;
        made = first;
        return true;
    default:
        return false;
    }
    made = true;
    return true;
}

bool general_substitute() {
    if (op.mode == 3) {
        switch (op.op1) {
        case 8:
            set_rec(op, kOpMovw, 30, kDE, kAX), op.flags = kReserveDE;
            return true;
        case 9:
            set_rec(op, kOpMov, 18, kE, kA), op.flags = kReserveDE;
            return true;
        case 10:
            set_rec(op, kOpMovw, 9, kAX, op.op2), op.op3 = 141, op.flags = 0x400;
            return true;
        case 11:
            set_rec(op, kOpMov, 12, kA, op.op2), op.op3 = 136, op.flags = 0x400;
            return true;
        default:
            return false;
        }
    }
    if (op.mode == 1 && op.op1 == 7 && op.op2 == 1 && noentry) {
        set_rec(op, kOpMovw, 30, kHL, kAX), op.flags = kReserveHL;
        return true;
    }
    return false;
}

void prologue(const core::CommData& b) {
    if (optcount == 1) {
        if (procount < kPrologueRecords) {
            // Saved before any substitute is tried, since those overwrite op; protbl thus holds
            // the record as read.
            protbl[procount++] = {op, pos};
            ++prologue_n;
        } else {
            core::internal_check(kSrc, __LINE__, "more prologue records than the table holds");
        }
    }
    bool made = false;
    if (!static_substitute(b, made)) made = general_substitute();
    // Only the window receives the store: op is not written back, so the file keeps the prologue
    // record. Without a substitute nothing is pushed and the window is not broken.
    if (made) push_cur();
}

// A function whose code ends with br !sym, block end and line record (deleted ones
// included, as they lie in the file).
void note_last_branch() {
    cg::OpRec line, block, br;
    // Records are five words long and positions start at 1, so pos 16 is the lowest with three
    // records before it (at 11, 6 and 1). The comparison comes first because pos is unsigned and
    // the subtractions would wrap.
    if (pos > 15 && record_at(pos - 5, line) && record_at(pos - 10, block) &&
        record_at(pos - 15, br) && line.op == kOpLine && block.op == kOpBlockEnd &&
        br.op == kOpBr && br.mode == 0)
        lastbrflag = 1;
}

void family(const Dispatch& d) {
    if (d.frame != nullptr) {
        d.frame();
        return;
    }
    run_family(d.rows != nullptr ? d.rows() : no_rows());
}

} // namespace

const Dispatch& dispatch(std::uint8_t opcode) {
    return kDispatch[opcode];
}

void scan_one(const core::CommData& b) {
    // Comes before everything else, so with kOptNoWindow set neither prologue records nor
    // candidates are collected. nextop is not refreshed on this path.
    if ((op.flags & kFlagKeep) != 0 || (optflag & kOptNoWindow) != 0) {
        break_window();
        return;
    }
    nextread();
    const Dispatch& d = kDispatch[op.op];
    switch (d.action) {
    case Action::Break:
        break_window();
        break;
    case Action::Nothing:
        // Opcode 0, a deleted record, lands here, so rules see the live records on both sides of
        // it as neighbours.
        break;
    case Action::Push:
        push_cur();
        break;
    case Action::Variable:
        collect_candidate();
        break;
    case Action::Entry:
        entry_label(b);
        break;
    case Action::Prologue:
        prologue(b);
        break;
    case Action::StackRel:
        // The frame size goes into op before both the write and the push, so file and window hold
        // the same record.
        op.op1 = procb;
        write_cur();
        push_cur();
        break;
    case Action::ArrayFirst:
        if (optary() == 1) break;
        family(d);
        break;
    case Action::PointerFirst:
        if (optptr() == 1) break;
        family(d);
        break;
    case Action::Family:
        family(d);
        break;
    case Action::Branch:
        optbr();
        break;
    case Action::BranchAX:
        branch_family();
        break;
    }
}

void reset_scan_state() {
    prologue_n = 0;
    noentry = prosubst = true;
}

const core::CommData& scan_block() {
    static const core::CommData none{};
    return running_block != nullptr ? *running_block : none;
}

void optscan(const core::CommData& b) {
    struct Running {
        explicit Running(const core::CommData& blk) { running_block = &blk; }
        // Runs on both ways out of optscan, the end record and the end of the file, so the pointer
        // does not outlive the call.
        ~Running() { running_block = nullptr; }
    } running(b);
    reset_scan_state();
    if (optcount == 1) {
        procount = candcount = 0;
        for (PrologueEntry& e : protbl)
            e = {};
    }
    // Keeps the rules from reaching back into records of the previous function.
    break_window();
    while (readop()) {
        if (op.op == kOpFuncEnd) {
            // The end record is neither dispatched nor pushed; op and pos still name it after the
            // return.
            note_last_branch();
            return;
        }
        scan_one(b);
    }
}

} // namespace q3v::po
