// Reader and writer of object modules and load modules.
#include "formats/object_module.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace q3v::formats {

using platform::ByteReader;
using platform::ByteWriter;
using platform::store_u16;
using platform::store_u32;

// ---------------------------------------------------------------------------------------
// Tables

namespace {

struct AttrName {
    uint8_t code;
    const char* name;
};

constexpr AttrName kAttrNames[] = {
    {kAttrUnit, "UNIT"},       {kAttrAt, "AT"},
    {kAttrCallt0, "CALLT0"},   {kAttrFixed, "FIXED"},
    {kAttrSaddr, "SADDR"},     {kAttrSaddrp, "SADDRP"},
    {kAttrLram, "LRAM"},       {kAttrIhram, "IHRAM"},
    {kAttrDspram, "DSPRAM"},   {kAttrIxram, "IXRAM"},
    {kAttrUnitp, "UNITP"},     {kAttrCodunitp, "CODUNITP"},
    {kAttrCodunit, "CODUNIT"}, {kAttrSecurId, "SECUR_ID"},
};
constexpr unsigned kMaxBank = 16;

constexpr const char* kFaultTexts[] = {
    "no error",
    "file too short for its header",
    "invalid magic number",
    "invalid optional header size",
    "area reaches past the end of the file",
    "area offset points into the headers",
    "count too large",
    "block records exceed the raw data",
    "invalid string table",
    "string table offset out of range",
    "name not terminated in the string table",
    "auxiliary entries do not match their count",
    "invalid section number",
    "invalid symbol index",
    "line records outside the line-record table",
    "name cannot be stored",
    "first symbol entry is not a file entry",
};
static_assert(std::size(kFaultTexts) == size_t(ObjectFault::NoFileEntry) + 1);

} // namespace

std::string relocation_attribute_name(uint8_t code) {
    for (const auto& a : kAttrNames)
        if (a.code == code) return a.name;
    if (code >= kAttrBank0 && code <= kAttrBank0 + kMaxBank)
        return "BANK" + std::to_string(code - kAttrBank0);
    return {};
}

const char* object_fault_text(ObjectFault f) {
    size_t i = size_t(f);
    return i < std::size(kFaultTexts) ? kFaultTexts[i] : "unknown error";
}

// ---------------------------------------------------------------------------------------
// Record codecs

void encode_file_header(ByteWriter& w, const FileHeader& h) {
    w.u16(h.magic);
    w.u16(h.section_count);
    w.u32(h.time_stamp);
    w.u32(h.symbol_table_offset);
    w.u32(h.symbol_count);
    w.u16(h.optional_header_size);
    w.u16(h.flags);
}

FileHeader decode_file_header(ByteReader& r) {
    FileHeader h;
    h.magic = r.u16();
    h.section_count = r.u16();
    h.time_stamp = r.u32();
    h.symbol_table_offset = r.u32();
    h.symbol_count = r.u32();
    h.optional_header_size = r.u16();
    h.flags = r.u16();
    return h;
}

void encode_optional_header(ByteWriter& w, const OptionalHeader& h) {
    w.u16(h.chip_code);
    w.u32(h.entry);
    w.u16(h.format_word);
    if (!h.has_tool_block) return;
    const ToolBlock& t = h.tool;
    w.u32(t.placement_offset);
    w.u32(t.word4);
    w.u32(t.word8);
    w.u32(t.word12);
    w.fixed_text(t.device_file, kDeviceFileNameField);
    for (uint16_t v : {t.compiler_version, t.preprocessor_version, t.assembler_version,
                       t.linker_version, t.device_version, t.compiler_diagnostics,
                       t.preprocessor_diagnostics, t.assembler_diagnostics, t.linker_diagnostics,
                       t.flash_start, t.flash_option, t.name_case})
        w.u16(v);
    w.u32(t.compiler_value);
}

OptionalHeader decode_optional_header(ByteReader& r, bool with_tool_block) {
    OptionalHeader h;
    h.chip_code = r.u16();
    h.entry = r.u32();
    h.format_word = r.u16();
    h.has_tool_block = with_tool_block;
    if (!with_tool_block) {
        h.tool = ToolBlock{};
        return h;
    }
    ToolBlock& t = h.tool;
    t.placement_offset = r.u32();
    t.word4 = r.u32();
    t.word8 = r.u32();
    t.word12 = r.u32();
    t.device_file = r.fixed_text(kDeviceFileNameField);
    for (uint16_t* v : {&t.compiler_version, &t.preprocessor_version, &t.assembler_version,
                        &t.linker_version, &t.device_version, &t.compiler_diagnostics,
                        &t.preprocessor_diagnostics, &t.assembler_diagnostics,
                        &t.linker_diagnostics, &t.flash_start, &t.flash_option, &t.name_case})
        *v = r.u16();
    t.compiler_value = r.u32();
    return h;
}

