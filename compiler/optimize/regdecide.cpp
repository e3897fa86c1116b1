/*
 * Works out which registers and work-area codes a function's records touch, then uses that to
 * choose an interrupt save mask, drop needless prologue loads and move variables out of DE.
 * chkreguse walks the records from a given position and fills the global reguse, which intsavemask
 * and rehome read right after their own call. cntreguse and chgreg walk with readop instead, so
 * their callers set the read position first. prologue_steps and rehome write changed records to
 * vmasm and changed symbol homes to vmsym, and they keep protbl in step with the records.
 * prologue_steps also removes a candidate it has settled, so that rehome does not move it.
 */
#include "compiler/optimize/regdecide.h"

#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/predicates.h"
#include "compiler/optimize/rules.h"
#include "compiler/optimize/scan.h"

#include <initializer_list>

namespace q3v::po {

// Holds the result of the latest chkreguse call, which clears it first. intsavemask and rehome
// each run their own scan, so nothing may be kept here across a call to either.
RegUse reguse;

namespace {

constexpr std::uint8_t kModelNormal = 1, kModelStatic = 2;
constexpr std::uint32_t kTypeNorec = 0x20, kTypeMxcall = 0x40, kTypeFlashf = 0x400;

// Packs record modes into a 64-bit set: modes({4, 9}) gives 0x210. A mode must be below 64, and
// the lookups test that before they shift.
constexpr std::uint64_t modes(std::initializer_list<int> ms) {
    std::uint64_t m = 0;
    for (int x : ms)
        m |= std::uint64_t{1} << x;
    return m;
}
// Covers modes 0-63; mark_row still rejects a record with a higher mode.
constexpr std::uint64_t kAllModes = ~std::uint64_t{0};

// What a record of the register-use scan marks.
enum class Mark : std::uint8_t {
    AB,       // mark a, mark b
    AxSaddr,  // mark AX; mark s(b, c)
    Ax,       // mark AX
    OpA,      // mark a
    SaddrAB,  // mark s(a, b)
    ByteMem,  // A with [DE] or [HL] (+B, +C)
    ASaddr,   // mark A; mark s(b, c)
    A,        // mark A
    AFrame,   // A and HL; HL kept
    AIndexed, // A, BC and HL; HL indexed and kept
    AxC,      // AX and C
    BitSaddr, // mark s(a, b >> 8)
    HlBit,    // HL indexed and kept
    StackRel, // AX and HL; HL kept
    Branch,   // AX for a branch through AX, else unknown
    Unknown,  // the analysis stops
    Asm,      // unknown unless the caller keeps going
    Routine,  // by the run-time routine table
    End,
};

// Matches a record whose opcode lies in lo to hi, both ends included, and whose mode is in the
// set.
struct MarkRow {
    std::uint8_t lo, hi;
    std::uint64_t modes;
    Mark mark;
};

// No two rows share an opcode and mode, so their order does not matter. A record without a row
// marks nothing and the scan goes on, so a new record form that uses a register needs a row here.
// For example, op 10 mode 8 finds ByteMem and op 10 mode 5 finds ASaddr.
const MarkRow kMarks[] = {
    {1, 5, modes({29, 30}), Mark::AB},
    {1, 5, modes({4, 9}), Mark::AxSaddr},
    {1, 5, modes({5, 10, 11, 12, 13, 14, 34, 35, 36, 37}), Mark::Ax},
    {1, 5, modes({1, 16, 22, 23, 39}), Mark::OpA},
    {1, 5, modes({2, 17, 24, 25, 28, 31, 40}), Mark::SaddrAB},
    {10, 19, modes({0, 18}), Mark::AB},
    {10, 19, modes({8, 9}), Mark::ByteMem},
    {10, 19, modes({2, 28, 29, 30}), Mark::OpA},
    {10, 19, modes({5, 12}), Mark::ASaddr},
    {10, 19, modes({6, 13, 16, 17, 19, 20, 21, 22}), Mark::A},
    {10, 19, modes({10, 11}), Mark::AFrame},
    {10, 19, modes({3}), Mark::SaddrAB},
    {10, 19, modes({24, 25, 26, 27}), Mark::AIndexed},
    {20, 23, kAllModes, Mark::OpA},
    {60, 61, kAllModes, Mark::OpA},
    {30, 33, kAllModes, Mark::A},
    {157, 158, kAllModes, Mark::A},
    {163, 164, kAllModes, Mark::A},
    {40, 40, kAllModes, Mark::Ax},
    {41, 41, kAllModes, Mark::AxC},
    {90, 90, modes({4}), Mark::OpA},
    {100, 105, modes({0, 9}), Mark::BitSaddr},
    {107, 108, modes({0, 9}), Mark::BitSaddr},
    {100, 105, modes({2, 11}), Mark::A},
    {107, 108, modes({2, 11}), Mark::A},
    {100, 105, modes({13, 14}), Mark::HlBit},
    {107, 108, modes({13, 14}), Mark::HlBit},
    {168, 168, kAllModes, Mark::StackRel},
    {70, 70, modes({0, 1}), Mark::Branch},
    {50, 50, kAllModes, Mark::Unknown},
    {140, 140, kAllModes, Mark::Unknown},
    {160, 161, kAllModes, Mark::Unknown},
    {167, 167, kAllModes, Mark::Asm},
    {209, 209, kAllModes, Mark::Asm},
    {217, 217, kAllModes, Mark::Asm},
    {200, 200, kAllModes, Mark::Routine},
    {203, 203, kAllModes, Mark::End},
};

// Marks of a run-time routine.
enum : std::uint32_t {
    // The bits rA to rHL become markreg calls, so rDE and rHL also set the word-use flags; the
    // remaining bits set their reguse fields directly.
    rA = 1 << 0,
    rX = 1 << 1,
    rC = 1 << 2,
    rAX = 1 << 3,
    rBC = 1 << 4,
    rDE = 1 << 5,
    rHL = 1 << 6,
    rS0 = 1 << 7,
    rS1 = 1 << 8,
    rS2 = 1 << 9,
    rDeIdx = 1 << 10,
    rDeKeep = 1 << 11,
    rHlIdx = 1 << 12,
    rHlKeep = 1 << 13,
    // Makes chkreguse return 1, as for a record it cannot analyse.
    rStop = 1 << 14,
};

struct RoutineRow {
    std::initializer_list<int> routines;
    std::uint32_t marks;
};

// Keyed by op1 of an op 200 record. The DE and HL routine lists in UseCount::record name the same
// routines as the rows with rDE and rHL here, so a change in one place belongs in the other too.
const RoutineRow kRoutines[] = {
    {{124, 148, 149, 154, 155, 164, 165, 170}, rA},
    {{125, 126, 127, 128, 151, 157, 167, 168, 169, 171}, rAX},
    {{129, 135}, rAX | rBC | rDE | rDeIdx | rDeKeep},
    {{130, 136}, rAX | rDE | rS0 | rS1 | rDeIdx | rDeKeep},
    {{131}, rAX | rDE | rS2 | rDeIdx | rDeKeep},
    {{132, 137}, rAX | rBC | rHL | rHlIdx | rHlKeep},
    {{133, 138}, rAX | rHL | rS0 | rS1 | rHlIdx | rHlKeep},
    {{134}, rAX | rHL | rS2 | rHlIdx | rHlKeep},
    {{139, 140}, rA | rDE | rDeIdx},
    {{141, 142}, rA | rHL | rHlIdx},
    {{143, 145}, rAX | rDE | rDeIdx | rDeKeep},
    {{144, 146, 162, 163}, rAX | rHL | rHlIdx | rHlKeep},
    {{147}, rAX | rBC},
    {{150}, rX},
    {{152, 153}, rBC},
    {{156}, rC},
    {{158, 172}, rAX | rC},
    {{159}, rAX | rBC | rHL | rHlKeep},
    {{160, 161}, rA | rHL | rHlIdx | rHlKeep},
    {{166}, 0},
};

std::uint32_t routine_marks(const cg::OpRec& r) {
    const int n = static_cast<int>(r.op1);
    // These numbers stop the analysis in the one mode given. In another mode they fall through to
    // the table, which does not list them, and so mark nothing.
    if ((r.mode == 1 && (n == 123 || n == 251 || n == 252)) ||
        (r.mode == 0 && (n == 173 || n == 253 || n == 254)))
        return rDeKeep | rHlKeep | rStop;
    for (const RoutineRow& row : kRoutines)
        for (int x : row.routines)
            if (x == n) return row.marks;
    // An unlisted routine gives the same answer as 166, which is listed with no marks.
    return 0;
}

// Applies routine marks; true when the analysis stops.
bool apply_routine(std::uint32_t m) {
    const std::pair<std::uint32_t, std::uint32_t> regs[] = {
        {rA, kA}, {rX, kX}, {rC, kC}, {rAX, kAX}, {rBC, kBC}, {rDE, kDE}, {rHL, kHL}};
    for (auto [bit, reg] : regs)
        if ((m & bit) != 0) markreg(reg);
    if ((m & rS0) != 0) reguse.saddrused[0] = true;
    if ((m & rS1) != 0) reguse.saddrused[1] = true;
    if ((m & rS2) != 0) reguse.saddrused[2] = true;
    if ((m & rDeIdx) != 0) reguse.deindexusef = 1;
    if ((m & rDeKeep) != 0) reguse.denotchangef = 1;
    if ((m & rHlIdx) != 0) reguse.hlindexusef = 1;
    if ((m & rHlKeep) != 0) reguse.hlnotchangef = 1;
    return (m & rStop) != 0;
}

// The test for a mode below 64 comes before the shift, because shifting a 64-bit value by 64 or
// more is undefined.
const MarkRow* mark_row(const cg::OpRec& r) {
    for (const MarkRow& row : kMarks)
        if (r.op >= row.lo && r.op <= row.hi && r.mode < 64 &&
            (row.modes & (std::uint64_t{1} << r.mode)) != 0)
            return &row;
    return nullptr;
}

// -1 go on, else the result of chkreguse.
int mark_record(const cg::OpRec& r, int keep) {
    const MarkRow* row = mark_row(r);
    // A record without a row cannot stop the scan.
    if (row == nullptr) return -1;
    switch (row->mark) {
    case Mark::AB:
        markreg(r.op1), markreg(r.op2);
        break;
    case Mark::AxSaddr:
        markreg(kAX), marksaddr(r.op2, r.op3);
        break;
    case Mark::Ax:
        markreg(kAX);
        break;
    case Mark::OpA:
        markreg(r.op1);
        break;
    case Mark::SaddrAB:
        marksaddr(r.op1, r.op2);
        break;
    case Mark::ByteMem:
        markreg(kA);
        // Form 4 addresses through DE and the others here through HL. Forms 11 and 27 add B or C
        // to HL, and they also set hlnotchangef.
        if (r.op1 == 4) {
            markreg(kDE);
            reguse.deindexusef = 1;
        } else {
            markreg(kHL);
            reguse.hlindexusef = 1;
            if (r.op1 == 11) markreg(kB), reguse.hlnotchangef = 1;
            if (r.op1 == 27) markreg(kC), reguse.hlnotchangef = 1;
        }
        break;
    case Mark::ASaddr:
        markreg(kA), marksaddr(r.op2, r.op3);
        break;
    case Mark::A:
        markreg(kA);
        break;
    case Mark::AFrame:
        markreg(kA), markreg(kHL), reguse.hlnotchangef = 1;
        break;
    case Mark::AIndexed:
        markreg(kA), markreg(kBC), markreg(kHL);
        reguse.hlindexusef = reguse.hlnotchangef = 1;
        break;
    case Mark::AxC:
        markreg(kAX), markreg(kC);
        break;
    case Mark::BitSaddr:
        marksaddr(r.op1, r.op2 >> 8);
        break;
    case Mark::HlBit:
        markreg(kHL), reguse.hlindexusef = reguse.hlnotchangef = 1;
        break;
    case Mark::StackRel:
        markreg(kAX), markreg(kHL), reguse.hlnotchangef = 1;
        break;
    case Mark::Branch:
        // This one form of the branch marks AX and lets the scan continue; the other records that
        // reach this case end it with 1, as their targets are not followed.
        if (r.mode == 1 && r.op1 == 0 && r.op2 == 2) {
            markreg(kAX);
            break;
        }
        return 1;
    case Mark::Unknown:
        return 1;
    case Mark::Asm:
        // intsavemask passes keep as 1 and scans past these records without marking anything;
        // rehome passes 0 and gives up on them.
        if (keep == 0) return 1;
        break;
    case Mark::Routine:
        if (apply_routine(routine_marks(r))) return 1;
        break;
    case Mark::End:
        return 0;
    }
    return -1;
}

} // namespace

// Keeps bytes and pairs consistent: a byte marks its pair, and a pair marks both its bytes.
// Register 19 sets regused[3] and pairused[1]; pair 2 sets pairused[2], regused[4] and regused[5].
// Only naming the whole pair sets dewordusef or hlwordusef, which is how rehome knows that D and E
// can be moved separately. Other numbers mark nothing.
void markreg(std::uint32_t r) {
    if (r >= kX && r <= kH) {
        reguse.regused[r - 16] = true;
        reguse.pairused[(r - 16) / 2] = true;
    } else if (r <= kHL) {
        reguse.pairused[r] = true;
        reguse.regused[2 * r] = reguse.regused[2 * r + 1] = true;
        if (r == kDE) reguse.dewordusef = 1;
        if (r == kHL) reguse.hlwordusef = 1;
    }
}

// A nonzero symbol means the value is not a bare code, so it is ignored. Codes 130-137 share an
// entry two by two and 138-141 have one each: 133 sets saddrused[1] and 140 sets saddrused[2].
void marksaddr(std::uint32_t sym, std::uint32_t v) {
    if (sym != 0) return;
    if (v >= 130 && v <= 137) reguse.saddrused[(v - 130) / 2] = true;
    if (v >= 138 && v <= 141) reguse.saddrused[v - 138] = true;
}

// Returns 0 when the scan reaches the end record and 1 when something on the way could not be
// analysed. After a 1 reguse holds just the marks made up to that point, so callers test the
// result before they read it.
int chkreguse(std::uint32_t start, int keep) {
    reguse = {};
    cg::OpRec r;
    for (std::uint32_t p = start; record_at(p, r); p += cg::kRecWords)
        if (const int res = mark_record(r, keep); res >= 0) return res;
    return 1; // a function without its end record: nothing is known
}

namespace {

// Where a record names a short-direct byte or word: the symbol (0 for a code, else a
// variable, or one placed in an area and named with its code) and the offset or code.
// Only the forms that can carry a code are listed.
enum class Slot : std::uint8_t {
    SymCode12, // op1 symbol, op2 code
    SymCode23, // op2 symbol, op3 code
    Dest17,    // op1 destination symbol, code in op3 bits 8-15
    Dest21,    // op1 destination symbol, code in op3 bits 0-7
    Code1,     // op1 is the work-area code
    Code40,    // code in op3 bits 16-23
    Bit,       // op1 symbol, the byte in the bit address's bits 8-15
};

struct SlotRow {
    std::uint8_t lo, hi;
    std::uint64_t modes;
    Slot slot;
};

// As in kMarks, no opcode and mode appear in two rows, so the first match in work_byte is the only
// one.
const SlotRow kSlots[] = {
    {1, 5, modes({2, 24, 25}), Slot::SymCode12},
    {1, 5, modes({4, 9}), Slot::SymCode23},
    {1, 5, modes({17}), Slot::Dest17},
    {1, 5, modes({21}), Slot::Dest21},
    {1, 5, modes({28}), Slot::Code1},
    {1, 5, modes({40}), Slot::Code40},
    {10, 19, modes({3, 15}), Slot::SymCode12},
    {10, 19, modes({5, 12}), Slot::SymCode23},
    {20, 21, modes({3, 6}), Slot::SymCode12},
    {90, 90, modes({3}), Slot::SymCode12},
    {100, 108, modes({0, 9}), Slot::Bit},
};

// The work-area byte (0-7) a record names, or -1.
int work_byte(const cg::OpRec& r) {
    for (const SlotRow& row : kSlots) {
        if (r.op < row.lo || r.op > row.hi || r.mode >= 64 ||
            (row.modes & (std::uint64_t{1} << r.mode)) == 0)
            continue;
        std::uint32_t sym = 0, v = 0;
        switch (row.slot) {
        case Slot::SymCode12:
            sym = r.op1, v = r.op2;
            break;
        case Slot::SymCode23:
            sym = r.op2, v = r.op3;
            break;
        case Slot::Dest17:
            sym = r.op1, v = (r.op3 >> 8) & 0xFF;
            break;
        case Slot::Dest21:
            sym = r.op1, v = r.op3 & 0xFF;
            break;
        case Slot::Code1:
            v = r.op1;
            break;
        case Slot::Code40:
            v = (r.op3 >> 16) & 0xFF;
            break;
        case Slot::Bit:
            sym = r.op1, v = (r.op2 >> 8) & 0xFF;
            break;
        }
        // A work-area code alone, or a variable placed there (named with its code).
        const bool work = v >= 80 && v <= 87 && (sym == 0 || iscsad(sym, v));
        // Code 83 gives byte 3. With a nonzero symbol iscsad must also accept it, so an offset of
        // 80-87 into an ordinary variable gives -1.
        return work ? static_cast<int>(v - 80) : -1;
    }
    return -1;
}

} // namespace

// Looks at the record at start first and stops at the end record (203) or when no record can be
// read; both of these give false.
bool names_work_area(std::uint32_t start) {
    cg::OpRec r;
    for (std::uint32_t p = start; record_at(p, r) && r.op != 203; p += cg::kRecWords)
        if (work_byte(r) >= 0) return true;
    return false;
}

// Builds the save mask for the function whose first record is at p. Bits 0-3 are the pairs AX, BC,
// DE and HL, and bits 4-7 the saddrused entries. If the body uses AX, HL and saddrused[1], c
// becomes 0x01 | 0x08 | 0x20 = 0x29. The 0x600 of own_work is added on each way out.
std::uint32_t intsavemask(const core::CommData& b, std::uint32_t p) {
    // A static-model handler's own use of the work area (its __temp variables under -ZM, the
    // arguments it passes there) overwrites the interrupted code's bytes whatever its calls
    // do: 0x400 tells the prologue so, which saves the area even under SAVE_R.
    const std::uint32_t own_work =
        b.mem_model == kModelStatic && names_work_area(p + cg::kRecWords) ? 0x600 : 0;
    cg::OpRec r2;
    record_at(p + cg::kRecWords, r2);
    // keep is 1 here, so records 167, 209 and 217 do not force the full mask; an unknown branch or
    // a stopping routine does.
    if (chkreguse(p + cg::kRecWords, 1) != 0) return full_save_mask(b) | own_work;
    std::uint32_t c = 0;
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        if (reguse.pairused[i]) c |= 1u << i;
        if (reguse.saddrused[i]) {
            c |= 1u << (i + 4);
            count += 2;
        }
    }
    // Each of the nine low bits of op3 in the second record counts 2, like each saddrused entry.
    // The register pairs found by the scan add to the mask but not to count.
    for (std::uint32_t bit = 0x001; bit <= 0x100; bit <<= 1)
        if ((r2.op3 & bit) != 0) count += 2;
    cg::OpRec r1;
    record_at(p, r1);
    // Adds AX and DE, bits 0 and 2.
    if ((b.code_bits & 0x20) != 0 && r1.op2 != 0) c |= 5;
    // The limit is exclusive. One saddrused entry and five op3 bits make 12 and keep the computed
    // mask; a sixth op3 bit makes 14 and switches to 0x1FF, unless code bit 0x01 is set.
    if (count > 12 && (b.code_bits & 0x01) == 0) c = 0x1FF;
    return c | own_work;
}

