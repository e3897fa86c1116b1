// Variables, string constants and data sections of the assembler source.
#include "compiler/output/asm_data.h"

#include "compiler/core/pass_records.h"
#include "compiler/output/names.h"
#include "compiler/output/xcoff.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace q3v::lo {

namespace {

constexpr std::uint8_t kOpLine = 208, kOpConst = 210;
// out_equext tracks addresses from 0xF000 up to but not including 0xFF00; of these, bytes of
// kStSreg variables below 0xFEE0 count towards asm_sregsize.
constexpr std::uint32_t kFixedLow = 0xF000, kFixedHigh = 0xFF00, kShortDirectTop = 0xFEE0;

// Variable kinds.
enum VarKind : int {
    // put_variable stores these values in SectionParity::data, where end_padding compares them.
    // kConst, kInit, kSinit and kBitVar equal the section codes 2, 4, 12 and 20; kData and kSdata
    // go to sections 10 and 18.
    kNone = 0,
    kConst = 2,
    kInit = 4,
    kData = 6,
    kSinit = 12,
    kSdata = 14,
    kBitVar = 20,
};

std::string fmt(const char* f, auto... args) {
    char b[1028];
    std::snprintf(b, sizeof b, f, args...);
    return b;
}

// Tells the records that a declaration's count covers; string literals, mode 10, are extra and are
// counted apart in put_variable.
bool value_record(const cg::OpRec& r) {
    return r.op == kOpConst && (r.mode < 10 || r.mode == 12);
}

} // namespace

// Turns one constant record into a directive, an operand and a size in bytes. False means that the
// mode has no form here; word and size are then already set but operand is untouched, so callers
// test the result first.
bool data_form(AsmText& text, const cg::OpRec& r, std::string& word, std::string& operand,
               int& size) {
    word = "DW";
    size = 2;
    switch (r.mode) {
    case 0:
        word = "DB";
        operand = fmt("(%u)", r.op1);
        size = int(r.op1);
        return true;
    case 1:
        // A byte: the encoder keeps the low eight bits.
        word = "DB";
        operand = text.putint(r.op1 & 0xFF);
        size = 1;
        return true;
    case 2:
    case 12:
        operand = text.putint(r.op1);
        return true;
    case 3:
        operand = text.putlong(r.op1, r.op2);
        size = 4;
        return true;
    case 6:
        operand = text.putsym("_", r.op1, std::int32_t(r.op2));
        return true;
    case 7:
        // The label plus op2, in the code as in the data sections.
        operand = text.putlabel("", r.op1 & 0x7FFF);
        // The format writes the sign itself: an op2 of 4 appends +4, and 0xFFFFFFFE appends -2.
        if (r.op2) operand += fmt("%+d", int(std::int32_t(r.op2)));
        return true;
    case 9:
        word = "DB";
        operand = "BANKNUM " + text.putsym("_", r.op1, 0);
        size = 1;
        return true;
    default:
        return false;
    }
}

AsmData::AsmData(AsmText& text, AsmDataEnv& env, const AsmDataSettings& set)
    : text_(text), env_(env), set_(set) {
    for (std::size_t k = 0; k < current_.size(); ++k)
        current_[k] = {set_.default_names[k], set_.absolute[k], set_.address[k]};
}

// The table is built in the call because its rows point at this object's parity members. ROM
// copies and bits have none; an unknown code gives index -1, which the callers test.
AsmData::Section AsmData::section(int code) {
    // putvalue kind of the section, section-table index, segment word, section-option bit.
    const Section table[] = {
        {2, kSecCnst, "CSEG", 0x02, &cst_},     {4, kSecRInit, "CSEG", 0x04, nullptr},
        {8, kSecInit, "DSEG", 0x04, &ini_},     {10, kSecData, "DSEG", 0x04, &dat_},
        {12, kSecRInis, "CSEG", 0x08, nullptr}, {16, kSecInis, "DSEG", 0x08, &inis_},
        {18, kSecDats, "DSEG", 0x08, &dats_},   {20, kSecBits, "BSEG", 0, nullptr},
    };
    for (const Section& s : table)
        if (s.code == code) return s;
    return {0, -1, "", 0, nullptr};
}