void encode_placement(ByteWriter& w, const Placement& p) {
    w.u16(p.kind);
    w.u8(p.attribute);
    w.u8(0);
    w.u32(p.address);
    w.u32(p.range_low);
    w.u32(p.range_high);
    w.u32(p.size_alignment);
}

Placement decode_placement(ByteReader& r) {
    Placement p;
    p.kind = r.u16();
    p.attribute = r.u8();
    r.u8();
    p.address = r.u32();
    p.range_low = r.u32();
    p.range_high = r.u32();
    p.size_alignment = r.u32();
    return p;
}

void encode_section_header(ByteWriter& w, const SectionHeader& h) {
    w.fixed_text(h.name, kSectionNameField);
    w.u32(h.address);
    w.u32(h.address2);
    w.u32(h.memory_size);
    w.u32(h.raw_data_size);
    w.u32(h.block_offset);
    w.u32(h.raw_data_offset);
    w.u32(h.relocation_offset);
    w.u32(h.line_offset);
    w.u16(h.block_count);
    w.u16(h.relocation_count);
    w.u16(h.line_count);
    w.u32(h.flags);
    w.u8(0);
    w.u8(0);
}

SectionHeader decode_section_header(ByteReader& r) {
    SectionHeader h;
    h.name = r.fixed_text(kSectionNameField);
    h.address = r.u32();
    h.address2 = r.u32();
    h.memory_size = r.u32();
    h.raw_data_size = r.u32();
    h.block_offset = r.u32();
    h.raw_data_offset = r.u32();
    h.relocation_offset = r.u32();
    h.line_offset = r.u32();
    h.block_count = r.u16();
    h.relocation_count = r.u16();
    h.line_count = r.u16();
    h.flags = r.u32();
    r.u16();
    return h;
}

void encode_block(ByteWriter& w, const BlockRecord& b) {
    uint8_t* p = w.append(kBlockRecordSize);
    store_u32(p, b.address);
    store_u32(p + 4, b.offset);
    store_u32(p + 8, b.length);
}

BlockRecord decode_block(ByteReader& r) {
    BlockRecord b;
    b.address = r.u32();
    b.offset = r.u32();
    b.length = r.u32();
    return b;
}

void encode_relocation(ByteWriter& w, const Relocation& x) {
    uint8_t* p = w.append(kRelocationSize);
    store_u16(p, x.type);
    store_u16(p + 2, 0);
    store_u32(p + 4, x.offset);
    store_u32(p + 8, x.symbol);
    store_u32(p + 12, x.addend);
}

Relocation decode_relocation(ByteReader& r) {
    Relocation x;
    x.type = r.u16();
    r.u16();
    x.offset = r.u32();
    x.symbol = r.u32();
    x.addend = r.u32();
    return x;
}

void encode_line(ByteWriter& w, const LineRecord& l) {
    uint8_t* p = w.append(kLineRecordSize);
    store_u32(p, l.address);
    store_u16(p + 4, l.line);
    store_u16(p + 6, l.source_kind);
}

LineRecord decode_line(ByteReader& r) {
    LineRecord l;
    l.address = r.u32();
    l.line = r.u16();
    l.source_kind = r.u16();
    return l;
}

namespace {

// The fields after the name, in file order.
void encode_symbol_fields(ByteWriter& w, uint32_t value, int16_t section, uint16_t type,
                          uint8_t storage_class, uint8_t aux_count, uint16_t attribute) {
    uint8_t* p = w.append(kSymbolEntrySize - 8);
    store_u32(p, value);
    store_u16(p + 4, uint16_t(section));
    store_u16(p + 6, type);
    p[8] = storage_class;
    p[9] = aux_count;
    store_u16(p + 10, attribute);
}

// The name field: a name of up to eight bytes inline, a longer one as its string-table offset.
void encode_symbol_name(ByteWriter& w, std::string_view name, uint32_t offset) {
    if (name.size() > kSymbolInlineName) {
        w.u32(0);
        w.u32(offset);
    } else {
        w.fixed_text(name, kSymbolInlineName);
    }
}

} // namespace

void encode_symbol(ByteWriter& w, const RawSymbol& s) {
    w.bytes(s.name);
    encode_symbol_fields(w, s.value, s.section, s.type, s.storage_class, s.aux_count, s.attribute);
}

RawSymbol decode_symbol(ByteReader& r) {
    RawSymbol s;
    auto n = r.bytes(8);
    if (n.size() == 8) std::copy(n.begin(), n.end(), s.name.begin());
    s.value = r.u32();
    s.section = r.i16();
    s.type = r.u16();
    s.storage_class = r.u8();
    s.aux_count = r.u8();
    s.attribute = r.u16();
    return s;
}

