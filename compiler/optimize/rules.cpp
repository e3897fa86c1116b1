#include "compiler/optimize/rules.h"

namespace q3v::po {

const char* last_rule = nullptr;

bool pat_matches(const Pat& p, const cg::OpRec& r) {
    if (p.op == kUnchecked) return true;
    if (p.op != kAny && r.op != p.op && (p.alt == kUnchecked || r.op != p.alt)) return false;
    if (p.op == kAny && r.op == 0) return false;
    return (p.mode == kAny || r.mode == p.mode) && (p.a == kAny || r.op1 == p.a) &&
           (p.b == kAny || r.op2 == p.b) && (p.c == kAny || r.op3 == p.c);
}

bool row_matches(const Row& row) {
    int need = 0;
    for (int k = 1; k < kRowSlots; ++k)
        if (row.pat[k].op != kUnchecked) need = k;
    if (need > 0 && !slot_filled(need)) return false;
    for (int k = 0; k < kRowSlots; ++k)
        if (!pat_matches(row.pat[k], slot(k))) return false;
    return row.cond == nullptr || row.cond();
}

const Row* try_rows(std::span<const Row> rows) {
    last_rule = nullptr;
    for (const Row& row : rows)
        if (row_matches(row)) {
            last_rule = row.name;
            row.act();
            return &row;
        }
    return nullptr;
}

const Row* run_family(std::span<const Row> rows) {
    const Row* fired = try_rows(rows);
    if (fired == nullptr) push_cur();
    return fired;
}

void set_rec(cg::OpRec& r, std::uint8_t op, std::uint8_t mode, std::uint32_t a, std::uint32_t b) {
    r.op = op;
    r.mode = mode;
    r.op1 = a;
    r.op2 = b;
}

void take(int k, int j) {
    slot(k) = slot(j);
}

void write_slots(std::initializer_list<int> ks) {
    for (int k : ks)
        if (k == 0)
            write_cur();
        else
            write_slot(k);
}

void delete_slots(std::initializer_list<int> ks) {
    for (int k : ks)
        if (k == 0)
            delete_cur();
        else
            delete_slot(k);
}

} // namespace q3v::po
