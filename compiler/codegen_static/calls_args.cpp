// The static model's arguments: their places (three registers, then with -ZM the work
// area), loaded last first; BC and HL protected by pushes that go again when nothing wrote
// the pair; work-area stores put off through the stack when a later argument calls.
#include "compiler/codegen_static/calls.h"

#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/pushpop.h"
#include "compiler/codegen/shared/walk.h"

#include <vector>

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

// The three shared positions: the byte and the word register of each.
struct Position {
    std::int32_t byte, word;
};
constexpr Position kPositions[3] = {{kA, kAX}, {kB, kBC}, {kH, kHL}};
// Work bytes an argument may take (6 and 7 save the first argument while stores move).
constexpr int kArgWorkBytes = 6;
constexpr std::int32_t kWordRecord = 32; // the record code of a work word adds this
constexpr std::uint32_t kSaveByte = kWork0 + 7, kSaveWord = kWork0 + 6;

struct Arg {
    ENode* e = nullptr;
    std::uint32_t pos = 0, ptype = 0;
    std::int32_t place = kNone, record = kNone;
};

// A work-area store of an argument, and whether a later argument's call makes it wait.
struct Store {
    std::uint32_t pos = 0;
    OpRec rec;
    bool marked = false;
};

std::vector<Arg> collect(ENode* args, std::uint32_t para) {
    std::vector<Arg> list;
    for (ENode* el = args; el != nullptr; el = arg_next(el)) {
        Arg a;
        a.e = arg_expr(el);
        a.pos = arg_pos(el);
        a.ptype = param_type(para);
        para = param_next(para);
        list.push_back(a);
    }
    return list;
}

// Step 11: structures, "..." and the count; false ends the argument handling.
bool accepted(const std::vector<Arg>& list, const Callee& c) {
    const std::size_t limit = zm_level() != 0 ? 9 : 3;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::uint32_t t = list[i].ptype != 0 ? list[i].ptype : arg_type(list[i].e);
        const std::uint32_t k = type_kind(t);
        if (aggregate_kind(k)) {
            const std::uint32_t size = typesize(t);
            if (zm_level() == 0 || (size != 1 && size != 2)) {
                cg_error(782);
                return false;
            }
        }
        if (k == kTyEtc) {
            cg_error(781);
            return false;
        }
        if (i + 1 > limit) {
            cg_error(784, callee_name(c).c_str());
            return false;
        }
    }
    return true;
}

bool is_work(std::int32_t place) {
    return place >= static_cast<std::int32_t>(kWork0);
}

// Evaluated argument into its place; a work-area store is kept in `stores`.
void load_to_place(ENode* e, const Arg& a, std::vector<Store>& stores) {
    const std::uint32_t place = static_cast<std::uint32_t>(a.place);
    if (!is_work(a.place)) {
        loadarg(place, e);
        return;
    }
    const bool word = a.record >= static_cast<std::int32_t>(kWork0) + kWordRecord;
    std::uint32_t pos = 0;
    if (word) {
        cg_iregload(kAX, e);
        pos = cemitf(kMovw, kSaddrpAx, kAX, 0, place);
        freereg(kAX);
    } else {
        cg_cregload(kA, e);
        pos = cemitf(kMov, kSaddrA, kA, 0, place);
        freereg(kA);
    }
    Store s;
    s.pos = pos;
    if (pos != 0) s.rec = get_op(oprfile, pos);
    stores.push_back(s);
}

void load_arg(ENode* e, const Arg& a, std::vector<Store>& stores) {
    const std::uint32_t k = cg_tname(e);
    if (aggregate_kind(k)) {
        const bool byte = cg_tsize(e) == 1;
        settype(e, byte ? kTyUchar : kTyInt);
        if (is_work(a.place)) {
            load_to_place(e, a, stores);
        } else if (byte) {
            cg_cregload(static_cast<std::uint32_t>(a.place), e);
        } else {
            cg_iregload(static_cast<std::uint32_t>(a.place), e);
        }
        return;
    }
    if (k == kTyField || k == kTyBit)
        conv2char(e);
    else if (k != kTyChar && k != kTyUchar)
        conv2int(e);
    load_to_place(e, a, stores);
}