// ---------------------------------------------------------------------------------------
// Symbol-entry helpers

SymbolEntry SymbolEntry::symbol(std::string name, uint32_t value, int16_t section, uint16_t type,
                                uint8_t storage_class, uint8_t aux_count, uint16_t attribute) {
    SymbolEntry e;
    e.name = std::move(name);
    e.value = value;
    e.section = section;
    e.type = type;
    e.storage_class = storage_class;
    e.aux_count = aux_count;
    e.attribute = attribute;
    return e;
}

SymbolEntry SymbolEntry::aux_entry(const std::array<uint8_t, kSymbolEntrySize>& bytes) {
    SymbolEntry e;
    e.is_aux = true;
    e.aux = bytes;
    return e;
}

SymbolEntry SymbolEntry::file_name_aux(std::string file_name) {
    SymbolEntry e;
    e.is_aux = true;
    e.has_file_name = true;
    e.file_name = std::move(file_name);
    return e;
}

std::vector<std::string> public_symbol_names(const ObjectModule& m, size_t max_length) {
    std::vector<std::string> out;
    for (const auto& s : m.symbols)
        if (s.is_public()) out.push_back(s.name.substr(0, max_length));
    return out;
}

std::string source_file_name(const ObjectModule& m) {
    if (m.symbols.size() < 2 || m.symbols[0].is_aux || m.symbols[0].storage_class != kClassFile ||
        !m.symbols[1].is_aux)
        return {};
    return m.symbols[1].file_name;
}

// ---------------------------------------------------------------------------------------
// String table

uint32_t StringTableBuilder::add(std::string_view name) {
    if (share_) {
        auto it = offsets_.find(std::string(name));
        if (it != offsets_.end()) return it->second;
    }
    uint32_t off = uint32_t(4 + bytes_.size());
    bytes_.insert(bytes_.end(), name.begin(), name.end());
    bytes_.push_back(0);
    if (share_) offsets_.emplace(std::string(name), off);
    return off;
}

size_t StringTableBuilder::size() const {
    return (4 + bytes_.size() + 3) & ~size_t(3);
}

std::vector<uint8_t> StringTableBuilder::finish() const {
    ByteWriter w;
    w.u32(uint32_t(size()));
    w.bytes(bytes_);
    w.zeros(size() - w.size());
    return std::move(w.data());
}

// ---------------------------------------------------------------------------------------
// Reader

namespace {

ObjectError fail(ObjectFault f, std::string detail) {
    ObjectError e;
    e.fault = f;
    e.message = std::string(object_fault_text(f));
    if (!detail.empty()) e.message += ": " + detail;
    return e;
}

std::string hex(uint64_t v) {
    char buf[24];
    snprintf(buf, sizeof buf, "0x%llX", static_cast<unsigned long long>(v));
    return buf;
}

class ModuleReader {
  public:
    ModuleReader(std::span<const uint8_t> file, const ObjectReadOptions& options)
        : file_(file), options_(options) {}
    ObjectError read(ObjectModule& m);

  private:
    // `part` names the area, inside section `section` when that is not 0.
    ObjectError area(uint32_t offset, uint64_t count, size_t record, const char* part,
                     size_t section = 0) const;
    ObjectError read_sections(ObjectModule& m, const FileHeader& h);
    ObjectError read_lines(ObjectModule& m, const std::vector<SectionHeader>& hdrs);
    ObjectError read_symbols(ObjectModule& m, const FileHeader& h);
    ObjectError check_relocation_symbols(const ObjectModule& m, size_t count) const;
    // `what` makes the error's context; it is called only on failure.
    template <class What> ObjectError string_at(uint32_t offset, std::string& out, What what) const;