// ---- the single-use counter -----------------------------------------------------------

namespace {

bool is_pair(std::uint32_t r) {
    return r <= kHL;
}
// Byte registers 16-23 map two by two onto pairs 0-3: 20 and 21 both give 2.
std::uint32_t pair_of(std::uint32_t r) {
    return is_pair(r) ? r : (r - 16) / 2;
}

// Running state of one cntreguse pass over the uses of register t. The pass looks for a body in
// which t is not used, or is used once to copy it back to A or AX before anything has set seen.
struct UseCount {
    std::uint32_t t = 0;
    int count = 0;
    // seen closes the window in which a copy of t can be accepted. found means that the first use
    // of t was such a copy and came while the window was open.
    bool seen = false, found = false, de_touched = false, hl_touched = false;
    std::uint32_t def_pos = 0;
    // A copy of the record, because the caller's global op is overwritten by the next readop.
    cg::OpRec def;

    // t, its pair (for a byte t) — the word forms.
    bool word_match(std::uint32_t x) const { return x == t || (!is_pair(t) && x == pair_of(t)); }
    // t or, for a pair t, one of its bytes — the byte forms.
    bool byte_match(std::uint32_t x) const {
        return x == t || (is_pair(t) && x >= kX && x <= kH && pair_of(x) == t);
    }
    bool hl_related() const { return pair_of(t) == kHL; }
    bool de_related() const { return pair_of(t) == kDE; }
    // Notes the pair itself and the half that cntreguse's extra results ask about: E when t is D,
    // H when t is L. A use of D or L alone leaves the flags clear.
    void touch(std::uint32_t x) {
        if (x == kDE || x == kE) de_touched = true;
        if (x == kHL || x == kH) hl_touched = true;
    }
    // Whether or not the copy is accepted, the use is counted, so a second use raises count to 2
    // and makes cntreguse return 0.
    void up(const cg::OpRec& r, std::uint32_t p, bool definition) {
        ++count;
        if (count == 1 && !seen && definition) {
            found = true;
            def_pos = p;
            def = r;
        }
    }
    // false: the count ends with result 0.
    bool record(const cg::OpRec& r, std::uint32_t p);
};

// Sorts a record into the first form that fits and updates the tally. A use that is counted
// without setting found is enough to make cntreguse return 0, because count is then either 1
// without found or above 1.
bool UseCount::record(const cg::OpRec& r, std::uint32_t p) {
    const std::uint8_t o = r.op;
    const bool word = o >= 1 && o <= 5, byte = o >= 10 && o <= 19;
    const bool bit = o >= 100 && o <= 108;
    if (word && r.mode == 29) {
        if (r.op2 == t)
            up(r, p, o == kOpMovw);
        else if (word_match(r.op2))
            ++count;
        touch(r.op2);
        seen = true;
    } else if (word && r.mode == 30) {
        if (word_match(r.op1)) ++count;
        touch(r.op1);
        seen = true;
    } else if ((word &&
                (r.mode == 1 || r.mode == 16 || r.mode == 22 || r.mode == 23 || r.mode == 39)) ||
               ((o == kOpIncw || o == kOpDecw || o == 60 || o == 61) && r.mode == 1)) {
        // A constant operation on AX closes the window, while one on an unrelated pair leaves it
        // open.
        if (word_match(r.op1))
            ++count;
        else if (r.op1 == kAX)
            seen = true;
        touch(r.op1);
    } else if (word && (r.mode == 4 || r.mode == 5 || (r.mode >= 9 && r.mode <= 14) ||
                        (r.mode >= 34 && r.mode <= 37))) {
        seen = true;
    } else if (byte && r.mode == 0) {
        // Only the exact register qualifies as the copy. If t is DE, a mov A,E is counted but not
        // accepted, since the other half would be left unhandled.
        if (byte_match(r.op2)) up(r, p, o == kOpMov && r.op2 == t);
        touch(r.op2);
        seen = true;
    } else if (byte && r.mode == 18) {
        if (byte_match(r.op1)) ++count;
        touch(r.op1);
        seen = true;
    } else if ((byte && (r.mode == 2 || (r.mode >= 28 && r.mode <= 30))) ||
               ((o == kOpInc || o == kOpDec) && r.mode == 4)) {
        if (byte_match(r.op1))
            ++count;
        else if (r.op1 == kA || r.op1 == kX)
            seen = true;
        touch(r.op1);
    } else if (byte && (r.mode == 8 || r.mode == 9)) {
        // Counted whatever t is, so one access through DE or HL makes cntreguse return 0 even when
        // t is in the other pair.
        ++count;
        seen = true;
        (r.op1 == 4 ? de_touched : hl_touched) = true;
    } else if (byte && (r.mode == 5 || r.mode == 6 || r.mode == 12 || r.mode == 13 ||
                        r.mode == 16 || r.mode == 17 || (r.mode >= 19 && r.mode <= 22))) {
        seen = true;
    } else if ((byte && (r.mode == 10 || r.mode == 11 || (r.mode >= 24 && r.mode <= 27))) ||
               o == 157 || o == 158) {
        // These forms work through HL, so they are a use of t only when t is HL or one of its
        // halves.
        if (hl_related()) ++count;
        hl_touched = seen = true;
    } else if ((o >= 30 && o <= 33) || o == 40 || o == 41 || o == 50 || o == 70 || o == 90 ||
               o == 160 || o == 161 || o == 163 || o == 164 || o == 168 || o == kOpLabel) {
        // Control may arrive at a label from elsewhere, so a copy after one can no longer be
        // paired with the prologue's load.
        seen = true;
    } else if (bit && (r.mode == 2 || r.mode == 11)) {
        seen = true;
    } else if (bit && (r.mode == 13 || r.mode == 14)) {
        if (hl_related()) ++count;
        hl_touched = true;
    } else if (o == 167 || o == 209 || o == 217) {
        // Their register use is not known from the record, so both pairs are taken as touched,
        // which rules out results 2 and 3.
        de_touched = hl_touched = seen = true;
    } else if (o == 200) {
        const int n = static_cast<int>(r.op1);
        auto in = [n](std::initializer_list<int> set) {
            for (int x : set)
                if (x == n) return true;
            return false;
        };
        // These routines take DE, and those in the next list HL, so t has to stay where it is.
        if (de_related() && in({129, 130, 131, 135, 136, 139, 140, 143, 145})) return false;
        if (hl_related() &&
            in({132, 133, 134, 137, 138, 141, 142, 144, 146, 159, 160, 161, 162, 163}))
            return false;
    }
    return true;
}

} // namespace

