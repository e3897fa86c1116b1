// Debug directives of the assembler source.
#include "compiler/output/asm_debug.h"

#include <cstdio>

namespace q3v::lo {

namespace {

constexpr std::uint8_t kOpBlock = 204, kOpVar = 206;

enum Aux : std::uint8_t {
    kNoAux,
    kAuxStr,
    kAuxBit,
    kAuxTag,
    kAuxEos,
    kAuxBeg,
    kAuxEnd,
    kAuxFun,
    kAuxFil,
    kAuxAsClass2
};
// How the value and the section are written.
enum Value : std::uint8_t { kHex, kU, kGlobal, kStatic, kLabel, kSection, kIdeFun };

struct ClassRow {
    std::uint8_t cls;
    const char* word;
    Value value;
    bool section_hex;
    Aux aux;
};

// One row per storage class of the symbol table.
constexpr ClassRow kClasses[] = {
    {1, "AUT_VAR", kHex, true, kAuxStr},
    {2, "GLV_SYM", kGlobal, false, kAuxAsClass2},
    {32, "GLV_SYM", kGlobal, false, kAuxAsClass2},
    {3, "STA_SYM", kStatic, false, kAuxAsClass2},
    {4, "REG_VAR", kHex, true, kAuxStr},
    {6, "LAB_SYM", kLabel, false, kNoAux},
    {8, "MEB_STR", kHex, true, kAuxStr},
    {9, "FUN_ARG", kHex, true, kAuxStr},
    {10, "STR_STR", kHex, true, kAuxTag},
    {11, "MEB_UNI", kHex, true, kAuxStr},
    {12, "UNI_TAG", kHex, true, kAuxTag},
    {13, "TYP_DEF", kHex, true, kAuxStr},
    {15, "ENM_TAG", kHex, true, kAuxTag},
    {16, "MEB_ENM", kHex, true, kAuxStr},
    {17, "REG_PAR", kHex, true, kAuxStr},
    {18, "BIT_FLD", kHex, true, kAuxBit},
    {19, "STA_PAR", kLabel, false, kAuxAsClass2},
    {38, "GLV_SYM", kU, false, kNoAux},
    {100, nullptr, kU, false, kAuxBeg},
    {101, nullptr, kU, false, kAuxBeg},
    {102, "END_STR", kHex, true, kAuxEos},
    {103, "FIL_NAM", kHex, true, kAuxFil},
    {119, "MOD_NAM", kHex, true, kNoAux},
    {120, "SEC_NAM", kSection, false, kNoAux},
    {125, "IDE_FUN", kIdeFun, false, kNoAux},
};

std::string fmt(const char* f, auto... args) {
    char b[1100];
    std::snprintf(b, sizeof b, f, args...);
    return b;
}

std::string hex(std::uint32_t v) {
    return fmt("0%XH", unsigned(v));
}

std::uint32_t u16(const formats::SymbolEntry& e, std::size_t at) {
    return std::uint32_t(e.aux[at]) | std::uint32_t(e.aux[at + 1]) << 8;
}
std::uint32_t u32(const formats::SymbolEntry& e, std::size_t at) {
    return u16(e, at) | u16(e, at + 2) << 16;
}

// Function attribute of a type word: the entry is a function's.
bool function_type(std::uint16_t type) {
    const unsigned f = (type >> 12) & 0xF;
    return f == 3 || f == 4 || f >= 6;
}

} // namespace

void AsmDebug::reset_blocks() {
    blk_next_ = -1;
    blk_cur_ = 0;
    blk_stack_.clear();
}

std::string AsmDebug::dgs(const std::vector<formats::SymbolEntry>& symbols,
                          const std::unordered_map<std::uint32_t, std::uint32_t>& labels) {
    std::string out;
    bool no_bank = false;
    functbl_.clear();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const formats::SymbolEntry& e = symbols[i];
        if (e.is_aux) continue; // an auxiliary entry beyond the first one of its symbol
        const std::uint32_t index = std::uint32_t(i);
        if (((e.type >> 6) & 3) == 1 && ((e.type >> 8) & 0xF) == 3) no_bank = true;
        const ClassRow* row = nullptr;
        for (const ClassRow& r : kClasses)
            if (r.cls == e.storage_class) row = &r;
        if (row == nullptr) {
            error = fmt("asm_dbg: unknown storage class %u", unsigned(e.storage_class));
            return {};
        }
        std::string name = e.name, word = row->word ? row->word : "";
        const bool begin = e.name.size() > 1 && e.name[1] == 'b';
        Aux aux = row->aux;
        if (e.storage_class == 100 || e.storage_class == 101) {
            const bool block = e.storage_class == 100;
            word = block ? (begin ? "BEG_BLK" : "END_BLK") : (begin ? "BEG_FUN" : "END_FUN");
            aux = begin ? kAuxBeg : kAuxEnd;
            if (block && begin) {
                blk_stack_.push_back(++blk_next_);
                name = fmt("??bb%02X%s", unsigned(blk_next_), funcname_.c_str());
            } else if (block) {
                if (!blk_stack_.empty()) {
                    blk_cur_ = blk_stack_.back();
                    blk_stack_.pop_back();
                }
                name = fmt("??eb%02X%s", unsigned(blk_cur_), funcname_.c_str());
            } else {
                name = (begin ? "??bf" : "??ef") + funcname_;
            }
        }
        if (aux == kAuxAsClass2) aux = function_type(e.type) ? kAuxFun : kAuxStr;
        auto label_value = [&] {
            auto it = labels.find(index);
            return it == labels.end() ? std::string("U") : text_.putlabel("", it->second);
        };
        std::string value, section = row->section_hex ? hex(std::uint16_t(e.section)) : "U";
        switch (row->value) {
        case kHex:
            value = hex(e.value);
            break;
        case kU:
            value = "U";
            break;
        case kGlobal:
            value = set_.old_bank && e.value >= 0x10000 && !no_bank
                        ? fmt("U%u", unsigned(e.value >> 16))
                        : "U";
            break;
        case kStatic:
            value =
                set_.old_bank && !no_bank && !labels.contains(index) && ((e.value >> 16) & 0xF) != 0
                    ? fmt("U%u", unsigned(e.value >> 16))
                    : label_value();
            break;
        case kLabel:
            value = label_value();
            break;
        case kSection:
            value = set_.old_bank && e.name.rfind("@@BANK", 0) == 0 && set_.bank_number != 0
                        ? fmt("U%u", unsigned(set_.bank_number))
                        : "U";
            break;
        case kIdeFun:
            value = hex(e.value & 0xFFFF);
            section = "00H";
            break;
        }
        out += fmt("$DGS\t%s, %s%s\t%s,\t%s,\t", word.c_str(), name.c_str(),
                   name.size() < 6 ? ",\t" : ",", value.c_str(), section.c_str());
        out += fmt("0%XH,\t0%XH,\t0%XH,\t0%XH\n", unsigned(e.type),
                   unsigned(std::int8_t(e.storage_class)), unsigned(std::int8_t(e.aux_count)),
                   unsigned(e.attribute));
        if (e.aux_count == 0 || i + 1 >= symbols.size() || !symbols[i + 1].is_aux) continue;
        const formats::SymbolEntry& a = symbols[i + 1];
        switch (aux) {
        case kAuxStr:
            out += fmt("$DGS\tAUX_STR, 0%lXH,\t\t0%XH,\t0%XH,\t0%XH,\t0%XH,\t0%XH,\t0%XH\n",
                       (unsigned long)u32(a, 0), unsigned(u16(a, 4)), unsigned(u16(a, 6)),
                       unsigned(u16(a, 8)), unsigned(u16(a, 10)), unsigned(u16(a, 12)),
                       unsigned(u16(a, 14)));
            break;
        case kAuxBit:
            out += fmt("$DGS\tAUX_BIT, 0%XH,\t\t0%XH\n", unsigned(u16(a, 4)), unsigned(u16(a, 6)));
            break;
        case kAuxTag:
            out += fmt("$DGS\tAUX_TAG, 0%XH,\t\t0%lXH\n", unsigned(u16(a, 6)),
                       (unsigned long)u32(a, 12));
            break;
        case kAuxEos:
            out += fmt("$DGS\tAUX_EOS, 0%lXH,\t\t0%XH\n", (unsigned long)u32(a, 0),
                       unsigned(u16(a, 6)));
            break;
        case kAuxBeg:
            out += fmt("$DGS\tAUX_BEG, 0%XH,\t\t0%XH,\t0%lXH\n", unsigned(u16(a, 4)),
                       unsigned(u16(a, 6)), (unsigned long)u32(a, 12));
            break;
        case kAuxEnd:
            out += fmt("$DGS\tAUX_END, 0%XH\n", unsigned(u16(a, 4)));
            break;
        case kAuxFun:
            out += fmt("$DGS\tAUX_FUN, 0%lXH,\t\tU,\tU,\t0%lXH,\t0%XH\n", (unsigned long)u32(a, 0),
                       (unsigned long)u32(a, 12), unsigned(u16(a, 16)));
            functbl_.push_back({index, e.name});
            funcname_ = e.name.substr(0, 256);
            reset_blocks();
            break;
        case kAuxFil:
            out += "$DGS\tAUX_FIL, " + (a.has_file_name ? a.file_name : std::string()) + "\n";
            break;
        default:
            break;
        }
    }
    cursor_ = 0;
    funcname_.clear();
    reset_blocks();
    return set_.write ? out : std::string();
}