    std::span<const uint8_t> file_;
    ObjectReadOptions options_;
    uint64_t headers_end_ = 0;
    std::span<const uint8_t> strings_; // the whole string table, length word included
};

ObjectError ModuleReader::area(uint32_t offset, uint64_t count, size_t record, const char* part,
                               size_t section) const {
    if (count == 0) return {};
    uint64_t end = uint64_t(offset) + count * record;
    if (offset >= headers_end_ && end <= file_.size() && end <= 0xFFFFFFFFull) return {};
    const std::string what =
        section ? "section " + std::to_string(section) + " " + part : std::string(part);
    if (offset < headers_end_) return fail(ObjectFault::AreaInHeaders, what + " at " + hex(offset));
    if (end > 0xFFFFFFFFull)
        return fail(ObjectFault::CountOverflow, what + ": " + std::to_string(count) + " records");
    if (end > file_.size())
        return fail(ObjectFault::AreaPastEnd,
                    what + " at " + hex(offset) + ", " + std::to_string(count * record) +
                        " bytes, file size " + std::to_string(file_.size()));
    return {};
}

template <class What>
ObjectError ModuleReader::string_at(uint32_t offset, std::string& out, What what) const {
    if (offset < 4 || offset >= strings_.size())
        return fail(ObjectFault::StringOutOfRange, what() + ": offset " + std::to_string(offset) +
                                                       ", table length " +
                                                       std::to_string(strings_.size()));
    auto rest = strings_.subspan(offset);
    auto nul = std::find(rest.begin(), rest.end(), uint8_t(0));
    if (nul == rest.end())
        return fail(ObjectFault::UnterminatedString, what() + ": offset " + std::to_string(offset));
    out.assign(reinterpret_cast<const char*>(rest.data()), size_t(nul - rest.begin()));
    return {};
}

ObjectError ModuleReader::read(ObjectModule& m) {
    m = ObjectModule{};
    FileHeader h;
    if (auto e = read_file_header(file_, h)) return e;
    m.magic = h.magic;
    m.time_stamp = h.time_stamp;
    m.flags = h.flags;

    size_t n = h.section_count;
    bool linked = h.linked();
    size_t current = optional_header_size(n, linked);
    size_t old = kOptionalHeadSize + (linked ? 0 : kPlacementSize * n);
    bool block;
    if (h.optional_header_size == current)
        block = true;
    else if (h.optional_header_size == old)
        block = false;
    else
        return fail(ObjectFault::BadOptionalHeaderSize, std::to_string(h.optional_header_size) +
                                                            " bytes for " + std::to_string(n) +
                                                            " sections");
    headers_end_ = kFileHeaderSize + h.optional_header_size + uint64_t(kSectionHeaderSize) * n;
    if (headers_end_ > file_.size())
        return fail(ObjectFault::TruncatedHeader, "headers need " + std::to_string(headers_end_) +
                                                      " bytes, file size " +
                                                      std::to_string(file_.size()));

    ByteReader r(file_);
    r.seek(kFileHeaderSize);
    m.optional = decode_optional_header(r, block);
    if (auto e = read_sections(m, h)) return e;
    if (h.symbol_table_offset == 0 && h.symbol_count == 0) return {};
    if (options_.symbols) return read_symbols(m, h);
    return check_relocation_symbols(m, h.symbol_count);
}

// Every relocation names no symbol or a symbol entry of the table (an auxiliary entry is
// known only when the table was decoded).
ObjectError ModuleReader::check_relocation_symbols(const ObjectModule& m, size_t count) const {
    for (size_t si = 0; si < m.sections.size(); ++si)
        for (const auto& x : m.sections[si].relocations)
            if (x.symbol != kNoSymbol &&
                (x.symbol >= count || (x.symbol < m.symbols.size() && m.symbols[x.symbol].is_aux)))
                return fail(ObjectFault::BadSymbolIndex,
                            "section " + std::to_string(si + 1) + " relocation at " +
                                hex(x.offset) + ": symbol " + std::to_string(x.symbol) + " of " +
                                std::to_string(count));
    return {};
}

ObjectError ModuleReader::read_sections(ObjectModule& m, const FileHeader& h) {
    size_t n = h.section_count;
    bool linked = h.linked();
    size_t placement_base = m.optional.has_tool_block ? kPlacementOffset : kPlacementOffsetOld;
    size_t header_base = kFileHeaderSize + h.optional_header_size;
    std::vector<SectionHeader> hdrs(n);
    m.sections.resize(n);
    ByteReader r(file_);
    for (size_t i = 0; i < n; ++i) {
        Section& s = m.sections[i];
        r.seek(header_base + kSectionHeaderSize * i);
        SectionHeader& sh = hdrs[i] = decode_section_header(r);
        if (!linked) {
            r.seek(placement_base + kPlacementSize * i);
            s.placement = decode_placement(r);
        }
        s.name = sh.name;
        s.address = sh.address;
        s.address2 = sh.address2;
        s.memory_size = sh.memory_size;
        s.flags = sh.flags;

        if (auto e = area(sh.block_offset, sh.block_count, kBlockRecordSize, "blocks", i + 1))
            return e;
        if (auto e = area(sh.raw_data_offset, sh.raw_data_size, 1, "raw data", i + 1)) return e;
        if (auto e = area(sh.relocation_offset, sh.relocation_count, kRelocationSize, "relocations",
                          i + 1))
            return e;
        if (auto e = area(sh.line_offset, sh.line_count, kLineRecordSize, "line records", i + 1))
            return e;

        uint64_t block_bytes = 0;
        r.seek(sh.block_offset);
        s.blocks.resize(sh.block_count);
        for (auto& b : s.blocks) {
            b = decode_block(r);
            block_bytes += b.length;
        }
        if (block_bytes > sh.raw_data_size)
            return fail(ObjectFault::BadBlocks, "section " + std::to_string(i + 1) +
                                                    ": blocks hold " + std::to_string(block_bytes) +
                                                    " bytes, raw data " +
                                                    std::to_string(sh.raw_data_size));
        auto data = file_.subspan(sh.raw_data_size ? sh.raw_data_offset : 0, sh.raw_data_size);
        s.data.assign(data.begin(), data.end());
        r.seek(sh.relocation_offset);
        s.relocations.resize(sh.relocation_count);
        for (auto& x : s.relocations)
            x = decode_relocation(r);
    }
    return read_lines(m, hdrs);
}

// The line records of all sections form one table; each section names a window of it.
ObjectError ModuleReader::read_lines(ObjectModule& m, const std::vector<SectionHeader>& hdrs) {
    uint64_t start = std::numeric_limits<uint64_t>::max(), end = 0;
    for (const auto& sh : hdrs) {
        if (!sh.line_count) continue;
        start = std::min<uint64_t>(start, sh.line_offset);
        end = std::max<uint64_t>(end, sh.line_offset + uint64_t(kLineRecordSize) * sh.line_count);
    }
    if (end == 0) return {};
    for (size_t i = 0; i < hdrs.size(); ++i) {
        const auto& sh = hdrs[i];
        if (!sh.line_count) continue;
        if ((sh.line_offset - start) % kLineRecordSize)
            return fail(ObjectFault::BadLineWindow, "section " + std::to_string(i + 1) +
                                                        " line records at " + hex(sh.line_offset) +
                                                        " are not on a record boundary");
        m.sections[i].line_first = uint32_t((sh.line_offset - start) / kLineRecordSize);
        m.sections[i].line_count = sh.line_count;
    }
    ByteReader r(file_);
    r.seek(start);
    m.lines.resize((end - start) / kLineRecordSize);
    for (auto& l : m.lines)
        l = decode_line(r);
    return {};
}

ObjectError ModuleReader::read_symbols(ObjectModule& m, const FileHeader& h) {
    if (h.symbol_table_offset < headers_end_)
        return fail(ObjectFault::AreaInHeaders, "symbol table at " + hex(h.symbol_table_offset));
    if (auto e = area(h.symbol_table_offset, h.symbol_count, kSymbolEntrySize, "symbol table"))
        return e;
    uint64_t str_off = h.symbol_table_offset + uint64_t(kSymbolEntrySize) * h.symbol_count;
    if (str_off + 4 > file_.size())
        return fail(ObjectFault::BadStringTable, "no length word at " + hex(str_off));
    ByteReader r(file_);
    r.seek(str_off);
    uint32_t len = r.u32();
    if (len < 4) return fail(ObjectFault::BadStringTable, "length " + std::to_string(len));
    if (str_off + len > file_.size())
        return fail(ObjectFault::BadStringTable, "length " + std::to_string(len) + " at " +
                                                     hex(str_off) + ", file size " +
                                                     std::to_string(file_.size()));
    strings_ = file_.subspan(str_off, len);

    size_t count = h.symbol_count;
    size_t sections = h.section_count;
    // Entries are made in place as they are read: no table of empty entries first.
    m.symbols.clear();
    m.symbols.reserve(count);
    r.seek(h.symbol_table_offset);
    for (size_t i = 0; i < count;) {
        RawSymbol raw = decode_symbol(r);
        SymbolEntry& s = m.symbols.emplace_back();
        auto what = [&] { return "symbol " + std::to_string(i); };
        if (raw.long_name() && raw.name_offset() != 0) {
            if (auto e = string_at(raw.name_offset(), s.name, [&] { return what() + " name"; }))
                return e;
        } else {
            size_t k = 0;
            while (k < kSymbolInlineName && raw.name[k])
                ++k;
            s.name.assign(reinterpret_cast<const char*>(raw.name.data()), k);
        }
        s.value = raw.value;
        s.section = raw.section;
        s.type = raw.type;
        s.storage_class = raw.storage_class;
        s.aux_count = raw.aux_count;
        s.attribute = raw.attribute;
        if (int(raw.section) > int(sections) || raw.section < kSectionDebug)
            return fail(ObjectFault::BadSectionNumber,
                        what() + " \"" + s.name + "\": section " + std::to_string(raw.section));
        if (raw.aux_count > count - i - 1)
            return fail(ObjectFault::BadAuxCount,
                        what() + " \"" + s.name + "\": " + std::to_string(raw.aux_count) +
                            " auxiliary entries past the end of the table");
        ++i;
        for (size_t k = 0; k < raw.aux_count; ++k, ++i) {
            SymbolEntry& a = m.symbols.emplace_back();
            a.is_aux = true;
            auto b = r.bytes(kSymbolEntrySize);
            std::copy(b.begin(), b.end(), a.aux.begin());
            bool file_aux = (raw.storage_class == kClassFile && k == 0) ||
                            (raw.storage_class == kClassScopeInclude && k == 1);
            if (!file_aux) continue;
            a.has_file_name = true;
            bool long_form = a.aux_word(0) == 0 && a.aux_word(1) != 0;
            if (long_form) {
                if (auto e = string_at(a.aux_word(1), a.file_name, [&] {
                        return "symbol " + std::to_string(i) + " file name";
                    }))
                    return e;
                std::fill(a.aux.begin(), a.aux.begin() + 8, 0);
            } else {
                size_t n = 0;
                while (n < kAuxInlineFileName && a.aux[n])
                    ++n;
                a.file_name.assign(reinterpret_cast<const char*>(a.aux.data()), n);
                std::fill(a.aux.begin(), a.aux.begin() + kAuxInlineFileName, 0);
            }
        }
    }

    return check_relocation_symbols(m, count);
}

} // namespace