// The even part of kind picks the buffer, bit 0 asks for the label and 32 adds the comment. Kinds
// 10, 18 and 20 print the label without bit 0; the ROM copies 4 and 12 print none, since their
// label is on the RAM room. A kind without a case writes nothing.
void AsmData::putvalue(std::string_view label, std::string_view word, std::string_view operand,
                       int kind) {
    const std::string lab(kind & 1 ? label : std::string_view{});
    const std::string w(word), op(operand);
    auto labelled = [&](int buf, const std::string& l) {
        text_.out_vf(buf, l + "\t" + w + "\t" + op + "\n");
    };
    auto bare = [&](int buf) { text_.out_vf(buf, "\t" + w + "\t" + op + "\n"); };
    auto labelled_com = [&](int buf) {
        // Takes text_.comment as it is now, so nothing that changes it may run between forming the
        // operand and this call.
        text_.out_vf(buf, lab + "\t" + w + "\t" + op + "\t; " + text_.comment + "\n");
    };
    auto bare_com = [&](int buf) {
        text_.out_vf(buf, "\t" + w + "\t" + op + "\t; " + text_.comment + "\n");
    };
    switch (kind & ~1) {
    case 2:
        labelled(kBufCnst, lab);
        break;
    case 4:
        bare(kBufRInit);
        break;
    case 6:
        bare(kBufRData);
        break;
    case 8:
        labelled(kBufInit, lab);
        break;
    case 10:
        labelled(kBufData, std::string(label));
        break;
    case 12:
        bare(kBufRInis);
        break;
    case 14:
        bare(kBufRDats);
        break;
    case 16:
        labelled(kBufInis, lab);
        break;
    case 18:
        labelled(kBufDats, std::string(label));
        break;
    case 20:
        text_.out_vf(kBufBits, std::string(label) + "\tDBIT\n");
        break;
    case 34:
        labelled_com(kBufCnst);
        break;
    case 36:
        bare_com(kBufRInit);
        break;
    case 40:
        labelled_com(kBufInit);
        break;
    case 44:
        bare_com(kBufRInis);
        break;
    case 48:
        labelled_com(kBufInis);
        break;
    default:
        break;
    }
}

// The section record in force for a kind at a place in the source: the last one at or
// before it (files in the order of the file chain, then lines).
int AsmData::secselect(int index, std::uint32_t file, std::uint32_t line) {
    if (index < 0) return 2;
    const AsmDataSettings::SectionAt* best = nullptr;
    if (!set_.section_records.empty() && set_.file_order) {
        const std::uint32_t order = set_.file_order(file);
        for (const AsmDataSettings::SectionAt& r : set_.section_records) {
            if (r.kind != std::uint32_t(index)) continue;
            if (r.order > order || (r.order == order && r.line > line)) continue;
            if (best == nullptr || r.order > best->order ||
                (r.order == best->order && r.line >= best->line))
                best = &r;
        }
    }
    return secnamchange(index, best);
}

// Applies a section record (none: the name the unit started with). 1: the kind's first
// section line is due; 2: nothing changes; 3: a new name, its section line is due.
int AsmData::secnamchange(int index, const AsmDataSettings::SectionAt* rec) {
    const std::size_t k = std::size_t(index);
    const Current want = rec ? Current{rec->name, rec->absolute, rec->address}
                             : Current{set_.default_names[k], set_.absolute[k], set_.address[k]};
    const bool same = want.name == current_[k].name;
    if (!same) current_[k] = want;
    if (rec != nullptr && !set_.section_records.empty()) {
        record_used_.resize(set_.section_records.size());
        // rec must point into section_records, as its index comes from the pointer difference.
        // closing_sections later writes lines for the records left unmarked.
        record_used_[std::size_t(rec - set_.section_records.data())] = true;
    }
    if (!opened_[k]) {
        opened_[k] = true;
        return 1;
    }
    return same ? 2 : 3;
}

