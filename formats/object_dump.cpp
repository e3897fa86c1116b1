// Text dumps of object modules, load modules and libraries. The layout is stable: golden
// files compare it byte for byte.
#include <cstdio>
#include <ctime>
#include <sstream>

#include "formats/dump.h"
#include "formats/library_file.h"
#include "formats/object_module.h"

namespace q3v::formats {

namespace {

// Output is cut at 255 characters, so text of unbounded length, such as names, is joined on
// outside with quoted(). Arguments reach snprintf unconverted, so each must match its format
// exactly; hence the casts at the callers.
template <typename... A> std::string fmt(const char* f, A... a) {
    char buf[256];
    snprintf(buf, sizeof buf, f, a...);
    return buf;
}

// Four digits is a minimum width, not a limit: 0x12345 would print in full.
std::string hex2(uint32_t v) {
    return fmt("0x%04X", unsigned(v));
}
std::string hex4(uint32_t v) {
    return fmt("0x%08X", unsigned(v));
}

// Escapes quotes, backslashes and control bytes, so a tab becomes \x09 and a newline in a name
// cannot split a dump line. dump_library relies on that when it indents line by line. Bytes from
// 0x80 up pass through unchanged.
std::string quoted(const std::string& s) {
    std::string q = "\"";
    // Must be unsigned: with a signed char, bytes from 0x80 up would be negative and fall into the
    // control-byte branch.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\')
            q += '\\', q += char(c);
        else if (c < 0x20 || c == 0x7F)
            q += fmt("\\x%02X", unsigned(c));
        else
            q += char(c);
    }
    return q + "\"";
}

// Keeps only a reference, so the stream must outlive it.
class Out {
  public:
    explicit Out(std::ostream& os) : os_(os) {}
    void head(const std::string& text) { os_ << text << '\n'; }
    // Values start in column 28, counted from 0 and including the indent. A label that reaches
    // that column gets a single space instead, so label and value never run together.
    void field(const char* label, const std::string& value, int indent = 2) {
        std::string l(size_t(indent), ' ');
        l += label;
        if (l.size() < 28)
            l.resize(28, ' ');
        else
            l += ' ';
        os_ << l << value << '\n';
    }
    void text(const std::string& line) { os_ << line << '\n'; }