ObjectError read_file_header(std::span<const uint8_t> file, FileHeader& out) {
    if (file.size() < kFileHeaderSize)
        return fail(ObjectFault::TruncatedHeader,
                    "file size " + std::to_string(file.size()) + ", header 20 bytes");
    ByteReader r(file);
    out = decode_file_header(r);
    if (out.magic != kObjectMagic && out.magic != kObjectMagicOld)
        return fail(ObjectFault::BadMagic, hex(out.magic));
    return {};
}

ObjectError read_object(std::span<const uint8_t> file, ObjectModule& out,
                        const ObjectReadOptions& options) {
    ModuleReader reader(file, options);
    ObjectError e = reader.read(out);
    if (e) out = ObjectModule{};
    return e;
}

// ---------------------------------------------------------------------------------------
// Writer

namespace {

bool has_nul(std::string_view s) {
    return s.find('\0') != std::string_view::npos;
}

// A symbol entry's name and section number, as every entry kind is checked.
template <typename What>
ObjectError check_symbol_head(const ObjectModule& m, std::string_view name, int16_t section,
                              What what) {
    if (has_nul(name)) return fail(ObjectFault::BadName, what());
    if (section > int16_t(std::min<size_t>(m.sections.size(), 0x7FFF)) || section < kSectionDebug)
        return fail(ObjectFault::BadSectionNumber, what() + " \"" + std::string(name) + "\"");
    return {};
}

ObjectError check_model(const ObjectModule& m, std::span<const PlainSymbol> more) {
    const size_t symbol_count = m.symbols.size() + more.size();
    if (m.sections.size() > 0xFFFF)
        return fail(ObjectFault::CountOverflow, std::to_string(m.sections.size()) + " sections");
    for (size_t i = 0; i < m.sections.size(); ++i) {
        const Section& s = m.sections[i];
        std::string what = "section " + std::to_string(i + 1);
        if (has_nul(s.name)) return fail(ObjectFault::BadName, what + " name");
        if (s.blocks.size() > 0xFFFF || s.relocations.size() > 0xFFFF || s.line_count > 0xFFFF)
            return fail(ObjectFault::CountOverflow, what + ": more than 65535 records");
        uint64_t block_bytes = 0;
        for (const auto& b : s.blocks)
            block_bytes += b.length;
        if (block_bytes > s.data.size())
            return fail(ObjectFault::BadBlocks,
                        what + ": blocks hold " + std::to_string(block_bytes) +
                            " bytes, raw data " + std::to_string(s.data.size()));
        if (s.line_count && uint64_t(s.line_first) + s.line_count > m.lines.size())
            return fail(ObjectFault::BadLineWindow, what);
        for (const auto& x : s.relocations)
            if (x.symbol != kNoSymbol &&
                (x.symbol >= symbol_count ||
                 (x.symbol < m.symbols.size() && m.symbols[x.symbol].is_aux)))
                return fail(ObjectFault::BadSymbolIndex,
                            what + ": symbol " + std::to_string(x.symbol));
    }
    if (symbol_count > 0xFFFFFFFFull / kSymbolEntrySize)
        return fail(ObjectFault::CountOverflow, std::to_string(symbol_count) + " symbols");
    for (size_t i = 0; i < m.symbols.size();) {
        const SymbolEntry& s = m.symbols[i];
        auto what = [&] { return "symbol " + std::to_string(i); };
        if (s.is_aux) return fail(ObjectFault::BadAuxCount, what() + " has no owner");
        if (auto e = check_symbol_head(m, s.name, s.section, what)) return e;
        ++i;
        for (size_t k = 0; k < s.aux_count; ++k, ++i) {
            if (i >= m.symbols.size() || !m.symbols[i].is_aux)
                return fail(ObjectFault::BadAuxCount, what() + " \"" + s.name +
                                                          "\": " + std::to_string(s.aux_count) +
                                                          " auxiliary entries expected");
            if (m.symbols[i].has_file_name && has_nul(m.symbols[i].file_name))
                return fail(ObjectFault::BadName, "symbol " + std::to_string(i) + " file name");
        }
    }
    for (size_t i = 0; i < more.size(); ++i) {
        const PlainSymbol& s = more[i];
        auto what = [&] { return "symbol " + std::to_string(m.symbols.size() + i); };
        if (auto e = check_symbol_head(m, s.name, s.section, what)) return e;
    }
    return {};
}

uint64_t round4(uint64_t v) {
    return (v + 3) & ~uint64_t(3);
}

} // namespace