// Reads from the current read position to the function end and tells whether the prologue's load
// of t can go. 0 means no, 1 means yes; 2 (k 2, t is D) and 3 (k 1, t is L) add that the rest of
// the pair is untouched. When the single use is an accepted copy, that record has already been
// rewritten on return, so after a nonzero result the caller must drop the load.
int cntreguse(std::uint32_t t, int k) {
    UseCount u;
    u.t = t;
    bool ended = false;
    while (readop()) {
        if (op.op == kOpFuncEnd) {
            ended = true;
            break;
        }
        if (!u.record(op, pos)) return 0;
    }
    // vmasm is written only after this test, so a result of 0 leaves the records as they were.
    if (!ended || u.count > 1 || (u.count == 1 && !u.found)) return 0;
    if (u.count == 1) {
        cg::OpRec d = u.def;
        // For L the value stays in X once the load is gone, so the copy into A must read X instead
        // of disappearing. In the other cases the value is already where the copy would put it,
        // and the record is blanked.
        if (k == 1 && t == kL) {
            d.op = kOpMov;
            d.mode = 0;
            d.op1 = kA;
            d.op2 = kX;
        } else {
            d.op = d.mode = 0;
        }
        cg::put_op(vmasm, u.def_pos, d);
    }
    if (k == 2 && t == kD && !u.de_touched) return 2;
    if (k == 1 && t == kL && !u.hl_touched) return 3;
    return 1;
}