void AsmData::secdirline(const Section& s, int state) {
    if (s.index < 0) {
        env_.internal_error("secdirline: unknown section code");
        return;
    }
    std::string line = state == 3 ? "\n" : "";
    const Current& cur = current_[std::size_t(s.index)];
    line += cur.name + "\t" + s.word;
    const bool align = (set_.section_options & s.align) != 0;
    const bool sreg = s.code == 16 || s.code == 18;
    if (cur.absolute) {
        line += at_attribute(cur.address);
    } else if (align) {
        line += sreg ? "\tSADDRP" : "\tUNITP";
    } else if (sreg) {
        line += "\tSADDR";
    }
    // Each section's buffer follows from its code: 2 -> 5 ... 20 -> 14.
    text_.out_vf(s.code / 2 + 4, line + "\n");
}

void AsmData::padding(int code) {
    const bool rom = code == 2 || code == 4 || code == 12;
    putvalue("", rom ? "DB" : "DS", "(1)", code);
    // Padding before an initialised variable goes to both 16 and 12; counting 12 alone adds the
    // RAM byte once.
    if (code == 12 || code == 18) ++asm_sregsize;
}

// Prepares a section for an item and pads it if needed. Mode 1 is a whole variable, 2 writes just
// the section line, 3 opens the section without an item of its own, and 4 says that mode 3 has
// already done so. The caller works out pad beforehand and hands over old_parity, the parity
// before this item, because its own step has already changed the record.
void AsmData::secswitch(int mode, int code, std::uint32_t file, std::uint32_t line,
                        std::uint32_t size, const std::string& name, bool pad, bool old_parity) {
    const Section s = section(code);
    if (s.index < 0) {
        env_.internal_error("secswitch: unknown section code");
        return;
    }
    const bool align = (set_.section_options & s.align) != 0;
    const bool tracked = code != 4 && code != 12 && s.parity != nullptr;
    const int state = mode == 4 ? 2 : secselect(s.index, file, line);
    const std::string secname = current_[std::size_t(s.index)].name + " section";
    if (state == 1 || state == 3) {
        if (align && old_parity && tracked) {
            // The section being left ends at an odd address, so it is padded under the name and
            // place of its last item, which p still holds.
            SectionParity& p = *s.parity;
            if (state == 1) {
                env_.internal_error("secswitch: padding at the first line of a section");
            } else if (set_.padding_report) {
                if (!p.name.empty())
                    env_.message(871, p.file, p.line, {p.name, p.secname});
                else
                    env_.message(851, p.file, p.line, {p.secname});
            }
            if (state != 1) padding(code);
        }
        // Follows the padding: both go to the same buffer, and the byte must land in the old
        // section.
        secdirline(s, state);
        if (mode == 2) return;
        // A new section starts even, so the parity counts this item alone: 3 bytes leave it odd.
        if (tracked) s.parity->odd = (size & 1) != 0;
    }
    if (mode == 2) return;
    if (tracked) {
        SectionParity& p = *s.parity;
        p.file = file;
        p.line = line;
        p.secname = secname;
        if (mode == 3) {
            p.name.clear();
            // The strings that follow add their own length, so a new section starts from even
            // here.
            if (state == 1 || state == 3) p.odd = false;
            return;
        }
        p.name = name;
    } else if (mode == 3) {
        return;
    }
    // pad was worked out for the old section; after a new section line the item starts even and
    // needs no byte.
    if (state == 2 && align && pad) {
        if (tracked && set_.padding_report) env_.message(870, file, line, {name, secname});
        padding(code);
    }
}