ObjectError write_object(const ObjectModule& m, std::vector<uint8_t>& out,
                         const ObjectWriteOptions& options) {
    return write_object(m, {}, out, options);
}

namespace {

// The bytes waiting in the writer go to the sink once there are this many (or at the end);
// without a sink the file stays whole in the writer.
constexpr size_t kSinkPiece = 64 * 1024;

class Spill {
  public:
    Spill(ByteWriter& w, ObjectSink sink, void* ctx) : w_(w), sink_(sink), ctx_(ctx) {}
    // Between records: inline, one compare.
    void operator()() {
        if (sink_ && w_.size() >= kSinkPiece) all();
    }
    void all() {
        if (!sink_ || w_.size() == 0) return;
        sink_(ctx_, w_.written());
        w_.clear();
    }

  private:
    ByteWriter& w_;
    ObjectSink sink_;
    void* ctx_;
};

ObjectError write_object_to(const ObjectModule& m, std::span<const PlainSymbol> more,
                            std::vector<uint8_t>* out, ObjectSink sink, void* ctx,
                            const ObjectWriteOptions& options);

} // namespace

ObjectError write_object(const ObjectModule& m, std::span<const PlainSymbol> more,
                         std::vector<uint8_t>& out, const ObjectWriteOptions& options) {
    return write_object_to(m, more, &out, nullptr, nullptr, options);
}

