// The symbol entries written at the end of the object: the compiler symbols of the label
// chain in its four walks (with the callt table, referenced-function and vector symbols),
// and the external-memory port symbols.
#include "compiler/core/pass_records.h"
#include "compiler/output/unit.h"

#include <cstdio>
#include <cstdlib>

namespace q3v::lo {
namespace {

using formats::SymbolEntry;

// These are the class codes of the object's symbol entries. They are a different numbering from
// the compiler's core::kSt storage classes, which gen_symbol translates into them.
constexpr std::uint8_t kClassAuto = 1, kClassExternal = 2, kClassStatic = 3, kClassRegister = 4,
                       kClassCodeLabel = 6, kClassParam = 9, kClassTypedef = 13,
                       kClassRegParam = 17, kClassSdata = 19, kClassGlobal = 0x20,
                       kClassOtherFile = 0x26, kClassFuncRef = 0x7D;
// Flags for the entry's type word; gen_symbol joins them with the word from type_words, except for
// a bit type.
constexpr std::uint16_t kTypeRegister = 0x100, kTypeShortDirect = 0x300;

// Pads to at least four digits: 12 gives L0012 and 12345 gives L12345. The buffer has room for any
// 32-bit number.
std::string label_name(std::uint32_t label) {
    char name[16];
    std::snprintf(name, sizeof name, "L%04u", label);
    return name;
}

// The C name of a symbol whose entry carries it with its leading "_": the callt table
// label "?" and the referenced-function symbol "@" are made of the C name itself, as the
// table's "?name: DW _name" and the linker's check of "@name" against "_name" read them.
std::string c_name(const std::string& entry_name) {
    // Removes one underscore at most, so "__x" becomes "_x"; a name without one, or an empty name,
    // comes back unchanged.
    return !entry_name.empty() && entry_name[0] == '_' ? entry_name.substr(1) : entry_name;
}

// The chain's walks, writing through the unit.
class ChainWriter : public LabelSymbols {
  public:
    explicit ChainWriter(UnitWriter& w) : w_(w) {}

    std::uint8_t storage_class(std::uint32_t sym) override { return w_.storage_class(sym); }
    void entries(std::uint32_t sym) override {
        // Tags come with the debug information of the symbol entries; a tag never reaches
        // the chain without it.
        w_.gen_symbol(sym);
    }
    std::uint32_t gen_constsym(std::uint32_t label, std::uint32_t, std::uint16_t section,
                               std::uint32_t address) override {
        // An array of characters in the constants section.
        const std::uint32_t at = w_.symbols.put_symentry(SymbolEntry::symbol(
            label_name(label), address, std::int16_t(section), 0x5002, kClassStatic, 0, 3));
        // Remembers which label the entry stands for, as gen_symbol does for its label-based
        // statics.
        w_.static_labels[at] = label;
        return at;
    }
    // Writes "?fn" for a function whose entry is "_fn". An external function (class 3) gets an
    // undefined entry with address and section 0; a static or global one is defined at the node's
    // address in the callt section. The node's subject is then replaced by the entry's index, so
    // the symbol's position can no longer be read from it.
    std::uint32_t gen_callt(std::uint32_t sym, LabelNode& node) override {
        const std::uint8_t sc = storage_class(sym);
        const std::string name = "?" + c_name(w_.symbol(sym).name);
        SymbolEntry e = sc == 3 ? SymbolEntry::symbol(name, 0, 0, 0, kClassExternal)
                        : sc == 1
                            ? SymbolEntry::symbol(name, node.address, sn_calt, 0, kClassStatic)
                            : SymbolEntry::symbol(name, node.address, sn_calt, 0, kClassGlobal);
        const std::uint32_t at = w_.symbols.put_symentry(std::move(e));
        node.subject = at;
        node.done = 1;
        return at;
    }
    // A symbol the unit does not know is skipped. The entry's value field carries type_extno
    // instead of an address.
    void referenced_function(std::uint32_t sym) override {
        auto it = w_.syms.find(sym);
        if (it == w_.syms.end()) return;
        const SymbolFacts& f = it->second.facts;
        if (f.type_attr & 0x04) {
            // With this attribute set, functions sharing a type_extno get a single entry; without
            // it, each call writes one. The flags last as long as this writer, which covers one
            // writing of the chain.
            if (written_[f.type_extno]) return;
            written_[f.type_extno] = true;
        }
        w_.symbols.put_symentry(SymbolEntry::symbol("@" + c_name(it->second.view.name),
                                                    f.type_extno, 0, 0, kClassFuncRef));
    }
    // The address holds two things: bits 8 to 15 name the vector and the low byte is the symbol's
    // value. 1240H gives "_@vect12" with value 40H.
    void vector_symbol(const LabelNode& node) override {
        char name[16];
        std::snprintf(name, sizeof name, "_@vect%02x", (node.address >> 8) & 0xFF);
        w_.symbols.put_symentry(SymbolEntry::symbol(name, node.address & 0xFF,
                                                    std::int16_t(node.section), 0, kClassGlobal));
    }
    void first_global() override { w_.symbols.first_global(); }
    // Sets the flags that code_section() reads when functions and code labels get their section,
    // so it has to come before their entries. It never leaves both flags set. A section that is
    // none of the three, or the bank section without bank functions, leaves the flags as they
    // were.
    void segment(std::uint16_t section) override {
        if (section == sn_calf) {
            w_.walk.calfseg = true;
            w_.walk.bankseg = false;
        } else if (section == sn_bank && w_.config().bank_function()) {
            w_.walk.bankseg = true;
            w_.walk.calfseg = false;
        } else if (section == sn_code) {
            w_.walk.calfseg = w_.walk.bankseg = false;
        }
    }
    void clear_segment() override { w_.walk.calfseg = w_.walk.bankseg = false; }
    // Reports on both channels and then returns if internal_error does, so the walk must cope with
    // continuing.
    void illegal_node() override {
        w_.print("illegal global/label chain\n");
        w_.internal_error(__FILE__, __LINE__, "illegal global/label chain");
    }

