// Placement of variables and constants in their sections: the section from the storage, the
// qualifier and the initial values; even-alignment padding; the short-direct, bit and
// fixed-address areas and their limits.
#include "compiler/core/messages.h"
#include "compiler/output/frame.h"
#include "compiler/output/record_walk.h"

namespace q3v::lo {
namespace {

using core::SymRec;
using core::TypRec;

// Record operations: 210 carries one constant of an initialiser, 208 a source line.
constexpr std::uint8_t kOpConst = 210, kOpLine = 208;
// Bits of section_options. Each one turns on even alignment for its own group of sections.
constexpr std::uint8_t kFlagConst = 0x02, kFlagData = 0x04, kFlagSdata = 0x08;
// Bytes of a fixed-address variable from here up are not counted against the short-direct limit.
constexpr std::uint32_t kShortDirectEnd = 0xFEE0;

// Tells the records that use up a declaration's constant count from those that do not, such as
// mode 10, a string literal's record.
bool value_record(const cg::OpRec& r) {
    return r.op == kOpConst && (r.mode < 10 || r.mode == 12);
}

} // namespace

// Tests and inserts in one step: the first call for a position returns false and records it, later
// calls return true. Variables and string literals share the set, so a caller must ask only when
// it is ready to emit the item.
bool RecordWalk::sym_seen(std::uint32_t sym) {
    std::vector<std::uint32_t>& chain = hashsym_[(sym / 14) & 511];
    for (std::uint32_t s : chain)
        if (s == sym) return true;
    chain.push_back(sym);
    return false;
}

std::string RecordWalk::sym_name(std::uint32_t sym) const {
    return f_.text(f_.load<SymRec>(sym).name());
}

// Reads past the values of a declaration that gets no bytes, so that the walk goes on behind them.
// Line and literal records in between are consumed uncounted, and a count of 0 consumes nothing.
void RecordWalk::drop_constants(std::uint32_t count) {
    while (count != 0 && !at_end()) {
        const cg::OpRec& r = next();
        if (value_record(r)) --count;
    }
}

// The total is kept even when it passes the limit, so each later addition reports 715 again.
void RecordWalk::sreg_add(std::uint32_t n, std::uint32_t file, std::uint32_t line) {
    sregsize_ += n;
    if (sregsize_ > sregmax_) core::error(715, file, int(line));
}

void RecordWalk::sbit_add(std::uint32_t file, std::uint32_t line) {
    if (++sbitsize_ > sbitmax_) core::error(718, file, int(line));
}

void RecordWalk::write_offset(std::uint32_t sym, std::uint32_t offset, bool initialised) {
    SymRec s = f_.load<SymRec>(sym);
    s.set_value(offset);
    f_.store(sym, s);
    // The symbol may also be held in memory. That copy has to change with the stored record, or
    // the two would give different offsets.
    auto it = w_.syms.find(sym);
    if (it != w_.syms.end()) {
        it->second.view.value = offset;
        it->second.facts.initialised = initialised;
    }
}

// Makes the variable known at its offset in one of three ways: a symbol node if it is not static,
// gen_symbol if it is static with a name, a first-walk node if it is static without one.
void RecordWalk::place_label(std::uint32_t sym, bool is_static, bool named, std::int16_t section,
                             std::uint32_t offset, std::uint32_t size) {
    if (!is_static)
        w_.chain.new_label(kNodeSymbol, sym, std::uint16_t(section), offset, size);
    else if (named)
        w_.gen_symbol(sym);
    else
        w_.chain.new_label(kNodeFirstWalk, sym, std::uint16_t(section), offset, size);
}

// An even-alignment padding byte: true when one was put.
bool RecordWalk::pad(Channel& ch, std::uint8_t flag, SecKind text, bool even, std::uint32_t size,
                     std::uint32_t file, std::uint32_t line) {
    // An odd channel size means the next byte falls on an odd offset. With 5 bytes in the channel,
    // a 2-byte int gets a padding byte at 5 and starts at 6. Char types and single bytes are never
    // moved.
    if (!(w_.config().section_options & flag) || size <= 1 || !even || (ch.size() & 1) == 0)
        return false;
    // The option silences only the message; the byte is put in either case.
    if (!o_.padding_report) {
        const std::string t = tab_[text].name + " section";
        core::error(851, file, int(line), t.c_str());
    }
    ch.put(nullptr, 1);
    return true;
}

// Puts a variable's initial values into ch and returns how many bytes went into the constant
// section ahead of them, as literals and padding. A caller whose variable is itself in that
// section needs the result to find the variable's first byte.
std::uint32_t RecordWalk::gen_initval(Channel& ch, RelList16& rel, std::uint32_t count, bool even,
                                      std::uint32_t file, std::uint32_t line) {
    std::uint32_t result = 0;
    SymbolFileConsts env(w_, f_);
    Channel& cdata = w_.parts.staging.cdata;
    if (count != 0) {
        // String literals of the initialiser go ahead of the variable, each once.
        for (std::size_t i = pos_; i < recs_.size(); ++i) {
            // This loop only looks ahead and leaves pos_ alone; the loop below reads the same
            // records again for their values.
            const cg::OpRec& r = recs_[i];
            if (r.op != kOpConst && r.op != kOpLine) break;
            // The mode is tested before sym_seen, because that call also marks the literal as
            // emitted. A literal already put for an earlier variable adds nothing to the result.
            if (r.op == kOpConst && r.mode == 10 && !sym_seen(r.op2)) {
                gen_const(cdata, w_.vcnst, r, w_.labels, w_.chain, env, sn_cnst);
                result += r.op3;
            }
        }
    }
    // Literals can leave the constant section at an odd size, so alignment is possible only after
    // them. From size 10, a 3-byte literal leads to 13 and the padding to 14; the result is 4 and
    // the variable starts at 10 + 4.
    if ((w_.config().section_options & kFlagConst) && count != 0 && &ch == &cdata &&
        (cdata.size() & 1) != 0 && even) {
        if (!o_.padding_report) {
            const std::string t = tab_[kSecCnst].name + " section";
            core::error(851, file, int(line), t.c_str());
        }
        cdata.put(nullptr, 1);
        ++result;
    }
    while (count != 0 && !at_end()) {
        const cg::OpRec r = next();
        // Only value records lower the count. Literal records are passed over, having been dealt
        // with in the look-ahead.
        if (value_record(r)) {
            gen_const(ch, rel, r, w_.labels, w_.chain, env, sn_cnst);
            --count;
        } else if (r.op == kOpConst) {
        } else if (r.op == kOpLine) {
            set_lineno(r.op1, r.op2);
        } else {
            w_.print("[ " + o_.source_name + "<" + std::to_string(__LINE__) +
                     "> illegal constant data.] ");
            core::error(core::kMsgInternal, cur_file_, int(cur_line_));
            // The record belongs to something else, so it is handed back for the walk to read
            // again.
            --pos_;
            return result;
        }
    }
    return result;
}

// Gives a variable its place and its bytes. The declaration must be the record just read, since
// its value count and size are taken from pos_ - 1. Each way out consumes the constants that
// follow, by emitting or dropping them, so that the walk stays in step.
void RecordWalk::alloc_var(std::uint32_t sym) {
    const cg::OpRec decl = rec(pos_ - 1);
    const std::uint32_t count = decl.op2, size = decl.op3;
    if (sym_seen(sym)) {
        drop_constants(count);
        return;
    }
    SymRec s = f_.load<SymRec>(sym);
    const TypRec t0 = f_.load<TypRec>(s.type());
    TypRec t = t0;
    // Alignment depends on the innermost element type: an array of char needs none, an array of
    // int does. The guard stops a chain of array types after 64 steps. t0 keeps the declared type
    // for the later tests.
    for (int guard = 0; t.kind_code() == core::kTyArray && guard < 64; ++guard)
        t = f_.load<TypRec>(t.list());
    const bool even = t.kind_code() != core::kTyChar && t.kind_code() != core::kTyUchar;
    const std::uint32_t cls = s.cls(), storage = s.storage(), sc = storage & 0x0F;
    const std::uint32_t file = s.file(), line = s.line();
    const bool is_bit = t0.kind_code() == core::kTyBit;
    const bool named = s.name() != 0;
    const bool is_static = sc == core::kStStatic;

    // No bytes are reserved here, yet the limits still apply to some of these: a bit counts even
    // when extern, while an extern short-direct variable does not.
    if ((cls & core::kSpaceMask) == core::kSpaceTag || sc == core::kStExtern) {
        if (is_bit)
            sbit_add(file, line);
        else if ((storage & core::kStSreg) && !(storage & core::kStDirectMap) &&
                 sc != core::kStExtern)
            sreg_add(size, file, line);
        drop_constants(count);
        return;
    }
    if (cls == core::kClsTypedef || t0.kind_code() == core::kTyFunc ||
        (cls & core::kSpaceMask) != core::kSpaceOrdinary) {
        drop_constants(count);
        return;
    }
    // The address is given by the program, so nothing goes into a section channel. The work left
    // is the label and claiming the bytes in the fixed area.
    if (storage & core::kStDirectMap) {
        if (is_static && named)
            w_.gen_symbol(sym);
        else
            w_.chain.new_label(is_static ? kNodeFirstWalk9 : kNodeSymbol8, sym, 0, 0, size);
        const std::uint32_t base = s.absaddr();
        // The bytes the variable covers: the type's size, not its record's count field
        // (0 for a scalar, the element count for an array).
        TypeSizeContext sizes;
        sizes.normal_model = o_.model != 2;
        sizes.banked = w_.config().bank_count != 0;
        sizes.type_at = [this](std::uint32_t pos) { return f_.load<TypRec>(pos); };
        const std::uint32_t bytes = typesize(s.type(), sizes);
        std::uint32_t last_owner = 0;
        for (std::uint32_t i = 0; i < bytes; ++i) {
            const std::uint32_t a = base + i;
            if (a < kFixedFirst || a >= kFixedEnd) continue;
            const std::uint32_t k = a - kFixedFirst;
            // Ownership is compared by name position, so a byte already claimed under the same
            // name is no conflict.
            if (extmemalloc_[k] && extmemvptr_[k] != s.name()) {
                // One message per run of bytes with the same owner: overlapping two bytes of one
                // variable and then two of another gives two messages, not four.
                if (extmemvptr_[k] != last_owner) {
                    last_owner = extmemvptr_[k];
                    const std::string mine = sym_name(sym), theirs = f_.text(last_owner);
                    core::error(762, file, int(line), mine.c_str(), theirs.c_str());
                    w762_ = true;
                }
                continue;
            }
            extmemalloc_[k] = 1;
            extmemvptr_[k] = s.name();
            if ((storage & core::kStSreg) && a < kShortDirectEnd) ++sregsize_;
        }
        // Tested after the loop, so that a large variable reports the limit once and not for each
        // byte.
        if (sregsize_ > sregmax_) core::error(715, file, int(line));
        drop_constants(count);
        return;
    }
    if (is_bit) {
        const std::uint32_t bittop = w_.parts.bittop;
        // The byte number goes in the low bits and the bit number from bit 8 up: bittop 13 is byte
        // 1, bit 5, giving 0x501. The two parts stay apart while the byte number is below 256.
        const std::uint32_t offset = bittop >> 3 | (bittop & 7) << 8;
        write_offset(sym, offset, false);
        w_.parts.bittop = bittop + 1;
        place_label(sym, is_static, named, sn_bits, offset, size);
        sbit_add(file, line);
        drop_constants(count);
        return;
    }
    Staging& st = w_.parts.staging;
    if ((storage & core::kStSreg) && (sc == 0 || sc == core::kStStatic)) {
        sreg_add(size, file, line);
        const bool init = count != 0;
        Channel& ch = init ? st.sidata : st.sdata;
        // A padding byte takes short-direct space too, so it counts against the same limit.
        if (pad(ch, kFlagSdata, init ? kSecInis : kSecDats, even, size, file, line))
            sreg_add(1, file, line);
        // Taken after the padding and before any of the variable's own bytes, so that it names the
        // first of them.
        const std::uint32_t offset = ch.size();
        write_offset(sym, offset, init);
        if (!init) ch.put(nullptr, size);
        place_label(sym, is_static, named, init ? sn_inis : sn_dats, offset, size);
        if (init) gen_initval(ch, w_.vrinis, count, false, file, line);
        return;
    }
    if (storage != 0 && sc != core::kStStatic) {
        drop_constants(count);
        return;
    }
    // The qualifier is read from the declared type, not from the element type that the alignment
    // uses.
    const bool is_const = (t0.kind() >> 8) & 0x02;
    const bool init = count != 0;
    std::int16_t section;
    std::uint32_t offset;
    if (init && !is_const) {
        pad(st.idata, kFlagData, kSecInit, even, size, file, line);
        // The offset can be fixed before the values are generated, because their string literals
        // go to the constant section and do not move this one.
        offset = st.idata.size();
        write_offset(sym, offset, true);
        section = sn_init;
        place_label(sym, is_static, named, section, offset, size);
        gen_initval(st.idata, w_.vrinit, count, false, file, line);
        return;
    }
    if (init && is_const) {
        offset = st.cdata.size();
        // The label goes on the variable's first byte, after the literals and the padding.
        offset += gen_initval(st.cdata, w_.vcnst, count, size > 1 && even, file, line);
        write_offset(sym, offset, true);
        place_label(sym, is_static, named, sn_cnst, offset, size);
        return;
    }
    Channel& ch = is_const ? st.cdata : st.gdata;
    pad(ch, is_const ? kFlagConst : kFlagData, is_const ? kSecCnst : kSecData, even, size, file,
        line);
    offset = ch.size();
    section = is_const ? sn_cnst : sn_data;
    write_offset(sym, offset, false);
    ch.put(nullptr, size);
    place_label(sym, is_static, named, section, offset, size);
}

// Sorts a declared variable before any allocation: some are dropped, some get at most a debug
// entry, and the rest go on to alloc_var. Bits are sent there before the storage test, so that
// test never holds them back.
void RecordWalk::gen_var(std::uint32_t sym) {
    const cg::OpRec decl = rec(pos_ - 1);
    const SymRec s = f_.load<SymRec>(sym);
    const TypRec t = f_.load<TypRec>(s.type());
    const std::uint32_t cls = s.cls(), storage = s.storage(), sc = storage & 0x0F;
    if ((cls & core::kSpaceMask) == core::kSpaceTag || sc == core::kStExtern ||
        t.kind_code() == core::kTyFunc) {
        drop_constants(decl.op2);
        return;
    }
    if (t.kind_code() == core::kTyBit) {
        alloc_var(sym);
        return;
    }
    // These variables get no section bytes. sym_seen keeps a repeated declaration from making a
    // second debug entry.
    if (((storage & 0x2) || (storage & 0x10) || (storage & 0xE0) == 0) && sc != core::kStStatic) {
        if (sym_seen(sym)) {
            drop_constants(decl.op2);
            return;
        }
        const bool frameopt = (hdr_.entry.flags >> 20) & 1;
        if (w_.config().debug_level != 0 && !(storage == 2 && frameopt) && cls != core::kClsTypedef)
            w_.gen_symbol(sym);
        drop_constants(decl.op2);
        return;
    }
    alloc_var(sym);
}

void RecordWalk::gen_localsym(std::uint32_t sym) {
    const SymRec s = f_.load<SymRec>(sym);
    const bool frameopt = (hdr_.entry.flags >> 20) & 1;
    if (w_.config().debug_level != 0 && !(s.storage() == 4 && frameopt)) w_.gen_symbol(sym);
}

// A function's locals in the static model: those the generator gave static storage (its
// parameter and work areas, storage 5) get their bytes in the data or short-direct data
// section; the others only their debug entry.
void RecordWalk::alloc_localstatic(std::uint32_t sym) {
    const std::uint32_t size = rec(pos_ - 1).op3;
    const SymRec s = f_.load<SymRec>(sym);
    TypRec t = f_.load<TypRec>(s.type());
    for (int guard = 0; t.kind_code() == core::kTyArray && guard < 64; ++guard)
        t = f_.load<TypRec>(t.list());
    if ((s.cls() & 0xF0) != core::kSpaceOrdinary) return;
    const bool even = t.kind_code() != core::kTyChar && t.kind_code() != core::kTyUchar;
    const std::uint32_t storage = s.storage();
    // The whole storage class is compared and not a single bit, so other locals leave here without
    // using any section space.
    if ((storage & core::kStorageClassMask) != core::kStStaticPlaced) {
        if (w_.config().debug_level != 0) w_.gen_symbol(sym);
        return;
    }
    Staging& st = w_.parts.staging;
    const bool sreg = (storage & core::kStSreg) != 0;
    if (sreg) sreg_add(size, cur_file_, cur_line_);
    Channel& ch = sreg ? st.sdata : st.gdata;
    if (pad(ch, sreg ? kFlagSdata : kFlagData, sreg ? kSecDats : kSecData, even, size, cur_file_,
            cur_line_) &&
        sreg)
        sreg_add(1, cur_file_, cur_line_);
    const std::uint32_t offset = ch.size();
    write_offset(sym, offset, false);
    ch.put(nullptr, size);
    // Passing true for is_static leaves two outcomes: gen_symbol for a named local, a first-walk
    // node for an unnamed one.
    place_label(sym, true, s.name() != 0, sreg ? sn_dats : sn_data, offset, size);
}

// Brings the sections whose option bit is set to an even size, for example from 7 bytes to 8.
// Unlike pad, it puts no byte at all when padding_report is set.
void RecordWalk::end_padding() {
    if (o_.padding_report) return;
    Staging& st = w_.parts.staging;
    const std::uint8_t opt = w_.config().section_options;
    auto one = [&](Channel& ch, SecKind text) {
        if ((ch.size() & 1) == 0) return;
        const std::string t = tab_[text].name + " section";
        core::error(851, cur_file_, int(cur_line_), t.c_str());
        ch.put(nullptr, 1);
    };
    if (opt & kFlagConst) one(st.cdata, kSecCnst);
    if (opt & kFlagData) {
        one(st.gdata, kSecData);
        one(st.idata, kSecInit);
    }
    if (opt & kFlagSdata) {
        one(st.sdata, kSecDats);
        one(st.sidata, kSecInis);
    }
}

} // namespace q3v::lo