  private:
    std::ostream& os_;
};

std::string time_text(uint32_t t) {
    time_t tt = time_t(t);
    struct tm tm {};
    // UTC rather than local time, so the dump does not depend on the machine's time zone. gmtime_r
    // fills the caller's struct and shares no static buffer.
    gmtime_r(&tt, &tm);
    char buf[64];
    strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return std::to_string(t) + " (" + buf + ")";
}

// The raw value comes first, so unnamed bits stay visible. Any bit above the lowest four adds
// "other-bits".
std::string file_flags_text(uint16_t f) {
    std::string s = hex2(f);
    if (f & kFlagNoRelocations) s += " no-relocations";
    if (f & kFlagLinked) s += " linked";
    if (f & kFlagNoLineRecords) s += " no-line-records";
    if (f & kFlagNoLocalSymbols) s += " no-local-symbols";
    if (f & ~0x000Fu) s += " other-bits";
    return s;
}

std::string section_flags_text(uint32_t f) {
    std::string s = hex4(f);
    // The masked type is compared as a whole, so a combination of type bits that equals none of
    // the three prints "no-type", just as zero does.
    switch (f & kSectionTypeMask) {
    case kSectionCode:
        s += " code";
        break;
    case kSectionData:
        s += " data";
        break;
    case kSectionBit:
        s += " bit";
        break;
    default:
        s += " no-type";
        break;
    }
    // Here zero has its own meaning, "align4", and is kept apart from an unknown combination,
    // which prints "class?".
    switch (f & kSectionClassMask) {
    case kSectionFixed:
        s += " fixed";
        break;
    case kSectionJoined:
        s += " joined";
        break;
    case kSectionEven:
        s += " even";
        break;
    case 0:
        s += " align4";
        break;
    default:
        s += " class?";
        break;
    }
    // The bank number is taken from bit 8 upwards: masked bits of 0x0300 print "bank 3". Bank 0
    // prints nothing.
    if (f & kSectionBankMask) s += fmt(" bank %u", unsigned((f & kSectionBankMask) >> 8));
    return s;
}

// `index` counts raw table entries, auxiliary ones included. An index past the table or on an
// auxiliary entry prints as a bare number, so a bad reference is still shown; the range test must
// stay before the element access.
std::string symbol_ref(const ObjectModule& m, uint32_t index) {
    if (index == kNoSymbol) return "none";
    std::string s = std::to_string(index);
    if (index < m.symbols.size() && !m.symbols[index].is_aux)
        s += " " + quoted(m.symbols[index].name);
    return s;
}

// Prints 16 bytes a line, the last line possibly shorter. Labels are label_base plus the position
// in `bytes`: with base 0x100 the second line is labelled 0110. An empty span prints nothing.
void dump_bytes(Out& o, std::span<const uint8_t> bytes, uint64_t label_base, const char* prefix) {
    for (size_t i = 0; i < bytes.size(); i += 16) {
        std::string line = fmt("      %s%04llX ", prefix, (unsigned long long)(label_base + i));
        for (size_t k = i; k < i + 16 && k < bytes.size(); ++k)
            line += fmt(" %02X", bytes[k]);
        o.text(line);
    }
}

void dump_section(Out& o, const ObjectModule& m, size_t i) {
    const Section& s = m.sections[i];
    // Sections are numbered from 1 in the dump, while `i` counts from 0.
    o.head(fmt("section %zu ", i + 1) + quoted(s.name));
    o.field("flags", section_flags_text(s.flags));
    o.field("address", hex4(s.address) + " " + hex4(s.address2));
    // A bit section packs two counts into memory_size: bytes in the low 16 bits, extra bits in the
    // three above. 0x00030002 prints as 2 bytes 3 bits.
    if ((s.flags & kSectionTypeMask) == kSectionBit)
        o.field("memory size",
                hex4(s.memory_size) + fmt(" (%u bytes %u bits)", unsigned(s.memory_size & 0xFFFF),
                                          unsigned((s.memory_size >> 16) & 7)));
    else
        o.field("memory size", hex4(s.memory_size) + fmt(" (%u)", unsigned(s.memory_size)));
    // Placement is shown only for modules not yet linked.
    if (!m.linked()) {
        const Placement& p = s.placement;
        std::string attr = relocation_attribute_name(p.attribute);
        o.field("placement", fmt("kind %u attribute %u", unsigned(p.kind), unsigned(p.attribute)) +
                                 (attr.empty() ? "" : " (" + attr + ")"));
        o.field("placement address", hex4(p.address));
        o.field("placement range", hex4(p.range_low) + " " + hex4(p.range_high));
        o.field("size alignment", std::to_string(p.size_alignment));
    }
    o.field("blocks", std::to_string(s.blocks.size()));
    for (size_t b = 0; b < s.blocks.size(); ++b) {
        const auto& r = s.blocks[b];
        o.field(fmt("block %zu", b).c_str(),
                "address " + hex4(r.address) + " offset " + hex4(r.offset) +
                    fmt(" length %u", unsigned(r.length)),
                4);
    }
    o.field("raw data", fmt("%zu bytes", s.data.size()));
    // s.data holds the contents of the blocks back to back, so `pos` adds up their lengths, while
    // the labels come from each block's own offset. The lengths together must not exceed
    // s.data.size(), because subspan does not check.
    size_t pos = 0;
    for (const auto& r : s.blocks) {
        dump_bytes(o, std::span(s.data).subspan(pos, r.length), r.offset, "");
        pos += r.length;
    }
    // Bytes that belong to no block are labelled by their position in s.data: with blocks of 4 and
    // 6 bytes and 12 bytes of data, the last two appear at raw+000A.
    if (pos < s.data.size()) dump_bytes(o, std::span(s.data).subspan(pos), pos, "raw+");
    o.field("relocations", std::to_string(s.relocations.size()));
    for (const auto& x : s.relocations) {
        const char* name = relocation_kind_name(x.type);
        // An unknown kind is printed without quotes, which sets it apart from a real name.
        o.text("    offset " + hex4(x.offset) + " type " + hex2(x.type) +
               fmt(" (kind 0x%03X width %u ", unsigned(x.kind()), unsigned(x.width())) +
               (name ? quoted(name) : std::string("unknown")) + ") symbol " +
               symbol_ref(m, x.symbol) + " addend " + hex4(x.addend));
    }
    // Only the range is given here; dump_module prints the records themselves once, in one table
    // for the whole module.
    o.field("line records",
            fmt("first %u count %u", unsigned(s.line_first), unsigned(s.line_count)));
}

void dump_symbols(Out& o, const ObjectModule& m) {
    o.head(fmt("symbols %zu", m.symbols.size()));
    for (size_t i = 0; i < m.symbols.size(); ++i) {
        const SymbolEntry& s = m.symbols[i];
        // Auxiliary entries keep their own number, so the numbers printed here match those in
        // relocations. Their five words are dumped raw, even when a file name was decoded.
        if (s.is_aux) {
            std::string line = fmt("  [%zu]   aux", i);
            if (s.has_file_name) line += " file " + quoted(s.file_name);
            for (size_t k = 0; k < 5; ++k)
                line += " " + hex4(s.aux_word(k));
            o.text(line);
            continue;
        }
        o.text(
            fmt("  [%zu] ", i) + quoted(s.name) + " value " + hex4(s.value) +
            fmt(" section %d type ", int(s.section)) + hex2(s.type) +
            fmt(" class %u aux %u attribute ", unsigned(s.storage_class), unsigned(s.aux_count)) +
            hex2(s.attribute));
    }
}

// Needs both views of the file: `m` for the decoded contents and `h` for the table offset and
// sizes as the header states them. The header's symbol count can thus be compared with the number
// of entries dumped later.
void dump_module(Out& o, const ObjectModule& m, const FileHeader& h) {
    o.head(m.linked() ? "load module" : "object module");
    o.field("magic", hex2(m.magic) + (m.magic == kObjectMagicOld ? " (old)" : ""));
    o.field("time stamp", time_text(m.time_stamp));
    o.field("flags", file_flags_text(m.flags));
    o.field("sections", std::to_string(m.sections.size()));
    o.field("symbol table offset", hex4(h.symbol_table_offset));
    o.field("symbol count", std::to_string(h.symbol_count));
    o.field("optional header size", std::to_string(h.optional_header_size));

    const OptionalHeader& oh = m.optional;
    o.head("optional header");
    o.field("chip code", hex2(oh.chip_code));
    o.field("entry", hex4(oh.entry));
    o.field("format word", hex2(oh.format_word));
    // In the old form there are no tool fields to print, so one line says so instead of a block of
    // defaults.
    if (!oh.has_tool_block) {
        o.field("tool block", "none (old form)");
    } else {
        const ToolBlock& t = oh.tool;
        o.field("placement offset", std::to_string(t.placement_offset));
        o.field("constant words",
                fmt("%u %u %u", unsigned(t.word4), unsigned(t.word8), unsigned(t.word12)));
        o.field("device file", quoted(t.device_file));
        o.field("compiler version", hex2(t.compiler_version));
        o.field("preprocessor version", hex2(t.preprocessor_version));
        o.field("assembler version", hex2(t.assembler_version));
        o.field("linker version", hex2(t.linker_version));
        o.field("device version", hex2(t.device_version));
        o.field("compiler diagnostics", hex2(t.compiler_diagnostics));
        o.field("preprocessor diagnostics", hex2(t.preprocessor_diagnostics));
        o.field("assembler diagnostics", hex2(t.assembler_diagnostics));
        o.field("linker diagnostics", hex2(t.linker_diagnostics));
        o.field("flash start", hex2(t.flash_start));
        o.field("flash option", hex2(t.flash_option));
        o.field("name case", std::to_string(t.name_case));
        o.field("compiler value", hex4(t.compiler_value));
    }
    for (size_t i = 0; i < m.sections.size(); ++i)
        dump_section(o, m, i);
    o.head(fmt("line records %zu", m.lines.size()));
    for (size_t i = 0; i < m.lines.size(); ++i) {
        const auto& l = m.lines[i];
        o.text(fmt("  [%zu] ", i) + (l.line ? "address " : "symbol ") + hex4(l.address) +
               fmt(" line %u kind %u", unsigned(l.line), unsigned(l.source_kind)));
    }
    dump_symbols(o, m);
}

// On failure only `err` is set and `text` keeps its old value. The raw header is read after
// read_object has accepted the same bytes.
bool dump_object_text(std::span<const uint8_t> file, std::string& text, std::string& err) {
    ObjectModule m;
    if (auto e = read_object(file, m)) {
        err = e.message;
        return false;
    }
    FileHeader h;
    read_file_header(file, h);
    std::ostringstream os;
    Out o(os);
    dump_module(o, m, h);
    text = os.str();
    return true;
}

} // namespace