// Renames old to nw in the records from the read position to the function end. For DE the halves
// follow: with nw BC, E becomes C and D becomes B; with nw HL they become L and H. When old is a
// single byte, only that byte is renamed.
void chgreg(std::uint32_t old, std::uint32_t nw) {
    const bool de = old == kDE;
    const std::uint32_t lo = nw == kBC ? kC : kL, hi = nw == kBC ? kB : kH;
    // Writes out only on a match, so v is used only after this returned true.
    auto byte_of = [&](std::uint32_t x, std::uint32_t& out) {
        if (x == old) return out = nw, true;
        if (de && x == kE) return out = lo, true;
        if (de && x == kD) return out = hi, true;
        return false;
    };
    while (readop() && op.op != kOpFuncEnd) {
        const std::uint8_t o = op.op;
        const bool word = o >= 1 && o <= 5, byte = o >= 10 && o <= 19;
        bool changed = false;
        std::uint32_t v = 0;
        // Mode 29 has AX as its destination and names the other pair in op2; the forms below name
        // the register in op1.
        if (word && op.mode == 29 && op.op2 == old) {
            op.op2 = nw, changed = true;
        } else if (word &&
                   (op.mode == 1 || op.mode == 16 || op.mode == 22 || op.mode == 23 ||
                    op.mode == 30 || op.mode == 39) &&
                   op.op1 == old) {
            op.op1 = nw, changed = true;
        } else if (byte && op.mode == 0 && byte_of(op.op2, v)) {
            op.op2 = v, changed = true;
        } else if (((byte && (op.mode == 2 || op.mode == 18 || op.mode == 28 || op.mode == 29 ||
                              op.mode == 30)) ||
                    ((o == kOpInc || o == kOpDec) && op.mode == 4)) &&
                   byte_of(op.op1, v)) {
            op.op1 = v, changed = true;
        } else if (byte && (op.mode == 8 || op.mode == 9) && op.op1 == 4 && de && nw == kHL) {
            // Form 4 is [DE] and form 5 is [HL]. There is no case for BC, so rehome chooses BC
            // only when deindexusef is 0.
            op.op1 = 5, changed = true;
        } else if ((o == kOpIncw || o == kOpDecw || o == 60 || o == 61) && op.mode == 1 &&
                   op.op1 == old) {
            op.op1 = nw, changed = true;
        } else if (o == 200) {
            // Routines 139 and 140 take DE, and 141 and 142 take HL in the same order, so adding
            // or subtracting 2 switches the pair. The other DE routines in kRoutines carry
            // rDeKeep, which makes rehome give up beforehand.
            if (de && nw == kHL && (op.op1 == 139 || op.op1 == 140))
                op.op1 += 2, changed = true;
            else if (old == kHL && nw == kDE && (op.op1 == 141 || op.op1 == 142))
                op.op1 -= 2, changed = true;
        }
        if (changed) putop();
    }
}

