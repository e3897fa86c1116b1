// Register variables: places in HL, DE, the run-time argument area and the short-direct
// pseudo-register areas, and the frame offsets of stack variables.
#include "compiler/codegen/tracker.h"

#include "compiler/codegen/record/names.h"
#include "compiler/codegen/tracker_internal.h"
#include "compiler/core/common_block.h"
#include "compiler/core/messages.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

namespace q3v::cg {

std::uint8_t kregflag[16] = {}, nrargflag[4] = {}, nratflag[8] = {};

struct RegVarBlock {
    RegRec hl;
    std::uint8_t kreg[16];
};

RegVarBlock* (*regvar_block_alloc)() = [] { return new (std::nothrow) RegVarBlock; };

namespace {
// The saved blocks not restored yet, innermost last. An abort leaves some behind: the next
// run of the pass frees them, and so does unloading the library.
std::vector<std::unique_ptr<RegVarBlock>> g_live_blocks;
} // namespace

void regvar_blocks_free() {
    g_live_blocks.clear();
}

namespace {

enum Kind : std::uint8_t { kLong = 7, kULong = 8, kStruct = 16, kUnion = 17, kArray = 20 };

struct Var {
    std::uint8_t kind = 0;
    std::uint32_t size = 0;
    bool param = false;
    bool banked = false;
};

// The variable's kind and size; an array counts as a two-byte pointer.
Var var_of(std::uint32_t sym) {
    Var v;
    const SymbolDecl* s = symbol_at(sym);
    if (s == nullptr) return v;
    v.kind = s->type_kind;
    v.size = v.kind == kArray ? 2 : s->size;
    v.param = (s->storage & kStorageClassMask) == kStorageParam;
    v.banked = s->type_kind == 21 && s->banked != 0;
    return v;
}

bool aggregate(const Var& v) {
    return v.kind == kStruct || v.kind == kUnion;
}

bool no_pseudo() {
    return (core::current_block()->code_bits & 0x200) != 0;
}

void split_reserved(RegRec& t) {
    t.pstat = kSplit;
    t.lstat = t.hstat = kReserved;
    t.lnode = t.hnode = nullptr;
}

// The first byte of record rec still held for a further byte variable, taken; 0 if none.
std::int32_t take_byte(std::uint32_t rec, bool low_only = false) {
    RegRec& t = regtbl[rec];
    if (t.pstat == kFree) split_reserved(t);
    if (t.pstat != kSplit) return 0;
    if (t.lstat == kReserved) {
        t.lstat = kRegVar;
        return static_cast<std::int32_t>(reg::byte_number(rec, false));
    }
    if (!low_only && t.hstat == kReserved) {
        t.hstat = kRegVar;
        return static_cast<std::int32_t>(reg::byte_number(rec, true));
    }
    return 0;
}

std::int32_t take_whole(std::uint32_t rec) {
    RegRec& t = regtbl[rec];
    if (t.pstat != kFree) return 0;
    t.pstat = kRegVar;
    t.lnode = nullptr;
    return static_cast<std::int32_t>(reg::pair_number(rec));
}

// n free flag bytes at an index from `from` to `last` (stepping `step`); -1 when none.
int find_free(std::uint8_t* flags, int from, int last, int n, int step) {
    for (int i = from; i <= last; i += step) {
        bool ok = true;
        for (int k = 0; k < n; ++k)
            ok = ok && flags[i + k] == 0;
        if (ok) {
            for (int k = 0; k < n; ++k)
                flags[i + k] = 1;
            return i;
        }
    }
    return -1;
}

std::int32_t hl_place(const Var& v) {
    if (v.size == 1) {
        std::int32_t r = take_byte(HL);
        if (r) hluseflag = 1;
        return r;
    }
    if (v.size == 2) {
        std::int32_t r = take_whole(HL);
        if (r) hluseflag = 1;
        return r;
    }
    return 0;
}

std::int32_t nrarg_place(const Var& v) {
    if (v.size == 1 || v.size == 2) {
        int i = find_free(nrargflag, 0, 3, 1, 1);
        return i < 0 ? 0 : 64 + 2 * i;
    }
    if (v.size == 4) {
        int i = find_free(nrargflag, 0, 2, 2, 1);
        return i < 0 ? 0 : 64 + 2 * i;
    }
    return 0;
}

std::int32_t rtword_byte(std::uint32_t rec) {
    std::int32_t r = take_byte(rec);
    if (r && rec == 7) rt67rvarf = 1;
    return r;
}

std::int32_t rtword_whole(std::uint32_t rec) {
    std::int32_t r = take_whole(rec);
    if (r && rec == 7) rt67rvarf = 1;
    return r;
}

} // namespace

std::int32_t regvar(std::uint32_t sym, int enable) {
    Var v = var_of(sym);
    if (aggregate(v)) return -1;
    if (enable == 0) return 0;
    return hl_place(v);
}

std::int32_t kregalloc(std::uint32_t sym, std::uint32_t start) {
    Var v = var_of(sym);
    if (aggregate(v)) return -1;
    const int from = static_cast<int>(start), last = start == 0 ? 11 : 15;
    int i = -1;
    if (v.size == 1) {
        i = find_free(kregflag, from, last, 1, 1);
        return i < 0 ? 0 : 32 + i;
    }
    if (v.size == 2) {
        i = find_free(kregflag, from + (from & 1), last - 1, 2, 2);
        return i < 0 ? 0 : 48 + i / 2;
    }
    if (v.size == 4) {
        i = find_free(kregflag, from + (from & 1), start == 0 ? 8 : 12, 4, 2);
        return i < 0 ? 0 : 144 + i / 2;
    }
    return 0;
}

std::int32_t noaalloc(std::uint32_t sym, int mode) {
    Var v = var_of(sym);
    if (aggregate(v) || (v.kind == kArray && !v.param)) return -1;
    if (mode == 1) {
        if (std::int32_t r = hl_place(v)) return r;
    }
    if (no_pseudo()) return 0;
    int i = -1;
    if (v.size == 1) {
        i = find_free(kregflag, 12, 15, 1, 1);
        return i < 0 ? 0 : 32 + i;
    }
    if (v.size == 2) {
        i = find_free(kregflag, 12, 14, 2, 2);
        return i < 0 ? 0 : 48 + i / 2;
    }
    if (v.size == 4) {
        i = find_free(kregflag, 12, 12, 4, 2);
        return i < 0 ? 0 : 150;
    }
    return 0;
}

std::int32_t nargalloc(std::uint32_t sym, int rt, int mode) {
    Var v = var_of(sym);
    if (aggregate(v)) return -1;
    if (mode == 4 && (v.kind == kLong || v.kind == kULong || v.banked)) return -1;
    if (v.size == 1) {
        RegRec& w = regtbl[7];
        if (rt != 0 && w.pstat == kFree) {
            split_reserved(w);
            w.lstat = kRegVar;
            rt67rvarf = 1;
            return 136;
        }
        RegRec& de = regtbl[DE];
        if (de.pstat == kFree) {
            split_reserved(de);
            de.lstat = kRegVar;
            return E;
        }
    } else if (v.size == 2) {
        if (rt != 0 && regtbl[7].pstat == kFree) return rtword_whole(7);
        if (std::int32_t r = take_whole(DE)) return r;
    }
    if (!no_pseudo() && mode == 1) return nrarg_place(v);
    return 0;
}

std::int32_t nregalloc(std::uint32_t sym) {
    Var v = var_of(sym);
    if (aggregate(v) || v.kind == kArray) return -1;
    if (v.size == 1) {
        if (std::int32_t r = take_byte(DE)) return r;
        if (std::int32_t r = rtword_byte(7)) return r;
    } else if (v.size == 2) {
        if (std::int32_t r = take_whole(DE)) return r;
        if (std::int32_t r = rtword_whole(7)) return r;
    }
    if (no_pseudo()) return 0;
    if (std::int32_t r = nrarg_place(v)) return r;
    int i = -1;
    if (v.size == 1)
        i = find_free(nratflag, 0, 7, 1, 1);
    else if (v.size == 2)
        i = find_free(nratflag, 0, 6, 2, 2);
    else if (v.size == 4)
        i = find_free(nratflag, 0, 4, 4, 2);
    return i < 0 ? 0 : 80 + i;
}

std::int32_t fargalloc(std::uint32_t sym) {
    Var v = var_of(sym);
    if (aggregate(v) || v.kind == kLong || v.kind == kULong || v.banked) return -1;
    if (v.size == 1) return take_byte(5, true);
    if (v.size == 2) return take_whole(5);
    return 0;
}

std::int32_t fregalloc(std::uint32_t sym) {
    Var v = var_of(sym);
    if (aggregate(v) || v.kind == kArray || v.kind == kLong || v.kind == kULong || v.banked)
        return -1;
    for (std::uint32_t rec : {5u, 6u, 7u}) {
        if (v.size == 1) {
            if (std::int32_t r = rtword_byte(rec)) return r;
        } else if (v.size == 2) {
            if (std::int32_t r = rtword_whole(rec)) return r;
        }
    }
    return 0;
}

int chkkregpara() {
    return std::any_of(kregflag + 12, kregflag + 16, [](std::uint8_t f) { return f != 0; });
}

RegVarBlock* saveregvar() {
    RegVarBlock* b = regvar_block_alloc();
    if (b == nullptr) {
        // Out of memory ends the pass through its abort point, never the process here.
        core::error(106, cg_fileidx, cg_lineno, "heap");
        core::ccabort();
    }
    g_live_blocks.emplace_back(b);
    b->hl = regtbl[HL];
    std::copy(std::begin(kregflag), std::end(kregflag), b->kreg);
    return b;
}

void restregvar(RegVarBlock* b) {
    if (b == nullptr) return;
    regtbl[HL] = b->hl;
    std::copy(std::begin(b->kreg), std::end(b->kreg), kregflag);
    const auto at = std::find_if(g_live_blocks.rbegin(), g_live_blocks.rend(),
                                 [b](const std::unique_ptr<RegVarBlock>& p) { return p.get() == b; });
    if (at != g_live_blocks.rend())
        g_live_blocks.erase(std::next(at).base()); // frees it
    else
        delete b;
}

std::uint32_t getautoofs(const ENode* node) {
    if (node == nullptr || node->w[0] != 1010) return 256;
    std::uint32_t ofs = FLocal + node->w[7];
    const SymbolDecl* s = symbol_at(node->w[6]);
    if (s != nullptr && (s->storage & kStorageClassMask) == kStorageParam) {
        ofs += ParamSize;
        if (core::current_block()->code_bits & 0x10) ofs += 12;
    }
    return ofs;
}

} // namespace q3v::cg