// Step 15: the marked stores wait on the stack while the first argument is saved in work
// bytes 6-7; they are made again after it, newest first, and the first argument reloaded.
void reorder(std::vector<Store>& stores, std::int32_t first_place) {
    bool any = false;
    for (const Store& s : stores)
        any = any || (s.marked && s.pos != 0);
    if (!any) return;
    const bool byte = first_place == kA;
    if (byte)
        cemit5(kMov, kSaddrA, kA, 0, kSaveByte);
    else
        cemit5(kMovw, kSaddrpAx, kAX, 0, kSaveWord);
    for (auto it = stores.rbegin(); it != stores.rend(); ++it) {
        if (!it->marked || it->pos == 0) continue;
        cmodify(it->pos, kPush, 1, kAX, 0, 0);
        cemitf(kPop, 1, kAX, 0, 0);
        cemitf(it->rec.op, it->rec.mode, it->rec.op1, it->rec.op2, it->rec.op3);
    }
    if (byte)
        cemit5(kMov, kASaddr, kA, 0, kSaveByte);
    else
        cemit5(kMovw, kAxSaddrp, kAX, 0, kSaveWord);
}

std::uint32_t protecting_pair(std::int32_t place) {
    if (place == kBC || place == kB) return kBC;
    if (place == kHL || place == kH) return kHL;
    return kNone;
}

void free_place(std::int32_t place) {
    if (place >= 0 && !is_work(place)) freereg(static_cast<std::uint32_t>(place));
}

} // namespace

std::int32_t argreg(std::uint32_t type, ArgPlaces& places, std::int32_t& record) {
    const std::uint32_t k = type_kind(type);
    record = kNoPass;
    if (k == kTyEtc) return kNoPass;
    const bool zm = zm_level() != 0;
    if (aggregate_kind(k)) {
        if (!zm) return kNoPass;
        const std::uint32_t size = typesize(type);
        if (size != 1 && size != 2) return kNoPass;
    }
    const std::uint32_t size = k == kTyArray ? 2 : typesize(type);
    record = kNone;
    if (size != 1 && size != 2) return kNone;
    for (int i = 0; i < 3; ++i) {
        if (places.pos[i]) continue;
        places.pos[i] = true;
        record = size == 1 ? kPositions[i].byte : kPositions[i].word;
        return record;
    }
    if (!zm) return kNone;
    for (int b = 0; b < kArgWorkBytes; b += size == 1 ? 1 : 2) {
        if (places.work[b] || (size == 2 && places.work[b + 1])) continue;
        places.work[b] = true;
        if (size == 2) places.work[b + 1] = true;
        const std::int32_t code = static_cast<std::int32_t>(kWork0) + b;
        record = size == 2 ? code + kWordRecord : code;
        return code;
    }
    return kNone;
}

void call_args(const Callee& c, ENode* args) {
    std::vector<Arg> list = collect(args, c.plist);
    if (list.empty() || !accepted(list, c)) return;
    // Step 12: the places, each with its parameter record.
    ArgPlaces places;
    for (Arg& a : list) {
        const std::uint32_t atype = arg_type(a.e);
        a.place = argreg(converts(a.ptype) ? a.ptype : atype, places, a.record);
        if (a.place == kNone || a.place == kNoPass) {
            cg_error(784, callee_name(c).c_str());
            return;
        }
        out_param(0, a.record, 0, record_code(a.ptype, atype));
    }
    // Step 13: loading, last first.
    std::vector<Store> stores;
    std::uint32_t push_bc = 0, push_hl = 0;
    bool bc = false, hl = false;
    for (std::size_t i = list.size(); i-- > 0;) {
        Arg& a = list[i];
        if (hascall(a.pos))
            for (Store& s : stores)
                s.marked = true;
        ENode* e = a.e;
        cg_exp(e);
        fold_offset(e, "cg_call: Illegal offset");
        convert_arg(e, a.ptype);
        load_arg(e, a, stores);
        const std::uint32_t pair = protecting_pair(a.place);
        if (pair == kBC) {
            push_bc = cemitp(kPush, 1, kBC, 0, 0);
            bc = true;
        } else if (pair == kHL) {
            push_hl = cemitp(kPush, 1, kHL, 0, 0);
            hl = true;
        }
        if (i != 0) free_place(a.place);
    }
    // Step 14: the protections come off.
    if (bc) drop_pushpop(kBC, push_bc, cemitp(kPop, 1, kBC, 0, 0));
    if (hl) drop_pushpop(kHL, push_hl, cemitp(kPop, 1, kHL, 0, 0));
    reorder(stores, list[0].place);
    free_place(list[0].place);
}

} // namespace q3v::cgs
