// The emitter entries both generators share; the core they call is the model's.
#include "compiler/codegen/record/oprec.h"
#include "compiler/codegen/shared/cgstate.h"

#include <iterator>

namespace q3v::cg {

// Sets shortok to 1 on each call, so a 0 left behind by cemitf cannot reach the next ordinary
// record.
std::uint32_t cemit5(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                     std::uint32_t op3) {
    shortok = 1;
    return model().cemit(op, mode, op1, op2, op3);
}
std::uint32_t cemit4(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2) {
    return cemit5(op, mode, op1, op2, 0);
}
std::uint32_t cemit3(std::uint8_t op, std::uint8_t mode, std::uint32_t op1) {
    return cemit5(op, mode, op1, 0, 0);
}
std::uint32_t cemit2(std::uint8_t op, std::uint8_t mode) {
    return cemit5(op, mode, 0, 0, 0);
}
std::uint32_t cemitc(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                     std::uint32_t op3) {
    return cemit5(op, mode, op1, op2, op3);
}
std::uint32_t cemitf(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                     std::uint32_t op3) {
    // The 0 is not restored afterwards; the next call through cemit5 sets it back to 1.
    shortok = 0;
    return model().cemit(op, mode, op1, op2, op3);
}

std::uint32_t cg_jmp(std::uint32_t label) {
    return cemit3(70, 5, label);
}
std::uint32_t cg_jf(std::uint32_t label) {
    return cemit3(73, 5, label);
}
std::uint32_t cg_jt(std::uint32_t label) {
    return cemit3(74, 5, label);
}

std::uint32_t cmodify(std::uint32_t pos, std::uint8_t op, std::uint8_t mode, std::uint32_t op1,
                      std::uint32_t op2, std::uint32_t op3) {
    // The record is read first because the flags are not among the arguments and have to survive
    // the rewrite.
    OpRec r = get_op(oprfile, pos);
    r.op = op;
    r.mode = mode;
    r.op1 = op1;
    r.op2 = op2;
    r.op3 = op3;
    put_op(oprfile, pos, r);
    // A record still in the window is seen there by the local peephole as it is now.
    for (std::size_t i = 0; i < std::size(winpos); ++i)
        if (winpos[i] == pos) winop[i] = r;
    return pos;
}

// In mode 0 the queued records go out before this one, which keeps the emission order, and the
// result is what put returns. While queueing, the result is 0, so the caller has no position to
// use yet.
std::uint32_t emit_or_queue(const OpRec& rec, std::uint32_t entry_shortok, std::uint32_t (*put)()) {
    if (oprbufmode == 0) {
        oprflush(put);
        shortok = entry_shortok;
        curop = rec;
        return put();
    }
    pendop.push_back(rec);
    shortok = entry_shortok;
    return 0;
}

void oprinit() {
    oprbufmode = 0;
    pendop.clear();
}

// Replays the queue through put, which takes its record from curop. Flag 0x0800 selects shortok 0:
// flags 0x0933 have no such bit and give 1, flags 0x0800 give 0. put must not call emit_or_queue,
// since pendop is still full during the loop and would be replayed again.
void oprflush(std::uint32_t (*put)()) {
    if (oprbufmode != 0 || pendop.empty()) return;
    const std::uint32_t entry_shortok = shortok;
    const OpRec entry = curop;
    for (const OpRec& p : pendop) {
        shortok = (p.flags & 0x0800) ? 0 : 1;
        curop = p;
        put();
    }
    pendop.clear();
    shortok = entry_shortok;
    curop = entry;
}

// Only switches the mode; records already queued wait for the next flush made in mode 0.
void oprmode(std::uint32_t mode) {
    oprbufmode = mode;
}

void shiftbuf() {
    // Runs downwards so that each slot is copied before it is overwritten. The old slot 7 drops
    // out without being written back, and slot 0 keeps its old content until the caller fills it.
    for (int i = 7; i > 0; --i) {
        winop[i] = winop[i - 1];
        winpos[i] = winpos[i - 1];
    }
}

namespace {
void putbuf(int k) {
    put_op(oprfile, winpos[k], winop[k]);
}
} // namespace

void putbuf0() {
    putbuf(0);
}
void putbuf1() {
    putbuf(1);
}
void putbuf2() {
    putbuf(2);
}
void putbuf3() {
    putbuf(3);
}

} // namespace q3v::cg