// Parity before an item of `size` bytes: true when a padding byte must precede it.
bool AsmData::parity_step(SectionParity& p, std::uint32_t size, bool even) {
    // An odd section takes a one-byte item, or one that needs no even address, as it is: odd plus
    // 3 bytes is even. Otherwise a byte is inserted, the item starts even, and its size alone sets
    // the parity.
    if (!p.odd || size < 2 || !even) {
        p.odd = ((p.odd ? 1u : 0u) + size) & 1;
        return false;
    }
    p.odd = size & 1;
    return true;
}

void AsmData::sreg_add(std::uint32_t n, std::uint32_t file, std::uint32_t line) {
    asm_sregsize += n;
    // Added first and compared after, so exactly sregmax bytes pass without message 715.
    if (asm_sregsize > set_.sregmax && !set_.object_written &&
        (!set_.asm_word || !set_.debug || set_.padding_report))
        env_.message(715, file, line, {});
}

// Splits bytes into quoted runs and single numbers. put gets the operand, how many source bytes it
// holds and whether it is text. A quote is doubled in the text but counts as one byte: it's
// followed by byte 10 gives 'it''s' with 4 bytes, then one number.
void string_pieces(AsmText& text, std::string_view bytes, std::size_t limit,
                   const std::function<void(const std::string&, int, bool)>& put) {
    std::string run;
    int run_bytes = 0;
    auto flush = [&] {
        if (run.empty()) return;
        put("'" + run + "'", run_bytes, true);
        run.clear();
        run_bytes = 0;
    };
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b <= 0x7E) {
            run += c;
            ++run_bytes;
            if (c == '\'') run += c;
            // Tested after the byte is added, so a doubled quote can make a run one character
            // longer than limit but is not split.
            if (run.size() >= limit) flush();
            continue;
        }
        flush();
        put(text.putint(b), 1, false);
    }
    flush();
}

void AsmData::string_lines(std::string_view bytes, std::string_view label, int kind) {
    const std::size_t limit = set_.line_width > 19 ? set_.line_width - 19 : 1;
    bool first = true;
    string_pieces(text_, bytes, limit, [&](const std::string& operand, int, bool is_text) {
        // The label goes on the first piece, and number pieces get 32 for the comment. Empty bytes
        // write no line and so no label.
        putvalue(label, "DB", operand, (first ? kind | 1 : kind) | (is_text ? 0 : 32));
        first = false;
    });
}

void AsmData::out_equext(std::uint32_t sym, const AsmVar& v) {
    for (std::uint32_t i = 0; i < v.size; ++i) {
        const std::uint32_t a = std::uint32_t(v.fixed) + i;
        if (a < kFixedLow || a >= kFixedHigh) continue;
        const std::size_t k = a - kFixedLow;
        // The first variable at an address owns it. Later ones are reported against the owner, not
        // once per byte: a repeat of the owner last reported stays silent.
        if (extmemalloc_[k]) {
            if (extmemvptr_[k] != sym && extmemvptr_[k] != last_762_owner_ &&
                !set_.overlaps_reported) {
                last_762_owner_ = extmemvptr_[k];
                env_.message(762, v.file, v.line, {v.name, env_.var(extmemvptr_[k]).name});
            }
            continue;
        }
        extmemalloc_[k] = 1;
        extmemvptr_[k] = sym;
        if ((v.storage & core::kStSreg) && a < kShortDirectTop) ++asm_sregsize;
    }
    if (asm_sregsize > set_.sregmax && !set_.object_written && (!set_.asm_word || !set_.debug))
        env_.message(715, v.file, v.line, {});
}

// Leaves i on the next record that is not a line record, or at the end; line_hook may be empty.
void AsmData::skip_lines(const std::vector<cg::OpRec>& recs, std::size_t& i) {
    for (; i < recs.size() && recs[i].op == kOpLine; ++i)
        if (line_hook) line_hook(recs[i]);
}