  private:
    UnitWriter& w_;
    bool written_[256] = {};
};

} // namespace

std::int16_t UnitWriter::code_section() const {
    return walk.calfseg ? sn_calf : walk.bankseg ? sn_bank : sn_code;
}

// Writes one symbol's entry, with an aux entry after it when debug information calls for one, and
// returns the main entry's index. It settles the name first, then the value, section and class
// from the storage, then the type, and only then writes. kNoIndex comes back for an unknown
// symbol, for one with neither name nor label, and for one already written.
std::uint32_t UnitWriter::gen_symbol(std::uint32_t sym) {
    auto it = syms.find(sym);
    if (it == syms.end()) return kNoIndex;
    UnitSymbol& s = it->second;
    const SymbolFacts& f = s.facts;
    std::uint16_t storage = std::uint16_t(f.storage_hi << 8 | s.view.storage);
    // The generator's placement leaves a block's register and short-direct variables without
    // their automatic class (storage 10H, 20H, 30H): they are automatics all the same, not
    // definitions in a data section (two functions' locals of one name would clash at link).
    if (f.block != 0 && (storage & core::kStorageClassMask) == core::kStNone &&
        (storage & (core::kStRegister | core::kStSreg)) != 0)
        storage |= core::kStAuto;
    // Must follow the adjustment above: a block variable of storage 20H is now 22H, which selects
    // the register case below instead of a data section.
    const unsigned sc = storage & core::kStorageClassMask;
    const bool local_static = (sc == core::kStStatic || sc == core::kStStaticPlaced) && f.block;
    std::string name;
    if (!f.named) {
        if (f.label == 0) return kNoIndex;
        name = label_name(f.label);
    } else if (local_static && cfg_.debug_level == 0) {
        name = label_name(f.label);
    } else {
        name = s.view.name;
    }
    // A second request returns kNoIndex and not the earlier index, which stays available in
    // s.index.
    if (s.index != kNoIndex) return kNoIndex;
    // Comes before symidx() is read below, so that any entry it adds is already counted in this
    // symbol's index.
    symbols.gen_filename(cfg_, SectionTable(cfg_.e_mode), file_group, parts.vectors, parts.ftbl,
                         &chain);

    std::uint32_t value = s.view.value;
    // Absolute section and global class are the defaults for every path below that does not set
    // its own.
    std::int16_t section = formats::kSectionAbsolute;
    std::uint16_t type = 0;
    std::uint8_t cls = kClassGlobal;
    // The const qualifier wins over initialisation: an initialised const goes to the constants
    // section, not the initialised data.
    const std::int16_t data_section = (f.quals & 0x02) ? sn_cnst
                                      : f.initialised  ? sn_init
                                                       : sn_data;
    if (f.cls == core::kClsTypedef) {
        value = 0;
        cls = kClassTypedef;
    } else if ((f.cls & core::kSpaceMask) == core::kSpaceLabel) {
        value = code_top();
        section = code_section();
        cls = kClassCodeLabel;
    } else if (storage & core::kStDirectMap) {
        // A variable at a fixed address keeps the absolute section and takes its value from the
        // declared address.
        value = f.address;
        cls = sc == core::kStStatic ? kClassStatic : kClassGlobal;
        if (storage & core::kStSreg) type = kTypeShortDirect;
    } else {
        // Two switches in turn: this one sets the entry from the class alone, and the next refines
        // it from the whole low storage byte. Storage that the second has no case for keeps what
        // is set here.
        switch (sc) {
        case core::kStNone:
        case core::kStStatic:
            section = data_section;
            cls = sc == core::kStNone ? kClassGlobal : kClassStatic;
            break;
        case core::kStAuto:
            value &= 0xFFFF; // the frame offset: no locals before the function's frame here
            cls = kClassAuto;
            break;
        case core::kStExtern:
            section = 0;
            value = 0;
            cls = kClassExternal;
            break;
        case core::kStParam:
            // Keeps 16 bits, so an offset of -2 is stored as FFFEH.
            value &= 0xFFFF;
            cls = kClassParam;
            break;
        case core::kStStaticPlaced:
            section = sn_data;
            // The variable's presence alone counts, even with an empty value.
            cls = std::getenv("CCQ3V0_SDDEBUG") ? kClassStatic : kClassSdata;
            break;
        default:
            break;
        }
        const std::uint32_t code = s.view.value;
        switch (storage & 0xFF) {
        case 0x12:
        case 0x14:
            // Codes 16 to 23 become 0 to 7, so 18 gives 2; any other code is raised by 256, so 24
            // gives 280.
            value = code >= 16 && code <= 23 ? code - 16 : code + 256;
            type = kTypeRegister;
            cls = (storage & 0xFF) == 0x12 ? kClassRegister : kClassRegParam;
            break;
        case 0x20:
        case 0x21:
        case 0x23:
            type = kTypeShortDirect;
            if (sc == core::kStExtern) {
                section = 0;
                value = 0;
                cls = kClassExternal;
            } else {
                section = f.initialised ? sn_inis : sn_dats;
                cls = sc == core::kStStatic ? kClassStatic : kClassGlobal;
            }
            break;
        case 0x22:
        case 0x24: {
            const bool param = (storage & 0xFF) == 0x24;
            type = kTypeShortDirect;
            cls = param ? kClassRegParam : kClassRegister;
            // Maps pseudo-register codes to values: 64 gives 1010H and 130 gives 104CH. Codes 138
            // to 141 advance by 2 from 104CH, so they overlay 130 to 137. Codes 80 to 87 are
            // mapped here only for a variable that is not a parameter, and a code outside the
            // ranges keeps its value.
            if ((code >= 64 && code <= 71) || (!param && code >= 80 && code <= 87))
                value = code + 0xFD0;
            else if (code >= 130 && code <= 137)
                value = code + 0xFCA;
            else if (code >= 138 && code <= 141)
                value = 2 * code + 0xF38;
            break;
        }
        case 0x25:
            section = sn_dats;
            cls = std::getenv("CCQ3V0_SDDEBUG") ? kClassStatic : kClassSdata;
            type = kTypeShortDirect;
            break;
        case 0x32:
        case 0x34:
            // 80 and 64 both give 1020H, since the two additions differ by 10H.
            value = code + (code >= 80 && code <= 87 ? 0xFD0 : 0xFE0);
            type = kTypeShortDirect;
            cls = (storage & 0xFF) == 0x32 ? kClassRegister : kClassRegParam;
            break;
        default:
            break;
        }
        // For a bit variable the low byte stays and the next byte moves up to bits 16 to 23: 0503H
        // becomes 050003H. This runs after the switches because it replaces the section they
        // chose; externals keep section 0.
        if (sc != core::kStExtern && s.view.type_kind == core::kTyBit) {
            section = sn_bits;
            value = (value & 0xFF) | (value & 0xFF00) << 8;
        } else if (sc != core::kStExtern && s.view.type_kind == core::kTyFunc) {
            // A function belongs to the section the walk is in, whatever data section its class
            // selected above.
            section = code_section();
        }
    }
    std::uint16_t derived = 0;
    TypeWord tw;
    if (type_words && cls != kClassCodeLabel && cls != kClassTypedef) {
        tw = type_words(sym);
        // A bit type replaces the word outright; other types keep the register or short-direct
        // flag set above.
        type = tw.bit ? tw.type : std::uint16_t(type | tw.type);
        derived = tw.derived;
    }
    // A function defined in another file of the chain (an include file) is not described.
    if (cfg_.debug_level != 0 && sc != core::kStExtern && s.view.type_kind == core::kTyFunc &&
        f.file != source_file) {
        // The class is changed here, after the type lookup, and the other-file class also rules
        // out an aux entry below.
        type = derived = 0;
        cls = sc == core::kStStatic ? kClassCodeLabel : kClassOtherFile;
    }
    // The aux entry of the debug information: arrays, and names of nested blocks.
    bool aux = false;
    // For the old linker: no aux entry for an external, and an array described only when it
    // reaches a known size.
    const bool old_lk = std::getenv("CCQ3V_OLDLK") != nullptr;
    if (cfg_.debug_level != 0 && cls != kClassOtherFile) {
        const bool fixed = storage & core::kStDirectMap;
        const bool no_aux =
            (fixed && (direct_ass_flag == 3 || (direct_ass_flag == 1 && cls == kClassGlobal))) ||
            (cls == kClassExternal && (tw.function || old_lk));
        const bool code_label = (f.cls & core::kSpaceMask) == core::kSpaceLabel;
        const std::uint16_t base = tw.type & 0x3F;
        const bool array = old_lk ? tw.known_array : tw.array();
        // Besides arrays, an aux entry goes to types with a tag and to names in blocks deeper than
        // the first, which need their line number.
        aux = !no_aux && !tw.function &&
              (array || (tw.tag != 0 && (base == 8 || base == 9 || base == 10)) ||
               (f.block > 1 && !code_label));
    }
    // Read just before the entry is put, so it is this entry's own index. Storing it is also what
    // makes a later call for the symbol stop early.
    s.index = symbols.symidx();
    symbols.put_symentry(
        SymbolEntry::symbol(name, value, section, type, cls, aux ? 1 : 0, derived));
    // Records the label for entries that stand for one; a named static at file level is left out.
    if ((cls == kClassStatic || cls == kClassCodeLabel || cls == kClassSdata) && f.label != 0 &&
        (local_static || !f.named || cls == kClassCodeLabel))
        static_labels[s.index] = f.label;
    if (aux) {
        SymbolEntry e = SymbolEntry::aux_entry();
        auto ti = tag_index.find(tw.tag);
        if (ti != tag_index.end()) e.set_aux_word(0, ti->second);
        const std::uint32_t line = f.block > 1 ? (f.line - funclno) & 0xFFFF : 0;
        const std::uint32_t size = sc == core::kStParam && tw.array()        ? 2
                                   : old_lk && tw.unknown_size && tw.array() ? 0
                                                                             : tw.size;
        e.set_aux_word(1, line | (size & 0xFFFF) << 16);
        for (int i = 0; i < tw.ndims; ++i) {
            // Dimensions are 16-bit, low byte first, from byte 8 on: the second one fills bytes 10
            // and 11.
            const std::size_t at = 8 + 2 * std::size_t(i);
            e.aux[at] = std::uint8_t(tw.dims[std::size_t(i)]);
            e.aux[at + 1] = std::uint8_t(tw.dims[std::size_t(i)] >> 8);
        }
        // The aux entry has to follow its symbol directly, so nothing may be put between the two.
        symbols.put_symentry(std::move(e));
    }
    return s.index;
}

// The index in extmemalloc is the distance from FD00H, so entry 4 gives "__mmfd04". An element
// other than 1 is passed over, and each symbol written is an undefined external with value 0.
void UnitWriter::gen_extlabel() {
    for (std::uint32_t i = 0; i < extmemalloc.size(); ++i) {
        if (extmemalloc[i] != 1) continue;
        char name[16];
        std::snprintf(name, sizeof name, "__mm%x", 0xFD00 + i);
        symbols.gen_filename(cfg_, SectionTable(cfg_.e_mode), file_group, parts.vectors, parts.ftbl,
                             &chain);
        symbols.put_symentry(SymbolEntry::symbol(name, 0, 0, 0, kClassExternal));
    }
}

// The file name entries go first even if the chain turns out empty, and the port symbols go last.
// A new ChainWriter each time starts with no referenced functions marked as written.
void UnitWriter::write_chain_symbols() {
    symbols.gen_filename(cfg_, SectionTable(cfg_.e_mode), file_group, parts.vectors, parts.ftbl,
                         &chain);
    ChainWriter out(*this);
    gen_label(chain, out);
    gen_extlabel();
}

} // namespace q3v::lo
