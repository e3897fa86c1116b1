#include "flash/common/prm_parser.h"

#include "flash/common/pmt.h"
#include "flash/common/prm_lines.h"
#include "flash/common/prm_values.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace q3v::flash {

namespace {

using K = ValueKind;
using St = Store;
#define AT(f) offsetof(PrmRecord, f)

constexpr size_t kTokenMax = 19;
constexpr size_t kNameMax = 31;
constexpr uint32_t kTableMax = 65535; // no device has more blocks or areas

enum Mode { mode_keys = 0, mode_prc = 1, mode_commands = 2, mode_stable = 4, mode_dtable = 8,
            mode_boot = 16, mode_checksum = 32 };

struct Header {
    std::string_view name;
    int mode;
    bool numbered;
    bool table;
};
constexpr Header kHeaders[] = {
    {"[BrennixParameterFile", mode_keys, false, false},
    {"[PRC", mode_prc, true, false},
    {"[Commands", mode_commands, true, false},
    {"[CustomerSetting", mode_keys, false, false},
    {"[RangeSetting", mode_keys, false, false},
    {"[STable", mode_stable, true, true},
    {"[DTable", mode_dtable, true, true},
    {"[Boot", mode_boot, false, false},
    {"[CHECKSUM", mode_checksum, false, false},
    {"[EOF", mode_keys, false, false},
};

constexpr ValueSpec kFname[] = {{K::s, St::text, AT(fname), 128},
                                {K::h4, St::u16, AT(fname_version)},
                                {K::s, St::text, AT(fname_third), 12}};
constexpr ValueSpec kTypset[] = {
    {K::h2, St::u8, AT(typset1)},  {K::d4, St::f32, AT(typset2)},  {K::d9, St::f64, AT(typset3)},
    {K::h2, St::u8, AT(typset4)},  {K::h2, St::u8, AT(typset5)},   {K::d2, St::f64, AT(typset6)},
    {K::d9, St::f64, AT(typset7)}, {K::h6, St::u32, AT(typset8)},  {K::h6, St::u32, AT(typset9)},
    {K::v, St::u8, AT(typset10)},  {K::n, St::u8, AT(typset11)},   {K::n, St::u8, AT(typset12)}};
constexpr ValueSpec kOptset[] = {{K::h2, St::u8, AT(optset1)}, {K::h2, St::u8, AT(optset2)},
                                 {K::s, St::text, AT(optset3), 126},
                                 {K::s, St::text, AT(optset4), 128}};
constexpr ValueSpec kVolset[] = {
    {K::d4, St::f64, AT(volset1)},
    {K::d4, St::f64, AT(volset2)},
    {K::h4, St::u16, AT(volset3_9) + 0},
    {K::h4, St::u16, AT(volset3_9) + 2},
    {K::h4, St::u16, AT(volset3_9) + 4},
    {K::h4, St::u16, AT(volset3_9) + 6},
    {K::h4, St::u16, AT(volset3_9) + 8},
    {K::h4, St::u16, AT(volset3_9) + 10},
    {K::h4, St::u16, AT(volset3_9) + 12},
    {K::d4, St::f64, AT(volset10)}};
constexpr ValueSpec kRanset[] = {
    {K::d9, St::f64, AT(ranset1)},       {K::d9, St::f64, AT(ranset2)},
    {K::d9, St::f64, AT(ranset3)},       {K::d9, St::f64, AT(ranset4)},
    {K::h2, St::u8, AT(ranset5)},        {K::d4, St::f64, AT(ranset6_9) + 0},
    {K::d4, St::f64, AT(ranset6_9) + 8}, {K::d4, St::f64, AT(ranset6_9) + 16},
    {K::d4, St::f64, AT(ranset6_9) + 24}};
constexpr ValueSpec kFfver[] = {{K::s, St::text, AT(ffver), 6}};
constexpr ValueSpec kDbgset[] = {{K::h2, St::u8, AT(dbgset)}};
constexpr ValueSpec kSum[] = {{K::h8, St::u32, AT(sum)}};

// The values of each PMT type, at their slot offsets.
struct PmtType {
    uint8_t type;
    std::vector<ValueSpec> values;
};
std::vector<ValueSpec> h4_run(size_t from, int count) {
    std::vector<ValueSpec> v;
    for (int i = 0; i < count; ++i) v.push_back({K::h4, St::u16, from + 2 * size_t(i)});
    return v;
}
std::vector<ValueSpec> join(std::vector<ValueSpec> a, const std::vector<ValueSpec>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const std::vector<PmtType>& pmt_types() {
    static const std::vector<PmtType> types = {
        {0x11, h4_run(8, 2)},
        {0x12, h4_run(8, 2)},
        {0x13, {{K::t_ms, St::f64, 8}, {K::t_ms, St::f64, 16}, {K::d4, St::f64, 24},
                {K::t_s, St::f64, 32}, {K::h2, St::u16, 40}, {K::h2, St::u16, 42},
                {K::h4, St::u16, 44}}},
        {0x14, {{K::t_s, St::f64, 8}, {K::h4, St::u16, 16}}},
        {0x15, {{K::d4, St::f64, 8}, {K::h4, St::u16, 16}}},
        {0x00, h4_run(8, 9)},
        {0x01, join({{K::n, St::u32, 8}, {K::d4, St::f64, 16}}, h4_run(24, 12))},
        {0x02, join({{K::h8, St::u32, 8}}, h4_run(12, 4))},
        {0x03, join({{K::h8, St::u32, 8}}, h4_run(12, 12))},
        {0x04, join({{K::h8, St::u32, 8}}, h4_run(12, 10))},
        {0x05, join({{K::h8, St::u32, 8}}, h4_run(12, 6))},
        {0x06, join({{K::h8, St::u32, 8}, {K::h8, St::u32, 12}}, h4_run(16, 9))},
        {0x07, join({{K::h8, St::u32, 8}, {K::h8, St::u32, 12}}, h4_run(16, 2))},
        {0x08, join({{K::h4, St::u16, 8}, {K::h4, St::u16, 10}, {K::h8, St::u32, 12}},
                    h4_run(16, 4))},
        {0x0B, h4_run(8, 2)},
        {0x0C, h4_run(8, 3)},
        {0x0D, h4_run(8, 12)},
        {0x0E, h4_run(8, 2)},
        {0x0F, h4_run(8, 12)},
    };
    return types;
}

class Parser {
  public:
    Parser(PrmRecord* r, PrmGeneration g) : rec_(r), generation_(g), second_(g == PrmGeneration::second) {}

    bool line(std::string_view raw) {
        if (prm_skipped_line(raw)) return true;
        std::string_view l = prm_trim_front(raw);
        if (!l.empty() && l[0] == '[') return header(l);
        switch (mode_) {
        case mode_keys: case mode_prc: case mode_commands: return key_line(l);
        case mode_stable: return table_line(l, rec_->stable[index_], PRR_STABLE_BYTES);
        case mode_dtable: return table_line(l, rec_->dtable[index_], PRR_DTABLE_BYTES);
        case mode_boot: return table_line(l, nullptr, 0);
        case mode_checksum: checksum_line(l); return true;
        }
        return true;
    }

    bool finish() {
        fill_starts(rec_->blocks, rec_->block_count);
        fill_starts(rec_->areas, rec_->area_count);
        rec_->prc_count = uint32_t(index_) + 1;
        if (second_ && !rec_->blocks) return false; // no BLKNUM line at all
        for (uint32_t e = 0; e < rec_->prc_count; ++e)
            rec_->flags |= prm_entry_flags(pmt_identity(rec_->prc[e]), generation_);
        if (!(rec_->ranset5 & 0x20)) return true;
        if (!second_) rec_->flags |= PRR_FLAG_HIDE_NAME | PRR_FLAG_NO_LAYOUT;
        else if (rec_->optset1 & 0x20) rec_->flags |= PRR_FLAG_FUNCTION_40;
        return true;
    }

  private:
    bool header(std::string_view l) {
        size_t end = l.find_first_of(" \t]");
        std::string_view name = l.substr(0, end);
        for (const auto& h : kHeaders) {
            if (h.name != name) continue;
            if (h.numbered && end != std::string_view::npos && (l[end] == ' ' || l[end] == '\t')) {
                std::string_view rest = l.substr(end);
                size_t d = rest.find_first_not_of(" \t");
                if (d != std::string_view::npos && rest[d] >= '0' && rest[d] <= '9') {
                    uint64_t n = decimal_prefix(rest.substr(d));
                    if (n >= PRR_PRC_ENTRIES) return false;
                    index_ = int(n);
                }
            }
            mode_ = h.mode;
            if (h.table) table_count_ = 0;
            return true;
        }
        return true;
    }

    static std::vector<std::string_view> tokens(std::string_view rest, bool semicolon_ends) {
        std::vector<std::string_view> out;
        size_t i = 0;
        while (i < rest.size()) {
            while (i < rest.size() && prm_blank(rest[i])) ++i;
            if (i >= rest.size()) break;
            if (semicolon_ends && rest[i] == ';') break;
            size_t j = i;
            while (j < rest.size() && !prm_blank(rest[j]) && !(semicolon_ends && rest[j] == ';')) ++j;
            out.push_back(rest.substr(i, std::min(j - i, kTokenMax)));
            if (semicolon_ends && j < rest.size() && rest[j] == ';') break;
            i = j;
        }
        return out;
    }

    bool key_line(std::string_view l) {
        size_t kend = l.find_first_of("= \t");
        std::string_view key = l.substr(0, kend);
        std::string_view rest = kend == std::string_view::npos ? std::string_view{} : l.substr(kend);
        size_t v = rest.find_first_not_of(" \t\r\n=");
        rest = v == std::string_view::npos ? std::string_view{} : rest.substr(v);
        auto toks = tokens(rest, key != "ARANUM");
        auto* base = reinterpret_cast<uint8_t*>(rec_);
        if (key == "FFVER") store_values(kFfver, toks, base);
        else if (key == "FNAME") {
            store_values(kFname, toks, base);
            if (rec_->fname_version >= 0x0413) rec_->flags |= PRR_FLAG_NEW_FORMAT;
        } else if (key == "FLMD") return flmd(toks);
        else if (key == "BLKNUM") return table_count(toks, rec_->block_count, rec_->blocks, second_);
        else if (key == "ARANUM") return table_count(toks, rec_->area_count, rec_->areas, false);
        else if (key == "BLK") return table_entry(toks, rec_->block_count, rec_->blocks, false);
        else if (key == "ARA") return table_entry(toks, rec_->area_count, rec_->areas, true);
        else if (key == "DBGSET") store_values(kDbgset, toks, base);
        else if (key == "PMT") return pmt(toks);
        else if (key == "TYPSET") store_values(kTypset, toks, base);
        else if (key == "OPTSET") store_values(kOptset, toks, base);
        else if (key == "VOLSET") {
            store_values(kVolset, toks, base);
            if (toks.size() >= 10 && toks[9] == "9999")
                rec_->volset10 = pmt_get<double>(rec_->prc[0], 0x15, 8);
        } else if (key == "RANSET") store_values(kRanset, toks, base);
        else if (key == "SUM") store_values(kSum, toks, base);
        return true; // FVCHK, RESPRC and unknown keys
    }

    bool flmd(const std::vector<std::string_view>& t) {
        if (t.size() < 2) return false;
        uint64_t idx = hex_prefix(t[1]);
        if (idx > 15) return false;
        FlmdEntry& e = rec_->flmd[idx];
        e.value = uint8_t(hex_prefix(t[0]));
        e.index = uint8_t(idx);
        if (t.size() >= 3 && t[2].size() == 4) {
            double d = 0;
            ValueSpec spec{K::d4, St::f64, 0};
            store_value(spec, t[2], reinterpret_cast<uint8_t*>(&d));
            e.voltage = float(d);
        }
        e.defined = 1;
        return true;
    }

    // A repeated count replaces the earlier table. The second generation has no use for a
    // device without blocks.
    bool table_count(const std::vector<std::string_view>& t, uint32_t& count, BlockEntry*& table,
                     bool zero_fails) {
        std::free(table);
        table = nullptr;
        count = 0;
        uint64_t n = t.empty() ? 0 : decimal_prefix(t[0]);
        if (n > kTableMax) return false;
        if (n == 0) return !zero_fails;
        table = static_cast<BlockEntry*>(std::calloc(n, sizeof(BlockEntry)));
        if (!table) return false;
        count = uint32_t(n);
        return true;
    }

    static bool table_entry(const std::vector<std::string_view>& t, uint32_t count,
                            BlockEntry* table, bool missing_table_ok) {
        if (!table) return missing_table_ok;
        if (t.empty()) return false;
        uint64_t idx = decimal_prefix(t[0]);
        if (idx >= count) return false;
        table[idx].index = uint32_t(idx);
        if (t.size() >= 2) table[idx].end = uint32_t(hex_prefix(t[1]));
        return true;
    }

    bool pmt(const std::vector<std::string_view>& t) {
        uint8_t head[3] = {0xFF, 0xFF, 0xFF};
        for (size_t i = 0; i < 3 && i < t.size(); ++i)
            if (t[i].size() == 2) head[i] = uint8_t(hex_digits(t[i]));
        if (head[0] == 0xFF || head[1] == 0xFF) return false;
        uint8_t type = head[1];
        if (type == 0x09) return true;
        auto slot = pmt_slot_of_type(type);
        if (!slot) return false;
        PrcEntry& entry = rec_->prc[index_];
        uint8_t* s = pmt_slot(entry, *slot);
        std::memcpy(s, head, 3);
        std::span<const std::string_view> values(t);
        values = values.subspan(std::min<size_t>(3, values.size()));
        if (type == 0x10) {
            // The second generation's older files have no device extension code.
            const bool device_extension = !second_ || (rec_->flags & PRR_FLAG_NEW_FORMAT);
            return identity(s, values, device_extension);
        }
        for (const auto& pt : pmt_types())
            if (pt.type == type) store_values(pt.values, values, s);
        return true;
    }

    static bool identity(uint8_t* s, std::span<const std::string_view> v, bool device_extension) {
        const size_t codes = device_extension ? 4 : 3;
        for (size_t i = 0; i < codes && i < v.size(); ++i)
            if (v[i].size() == 2) s[8 + i] = uint8_t(hex_digits(v[i]));
        if (v.size() > codes) {
            uint32_t g[3] = {0, 0, 0};
            for (size_t i = 0; i < 3 && codes + i < v.size(); ++i)
                if (v[codes + i].size() == 2) g[i] = hex_digits(v[codes + i]) & 0x7F;
            uint32_t end = g[2] * 16384 + g[1] * 128 + g[0];
            std::memcpy(s + 12, &end, 4);
        }
        const size_t name = codes + 3;
        size_t n = 0;
        for (size_t i = name; i < v.size() && n < kNameMax; ++i, ++n)
            if (v[i].size() == 2) s[16 + n] = uint8_t(hex_digits(v[i]) & 0x7F);
        if (v.size() > name) s[16 + n] = 0;
        return true;
    }

    bool table_line(std::string_view l, uint8_t* table, size_t size) {
        for (size_t i = 2; i + 2 <= l.size(); i += 2) {
            std::string_view pair = l.substr(i, 2);
            if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) continue;
            if (!table) continue;
            if (table_count_ >= size) return false;
            table[table_count_++] = uint8_t(hex_digits(pair));
        }
        return true;
    }

    void checksum_line(std::string_view l) {
        if (l.size() < 4 || l.substr(0, 3) != "SUM") return;
        std::string_view value = l.substr(4);
        value = value.substr(0, value.find_first_of(" \t\r\n;"));
        rec_->checksum_ref = uint32_t(hex_prefix(value));
        rec_->checksum_ref_set = 1;
    }

    static void fill_starts(BlockEntry* table, uint32_t count) {
        for (uint32_t i = 0; table && i < count; ++i) table[i].start = i == 0 ? 0 : table[i - 1].end + 1;
    }

    PrmRecord* rec_;
    PrmGeneration generation_;
    bool second_;
    int mode_ = mode_keys;
    int index_ = 0;
    size_t table_count_ = 0;
};

std::mutex g_reference_lock;
std::optional<uint32_t> g_reference;

} // namespace

