/*
 * Keeps the program's segments over two passes: opens or resumes them, moves their location
 * counters, and gathers bytes, blocks and relocations in pass 2. Directives go through open, which
 * makes one segment current, and statements then emit, reserve or define labels at its counter;
 * with none current, a default code segment is opened. Pass 1 also stores each automatic branch as
 * a candidate and each label as a tie holding its offset and the number of candidates before it.
 * relax needs both complete: it settles which branches are long, then enlarges sizes and moves
 * labels. Pass 2 must arrive at those same label values, or define_label reports E2410.
 */
#include "asm/assembler/segments.h"

#include "asm/assembler/assembler.h"
#include "asm/assembler/line_records.h"
#include "asm/assembler/list_file.h"
#include "asm/assembler/statement.h"

#include <algorithm>
#include <cstdio>

namespace q3v::asm_ {

namespace {

// Tells open where a segment's address bounds come from: Fixed takes low and high of the table
// row, Ixram, Ihram, Lram and Dspram use the device data for at least one bound, and None and Bank
// set nothing in that switch.
enum class Range : uint8_t { None, Fixed, Ixram, Ihram, Lram, Dspram, Bank };

// The segment attributes: which directives take them, their code, placement and default name.
struct AttributeInfo {
    uint16_t token;
    uint8_t types; // bit 0 CSEG, 1 DSEG, 2 BSEG
    // Becomes Segment::attribute, which a reopening directive must match. close_current also tests
    // for code 8, the kCallt0 row.
    uint8_t code;
    // Bit 2 (value 4) limits the segment to the size of its low..high range. Kinds 2 and 6
    // together with `even` give the class kAlignEven.
    uint16_t kind;
    bool even;
    Range range;
    // Read for Range::Fixed rows; for the device ranges open fills in its own bounds and ignores
    // these two.
    uint32_t low, high;
    const char* code_name;
    const char* data_name;
};

constexpr uint16_t kNoAttribute = 0;

// The rows for no attribute and kUnit carry the same code, kind and alignment, so a segment opened
// one way can be resumed the other way without E2503.
constexpr AttributeInfo kAttributes[] = {
    {kNoAttribute, 3, 0, 0, false, Range::None, 0, 0, "?CSEG", "?DSEG"},
    {tok::kUnit, 3, 0, 0, false, Range::None, 0, 0, "?CSEG", "?DSEG"},
    {tok::kUnitp, 3, 20, 2, true, Range::None, 0, 0, "?CSEGUP", "?DSEGUP"},
    {tok::kCallt0, 1, 8, 6, true, Range::Fixed, 0x40, 0x7F, "?CSEGT0", nullptr},
    {tok::kFixed, 1, 10, 4, false, Range::Fixed, 0x800, 0xFFF, "?CSEGFX", nullptr},
    {tok::kIxram, 3, 19, 4, false, Range::Ixram, 0, 0, "?CSEGIX", "?DSEGIX"},
    {tok::kSecurId, 1, 23, 4, false, Range::Fixed, 0x85, 0x8E, "?CSEGSI", nullptr},
    {tok::kIhram, 2, 17, 4, false, Range::Ihram, 0, 0xFEFF, nullptr, "?DSEGIH"},
    {tok::kLram, 2, 16, 4, false, Range::Lram, 0xFAC0, 0, nullptr, "?DSEGL"},
    {tok::kDspram, 2, 18, 4, false, Range::Dspram, 0, 0, nullptr, "?DSEGDSP"},
    {tok::kSaddr, 2, 12, 4, false, Range::Fixed, 0xFE20, 0xFEFF, nullptr, "?DSEGS"},
    {tok::kSaddrp, 2, 13, 6, true, Range::Fixed, 0xFE20, 0xFEFF, nullptr, "?DSEGSP"},
    {tok::kCodunit, 2, 22, 0, false, Range::None, 0, 0, nullptr, "?DSEGC"},
    {tok::kCodunitp, 2, 21, 2, true, Range::None, 0, 0, nullptr, "?DSEGCUP"},
};

const AttributeInfo* attribute_info(uint16_t token) {
    for (const auto& a : kAttributes)
        if (a.token == token) return &a;
    return nullptr;
}

uint8_t type_of(uint16_t directive) {
    return directive == tok::kCseg ? kSegCode : directive == tok::kDseg ? kSegData : kSegBit;
}

// Counts of long and undecided candidates before each position, for one sweep of the
// relaxation over a segment's candidates in order. A candidate changes state only when the
// sweep is at it, so the counts before a position the sweep has passed are the ones it
// noted there, and those of the stretch ahead are the ones at the start of the sweep.
class SweepCounts {
  public:
    // One position more than there are candidates: a label after the last branch asks for the
    // counts before position n.
    explicit SweepCounts(size_t n) : start_(n + 1), seen_(n + 1) {}
    void begin(const std::vector<BranchCandidate>& cs) {
        Count c;
        for (size_t i = 0; i < cs.size(); ++i) {
            start_[i] = c;
            c.add(cs[i].state);
        }
        start_[cs.size()] = c;
        now_ = {};
    }
    // The sweep reaches position i (before its state changes) / leaves it.
    void reach(size_t i) { seen_[i] = now_; }
    void leave(BranchCandidate::State s) { now_.add(s); }
    // Candidates before position m while the sweep is at i.
    uint32_t longs(size_t m, size_t i) const { return before(m, i).longs; }
    uint32_t undecided(size_t m, size_t i) const { return before(m, i).undecided; }