// Writes one constant record and moves i past it and the line records before it. False means the
// end of the records or mode 11; flag is 1 when the label belongs on this item.
bool AsmData::putdata(const std::vector<cg::OpRec>& recs, std::size_t& i, std::string_view label,
                      int kind, int flag) {
    skip_lines(recs, i);
    if (i >= recs.size()) return false;
    const cg::OpRec& r = recs[i++];
    const int k = kind | flag;
    // A string literal (mode 10) is passed over: put_variable has already written it to the
    // constants.
    if (r.mode == 10 || r.mode == 11) return r.mode == 11 ? false : true;
    if (r.mode == 8) {
        string_lines(env_.bytes(r.op2, r.op3), label, flag ? kind : kind & ~1);
        return true;
    }
    std::string word, operand;
    int size = 0;
    if (!data_form(text_, r, word, operand, size)) return true;
    if (r.mode == 0) {
        // Longer zero runs than a line takes (a large array's unwritten tail) go out in
        // pieces, the label on the first.
        std::uint32_t left = r.op1;
        int piece_kind = k;
        // Runs once even for zero. A run of kMaxDataLine + 5 gives one full line, with the label
        // if it was asked for, and one of (5) without it.
        do {
            const std::uint32_t n = std::min(left, kMaxDataLine);
            putvalue(label, word, fmt("(%u)", n), piece_kind);
            piece_kind &= ~1;
            left -= n;
        } while (left);
        return true;
    }
    // Values print their number as a comment; addresses and room do not.
    const bool value = r.mode == 1 || r.mode == 2 || r.mode == 12 || r.mode == 3;
    putvalue(label, word, operand, value ? k | 32 : k);
    return true;
}