// ---- the prologue steps and the re-homing ------------------------------------------------

namespace {

struct Frame {
    cg::OpRec r1, r2;
    std::uint32_t p;
    bool interrupt() const { return (r1.mode & kModeInterrupt) != 0; }
    bool plain_type() const { return (functype.attr() & (kTypeMxcall | kTypeFlashf)) == 0; }
    // Bit 0x04 goes when DE is no longer needed and 0x08 when HL is not. The function's second
    // record is stored at once.
    void clear_r2_bit(std::uint32_t bit) {
        r2.op2 &= ~bit;
        cg::put_op(vmasm, p + cg::kRecWords, r2);
    }
};

// Makes reg the symbol's new home in vmsym; a symbol that cannot be read is left alone.
void set_symbol_reg(std::uint32_t sym, std::uint32_t reg) {
    core::SymRec s;
    if (!symbol_at(sym, s)) return;
    s.set_value(reg);
    core::slot_store(vmsym, sym, s);
}

// Prologue record 0 no longer prepares a register.
void drop_prologue0() {
    // rehome skips entries with mode 0. The table entry and the stored record are changed together
    // so that they stay equal.
    protbl[0].rec.mode = 0;
    protbl[0].rec.op1 = 1;
    cg::put_op(vmasm, protbl[0].pos, protbl[0].rec);
}

} // namespace