ObjectError write_object(const ObjectModule& m, std::span<const PlainSymbol> more, ObjectSink sink,
                         void* ctx, const ObjectWriteOptions& options) {
    return write_object_to(m, more, nullptr, sink, ctx, options);
}

namespace {

ObjectError write_object_to(const ObjectModule& m, std::span<const PlainSymbol> more,
                            std::vector<uint8_t>* out, ObjectSink sink, void* ctx,
                            const ObjectWriteOptions& options) {
    if (auto e = check_model(m, more)) return e;
    const size_t symbol_count = m.symbols.size() + more.size();
    const size_t n = m.sections.size();
    const bool linked = m.linked();

    // Every size first, so that the file goes out in one forward pass.
    uint64_t opt = optional_header_size(n, linked);
    uint64_t blocks_start = kFileHeaderSize + opt + kSectionHeaderSize * n;
    uint64_t total_blocks = 0, raw_total = 0, total_relocs = 0;
    for (const auto& s : m.sections) {
        total_blocks += s.blocks.size();
        raw_total += round4(s.data.size());
        total_relocs += s.relocations.size();
    }
    uint64_t raw_start = blocks_start + kBlockRecordSize * total_blocks;
    uint64_t reloc_start = raw_start + raw_total;
    uint64_t line_start = reloc_start + kRelocationSize * total_relocs;
    uint64_t sym_start = line_start + kLineRecordSize * m.lines.size();
    uint64_t sym_end = sym_start + kSymbolEntrySize * symbol_count;

    // Long names, in the order of the entries.
    StringTableBuilder strings(options.share_equal_names);
    std::vector<uint32_t> name_offsets(m.symbols.size(), 0);
    for (size_t i = 0; i < m.symbols.size(); ++i) {
        const SymbolEntry& s = m.symbols[i];
        if (!s.is_aux && s.name.size() > kSymbolInlineName) name_offsets[i] = strings.add(s.name);
        if (s.is_aux && s.has_file_name && s.file_name.size() > kAuxInlineFileName)
            name_offsets[i] = strings.add(s.file_name);
    }
    // The plain entries' long names, in their order (a short name needs no offset).
    std::vector<uint32_t> more_offsets;
    for (size_t i = 0; i < more.size(); ++i)
        if (more[i].name.size() > kSymbolInlineName) {
            if (more_offsets.empty()) more_offsets.resize(more.size(), 0);
            more_offsets[i] = strings.add(more[i].name);
        }
    uint64_t total = sym_end + (symbol_count == 0 ? 0 : strings.size());
    if (total > 0xFFFFFFFFull)
        return fail(ObjectFault::CountOverflow, "module of " + std::to_string(total) + " bytes");

    ByteWriter w;
    w.reserve(sink ? std::min<size_t>(size_t(total), kSinkPiece + 4096) : size_t(total));
    Spill spill(w, sink, ctx);
    FileHeader fh;
    fh.magic = kObjectMagic;
    fh.section_count = uint16_t(n);
    fh.time_stamp = m.time_stamp;
    fh.symbol_table_offset = symbol_count == 0 ? 0 : uint32_t(sym_start);
    fh.symbol_count = uint32_t(symbol_count);
    fh.optional_header_size = uint16_t(opt);
    fh.flags = m.flags;
    encode_file_header(w, fh);

    OptionalHeader oh = m.optional;
    oh.has_tool_block = true;
    oh.tool.placement_offset = (linked || n == 0) ? 0 : uint32_t(kPlacementOffset);
    encode_optional_header(w, oh);
    if (!linked)
        for (const auto& s : m.sections)
            encode_placement(w, s.placement);

    uint64_t block_pos = blocks_start, raw_pos = raw_start, reloc_pos = reloc_start;
    for (const auto& s : m.sections) {
        SectionHeader sh;
        sh.name = s.name.substr(0, kSectionNameField);
        sh.address = s.address;
        sh.address2 = s.address2;
        sh.memory_size = s.memory_size;
        sh.raw_data_size = uint32_t(s.data.size());
        sh.block_offset = s.blocks.empty() ? 0 : uint32_t(block_pos);
        sh.raw_data_offset = s.data.empty() ? 0 : uint32_t(raw_pos);
        sh.relocation_offset = s.relocations.empty() ? 0 : uint32_t(reloc_pos);
        sh.line_offset = s.line_count ? uint32_t(line_start + kLineRecordSize * s.line_first) : 0;
        sh.block_count = uint16_t(s.blocks.size());
        sh.relocation_count = uint16_t(s.relocations.size());
        sh.line_count = uint16_t(s.line_count);
        sh.flags = s.flags;
        encode_section_header(w, sh);
        block_pos += kBlockRecordSize * s.blocks.size();
        raw_pos += round4(s.data.size());
        reloc_pos += kRelocationSize * s.relocations.size();
    }
    for (const auto& s : m.sections)
        for (const auto& b : s.blocks) {
            encode_block(w, b);
            spill();
        }
    for (const auto& s : m.sections) {
        w.bytes(s.data);
        w.zeros(size_t(round4(s.data.size()) - s.data.size()));
        spill();
    }
    for (const auto& s : m.sections)
        for (const auto& x : s.relocations) {
            encode_relocation(w, x);
            spill();
        }
    for (const auto& l : m.lines) {
        encode_line(w, l);
        spill();
    }

    for (size_t i = 0; i < m.symbols.size(); ++i) {
        const SymbolEntry& s = m.symbols[i];
        if (s.is_aux) {
            std::array<uint8_t, kSymbolEntrySize> b = s.aux;
            if (s.has_file_name) {
                if (s.file_name.size() > kAuxInlineFileName) {
                    std::fill(b.begin(), b.begin() + 8, 0);
                    for (size_t k = 0; k < 4; ++k)
                        b[4 + k] = uint8_t(name_offsets[i] >> (8 * k));
                } else {
                    std::fill(b.begin(), b.begin() + kAuxInlineFileName, 0);
                    std::copy(s.file_name.begin(), s.file_name.end(), b.begin());
                }
            }
            w.bytes(b);
            spill();
            continue;
        }
        encode_symbol_name(w, s.name, name_offsets[i]);
        encode_symbol_fields(w, s.value, s.section, s.type, s.storage_class, s.aux_count,
                             s.attribute);
        spill();
    }
    for (size_t i = 0; i < more.size(); ++i) {
        const PlainSymbol& s = more[i];
        encode_symbol_name(w, s.name, more_offsets.empty() ? 0 : more_offsets[i]);
        encode_symbol_fields(w, s.value, s.section, s.type, s.storage_class, 0, 0);
        spill();
    }
    if (symbol_count) w.bytes(strings.finish());
    if (out) *out = std::move(w.data());
    spill.all();
    return {};
}

} // namespace

uint64_t line_records_offset(const ObjectModule& m) {
    uint64_t n = m.sections.size();
    uint64_t opt = m.linked() ? 68 : (m.old_form() ? 8 : 68) + 20 * n;
    uint64_t off = kFileHeaderSize + opt + kSectionHeaderSize * n;
    for (const Section& s : m.sections)
        off += kBlockRecordSize * s.blocks.size() + ((s.data.size() + 3) & ~uint64_t(3)) +
               kRelocationSize * s.relocations.size();
    return off;
}

} // namespace q3v::formats