// Expects i just after the declaration record and leaves it after the initialiser. It finds the
// label, then the kind of storage, then writes the room or the values. An initialiser that is not
// written must still be skipped, or the caller would meet its records as its own.
void AsmData::put_variable(const std::vector<cg::OpRec>& recs, std::size_t& i) {
    const cg::OpRec decl = recs[i - 1];
    const std::uint32_t sym = decl.op1, count = decl.op2, size = decl.op3;
    const AsmVar v = env_.var(sym);
    auto skip_initialiser = [&] {
        for (std::uint32_t n = count; n != 0 && i < recs.size(); ++i)
            if (value_record(recs[i])) --n;
    };
    if (v.cls != core::kClsObject && v.cls != core::kClsFunction) {
        skip_initialiser();
        return;
    }
    const bool function = v.cls == core::kClsFunction;
    std::string label;
    if (function) {
        const int lib = std_lib_index(v.name);
        if (v.attr & core::kFnCallt)
            label = "?" + v.name;
        else if ((v.storage & 0x0F) == core::kStExtern && lib >= 0)
            label = putlib_std(lib, text_.settings().lib_variant).substr(1);
        else
            label = "_" + v.name;
    } else if (v.number != 0 && ((v.storage & 0x0F) == core::kStStatic ||
                                 (v.storage & 0x0F) == core::kStStaticPlaced)) {
        // Statics inside functions use a numbered label, as two functions may have one of the same
        // name.
        label = text_.putlabel("", v.label);
    } else {
        label = "_" + v.name;
    }

    const bool init = count != 0;
    auto by_type = [&](int initialised, int plain) {
        if (v.kind == core::kTyBit) return int(kBitVar);
        // Const objects go to ROM with or without values, but just in ordinary storage: with
        // kSinit and kSdata a const stays in the RAM sections.
        if (v.is_const && initialised == kInit) return int(kConst);
        return init ? initialised : plain;
    };
    int kind = kNone;
    const std::uint16_t st = v.storage;
    switch (st) {
    case 0:
        // A symbol already in the set keeps kind kNone, so a second declaration writes nothing and
        // its initialiser is skipped.
        if (text_.sets.findpub(sym) == 0) {
            text_.out_public(label);
            kind = by_type(kInit, kData);
        }
        break;
    case core::kStStatic:
        if (text_.sets.findstc(sym) == 0) kind = by_type(kInit, kData);
        break;
    case core::kStStaticPlaced:
        if (text_.sets.findstc(sym) == 0) kind = kData;
        break;
    case core::kStSreg:
        if (text_.sets.findpub(sym) == 0) {
            text_.out_public(label);
            kind = by_type(kSinit, kSdata);
        }
        break;
    case core::kStSreg | core::kStStatic:
        if (text_.sets.findstc(sym) == 0) kind = by_type(kSinit, kSdata);
        break;
    case core::kStSreg | core::kStStaticPlaced:
        if (text_.sets.findstc(sym) == 0) kind = kSdata;
        break;
    default:
        // An object at a fixed address gets an EQU and no room in a section; out_equext then
        // accounts for its bytes.
        if ((st & core::kStDirectMap) && !function) {
            const bool global = (st & 1) == 0;
            if (global ? text_.sets.findpub(sym) == 0 : text_.sets.findstc(sym) == 0) {
                if (global) text_.out_public(label);
                text_.out_equ(label, v.fixed);
                out_equext(sym, v);
            }
            skip_initialiser();
            return;
        }
        break;
    }
    if (function) return;
    label += ":";
    const std::string room = fmt("(%u)", size);
    const bool even =
        v.elem_kind != core::kTyChar && v.elem_kind != core::kTyUchar && !(st & core::kStDirectMap);
    auto bookkeeping = [&](SectionParity& p, std::uint8_t bit, int data_kind) {
        // Saved first, since parity_step overwrites it and secswitch needs the old value to close
        // a section. Without the alignment option parity stays untouched here.
        const bool old = p.odd;
        bool pad = false;
        if (set_.section_options & bit) {
            pad = parity_step(p, size, even);
            p.data = std::uint8_t(data_kind);
        }
        return std::pair{old, pad};
    };

    if (kind == kNone) {
        skip_initialiser();
        return;
    }
    if (init) {
        // The initial values in ROM are padded as their room in RAM is.
        bool ram_old = false, ram_pad = false;
        if (kind == kInit || kind == kSinit) {
            const bool s = kind == kSinit;
            std::tie(ram_old, ram_pad) = bookkeeping(s ? inis_ : ini_, s ? 0x08 : 0x04, kind);
            secswitch(1, s ? 16 : 8, v.file, v.line, size, v.name, ram_pad, ram_old);
            putvalue(label, "DS", room, (s ? 16 : 8) + 1);
        } else if (kind == kConst) {
            // Opens the section now so that the string literals stand ahead of the variable; mode
            // 4 below then adds the variable without selecting again.
            secswitch(3, 2, v.file, v.line, size, v.name, false, cst_.odd);
        }
        // String literals of the initialiser go into the constants ahead of it.
        std::uint32_t strings = 0;
        bool cnst_selected = kind == kConst;
        // Looks ahead with j and leaves i alone, because the main loop goes over the same records
        // again.
        for (std::size_t j = i; j < recs.size(); ++j) {
            const cg::OpRec& r = recs[j];
            if (r.op != kOpConst && r.op != kOpLine) break;
            if (r.op != kOpConst || r.mode != 10) continue;
            ++strings;
            // The top bit keeps string keys apart from symbol numbers in the same set. A repeated
            // string is counted but not written again.
            if (text_.sets.findstc(0x80000000u | r.op2) != 0) continue;
            if (!cnst_selected) {
                secswitch(3, 2, v.file, v.line, r.op3, "", false, cst_.odd);
                cnst_selected = true;
            }
            string_lines(env_.bytes(r.op2, r.op3), text_.putlabel("", r.op1) + ":", 2);
            cst_.odd = ((cst_.odd ? 1u : 0u) + r.op3) & 1;
        }
        // The loop below meets strings as well as values: two values, one of them preceded by a
        // literal, make n = 3.
        std::uint32_t n = count + strings;
        int out_kind = kind;
        if (kind == kConst) {
            // Worked out after the strings, whose lengths have changed the parity of the section.
            auto [old, pad] = bookkeeping(cst_, 0x02, kConst);
            secswitch(4, 2, v.file, v.line, size, v.name, pad, old);
        } else {
            const int rom = kind == kInit ? 4 : 12;
            // Takes the pad worked out for the RAM room, so that the parity is not stepped a
            // second time for one variable.
            secswitch(1, rom, v.file, v.line, size, v.name, ram_pad, ram_old);
            out_kind = rom;
        }
        if (kind == kSinit) sreg_add(size, v.file, v.line);
        const bool rom = kind == kInit || kind == kSinit;
        bool first = true;
        while (n != 0 && i < recs.size()) {
            skip_lines(recs, i);
            if (i >= recs.size() || recs[i].op != kOpConst) break;
            const bool is_string = recs[i].mode == 10;
            // The label goes on the first value of a constant; strings carry their own and ROM
            // copies have none.
            putdata(recs, i, label, out_kind, !rom && first && !is_string ? 1 : 0);
            if (!is_string) first = false;
            --n;
        }
        return;
    }
    switch (kind) {
    case kConst: {
        auto [old, pad] = bookkeeping(cst_, 0x02, kConst);
        secswitch(1, 2, v.file, v.line, size, v.name, pad, old);
        putvalue(label, "DB", room, 3);
        break;
    }
    case kData: {
        auto [old, pad] = bookkeeping(dat_, 0x04, kData);
        secswitch(1, 10, v.file, v.line, size, v.name, pad, old);
        putvalue(label, "DS", room, 10);
        break;
    }
    case kSdata: {
        auto [old, pad] = bookkeeping(dats_, 0x08, kSdata);
        secswitch(1, 18, v.file, v.line, size, v.name, pad, old);
        putvalue(label, "DS", room, 18);
        sreg_add(size, v.file, v.line);
        break;
    }
    case kBitVar:
        secswitch(2, 20, v.file, v.line, size, v.name, false, false);
        // DBIT lines take the label without its colon.
        label.pop_back();
        putvalue(label, "", "", 20);
        if (++asm_sbitsize > set_.sbitmax && !set_.object_written &&
            (!set_.asm_word || !set_.debug))
            env_.message(718, v.file, v.line, {});
        break;
    default:
        break;
    }
}