// Drops the first prologue load when the body needs the loaded register at most for one copy back
// to A or AX. The variable then lives in the register its value is already in, and its symbol is
// updated to match. At most one of the three cases below runs, and each needs its own combination
// of memory model, function type and prologue entries.
void prologue_steps(const core::CommData& b, std::uint32_t p) {
    Frame f{{}, {}, p};
    record_at(p, f.r1);
    record_at(p + cg::kRecWords, f.r2);
    const cg::OpRec& pro0 = protbl[0].rec;
    const cg::OpRec& pro1 = protbl[1].rec;
    if (procount == 0) return;
    if (b.mem_model == kModelNormal && (functype.attr() & kTypeNorec) != 0 && pro0.mode == 3 &&
        (pro0.op1 == 8 || pro0.op1 == 9)) {
        const std::uint32_t t = pro0.op1 == 8 ? kDE : kE;
        // cntreguse starts from the shared read position, so it must be set to this function
        // first.
        set_read_position(p);
        if (cntreguse(t, 0) == 1) {
            drop_prologue0();
            set_symbol_reg(pro0.op2, t == kDE ? kAX : kA);
        }
        return;
    }
    const Candidate c0 = candtbl[0];
    if (b.mem_model == kModelNormal && !f.interrupt() && f.plain_type() && f.r2.op3 == 0 &&
        pro0.mode == 1 && pro0.op1 == 7 && procount > 1 && pro1.mode == 0 && c0.kind == 4 &&
        (c0.reg == kHL || c0.reg == kL)) {
        const std::uint32_t t = c0.reg;
        set_read_position(p);
        if (const int r = cntreguse(t, 1); r != 0) {
            drop_prologue0();
            set_symbol_reg(c0.sym, t == kHL ? kAX : kX);
            // The HL bit may go when the whole pair was the variable, or when result 3 shows that
            // H is not used either. After result 1 for L, H may still be in use.
            if (t == kHL || r == 3) f.clear_r2_bit(0x08);
        }
        return;
    }
    if (b.mem_model == kModelStatic && !f.interrupt() && f.plain_type() &&
        (pro0.mode == 21 || pro0.mode == 22) && procount > 1 && pro1.mode == 40) {
        const std::uint32_t t = pro0.mode == 21 ? kDE : kD;
        set_read_position(p);
        if (const int r = cntreguse(t, 2); r != 0) {
            const std::uint32_t sym = pro0.op2;
            drop_prologue0();
            set_symbol_reg(sym, t == kDE ? kAX : kA);
            if (t == kDE || r == 2) f.clear_r2_bit(0x04);
            // The variable has left DE, so its candidate goes too, or rehome would move it again.
            // The second slot is cleared first and then moved down, so a remaining candidate ends
            // up in slot 0, where rehome looks for a whole DE pair.
            if (candtbl[1].sym == sym) candtbl[1] = {};
            if (candtbl[0].sym == sym) {
                candtbl[0] = candtbl[1];
                candtbl[1] = {};
            }
        }
    }
}