uint32_t prm_entry_flags(const PmtIdentity& id, PrmGeneration generation) {
    const uint8_t x = id.extension, f = id.function, d = id.device_extension;
    if (generation == PrmGeneration::second)
        return x == 0x7F && (f == 2 || (f == 1 && (id.end_address & 0xFF0000u))) ? PRR_FLAG_ADDRESS_RANGE : 0;
    if (x == 0x7F && (f == 2 || f == 4 || (f == 1 && d == 0xFE))) return PRR_FLAG_ADDRESS_RANGE;
    if (f == 0x40 && (x == 0xEF || x == 0x4F)) return PRR_FLAG_FUNCTION_40;
    return 0;
}

PrmRecord* parse_prm(std::string_view text, PrmGeneration generation) {
    auto* rec = static_cast<PrmRecord*>(std::calloc(1, sizeof(PrmRecord)));
    if (!rec) return nullptr;
    Parser p(rec, generation);
    bool ok = true;
    for_each_prm_line(text, [&](std::string_view l) { return ok = p.line(l); });
    if (!ok || !p.finish()) {
        free_prm_record(rec);
        return nullptr;
    }
    std::lock_guard lock(g_reference_lock);
    g_reference = rec->checksum_ref;
    return rec;
}

void free_prm_record(PrmRecord* r) {
    if (!r) return;
    std::free(r->blocks);
    std::free(r->areas);
    std::free(r);
}

std::optional<uint32_t> last_checksum_reference() {
    std::lock_guard lock(g_reference_lock);
    return g_reference;
}

namespace {
uint32_t crc_byte(uint32_t crc, uint8_t b) {
    crc ^= uint32_t(b) << 24;
    for (int i = 0; i < 8; ++i) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    return crc;
}
} // namespace

uint32_t crc32_mpeg2(std::string_view bytes, uint32_t crc) {
    for (char c : bytes) crc = crc_byte(crc, uint8_t(c));
    return crc;
}

uint32_t prm_checksum(std::string_view text) {
    uint32_t crc = 0xFFFFFFFFu;
    for_each_prm_line(text, [&](std::string_view raw) {
        if (prm_skipped_line(raw)) return true;
        std::string_view l = prm_trim_front(raw);
        for (char c : l) {
            if (c == ';' || c == '\r' || c == '\n') break;
            if (c == ' ' || c == '\t' || c == '=') continue;
            crc = crc_byte(crc, uint8_t(c));
        }
        return l.substr(0, l.find_first_of(" \t]")) != "[CHECKSUM";
    });
    return crc32_mpeg2("SUM", crc);
}

} // namespace q3v::flash
