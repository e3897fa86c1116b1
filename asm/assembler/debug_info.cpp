#include "asm/assembler/debug_info.h"

#include "asm/assembler/assembler.h"
#include "asm/assembler/line_records.h"

#include <cctype>
#include <optional>

namespace q3v::asm_ {

namespace fm = q3v::formats;

namespace {

// In table order: the position is the record kind.
constexpr const char* kKeywords[] = {
    "AUT_VAR", "GLV_SYM", "STA_SYM", "REG_VAR", "LAB_SYM", "FUN_ARG", "REG_PAR",
    "STR_STR", "MEB_STR", "UNI_TAG", "MEB_UNI", "ENM_TAG", "MEB_ENM", "BIT_FLD",
    "TYP_DEF", "BEG_BLK", "END_BLK", "BEG_FUN", "END_FUN", "END_STR", "FIL_NAM",
    "SEC_NAM", "MOD_NAM", "STA_PAR", "IDE_FUN", "AUX_STR", "AUX_BIT", "AUX_TAG",
    "AUX_EOS", "AUX_BEG", "AUX_END", "AUX_FUN", "AUX_FIL", "AUX_BLK",
};

constexpr uint16_t kFirstAux = kDbgAuxStr;

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits a line into its comma-separated items (a comment ends the line).
std::vector<std::string_view> items_of(std::string_view text) {
    size_t semi = text.find(';');
    if (semi != std::string_view::npos) text = text.substr(0, semi);
    std::vector<std::string_view> out;
    if (trim(text).empty()) return out;
    for (;;) {
        size_t c = text.find(',');
        out.push_back(trim(text.substr(0, c)));
        if (c == std::string_view::npos) break;
        text.remove_prefix(c + 1);
    }
    return out;
}

// A number in the assembler's syntax (radix letter last), 32 bits.
std::optional<uint32_t> number(std::string_view s) {
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return std::nullopt;
    unsigned radix = 10;
    switch (std::toupper(static_cast<unsigned char>(s.back()))) {
    case 'H':
        radix = 16;
        break;
    case 'B':
    case 'Y':
        radix = 2;
        break;
    case 'O':
    case 'Q':
        radix = 8;
        break;
    case 'D':
        radix = 10;
        break;
    default:
        radix = 0;
    }
    if (radix)
        s.remove_suffix(1);
    else
        radix = 10;
    if (s.empty()) return std::nullopt;
    uint64_t v = 0;
    for (char ch : s) {
        int c = std::toupper(static_cast<unsigned char>(ch));
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
        if (d >= static_cast<int>(radix)) return std::nullopt;
        v = (v * radix + static_cast<uint64_t>(d)) & 0xFFFFFFFFu;
    }
    return static_cast<uint32_t>(v);
}

bool is_name(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (blank(c)) return false;
    return true;
}

bool name_record(uint16_t k) {
    return k != kDbgEndStr && k != kDbgFilNam && k != kDbgModNam;
}

bool placed_kind(uint16_t k) { // name and section of the record's symbol
    return k == kDbgGlvSym || k == kDbgStaSym || k == kDbgLabSym || k == kDbgSecNam ||
           k == kDbgStaPar;
}

bool scope_kind(uint16_t k) {
    return k == kDbgBegBlk || k == kDbgEndBlk || k == kDbgBegFun || k == kDbgEndFun;
}

int16_t section_of(const Symbol& s) {
    if (s.is_external()) return fm::kSectionUndefined;
    if (s.segment == kSegNone || s.segment == kSegAbsolute) return fm::kSectionAbsolute;
    return static_cast<int16_t>(s.segment);
}

} // namespace

uint16_t debug_kind_of(std::string_view upper_word) {
    for (size_t i = 0; i < std::size(kKeywords); ++i)
        if (upper_word == kKeywords[i]) return static_cast<uint16_t>(i + 1);
    return 0;
}

const char* debug_keyword(uint16_t kind) {
    return kind >= 1 && kind <= kDbgLastKind ? kKeywords[kind - 1] : "";
}

void CompilerDebug::begin_pass(int pass) {
    pass_ = pass;
}

void CompilerDebug::bad_line() {
    a_.diag().error(Msg::E2801);
}

void CompilerDebug::dgs_line(std::string_view text) {
    Settings& set = a_.settings();
    if (!compiler_mode_ && !line_only_) {
        if (set.source_debug) return;
        compiler_mode_ = true;
        set.local_symbols = true;
        a_.symbols().set_compiler_debug(true);
    }
    std::vector<std::string_view> it = items_of(text);
    if (it.empty()) return bad_line();
    std::string word(it[0]);
    for (char& c : word)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    DebugRecord r;
    r.kind = debug_kind_of(word);
    if (!r.kind) return bad_line();
    std::vector<std::string_view> args(it.begin() + 1, it.end());
    bool ok = r.kind < kFirstAux ? symbol_record(r, text) : aux_record(r, text);
    (void)args;
    if (!ok) return;
    if (r.kind == kDbgFilNam && r.type == kPreprocessorTool) {
        line_only_ = true;
        compiler_mode_ = false;
        records_.clear();
        a_.symbols().set_compiler_debug(false);
    }
    if (line_only_) {
        if (r.kind == kDbgAuxFil) {
            file_name_ = r.file_name;
            set.source_debug = true;
        }
        return;
    }
    if (pass_ == 1 && set.object) records_.push_back(std::move(r));
}

bool CompilerDebug::symbol_record(DebugRecord& r, std::string_view& text) {
    std::vector<std::string_view> it = items_of(text);
    if (it.size() != 8 || !is_name(it[1])) {
        bad_line();
        return false;
    }
    SymbolTable& sy = a_.symbols();
    r.name = std::string(it[1]);
    uint32_t entry = static_cast<uint32_t>(records_.size());
    if (name_record(r.kind)) {
        r.symbol = sy.find_or_enter_unindexed(r.name).first;
        if (pass_ == 1) {
            if (!sy.defined(*r.symbol)) sy.set_kind(*r.symbol, kUndefined);
            bool placed = placed_kind(r.kind) || r.kind == kDbgIdeFun;
            r.symbol->flags = placed ? 3 : 1;
        }
    }
    std::string_view v = it[2];
    bool bad = false;
    if (auto n = number(v)) {
        r.value = *n;
    } else if (v == "U" || v == "u") {
        r.value_undefined = true;
        if (r.symbol) r.symbol->object_index = entry;
    } else if ((v[0] == 'U' || v[0] == 'u') && v.size() > 1 &&
               v.find_first_not_of("0123456789", 1) == std::string_view::npos) {
        r.value_undefined = true;
        unsigned bank = 0;
        for (char c : v.substr(1))
            bank = std::min(bank * 10 + static_cast<unsigned>(c - '0'), 1000u);
        if (bank > 15) bad = true, bank = 0;
        r.bank = static_cast<uint8_t>(bank);
        if (r.symbol) r.symbol->object_index = entry;
    } else if (is_name(v)) {
        r.value_symbol = sy.find_or_enter_unindexed(v).first;
        if (pass_ == 1) {
            if (!sy.defined(*r.value_symbol)) sy.set_kind(*r.value_symbol, kUndefined);
            r.value_symbol->flags = 3;
        }
        r.value_symbol->object_index = entry;
    } else {
        bad = true;
    }
    auto sec = number(it[3]);
    auto type = number(it[4]);
    auto cls = number(it[5]);
    auto aux = number(it[6]);
    auto attr = number(it[7]);
    if (bad || (!sec && !is_name(it[3])) || !type || !cls || !aux || !attr) {
        bad_line();
        return false;
    }
    r.section = static_cast<uint16_t>(sec.value_or(0));
    r.type = static_cast<uint16_t>(*type);
    r.storage_class = static_cast<uint8_t>(*cls);
    r.aux_count = static_cast<uint8_t>(*aux);
    r.attribute = static_cast<uint16_t>(*attr);
    return true;
}

bool CompilerDebug::aux_record(DebugRecord& r, std::string_view& text) {
    std::vector<std::string_view> it = items_of(text);
    auto n = [&](size_t i) { return i < it.size() ? number(it[i]) : std::nullopt; };
    auto want = [&](size_t count) { return it.size() == count + 1; };
    auto w16 = [](uint32_t v) { return v & 0xFFFFu; };
    bool ok = true;
    auto get = [&](size_t i) -> uint32_t {
        auto v = n(i);
        if (!v) ok = false;
        return v.value_or(0);
    };
    switch (r.kind) {
    case kDbgAuxStr:
        ok = want(7);
        r.aux[0] = get(1);
        r.aux[1] = w16(get(2)) | w16(get(3)) << 16;
        r.aux[2] = w16(get(4)) | w16(get(5)) << 16;
        r.aux[3] = w16(get(6)) | w16(get(7)) << 16;
        break;
    case kDbgAuxBit:
        ok = want(2);
        r.aux[1] = w16(get(1)) | w16(get(2)) << 16;
        break;
    case kDbgAuxTag:
        ok = want(2);
        r.aux[1] = w16(get(1)) << 16;
        r.aux[3] = get(2);
        break;
    case kDbgAuxEos:
        ok = want(2);
        r.aux[0] = get(1);
        r.aux[1] = w16(get(2)) << 16;
        break;
    case kDbgAuxBeg:
        ok = want(3);
        r.aux[1] = w16(get(1)) | w16(get(2)) << 16;
        r.aux[3] = get(3);
        break;
    case kDbgAuxEnd:
    case kDbgAuxBlk:
        ok = want(1);
        r.aux[1] = w16(get(1));
        break;
    case kDbgAuxFun: {
        ok = want(5);
        r.aux[0] = get(1);
        auto u = [&](size_t i) { return i < it.size() && (it[i] == "U" || it[i] == "u"); };
        if (!u(2) || !u(3)) ok = false;
        r.aux[3] = get(4);
        r.aux[4] = w16(get(5));
        break;
    }
    case kDbgAuxFil:
        ok = want(1) && !it[1].empty();
        if (ok) r.file_name = std::string(it[1]);
        break;
    default:
        ok = false;
    }
    if (!ok) bad_line();
    return ok;
}

void CompilerDebug::tol_inf_line(std::string_view text) {
    std::vector<std::string_view> it = items_of(text);
    std::vector<uint32_t> v;
    for (std::string_view s : it) {
        auto n = number(s);
        if (!n) return bad_line();
        v.push_back(*n);
    }
    if (v.empty()) return bad_line();
    if (v[0] == kCompilerTool) {
        if (v.size() < 4) return bad_line();
        // From version 0310H on the flash start address is required; the compiler writes it
        // whatever its version word says (the device file's version), so below that it is
        // taken when given.
        bool flash = (v[1] & 0xFFFF) >= 0x0310;
        if (v.size() != 5 && (flash || v.size() != 4)) return bad_line();
        flash = v.size() == 5;
        tools_.compiler = true;
        tools_.compiler_version = static_cast<uint16_t>(v[1]);
        tools_.compiler_diagnostics = static_cast<uint16_t>(v[2]);
        tools_.flash_option = static_cast<uint16_t>(v[3]);
        tools_.flash_start = flash ? static_cast<uint16_t>(v[4]) : 0;
    } else if (v[0] == kPreprocessorTool) {
        if (v.size() != 4) return bad_line();
        tools_.preprocessor = true;
        tools_.preprocessor_version = static_cast<uint16_t>(v[1]);
        tools_.preprocessor_diagnostics = static_cast<uint16_t>(v[2]);
    } else {
        bad_line();
    }
}

void CompilerDebug::dgl_line(uint16_t k, uint16_t n, LineRecords& lines, uint16_t section,
                             uint32_t location) {
    if (compiler_mode_) {
        if (k == 0)
            lines.compiler_line(section, location, n);
        else if (k == 1)
            lines.function_start(section, n);
        else
            bad_line();
    } else if (line_only_) {
        if (k == 0)
            lines.set_remembered_line(n);
        else
            bad_line();
    }
}

uint16_t CompilerDebug::function_section(uint32_t index) const {
    if (index >= records_.size()) return 0;
    const DebugRecord& r = records_[index];
    const Symbol* s = r.value_symbol ? r.value_symbol : r.symbol;
    if (!s || s->segment == kSegNone || s->segment == kSegAbsolute || s->segment == kSegModule)
        return 0;
    return s->segment;
}

void CompilerDebug::apply_indexes() const {
    for (size_t i = 0; i < records_.size(); ++i) {
        const DebugRecord& r = records_[i];
        if (r.value_undefined && r.symbol) r.symbol->object_index = static_cast<uint32_t>(i);
        if (r.value_symbol) r.value_symbol->object_index = static_cast<uint32_t>(i);
    }
}

void CompilerDebug::append_entries(std::vector<fm::SymbolEntry>& out, uint32_t first_global,
                                   const fm::ObjectModule& m, uint32_t line_start) const {
    SymbolTable& sy = a_.symbols();
    const DebugRecord* last_symbol = nullptr;
    size_t last_symbol_index = 0;
    for (size_t i = 0; i < records_.size(); ++i) {
        const DebugRecord& r = records_[i];
        if (r.kind >= kFirstAux) {
            fm::SymbolEntry aux = fm::SymbolEntry::aux_entry();
            for (size_t w = 0; w < 5; ++w)
                aux.set_aux_word(w, r.aux[w]);
            if (r.kind == kDbgAuxFil) {
                aux = fm::SymbolEntry::file_name_aux(r.file_name);
            } else if (r.kind == kDbgAuxFun) {
                if (!last_symbol || !last_symbol->symbol) a_.diag().fatal(Msg::C2921);
                std::string fname = last_symbol->name;
                size_t u = fname.find_first_of("_@");
                fname = u == std::string::npos ? std::string() : fname.substr(u);
                Symbol* end = sy.find("??ee" + fname);
                if (!end && !sy.folds_case()) end = sy.find("??EE" + fname);
                if (!end) a_.diag().fatal(Msg::C2921);
                const Symbol* f =
                    last_symbol->value_symbol ? last_symbol->value_symbol : last_symbol->symbol;
                aux.set_aux_word(1, static_cast<uint32_t>(end->value - f->value) & 0xFFFF);
                uint32_t pos = 0;
                for (size_t k = 0; k < m.lines.size(); ++k)
                    if (m.lines[k].line == 0 && m.lines[k].address == last_symbol_index) {
                        pos = static_cast<uint32_t>(k);
                        break;
                    }
                aux.set_aux_word(2, line_start + 8 * pos);
                end->object_index = 0xFFFFFFFEu;
            }
            out.push_back(aux);
            continue;
        }
        last_symbol = &r;
        last_symbol_index = i;
        fm::SymbolEntry e =
            fm::SymbolEntry::symbol(r.name, r.value, static_cast<int16_t>(r.section), r.type,
                                    r.storage_class, r.aux_count, r.attribute);
        if (r.kind == kDbgEndStr || r.kind == kDbgFilNam || r.kind == kDbgModNam) {
            e.name = r.name.substr(0, fm::kSymbolInlineName);
            if (r.kind == kDbgFilNam && r.value == 0 && !r.value_symbol) e.value = first_global;
        } else if (scope_kind(r.kind)) {
            static const char* const kNames[] = {".bb", ".eb", ".bf", ".ef"};
            e.name = kNames[r.kind - kDbgBegBlk];
            e.value = r.symbol->value;
            e.section = section_of(*r.symbol);
        } else if (placed_kind(r.kind)) {
            const Symbol* s = r.symbol;
            e.name = std::string(sy.name(*s));
            e.section = section_of(*s);
            const Symbol* vs = s;
            if (r.value_symbol &&
                (r.kind == kDbgStaSym || r.kind == kDbgLabSym || r.kind == kDbgStaPar)) {
                vs = r.value_symbol;
                e.section = section_of(*vs);
            }
            uint32_t bank = uint32_t{r.bank} << 16;
            // A bit symbol keeps its bit number in the high word; others carry the bank there.
            e.value = r.kind == kDbgSecNam ? bank
                      : vs->is_bit_kind()  ? sy.object_value(*vs)
                                           : (sy.object_value(*vs) & 0xFFFF) | bank;
        } else {
            e.name = std::string(sy.name(*r.symbol));
        }
        out.push_back(e);
    }
}

} // namespace q3v::asm_