// Tries to move the variables held in DE, or in D and E, to registers the body does not use, so
// that the DE bit in the second record can be cleared. It first plans a newreg and a prologue mode
// for each candidate and changes records only afterwards. It does nothing outside the static
// model, for interrupt functions or when the scan fails.
void rehome(const core::CommData& b, std::uint32_t p) {
    Frame f{{}, {}, p};
    record_at(p, f.r1);
    record_at(p + cg::kRecWords, f.r2);
    if (b.mem_model != kModelStatic || f.interrupt() || !f.plain_type()) return;
    if (chkreguse(p + cg::kRecWords, 0) != 0 || reguse.denotchangef != 0) return;
    // Marks the registers, by number minus 16, that prologue entries name in op1. An entry naming
    // HL sets resv[6] and resv[7], so another parameter is not moved there while the value is
    // still needed.
    bool resv[8] = {};
    for (int i = 0; i < procount; ++i) {
        const cg::OpRec& r = protbl[i].rec;
        if (r.mode == 0) continue;
        if (r.op1 <= kHL && r.op1 != kDE) resv[2 * r.op1] = resv[2 * r.op1 + 1] = true;
        if (r.op1 == kA || r.op1 == kB || r.op1 == kH) resv[r.op1 - 16] = true;
    }
    bool has_pro[2] = {};
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < procount && candtbl[c].sym != 0 && !has_pro[c]; ++i)
            if (protbl[i].rec.op2 == candtbl[c].sym) {
                candtbl[c].proidx = static_cast<std::uint8_t>(i);
                has_pro[c] = true;
            }
    // An alias and not a copy: a register picked for the first candidate is marked here, so the
    // second cannot get it too.
    bool* used = reguse.regused;
    auto is_used = [&](std::uint32_t r) { return used[r - 16]; };
    const bool bc_free = !is_used(kC) && !is_used(kB), hl_free = !is_used(kL) && !is_used(kH);
    const bool bc_open = !resv[kC - 16] && !resv[kB - 16];
    const bool hl_open = !resv[kL - 16] && !resv[kH - 16];
    bool ok = true;
    std::uint8_t newmode[2] = {};
    // 0xFF equals no register number, so a candidate without a prologue entry fails the
    // comparisons below.
    auto pro_a = [&](int c) { return has_pro[c] ? protbl[candtbl[c].proidx].rec.op1 : 0xFFu; };
    Candidate& k0 = candtbl[0];
    if (k0.sym != 0 && k0.reg == kDE) {
        const std::uint32_t a = pro_a(0);
        auto pick = [&](std::uint32_t reg, std::uint8_t m) { k0.newreg = reg, newmode[0] = m; };
        if (k0.kind == 2) {
            // BC is possible only without [DE] accesses, as chgreg can turn those into [HL] alone.
            // Kind 2 keeps mode 0 because only kind 4 has its prologue entry rewritten.
            if (reguse.deindexusef == 0 && bc_free)
                pick(kBC, 0);
            else if (hl_free)
                pick(kHL, 0);
            else
                ok = false;
        } else if (reguse.deindexusef != 0) {
            // A reservation of HL does not matter when it comes from this variable's own entry.
            if (hl_free && (hl_open || a == kHL))
                pick(kHL, 29);
            else
                ok = false;
        } else if (bc_free && a == kBC) {
            // The pair the value arrives in comes first, then an unreserved BC, then an unreserved
            // HL. Mode 30 goes with BC and 29 with HL.
            pick(kBC, 30);
        } else if (hl_free && a == kHL) {
            pick(kHL, 29);
        } else if (bc_free && bc_open) {
            pick(kBC, 30);
        } else if (hl_free && hl_open) {
            pick(kHL, 29);
        } else if (bc_free && a == kHL) {
            pick(kBC, 30);
        } else {
            ok = false;
        }
    } else if (reguse.deindexusef != 0 || reguse.dewordusef != 0) {
        // Some record uses DE as a whole, so D and E cannot be moved to registers of their own.
        ok = false;
    } else {
        // The two arrays run in parallel: if C is in use and B is free, the choice is B with mode
        // 32.
        const std::uint32_t prefs[4] = {kC, kB, kL, kH};
        const std::uint8_t pmodes[4] = {31, 32, 33, 34};
        for (int c = 0; c < 2; ++c) {
            Candidate& k = candtbl[c];
            if (k.sym == 0) continue;
            const std::uint32_t a = pro_a(c);
            // Takes the first free register in the order C, B, L, H, passing over reserved ones
            // when also_resv is set. The choice is marked used, and for a parameter also reserved,
            // before the next candidate is planned.
            auto first_free = [&](bool also_resv) {
                for (int i = 0; i < 4; ++i)
                    if (!is_used(prefs[i]) && !(also_resv && resv[prefs[i] - 16])) {
                        k.newreg = prefs[i];
                        newmode[c] = pmodes[i];
                        used[prefs[i] - 16] = true;
                        if (also_resv || k.kind == 4) resv[prefs[i] - 16] = true;
                        return true;
                    }
                return false;
            };
            if (k.kind == 2) {
                if (!first_free(false)) ok = false;
                // first_free has set a prologue mode, which kind 2 does not need.
                newmode[c] = 0;
            } else if (k.kind == 4 && a == kB && !is_used(kB)) {
                // A parameter that arrives in B, or in H below, stays there if the body leaves
                // that register free.
                k.newreg = kB, newmode[c] = 32, used[kB - 16] = true;
            } else if (k.kind == 4 && a == kH && !is_used(kH)) {
                k.newreg = kH, newmode[c] = 34, used[kH - 16] = true;
            } else if (k.kind == 4 && (a == kA || a == kB)) {
                if (!first_free(true)) ok = false;
            } else if (k.kind == 4 && a == kH) {
                if (!first_free(false)) ok = false;
            } else {
                ok = false;
            }
        }
    }
    for (int c = 0; c < 2; ++c) {
        Candidate& k = candtbl[c];
        if (k.sym == 0 || k.newreg == 0) continue;
        // These placements are carried out even when the plan as a whole failed. The DE bit then
        // stays set, since the other variable may still be in DE.
        const bool kept_param = k.kind == 4 && ((k.newreg == kB && newmode[c] == 32) ||
                                                (k.newreg == kH && newmode[c] == 34));
        if (!ok && !kept_param) continue;
        if (k.kind == 4 && has_pro[c]) {
            PrologueEntry& e = protbl[k.proidx];
            e.rec.mode = newmode[c];
            cg::put_op(vmasm, e.pos, e.rec);
        }
        set_symbol_reg(k.sym, k.newreg);
        // chgreg reads to the function end, so the position has to be reset for each candidate.
        set_read_position(p);
        chgreg(k.reg, k.newreg);
    }
    // Only a complete plan frees DE; after a partial one it must still be saved.
    if (ok) f.clear_r2_bit(0x04);
}

} // namespace q3v::po