// The dump is built completely before anything is written, so `out` receives nothing when the
// module cannot be read.
bool dump_object(std::span<const uint8_t> file, std::ostream& out, std::string& err) {
    std::string text;
    if (!dump_object_text(file, text, err)) return false;
    out << text;
    return true;
}

// All or nothing: text collects in a local stream, and one unreadable member fails the whole dump
// with `out` untouched. The members view `file`, which must stay alive throughout.
bool dump_library(std::span<const uint8_t> file, std::ostream& out, std::string& err) {
    Library lib;
    if (auto e = read_library(file, lib)) {
        err = e.message;
        return false;
    }
    std::ostringstream os;
    Out o(os);
    // A zero-length file reads without a fault but has no index, so no index date or counts are
    // printed.
    if (file.empty()) {
        o.head("library (empty)");
        out << os.str();
        return true;
    }
    o.head("library");
    o.field("index date", quoted(lib.index_date));
    o.field("index entries", std::to_string(lib.index.size()));
    for (size_t i = 0; i < lib.index.size(); ++i) {
        const IndexEntry& e = lib.index[i];
        o.text(fmt("    [%zu] ", i) + quoted(e.name) + fmt(" member %u at ", unsigned(e.member)) +
               hex4(e.member_offset) + (e.member_name ? " (member name)" : ""));
    }
    o.field("members", std::to_string(lib.members.size()));
    for (size_t j = 0; j < lib.members.size(); ++j) {
        const LibraryMember& m = lib.members[j];
        o.head(fmt("member %zu ", j) + quoted(m.name));
        o.field("header offset", hex4(m.header_offset));
        // Length alone is not enough: a name of 15 characters or fewer may also be stored in the
        // long form, and then its text offset is not 0.
        o.field("name form", is_long_member_name(m.name) || m.long_name_offset != 0
                                 ? "long, text at " + hex4(m.long_name_offset)
                                 : std::string("short"));
        o.field("date", quoted(m.date));
        o.field("size", std::to_string(m.data.size()));
        std::string text, merr;
        if (!dump_object_text(m.data, text, merr)) {
            // The object reader's message does not know which member it is about, so number and
            // name are put in front.
            err = "member " + std::to_string(j) + " \"" + m.name + "\": " + merr;
            return false;
        }
        // Each line of the module dump gets two more spaces, which moves its value column from 28
        // to 30. The final newline gives no extra empty line, since getline ends there.
        std::istringstream is(text);
        for (std::string line; std::getline(is, line);)
            o.text("  " + line);
    }
    out << os.str();
    return true;
}

} // namespace q3v::formats
