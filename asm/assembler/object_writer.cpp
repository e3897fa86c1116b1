/*
 * Turns what the assembler holds after a run into an object module and writes it to disk. The
 * order of the build matters: symbols are numbered first, because relocations store those numbers,
 * then sections, line records and header values are filled, and the symbol entries come last in
 * the order they were numbered. The module's own leading entries and the caller's symbol list
 * together form one index space, so the count of leading entries must agree with the number at
 * which the numbering starts. Writing streams the module through a callback that opens the output
 * at its first piece.
 */
#include "asm/assembler/object_writer.h"

#include "asm/assembler/assembler.h"
#include "asm/assembler/debug_info.h"
#include "asm/assembler/line_records.h"
#include "asm/assembler/segments.h"
#include "platform/clock.h"
#include "platform/output_file.h"

#include <cstdio>

namespace q3v::asm_ {

namespace fm = q3v::formats;

namespace {

// Marks a symbol without an entry of its own; the relocation loop tests for it before it falls
// back to the section.
constexpr uint32_t kNoIndex = 0xFFFFFFFFu;

// Kinds that the numbering loops pass over. The module name is among them because it is written
// separately, as one of the leading entries.
bool skipped_kind(const Symbol& s) {
    uint8_t k = s.kind();
    return (s.flags & 1) || k == kSetSymbol || k == kMacroName || k == kModuleName;
}

// The test is exact and case-sensitive: "?L" and "?L12" match, "?l1" and a lone "?" do not.
bool is_local_label_name(std::string_view n) {
    return n.size() >= 2 && n[0] == '?' && n[1] == 'L';
}

// Type word and storage class of a symbol entry, by kind.
void type_and_class(const Symbol& s, uint16_t& type, uint8_t& cls) {
    // Where both are tested, public comes before external, so a symbol with both marks gets the
    // public class.
    const bool pub = s.is_public(), ext = s.is_external();
    type = 0;
    switch (s.kind()) {
    case kUndefined:
        cls = ext ? fm::kClassExternal : 0;
        return;
    case kNumber:
        // A plain number that is not public counts as a local label only when it carries the
        // address attribute; otherwise its class is 0.
        cls = pub ? fm::kClassPublic : (s.attribute & kAttrAddress) ? fm::kClassLocalLabel : 0;
        return;
    case kSegmentName:
        cls = fm::kClassSection;
        return;
    case kLabel:
        cls = pub ? fm::kClassPublicLabel : ext ? fm::kClassExternal : fm::kClassLocalLabel;
        return;
    case kSfrAlias:
        type = 0x20C, cls = fm::kClassLocalLabel;
        return;
    case kSfrpAlias:
        type = 0x20D, cls = fm::kClassLocalLabel;
        return;
    case kBitRegister:
        type = 0x14C, cls = 0;
        return;
    case kBitSfr:
        // Bit 15 of the second value picks the type: 0x8000 gives 0x24D, 0x7FFF gives 0x24C.
        type = (s.value2 & 0x8000) ? 0x24D : 0x24C;
        cls = pub ? fm::kClassPublic : 0;
        return;
    default: // bit symbols
        type = 0x34C;
        cls = pub ? fm::kClassPublic : ext ? fm::kClassExternal : 0;
        return;
    }
}

// For "lib/dev/a.bin" the last slash is at 7, so the result is "a.bin". A path without a slash
// comes back whole, one that ends in a slash gives an empty name.
std::string base_name(const std::string& path) {
    size_t s = path.find_last_of('/');
    return s == std::string::npos ? path : path.substr(s + 1);
}

} // namespace

namespace {

// Bridge for place_records, which takes a plain function and a context pointer. The context must
// point to a CompilerDebug, as it is used without a test.
uint16_t function_section_of(void* ctx, uint32_t index) {
    return static_cast<const CompilerDebug*>(ctx)->function_section(index);
}

} // namespace

fm::ObjectModule build_object_module(Assembler& a, const SegmentTable& segs,
                                     const DebugOutputs& dbg,
                                     std::vector<fm::PlainSymbol>& indexed) {
    SymbolTable& sy = a.symbols();
    const Settings& set = a.settings();
    const bool local = set.local_symbols;
    // Compiler mode takes precedence: it switches source_debug off below even when the setting is
    // on, so only one of the two sets of leading entries is made.
    const bool compiler = dbg.debug && dbg.debug->compiler_mode();
    const bool line_only = dbg.debug && dbg.debug->line_only();
    const bool source_debug = !compiler && set.source_debug && dbg.lines;
    fm::ObjectModule m;

    // Symbol indexes: the debug or scope entries, locals, then publics and externals.
    uint32_t next = compiler       ? static_cast<uint32_t>(dbg.debug->records().size())
                    : source_debug ? LineRecords::kFirstEntryIndex + dbg.lines->scope_entry_count()
                                   : 3;
    // Without debug entries the numbering above starts at 3, since .file, its auxiliary entry and
    // the module name occupy 0 to 2.
    uint32_t first_global = 0;
    std::vector<Symbol*> order;
    order.reserve(sy.size());
    // The reset has to precede apply_indexes; run afterwards, it would wipe any index set there.
    for (Symbol* s = sy.first(); s; s = SymbolTable::next(s))
        s->object_index = kNoIndex;
    if (compiler) dbg.debug->apply_indexes();
    for (Symbol* s = sy.first(); s; s = SymbolTable::next(s)) {
        // A symbol declared public but left undefined is not global here. It is numbered with the
        // locals, if they are wanted at all.
        bool global = (s->is_public() && s->kind() != kUndefined) || s->is_external();
        if (global || skipped_kind(*s)) continue;
        if (is_local_label_name(sy.name(*s)) && (!local || compiler || line_only)) continue;
        // Segment names keep their entries even without local symbols, because relocations against
        // dropped labels are redirected to them.
        if (!local && s->kind() != kSegmentName) continue;
        s->object_index = next++;
        order.push_back(s);
    }
    bool any_global = false;
    // Globals get their own loop so that they form one unbroken tail. With 3 leading entries, 4
    // locals and 2 globals, the locals are 3 to 6, first_global is 7 and the globals are 7 and 8.
    first_global = next;
    for (Symbol* s = sy.first(); s; s = SymbolTable::next(s)) {
        bool global = (s->is_public() && s->kind() != kUndefined) || s->is_external();
        if (!global || skipped_kind(*s)) continue;
        s->object_index = next++;
        order.push_back(s);
        any_global = true;
    }
    // Zero stands for "no globals", instead of an index just past the last entry.
    if (!any_global) first_global = 0;

    const auto& all = segs.all();
    m.sections.reserve(all.size());
    bool any_reloc = false;
    for (const auto& sp : all) {
        const Segment& g = *sp;
        fm::Section sec;
        sec.name = std::string(sy.name(*g.name)).substr(0, fm::kSectionNameField);
        // The two recorded sizes may differ; the larger one is used.
        uint32_t size = std::max(g.size, g.pass2_size);
        // A bit segment packs its size as leftover bits in the upper half and whole bytes in the
        // lower. 19 bits give 3 and 2, so 0x30002.
        sec.memory_size = g.is_bit() ? ((size % 8) << 16) | (size / 8) : size;
        sec.flags = uint32_t{g.type} | g.align_class;
        sec.placement.kind = g.place_kind;
        sec.placement.attribute = g.attribute;
        switch (g.place_kind) {
        case 1:
            sec.placement.address = g.at;
            // On a banked device the bank comes from the upper half of low, and the offset within
            // the bank is moved into the window. With low 0x34000, window start 0x8000 and at
            // 0x4100 the address is 0x30000 + 0x8000 + 0x4100 - 0x4000 = 0x38100. A low of 0
            // leaves the address as given.
            if (a.device().bank_count > 1 && g.low != 0)
                sec.placement.address =
                    (g.low & 0xFFFF0000u) + a.device().window_start + g.at - (g.low & 0xFFFF);
            break;
        case 2:
            sec.placement.address = 2;
            break;
        case 4:
            sec.placement.range_low = g.low, sec.placement.range_high = g.high;
            break;
        // Kind 6 sets what kinds 2 and 4 set separately: the constant address and the range.
        case 6:
            sec.placement.address = 2;
            sec.placement.range_low = g.low, sec.placement.range_high = g.high;
            break;
        default:
            break;
        }
        sec.blocks = g.blocks;
        // A fixed block's address is the section's absolute start (bank and window included).
        if (g.place_kind == 1)
            for (fm::BlockRecord& b : sec.blocks)
                b.address = sec.placement.address + b.offset;
        sec.data = g.data;
        sec.relocations.reserve(g.relocations.size());
        // The relocations and their symbols are parallel lists, so entry i of one must belong to
        // entry i of the other.
        for (size_t i = 0; i < g.relocations.size(); ++i) {
            fm::Relocation r = g.relocations[i];
            const Symbol* s = g.reloc_symbols[i];
            // A local label that got no entry (the compiler's debug records list only the
            // labels they name) is reached through its section.
            if (s && s->object_index == kNoIndex && !s->is_external() && s->segment >= 1 &&
                s->segment <= all.size() && s->kind() != kSegmentName) {
                // The label's offset moves into the addend: a label at 0x24 in segment 2 with
                // addend 4 becomes segment 2's name plus 0x28. Segment numbers count from 1, hence
                // the bounds test before the lookup at segment - 1.
                r.addend += s->value;
                s = all[s->segment - 1]->name;
            }
            r.symbol = s ? s->object_index : fm::kNoSymbol;
            sec.relocations.push_back(r);
        }
        any_reloc |= !sec.relocations.empty();
        m.sections.push_back(std::move(sec));
    }

    // Line records: as made (-ga) or regrouped by function (compiler debug mode).
    if (dbg.lines && (source_debug || compiler)) {
        // Needs the finished section list, since the line ranges checked below are held in the
        // sections.
        dbg.lines->place_records(m, compiler, function_section_of,
                                 const_cast<CompilerDebug*>(dbg.debug));
        // At most 65535 records are kept; the rest are cut off after the error.
        if (m.lines.size() >= 65536) {
            a.diag().error(Msg::E2513);
            m.lines.resize(65535);
        }
        for (fm::Section& sec : m.sections)
            if (sec.line_first + sec.line_count > m.lines.size()) {
                // Ranges that reach past the cut are trimmed. With 65535 records, first 65500 and
                // count 100 become 65500 and 35, while a first of 70000 becomes 65535 with count
                // 0.
                sec.line_first =
                    std::min<uint32_t>(sec.line_first, static_cast<uint32_t>(m.lines.size()));
                sec.line_count = static_cast<uint32_t>(m.lines.size()) - sec.line_first;
            }
    }

    m.time_stamp = static_cast<uint32_t>(platform::now());
    // Read only after the line records are placed and possibly cut. This assignment starts the
    // flags afresh, so the other flags must be added after it.
    m.flags = m.lines.empty() ? fm::kFlagNoLineRecords : 0;
    if (!any_reloc) m.flags |= fm::kFlagNoRelocations;
    if (!local) m.flags |= fm::kFlagNoLocalSymbols;
    const DeviceData& dev = a.device();
    m.optional.chip_code = set.common ? dev.common_code : dev.chip_code;
    m.optional.tool.device_file = base_name(dev.path).substr(0, fm::kDeviceFileNameField);
    m.optional.tool.assembler_version = fm::kToolVersion;
    m.optional.tool.device_version = dev.version_word;
    // Bit 0 stands for errors and bit 1 for warnings, so a run with both stores 3. Messages given
    // later in this function are not reflected.
    m.optional.tool.assembler_diagnostics =
        static_cast<uint16_t>((a.diag().errors() ? 1 : 0) | (a.diag().warnings() ? 2 : 0));
    // Default that stays unless the compiler's tool values replace it below.
    m.optional.tool.flash_option = 0xFFFF;
    m.optional.tool.name_case = set.keep_case ? 0 : 1;
    if (dbg.debug) {
        const ToolInfo& t = dbg.debug->tools();
        if (t.compiler) {
            m.optional.tool.compiler_version = t.compiler_version;
            m.optional.tool.compiler_diagnostics = t.compiler_diagnostics;
            m.optional.tool.flash_option = t.flash_option;
            m.optional.tool.flash_start = t.flash_start;
        }
        if (t.preprocessor) {
            m.optional.tool.preprocessor_version = t.preprocessor_version;
            m.optional.tool.preprocessor_diagnostics = t.preprocessor_diagnostics;
        }
    }

    // .file, its auxiliary entry, the module name (or the compiler's debug entries in their
    // place), the scope entries, then the indexed symbols.
    m.symbols.reserve(3 + (source_debug ? dbg.lines->scope_entry_count() : 0));
    if (compiler) {
        // The entries appended here must number exactly records().size(), the value the symbol
        // numbering started from. The offset is computed from the module, so sections and line
        // records must be final by now.
        dbg.debug->append_entries(m.symbols, first_global, m,
                                  std::uint32_t(fm::line_records_offset(m)));
    } else {
        // Line-only debugging decides the type before the source_debug setting is looked at.
        uint16_t file_type = line_only ? 0x2F : set.source_debug ? 0x1F : 0;
        m.symbols.push_back(fm::SymbolEntry::symbol(".file", first_global, fm::kSectionDebug,
                                                    file_type, fm::kClassFile, 1));
        m.symbols.push_back(fm::SymbolEntry::file_name_aux(
            line_only && !dbg.debug->file_name().empty() ? dbg.debug->file_name()
                                                         : base_name(set.input)));
        Symbol* mod = sy.module_name();
        // Written with an empty name when there is no module name: leaving the entry out would
        // shift every later index by one.
        m.symbols.push_back(fm::SymbolEntry::symbol(mod ? std::string(sy.name(*mod)) : "", 0,
                                                    fm::kSectionDebug, 0, fm::kClassModule));
        if (source_debug) dbg.lines->append_scope_entries(m.symbols);
    }
    bool seen_public = false, bad_local = false;
    // Whatever the caller left in the list is dropped; its entries must match the order of the
    // numbering exactly.
    indexed.clear();
    indexed.reserve(order.size());
    for (Symbol* s : order) {
        uint16_t type;
        uint8_t cls;
        type_and_class(*s, type, cls);
        int16_t section = s->is_external() ? fm::kSectionUndefined
                          : (s->segment == kSegNone || s->segment == kSegAbsolute)
                              ? fm::kSectionAbsolute
                              : static_cast<int16_t>(s->segment);
        // A symbol that is neither defined nor external goes out as absolute, whatever segment it
        // records.
        if (s->kind() == kUndefined && !s->is_external()) section = fm::kSectionAbsolute;
        // Built in place: one entry a symbol, its name left in the symbol table.
        fm::PlainSymbol& e = indexed.emplace_back();
        e.name = sy.name(*s);
        e.value = s->kind() == kSegmentName ? 0 : sy.object_value(*s);
        e.section = section;
        e.type = type;
        e.storage_class = cls;
    }
    // A C source's asm statements must name their local labels "?L..." (only sources with
    // the compiler's symbolic records: the preprocessor's labels are the user's own).
    if (compiler)
        for (Symbol* s = sy.first(); s; s = SymbolTable::next(s)) {
            // The check depends on table order: only labels met after the first defined public
            // symbol count, and a public label is itself exempt.
            if (s->is_public() && s->kind() != kUndefined) seen_public = true;
            if (seen_public && !(s->flags & 1) && s->object_index != kNoIndex &&
                s->kind() == kLabel && !s->is_public() && !s->is_external() &&
                !is_local_label_name(sy.name(*s)))
                bad_local = true;
        }
    // Raised once after the loop, however many labels are at fault.
    if (bad_local) a.diag().fatal(Msg::F2114);
    return m;
}

void write_object_module(Assembler& a, const SegmentTable& segs, const DebugOutputs& dbg) {
    const std::string& path = a.settings().object_name;
    std::vector<fm::PlainSymbol> indexed;
    fm::ObjectModule m = build_object_module(a, segs, dbg, indexed);
    // Tested after the build, so an error raised while building, such as E2513, also prevents the
    // file unless keep_object is set.
    if (a.diag().errors() && !a.settings().keep_object) return;
    // The file goes out piece by piece as it is made (no image of it in memory); it is opened
    // with the first piece, after the writer has checked the module.
    struct Target {
        // State for the sink, which captures nothing and so reaches everything through its context
        // pointer.
        Assembler& a;
        const std::string& path;
        bool failed = false;
    } target{a, path};
    auto sink = [](void* ctx, std::span<const uint8_t> piece) {
        auto& t = *static_cast<Target*>(ctx);
        platform::OutputFile& out = t.a.object_output();
        if (!out.is_open() && !out.open(t.path)) t.a.diag().fatal(Msg::F2907, t.path);
        // The sink returns nothing, so a short write is only remembered here and reported after
        // the writer has finished.
        if (std::fwrite(piece.data(), 1, piece.size(), out.stream()) != piece.size())
            t.failed = true;
    };
    if (fm::ObjectError e = fm::write_object(m, indexed, sink, &target)) a.diag().fatal(Msg::C2921);
    platform::OutputFile& out = a.object_output();
    // Covers a writer that delivered no piece, in which case the sink never opened the file.
    if (!out.is_open() && !out.open(path)) a.diag().fatal(Msg::F2907, path);
    // The flush brings out failures of data still buffered, which fwrite had already accepted.
    if (target.failed || std::fflush(out.stream()) != 0) a.diag().io_failure(Msg::F2917, path);
}

} // namespace q3v::asm_