  private:
    struct Count {
        uint32_t longs = 0, undecided = 0;
        void add(BranchCandidate::State s) {
            longs += s == BranchCandidate::Long;
            undecided += s == BranchCandidate::Undecided;
        }
    };
    // Joins the changed part of the sweep to the unchanged part. Say candidate 0 became long in
    // this sweep, 3 was long at its start, and the sweep is at 2: longs before 4 are seen_[2] = 1
    // plus start_[4] - start_[2] = 1, so 2. Positions up to i need reach called on them first.
    Count before(size_t m, size_t i) const {
        m = std::min(m, start_.size() - 1);
        if (m <= i) return seen_[m];
        return {seen_[i].longs + start_[m].longs - start_[i].longs,
                seen_[i].undecided + start_[m].undecided - start_[i].undecided};
    }
    std::vector<Count> start_, seen_;
    Count now_;
};

} // namespace

// Earlier bits survive the growth and new bytes start at 0. Branch 513 on an empty vector needs
// byte 64, so the vector becomes 128 bytes and bit 1 of byte 64 is set.
void Segment::set_branch_long(uint32_t n) {
    // One bit per automatic branch, in blocks of 512 bits.
    if (n / 8 >= long_bits.size()) long_bits.resize((n / 512 + 1) * 64, 0);
    long_bits[n / 8] = static_cast<uint8_t>(long_bits[n / 8] | (1u << (n % 8)));
}

// source_debug_ points into the live settings, so it follows the change when entered switches
// source debug output off.
SegmentTable::SegmentTable(Assembler& a) : a_(a), source_debug_(&a.settings().source_debug) {}
SegmentTable::~SegmentTable() = default;

// The offset in bytes within the segment, without its start address; a bit segment counts in bits,
// hence the division by 8.
uint16_t SegmentTable::location() const {
    if (!cur_) return 0;
    return static_cast<uint16_t>(cur_->is_bit() ? cur_->location / 8 : cur_->location);
}

// Segment numbers start at 1, so number n is stored at index n - 1. For 0 or a number past the
// end, the view is returned as constructed.
SegmentView SegmentTable::segment(uint16_t n) const {
    SegmentView v;
    if (n < 1 || n > segs_.size()) return v;
    const Segment& s = *segs_[n - 1];
    v.exists = true;
    v.absolute = s.is_absolute();
    v.start = s.start();
    v.bank = s.bank;
    v.bank_base = s.bank_base;
    v.name = s.name;
    return v;
}

unsigned SegmentTable::bank_count() const {
    return a_.device().bank_count;
}

// Bounds are inclusive and the first matching bank wins; -1 means that no bank holds the address.
// The address must include the bank base (bank number << 16), as open does when it compares with
// the same bounds.
int SegmentTable::bank_of(uint32_t address) const {
    const auto& banks = a_.device().banks;
    for (size_t i = 0; i < banks.size(); ++i)
        if (address >= banks[i].low && address <= banks[i].high) return static_cast<int>(i);
    return -1;
}

// Tells whether the distance between two pass 1 offsets may still grow. A branch at lo counts and
// one at hi does not, since a longer branch moves what follows it, not its own start.
bool SegmentTable::undecided_between(uint16_t seg, uint16_t lo, uint16_t hi) const {
    if (a_.pass() != 1 || seg < 1 || seg > segs_.size()) return false;
    for (const auto& c : segs_[seg - 1]->candidates)
        if (c.state == BranchCandidate::Undecided && c.offset >= lo && c.offset < hi) return true;
    return false;
}

bool SegmentTable::undecided_before(uint16_t seg, uint16_t offset) const {
    return undecided_between(seg, 0, offset);
}

// Segments, their numbers and names outlive the pass; counters return to 0. The pass 2 clearing
// leaves size, candidates and long_bits alone, because pass 2 builds on them.
void SegmentTable::begin_pass(int pass) {
    pass_ = pass;
    bare_bytes_ = pass == 2 && !a_.list().enabled();
    cur_ = nullptr;
    nested_code_selected_ = false;
    main_returns_ = selected_in_ = 0;
    for (auto& s : segs_) {
        s->location = 0;
        s->overflow_reported = false;
        s->branch_count = 0;
        if (pass == 2) {
            s->blocks.clear();
            s->data.clear();
            // Pass 1 found how far the segment reaches: its bytes never move while appended.
            if (!s->is_bit()) s->data.reserve(std::min<uint32_t>(s->size, 0x10000));
            s->relocations.clear();
            s->reloc_symbols.clear();
        }
    }
    reloc_total_ = 0;
}

void SegmentTable::close_current() {
    if (!cur_) return;
    Segment& s = *cur_;
    // The counter stays in the segment when another is selected, so a segment can be closed
    // several times per pass; the maximum keeps the furthest extent seen at a close, even if the
    // counter wrapped later.
    if (a_.pass() == 1)
        s.size = std::max(s.size, s.location);
    else
        s.pass2_size = std::max(s.pass2_size, s.location);
    // Code 8 is the CALLT0 table, which must end on an even offset. Testing in pass 2 alone avoids
    // reporting the same segment in both passes.
    if (a_.pass() == 2 && s.attribute == 8 && (s.location & 1))
        a_.diag().error(Msg::E2512, a_.symbols().name(*s.name));
    cur_ = nullptr;
}

void SegmentTable::end_pass() {
    close_current();
}

// Describes the wanted segment in `proto`, closes the current one, finds a default name if none is
// given, then resumes the segment of that name or creates it. A null result means an error was
// reported. When that happens after close_current no segment is current, and the next emission
// falls back to the default code segment.
Segment* SegmentTable::open(uint8_t type, uint16_t attr_token, uint8_t bank, const ExprNode* at,
                            Symbol* name, bool org) {
    Diagnostics& diag = a_.diag();
    SymbolTable& sy = a_.symbols();
    const DeviceData& dev = a_.device();
    // Relies on the tokens kBank0 to kBank15 being consecutive; the bank number is taken as the
    // difference from kBank0.
    bool is_bank = attr_token >= tok::kBank0 && attr_token <= tok::kBank15;
    bool is_at = attr_token == tok::kAt;
    const AttributeInfo* info = attribute_info(is_bank || is_at ? kNoAttribute : attr_token);

    Segment proto;
    proto.type = type;
    if (info) {
        proto.attribute = info->code;
        proto.place_kind = info->kind;
        proto.alignment = info->even ? 16 : 0;
        switch (info->range) {
        case Range::Fixed:
            proto.low = info->low, proto.high = info->high;
            break;
        case Range::Ixram:
            proto.low = dev.ixram_low, proto.high = dev.ixram_high;
            break;
        case Range::Ihram:
            proto.low = dev.ihram_start, proto.high = 0xFEFF;
            break;
        case Range::Lram:
            proto.low = 0xFAC0, proto.high = dev.lram_end;
            break;
        case Range::Dspram:
            proto.low = dev.dspram_low, proto.high = dev.dspram_high;
            break;
        default:
            break;
        }
        if (type == kSegBit) { // BSEG without attribute: the short direct area
            proto.place_kind = 4;
            proto.low = 0xFE20, proto.high = 0xFEFF;
        }
        // A device without this memory shows up as a high bound of 0 or below the low one. The
        // return comes before close_current, so the previous segment stays current.
        bool empty_range = (info->range == Range::Ixram || info->range == Range::Lram ||
                            info->range == Range::Dspram) &&
                           (proto.high == 0 || proto.high < proto.low);
        if (empty_range) {
            diag.error(Msg::E2201);
            return nullptr;
        }
        if (attr_token == tok::kSecurId && !dev.security_id) diag.error(Msg::E2515);
    }
    if (is_bank) {
        unsigned n = static_cast<unsigned>(attr_token - tok::kBank0);
        if (n >= dev.bank_count) diag.error(Msg::E2517);
        // Bank n gets code 24 + n and base n << 16: bank 2 has attribute 26 and base 0x20000.
        // After E2517 the segment is still built, which is why the bounds are read only if the
        // device lists that bank.
        proto.attribute = static_cast<uint8_t>(24 + n);
        proto.place_kind = 4;
        proto.bank = static_cast<int>(n);
        proto.bank_base = n << 16;
        if (n < dev.banks.size()) proto.low = dev.banks[n].low, proto.high = dev.banks[n].high;
    }
    close_current();
    if (is_at) {
        proto.attribute = 1;
        proto.place_kind = 1;
        EvalResult r = a_.exprs().evaluate(at, {EvalContext::AbsoluteRequired, true});
        uint32_t v = 0;
        if (!r.ok || r.cls != ResultClass::Absolute)
            diag.error(Msg::E2303);
        else
            v = r.value & 0xFFFF;
        // The AT value of a bit segment is a byte address. One outside 0xFE20..0xFEFF is replaced
        // by 0xFE20, so that the segment still opens and its symbols do not cause further errors.
        if (type == kSegBit) {
            if (v < 0xFE20 || v > 0xFEFF) {
                diag.error(Msg::E2509);
                v = 0xFE20;
            }
        } else if (type == kSegCode && dev.bank_count >= 2 && !org) {
            // The 16-bit AT value is combined with the bank base before the check: 0x8000 in bank
            // 3 is tested as 0x38000. Bank 0 skips the check, and ORG does not take this branch at
            // all.
            proto.bank = bank;
            proto.bank_base = uint32_t{bank} << 16;
            if (bank < dev.banks.size()) {
                const BankRange& b = dev.banks[bank];
                uint32_t full = v + proto.bank_base;
                if (bank > 0 && (full < b.low || full > b.high)) diag.error(Msg::E2509);
                if (bank > 0) proto.low = b.low;
            }
        } else if (v > 0xFEFF) {
            diag.error(Msg::E2509);
            v = 0;
        }
        proto.at = static_cast<uint16_t>(v);
    }
    proto.align_class =
        proto.place_kind == 1                                                         ? kAlignFixed
        : ((proto.place_kind == 2 || proto.place_kind == 6) && proto.alignment == 16) ? kAlignEven
                                                                                      : kAlignFree;
    // For ranged kinds this is the size of the area: CALLT0 gives 0x7F - 0x40 + 1 = 0x40 bytes. An
    // AT segment gets 0xFF00, against which advance_in measures its start plus its counter.
    proto.limit = (proto.place_kind & 4) ? proto.high - proto.low + 1 : 0xFF00;

    if (!name) {
        // AT needs a name. After the error the default segment of the same type is opened instead,
        // so the following statements still have a place; passing no attribute keeps the recursion
        // to one level.
        if (is_at && !org) {
            diag.error(Msg::E2511);
            return open(type, kNoAttribute, 0, nullptr, nullptr, false);
        }
        std::string def;
        if (is_bank)
            def = "?CSEGB" + std::to_string(attr_token - tok::kBank0);
        else if (type == kSegBit)
            def = "?BSEG";
        else if (info)
            def = type == kSegCode ? (info->code_name ? info->code_name : "")
                                   : (info->data_name ? info->data_name : "");
        name = sy.find_or_enter_exact(def).first;
    }
    if (name->is_external() || (name->is_public() && name->kind() != kSegmentName)) {
        diag.error(Msg::E2502);
        return nullptr;
    }
    if (name->kind() != kSegmentName && name->kind() != kUndefined) {
        diag.error(Msg::E2408, sy.name(*name));
        return nullptr;
    }
    Segment* seg = nullptr;
    // A known name resumes its segment where its counter stood, provided type, attribute,
    // placement, address and alignment are all equal. Pass 2 comes this way too, as the names
    // already exist.
    if (name->kind() == kSegmentName) {
        seg = get(name->segment);
        if (!seg || seg->type != proto.type || seg->attribute != proto.attribute ||
            seg->place_kind != proto.place_kind || seg->at != proto.at ||
            seg->alignment != proto.alignment || seg->align_class != proto.align_class) {
            diag.error(Msg::E2503, sy.name(*name));
            return nullptr;
        }
        sy.mark_defined(*name);
        cur_ = seg;
        // An even-aligned segment left at offset 5 resumes at 6. cur_ must be set before this,
        // since advance works on the current segment, and entered comes after it so that line
        // records start at the padded offset.
        if (seg->alignment == 16 && (seg->location & 1)) advance(1);
        entered(*seg);
    } else {
        if (segs_.size() >= kMaxSegments) {
            diag.error(Msg::E2504);
            return nullptr;
        }
        // Each segment is allocated separately, so cur_ and other pointers to segments stay valid
        // while segs_ grows.
        auto s = std::make_unique<Segment>(proto);
        s->number = static_cast<uint16_t>(segs_.size() + 1);
        s->name = name;
        sy.set_kind(*name, kSegmentName);
        name->segment = s->number;
        name->value = 0;
        sy.mark_defined(*name);
        seg = s.get();
        segs_.push_back(std::move(s));
        cur_ = seg;
        entered(*seg);
    }
    return seg;
}

// The address the list shows: segment start, offset and, for a banked absolute segment, the
// bank base.
static uint32_t list_address(const Segment& s) {
    return s.start() + s.location + (s.is_absolute() ? s.bank_base : 0);
}

void SegmentTable::open_directive(const Statement& st) {
    // In pass 2 the segments exist: reopening finds them under the same name.
    Symbol* name = st.name;
    if (a_.pass() == 2 && !name && st.attribute != tok::kAt) {
        // Default names were entered in pass 1.
    }
    open(type_of(st.token), st.attribute, st.bank, st.expr, name, false);
    a_.list().show_segment_mark();
}

void SegmentTable::org(const Statement& st) {
    Diagnostics& diag = a_.diag();
    if (cur_ && cur_->is_bit()) {
        diag.error(Msg::E2506);
        return;
    }
    EvalResult r = a_.exprs().evaluate(st.expr, {EvalContext::AbsoluteRequired, true});
    if (!r.ok || r.cls != ResultClass::Absolute) {
        diag.error(Msg::E2303);
        return;
    }
    // ORG keeps the current segment's type and means code when none is open. Bit segments were
    // refused above.
    uint8_t type = cur_ ? cur_->type : kSegCode;
    Symbol* name = st.name;
    if (!name) {
        char buf[16];
        // The default name is made from the address: 0x100 gives ?A000100. A second unnamed ORG to
        // the same address therefore resumes the first one's segment at its counter.
        std::snprintf(buf, sizeof buf, "?A00%04x", static_cast<unsigned>(r.value & 0xFFFF));
        name = a_.symbols().find_or_enter_exact(buf).first;
    }
    ExprNode* at = a_.exprs().constant(static_cast<uint16_t>(r.value));
    if (Segment* s = open(type, tok::kAt, 0, at, name, true))
        a_.list().show_address(list_address(*s));
}

Segment& SegmentTable::current_or_default() {
    if (cur_) return *cur_;
    Symbol* name = a_.symbols().find_or_enter_exact("?CSEG").first;
    if (name->kind() != kUndefined && name->kind() != kSegmentName) a_.diag().fatal(Msg::F2107);
    Segment* s = open(kSegCode, kNoAttribute, 0, nullptr, name, false);
    if (!s) a_.diag().fatal(Msg::F2107);
    return *s;
}

void SegmentTable::advance_any(uint32_t n) {
    advance_in(current_or_default(), n);
}

// The sum is 64 bits wide so a large n cannot overflow it. Filling the area exactly is accepted:
// with a limit of 0x40, two bytes at 0x3E pass, while at 0x3F the sum is 0x41 and E2510 is
// reported, once per segment and pass.
void SegmentTable::advance_in(Segment& s, uint32_t n) {
    uint64_t scale = s.is_bit() ? 8 : 1;
    uint64_t used = s.start() * scale + s.location;
    uint64_t limit = uint64_t{s.limit} * scale;
    if (uint64_t{n} + used > limit && !s.overflow_reported) {
        a_.diag().error(Msg::E2510);
        s.overflow_reported = true;
    }
    // The counter wraps at 0x80000 bits or 0x10000 bytes.
    s.location = (s.location + n) & (s.is_bit() ? 0x7FFFFu : 0xFFFFu);
}

void SegmentTable::entered(const Segment& s) {
    // Line records cannot follow a second code segment of one include file or expansion:
    // source-level debug output stops for the rest of the run.
    if (s.type == kSegCode && a_.reader().depth() > 1) {
        // selected_in_ holds the value of main_returns_ at the last nested selection. If that
        // value has changed since, the new selection counts as a first one and is accepted.
        if (nested_code_selected_ && selected_in_ == main_returns_) {
            a_.diag().error(Msg::E2627);
            a_.settings().source_debug = false;
        }
        nested_code_selected_ = true;
        selected_in_ = main_returns_;
    }
    if (lines_) lines_->segment_entered(s.number, s.type == kSegCode, s.location);
}

void SegmentTable::code_line(const Segment& s) {
    // Line records are kept only with source debug information: the line number is not
    // looked up without it.
    if (lines_ && a_.pass() == 2 && s.type == kSegCode && a_.settings().source_debug)
        lines_->statement_line(s.number, s.location, a_.reader().line());
}

void SegmentTable::emit_any(const uint8_t* bytes, size_t n) {
    Segment& s = current_or_default();
    if (a_.pass() == 2 && n) {
        a_.list().object_bytes(list_address(s), bytes, n);
        // The line's record first, then its bytes (code_line's test, pass 2 holding).
        if (lines_ && s.type == kSegCode && a_.settings().source_debug)
            lines_->statement_bytes(s.number, s.location, static_cast<uint32_t>(n));
        // A segment past its limit keeps no more data (the counter has wrapped).
        if (!s.overflow_reported) {
            // Bytes are stored without gaps and blocks say where they belong. After 3 bytes at
            // offset 0 and a reservation of 5, the next byte is at 8, not 3, so a new block
            // starts. The overflow flag is tested before advance_in can set it, so the bytes that
            // first cross the limit are still kept.
            if (s.blocks.empty() || s.blocks.back().offset + s.blocks.back().length != s.location)
                s.blocks.push_back({s.start() + s.location, s.location, 0});
            s.blocks.back().length += static_cast<uint32_t>(n);
            // A few bytes at a time: appended one by one, without a range insert's set-up.
            for (size_t i = 0; i < n; ++i)
                s.data.push_back(bytes[i]);
        }
    }
    advance_in(s, static_cast<uint32_t>(n));
}

// The address is listed before the counter moves. Nothing enters the data here; the gap becomes
// visible when the next emitted bytes start a new block.
void SegmentTable::reserve(uint32_t n) {
    a_.list().show_address(list_address(current_or_default()));
    if (a_.pass() == 2) code_line(current_or_default());
    advance(n);
}

void SegmentTable::define_label(Symbol& s) {
    Diagnostics& diag = a_.diag();
    SymbolTable& sy = a_.symbols();
    Segment& seg = current_or_default();
    if (seg.is_bit()) {
        diag.error(Msg::E2506);
        return;
    }
    if (sy.defined(s)) {
        diag.error(Msg::E2408, sy.name(s));
        return;
    }
    uint16_t loc = static_cast<uint16_t>(seg.location);
    a_.list().show_address(list_address(seg));
    if (a_.pass() == 1) {
        sy.set_kind(s, kLabel);
        s.segment = seg.number;
        s.value = loc;
        // The candidate count lets relax move the label: each earlier branch of this segment that
        // becomes long pushes it one byte further.
        tie_label(s, seg.number, loc, static_cast<uint32_t>(seg.candidates.size()));
        return;
    }
    // By now the value includes the growth found by relax. A difference means pass 2 produced
    // other sizes than pass 1; the label then takes its pass 2 place.
    if (s.kind() != kLabel || s.segment != seg.number || s.value != loc) {
        diag.error(Msg::E2410);
        s.segment = seg.number;
        s.value = loc;
    }
    sy.mark_defined(s);
}

// A symbol's ties form a list inside ties_, newest first, linked by index + 1 so that 0 can end
// it. Indexes stay valid when the vector reallocates; a pointer from tie_of lasts until the next
// tie is added.
uint32_t SegmentTable::tie_number(const Symbol& s, uint16_t seg) const {
    for (uint32_t i = s.tie; i; i = ties_[i - 1].older)
        if (ties_[i - 1].segment == seg) return i;
    return 0;
}

const LabelTie* SegmentTable::tie_of(const Symbol& s, uint16_t seg) const {
    uint32_t i = tie_number(s, seg);
    return i ? &ties_[i - 1] : nullptr;
}

// Keeps one tie per symbol and segment: a repeated definition overwrites the offset and count
// instead of adding a tie.
void SegmentTable::tie_label(Symbol& s, uint16_t seg, uint16_t pass1_offset,
                             uint32_t candidates_before) {
    if (uint32_t i = tie_number(s, seg)) {
        ties_[i - 1].pass1_offset = pass1_offset;
        ties_[i - 1].candidates_before = candidates_before;
        return;
    }
    ties_.push_back({&s, seg, pass1_offset, candidates_before, s.tie});
    s.tie = static_cast<uint32_t>(ties_.size());
}

void SegmentTable::add_candidate(const BranchCandidate& c) {
    // Candidates must arrive in source order, because the counts in label ties and in SweepCounts
    // treat the position in this vector as the position in the code.
    current_or_default().candidates.push_back(c);
}

void SegmentTable::add_long_branch(uint32_t number) {
    current_or_default().set_branch_long(number);
}

void SegmentTable::add_relocation(uint16_t type, uint16_t address, Symbol* symbol,
                                  uint32_t addend) {
    if (a_.pass() == 2) a_.list().relocation_recorded();
    if (a_.pass() != 2 || !a_.settings().object) return;
    Segment& s = current_or_default();
    // The limit applies to the relocations of all segments together, counted anew in each pass.
    if (++reloc_total_ > 65534) a_.diag().fatal(Msg::F2925);
    formats::Relocation r;
    r.type = type;
    r.offset = address;
    // The symbol index refers to this segment's own reloc_symbols. Both vectors grow together, so
    // a relocation and its symbol share the same index.
    r.symbol = static_cast<uint32_t>(s.reloc_symbols.size());
    r.addend = addend;
    s.relocations.push_back(r);
    s.reloc_symbols.push_back(symbol);
}

// --- Branch relaxation -------------------------------------------------------------------

bool SegmentTable::candidate_still_short(const Segment& s, const BranchCandidate& c) const {
    // True when the distance can be computed here and the sweeps may judge it; false makes the
    // branch long at once. A constant address needs an absolute segment, and a label must be in
    // the same segment or both segments must be absolute.
    if (c.self_relative) return true;
    if (!c.target) return s.is_absolute();
    const Symbol& t = *c.target;
    if (c.unplaced && ((t.kind() == kUndefined && !t.is_external()) || t.kind() == kSetSymbol))
        return false;
    if (t.is_external() || t.is_bit_kind() || (t.attribute & kAttrBitValued) ||
        t.kind() == kSegmentName || t.kind() == kMacroName)
        return false;
    if (t.kind() == kNumber && (t.attribute & kAttrAddress)) return false;
    if (t.kind() != kLabel) return false;
    if (t.segment == s.number) return true;
    const Segment* o =
        t.segment >= 1 && t.segment <= segs_.size() ? segs_[t.segment - 1].get() : nullptr;
    return o && o->is_absolute() && s.is_absolute();
}

void SegmentTable::relax_segment(Segment& s, bool& deferred, BranchCandidate*& remembered) {
    auto& cs = s.candidates;
    const size_t n = cs.size();
    for (size_t i = 0; i < n; ++i)
        if (cs[i].state == BranchCandidate::Undecided && !candidate_still_short(s, cs[i]))
            cs[i].state = BranchCandidate::Long;
    SweepCounts counts(n);
    // A label's address at this moment of the sweep: its pass 1 offset plus one byte per long
    // branch before it in the segment being relaxed. tie_index returns its place among the
    // candidates, or -1 if it has no tie.
    auto label_now = [&](const Symbol* t, const Segment& ts, size_t i, int& tie_index) -> int64_t {
        const LabelTie* tie = tie_of(*t, ts.number);
        if (!tie) {
            tie_index = -1;
            return ts.start() + t->value;
        }
        tie_index = static_cast<int>(tie->candidates_before);
        int64_t grown = &ts == &s ? counts.longs(tie->candidates_before, i) : 0;
        return int64_t{ts.start()} + tie->pass1_offset + grown;
    };
    auto in8 = [](int64_t d) { return d >= -128 && d <= 127; };
    // One candidate of a sweep: true when it became long.
    auto visit = [&](size_t i) {
        BranchCandidate& c = cs[i];
        if (c.state != BranchCandidate::Undecided) return false;
        int64_t here = int64_t{s.start()} + c.offset + counts.longs(i, i);
        int64_t target;
        int64_t spread = 0;
        if (c.self_relative) {
            // addend is a pass 1 offset here, so the distance stays what it was in pass 1: an
            // addend 5 above the branch's own offset gives a target at here + 5.
            target = here + (int64_t{c.addend} - c.offset);
        } else if (!c.target) {
            target = c.addend;
        } else {
            const Segment* ts = get(c.target->segment);
            if (!ts) return false;
            int tie = -1;
            target = label_now(c.target, *ts, i, tie) + static_cast<int32_t>(c.addend);
            if (ts == &s && tie >= 0) {
                size_t k = static_cast<size_t>(tie);
                // spread is how much the distance would change if every undecided branch between
                // this one and the label became long. Ahead, the branch itself is left out, as the
                // distance counts from its end; behind, the change is negative.
                if (k > i + 1)
                    spread = int64_t{counts.undecided(k, i)} - counts.undecided(i + 1, i);
                else if (k < i)
                    spread = -(int64_t{counts.undecided(i, i)} - counts.undecided(k, i));
            }
        }
        // Distances count from the end of the two-byte short form: d1 with present lengths, d2
        // with the undecided branches in between long. 130 and 133 make it long, 100 and 110
        // short, while 126 and 129 leave it undecided, to be looked at again after others grow.
        int64_t d1 = target - (here + 2), d2 = d1 + spread;
        bool same_sign = (d1 < 0) == (d2 < 0);
        int64_t nearer = std::abs(d1) < std::abs(d2) ? d1 : d2;
        if ((same_sign && !in8(nearer)) || (!same_sign && (!in8(d1) || !in8(d2)))) {
            c.state = BranchCandidate::Long;
            return true;
        }
        if ((d1 >= 1 && d1 <= 127 && d2 >= 1 && d2 <= 127) ||
            (d1 >= -128 && d1 <= -2 && d2 >= -128 && d2 <= -2) || !same_sign || d1 == 0 ||
            d1 == -1) {
            c.state = BranchCandidate::Short;
        } else if (!remembered && !in8(d1)) {
            // Out of reach now but within reach if others grow, such as d1 = -130 and d2 = -125
            // for a label ahead with a negative addend. The sweeps cannot settle it, so the first
            // one is kept to be forced long.
            remembered = &c;
        }
        return false;
    };
    for (;;) {
        bool changed = true;
        remembered = nullptr;
        // A branch made long may push another out of reach, so sweeps repeat until none turns
        // long. States do not go back to Undecided, which bounds the number of rounds.
        while (changed) {
            changed = false;
            remembered = nullptr;
            counts.begin(cs);
            for (size_t i = 0; i < n; ++i) {
                counts.reach(i);
                changed |= visit(i);
                counts.leave(cs[i].state);
            }
        }
        if (!remembered) break;
        // In an absolute segment the choice is left to relax, which forces one such branch per
        // round over all segments and then sweeps again.
        if (s.is_absolute()) {
            deferred = true;
            return;
        }
        remembered->state = BranchCandidate::Long;
    }
}

void SegmentTable::relax() {
    for (;;) {
        std::vector<BranchCandidate*> left;
        for (auto& sp : segs_) {
            Segment& s = *sp;
            if (s.is_bit() || s.candidates.empty()) continue;
            bool deferred = false;
            BranchCandidate* remembered = nullptr;
            relax_segment(s, deferred, remembered);
            if (deferred) left.push_back(remembered);
        }
        if (left.empty()) break;
        left.front()->state = BranchCandidate::Long;
    }
    // Apply, segment by segment: sizes, the long bits for pass 2, labels. A symbol tied in
    // several segments keeps the value of its tie in the last of them with automatic branches.
    // The ties are grouped by segment first (counting, then placing their numbers).
    std::vector<uint32_t> from(segs_.size() + 2, 0), order(ties_.size());
    // With two segments and ties in segments 2, 1, 2, `from` ends as 0, 0, 1, 3: segment 1 owns
    // order[0] and segment 2 owns order[1] and order[2].
    for (const LabelTie& t : ties_)
        ++from[t.segment + 1];
    for (size_t n = 1; n < from.size(); ++n)
        from[n] += from[n - 1];
    {
        std::vector<uint32_t> at(from.begin(), from.end() - 1);
        for (size_t i = 0; i < ties_.size(); ++i)
            order[at[ties_[i].segment]++] = static_cast<uint32_t>(i);
    }
    std::vector<uint32_t> longs_before;
    for (auto& sp : segs_) {
        Segment& s = *sp;
        if (s.candidates.empty()) continue;
        longs_before.assign(s.candidates.size() + 1, 0);
        for (size_t i = 0; i < s.candidates.size(); ++i) {
            // A candidate still undecided counts as short: its distance fits with the lengths
            // finally chosen.
            bool l = s.candidates[i].state == BranchCandidate::Long;
            longs_before[i + 1] = longs_before[i] + (l ? 1 : 0);
            if (l) s.set_branch_long(s.candidates[i].number);
        }
        s.size += longs_before.back();
        // A label tied at 0x20 with three candidates before it, two of them long, moves to 0x22.
        // Segments without candidates were skipped, so their ties change nothing.
        for (uint32_t k = from[s.number]; k < from[s.number + 1]; ++k) {
            const LabelTie& tie = ties_[order[k]];
            tie.symbol->value = static_cast<uint16_t>(
                tie.pass1_offset +
                longs_before[std::min<size_t>(tie.candidates_before, s.candidates.size())]);
        }
    }
}

} // namespace q3v::asm_