void AsmData::put_const(const cg::OpRec& r, std::uint32_t file, std::uint32_t line) {
    if (r.mode != 10) return;
    if (text_.sets.findstc(0x80000000u | r.op2) != 0) return;
    const std::string label = text_.putlabel("", r.op1) + ":";
    // The line before is used, and 0 stays 0 so that the unsigned value does not wrap.
    secswitch(3, 2, file, line == 0 ? 0 : line - 1, r.op3, "", false, cst_.odd);
    // Changed after secswitch, which resets the parity when it opens a new section.
    cst_.odd = ((cst_.odd ? 1u : 0u) + r.op3) & 1;
    string_lines(env_.bytes(r.op2, r.op3), label, 2);
}

// Fills up the sections that end odd; run it when no more data will follow, as the parity records
// are not updated.
void AsmData::end_padding() {
    auto report = [&](const SectionParity& p) {
        if (!set_.padding_report) return;
        if (!p.name.empty())
            env_.message(871, p.file, p.line, {p.name, p.secname});
        else
            env_.message(851, p.file, p.line, {p.secname});
    };
    const std::uint8_t opt = set_.section_options;
    if ((opt & 0x02) && cst_.odd) {
        report(cst_);
        putvalue("", "DB", "(1)", 2);
    }
    if (opt & 0x04) {
        if (dat_.odd && dat_.data == kData) {
            report(dat_);
            putvalue("", "DS", "(1)", 10);
        }
        if (dat_.odd && dat_.data == 10) putvalue("", "DB", "(1)", 10);
        if (ini_.odd) {
            if (ini_.data == kInit) {
                report(ini_);
                putvalue("", "DS", "(1)", 8);
            }
            // With kInit, which is 4, the byte goes to the ROM copy, so room and values end at the
            // same length.
            if (ini_.data == kInit || ini_.data == 8) putvalue("", "DB", "(1)", ini_.data);
        }
    }
    if (opt & 0x08) {
        auto sreg_pad = [&](const SectionParity& p) {
            if (!set_.padding_report) return;
            ++asm_sregsize;
            report(p);
            if (asm_sregsize > set_.sregmax && !set_.object_written)
                env_.message(715, p.file, p.line, {});
        };
        if (dats_.odd && dats_.data == kSdata) {
            sreg_pad(dats_);
            putvalue("", "DS", "(1)", 18);
        }
        if (dats_.odd && dats_.data == 18) putvalue("", "DB", "(1)", 18);
        if (inis_.odd) {
            if (inis_.data == kSinit) {
                sreg_pad(inis_);
                putvalue("", "DS", "(1)", 16);
            }
            if (inis_.data == kSinit || inis_.data == 16) putvalue("", "DB", "(1)", inis_.data);
        }
    }
}