void AsmDebug::dglsym(const std::string& name, const std::vector<cg::OpRec>& recs,
                      std::size_t next) {
    for (std::size_t k = cursor_; k < functbl_.size(); ++k)
        if (functbl_[k].name == name) {
            symidx_ = std::int32_t(functbl_[k].index);
            if (k == cursor_) ++cursor_;
            break;
        }
    if (set_.write) text_.out_vf(kBufCode, fmt("$DGL\t1,%d\n", int(symidx_)));
    funcname_ = name.substr(0, 256);
    for (std::size_t k = next; k < recs.size(); ++k) {
        if (recs[k].op == kOpBlock) {
            funclno_ = recs[k].op1;
            break;
        }
        if (recs[k].op != kOpVar) break;
    }
    reset_blocks();
}

void AsmDebug::dglline(int flag, std::uint32_t offset) {
    if (!set_.write) return;
    if (flag == 1)
        text_.out_vf(kBufCode, fmt("$DGL\t1,%u\n", unsigned(offset)));
    else
        text_.out_vf(kBufCode, fmt("$DGL\t0,%d\n", int(line_no + offset - (funclno_ & 0xFFFF))));
}

void AsmDebug::label(const std::string& text) {
    if (set_.write) text_.out_vf(kBufCode, "??" + text + funcname_ + ":\n");
}

void AsmDebug::blockbeg() {
    blk_stack_.push_back(++blk_next_);
    if (blk_next_ > 0) label(fmt("bb%02X", unsigned(blk_next_ - 1)));
}

void AsmDebug::blockend() {
    if (!blk_stack_.empty()) {
        blk_cur_ = blk_stack_.back();
        blk_stack_.pop_back();
    }
    if (blk_cur_ > 0) label(fmt("eb%02X", unsigned(blk_cur_ - 1)));
}

} // namespace q3v::lo