namespace {

// on is the attribute when bit is set in the section options, off when it is not.
struct Out {
    int buf, index;
    const char* word;
    std::uint8_t bit;
    const char* on;
    const char* off;
};
// The data sections in the order of the file, with their words and attributes.
constexpr Out kOrder[] = {
    {kBufBits, kSecBits, "BSEG", 0, "", ""},
    {kBufCnst, kSecCnst, "CSEG", 0x02, "UNITP", ""},
    {kBufRInit, kSecRInit, "CSEG", 0x04, "UNITP", ""},
    {kBufInit, kSecInit, "DSEG", 0x04, "UNITP", ""},
    {kBufData, kSecData, "DSEG", 0x04, "UNITP", ""},
    {kBufRInis, kSecRInis, "CSEG", 0x08, "UNITP", ""},
    {kBufInis, kSecInis, "DSEG", 0x08, "SADDRP", "SADDR"},
    {kBufDats, kSecDats, "DSEG", 0x08, "SADDRP", "SADDR"},
};

// A section line by section kind: the fixed address, else the kind's attribute.
std::string section_line(const std::string& name, std::uint32_t kind, bool absolute,
                         std::uint32_t address, std::uint8_t options) {
    const char* word = "CSEG"; // code, callf code, the callt table (and the ROM kinds)
    const char* attr = "";
    for (const Out& o : kOrder)
        if (std::uint32_t(o.index) == kind) {
            word = o.word;
            attr = (options & o.bit) ? o.on : o.off;
        }
    return section_directive(name, word, absolute, address, attr);
}

} // namespace

std::string AsmData::closing_sections() const {
    std::string out;
    for (const Out& o : kOrder) {
        const std::size_t k = std::size_t(o.index);
        // A kind that secselect has opened already has its section line in the buffer.
        if (!text_.buf[std::size_t(o.buf)].empty() && !opened_[k])
            out += section_line(set_.default_names[k], k, set_.absolute[k], set_.address[k],
                                set_.section_options);
    }
    bool listed = false;
    for (std::size_t i = 0; i < set_.section_records.size(); ++i) {
        // record_used_ is sized on the first use of a record, so an index past its end means
        // unused.
        if (i < record_used_.size() && record_used_[i]) continue;
        const AsmDataSettings::SectionAt& r = set_.section_records[i];
        out += section_line(r.name, r.kind, r.absolute, r.address, set_.section_options);
        listed = true;
    }
    if (listed) out += "\n";
    return out;
}

std::string AsmData::sections() const {
    std::string out;
    for (const Out& o : kOrder) {
        const std::string& b = text_.buf[std::size_t(o.buf)];
        if (!b.empty()) {
            out += "\n" + b;
        } else if (set_.debug) {
            // With debug information every section is named, empty or not.
            const std::string attr = (set_.section_options & o.bit) ? o.on : o.off;
            out += "\n" + set_.default_names[std::size_t(o.index)] + "\t" + o.word +
                   (attr.empty() ? "" : "\t" + attr) + "\n";
        }
    }
    return out;
}

} // namespace q3v::lo
