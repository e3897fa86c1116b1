// Test support of the static model's operand routines: the generator's fixture with the
// static model bound, symbols declared by record-text lines, a tracker state written as
// text, descriptors in a chosen state; one routine runs and the records it wrote (with their
// flag words) and the descriptor afterwards are compared as text.
#pragma once

#include "compiler/codegen/operand_test_env.h"
#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen_static/areas.h"
#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include <deque>

namespace q3v::cgs::testing {

using Lines = std::vector<std::string>;

class StaticOperandTest : public cg::testing::GenTest {
  public:
    void SetUp() override {
        GenTest::SetUp();
        bind_model(&static_model_);
        binder_ = cg::testing::LiveBinder{};
        types_.clear();
        holders_.clear();
        area_options = AreaOptions{};
        area_reset(0);
        cgs::regreset();
        regi_offset = t_flag = 0;
        CastCalc = 3;
        W401 = 1;
        cg::aryoptflag = 0;
        byte_arith_forced = false;
        block_.code_bits = 0;
        cgs::expr_nodes_reset();
        cgs::strpool_reset(); // a string an earlier test pooled is not emitted again
        cg::initlabel();
        window_reset();
    }
    void declare(const std::string& lines) {
        cg::TextUnit unit;
        cg::TextError err;
        ASSERT_TRUE(cg::parse_text(lines, "t.txt", binder_, unit, err)) << err.message();
    }
    void options(std::uint32_t code_bits) { block_.code_bits = code_bits; }
    std::uint32_t named(const char* name) const { return binder_.symbol(name); }
    std::uint32_t kind_type(std::uint32_t kind, std::uint32_t size = 0) {
        auto key = std::make_pair(kind, size);
        auto it = types_.find(key);
        if (it != types_.end()) return it->second;
        return types_[key] = cg::testing::LiveBinder::type(kind, size, 0, 0);
    }
    // "AX=busy DE=regvar E=regvar HL=reserved C=busy"; busy registers get holders (a byte
    // splits its pair). "mark=AX,C" opens a mark level that protects the holders named (the
    // registers as they are at that point; "mark=" protects none). "work=0,1" and
    // "common=15" mark area bytes used, "flash=5" a flash-area byte.
    void tracker(const std::string& text) {
        std::istringstream in(text);
        std::string item;
        while (in >> item) {
            const std::size_t eq = item.find('=');
            ASSERT_NE(eq, std::string::npos) << item;
            const std::string key = item.substr(0, eq), list = item.substr(eq + 1);
            if (key == "mark") {
                ENode* guarded[2] = {nullptr, nullptr};
                int n = 0;
                std::istringstream names(list);
                for (std::string reg; std::getline(names, reg, ',');) {
                    const auto r = cg::reg_number(reg);
                    ASSERT_TRUE(r.has_value() && n < 2) << item;
                    const RegEntry& e = regtbl[is_pair(*r) ? *r : pair_of(*r)];
                    guarded[n++] = is_byte(*r) && ((*r - 16) & 1) ? e.hnode : e.lnode;
                }
                holders_.push_back(std::make_unique<ENode>());
                cgs::reg_mark(holders_.back().get(), guarded[0], guarded[1]);
                continue;
            }
            if (key == "work" || key == "common" || key == "flash") {
                std::uint8_t* bytes = key == "work"     ? areas.work
                                      : key == "common" ? areas.common
                                                        : areas.flash;
                const int size = key == "work" ? 8 : key == "common" ? 16 : 6;
                std::istringstream names(list);
                for (std::string b; std::getline(names, b, ',');) {
                    const int i = std::stoi(b);
                    ASSERT_TRUE(i >= 0 && i < size) << item;
                    bytes[i] = 1;
                }
                continue;
            }
            const auto r = cg::reg_number(item.substr(0, eq));
            ASSERT_TRUE(r.has_value()) << item;
            const std::string st = item.substr(eq + 1);
            if (st == "busy") {
                holders_.push_back(std::make_unique<ENode>());
                holders_.back()->w[0] = kDInReg;
                holders_.back()->w[8] = *r;
                cgs::assreg(*r, holders_.back().get(), is_byte(*r) ? kTagByte : kTagWord);
            } else if (st == "regvar" && *r == kDE) {
                areas.de = kHeld;
            } else if (st == "regvar" && (*r == kD || *r == kE)) {
                areas.de_split = true;
                if (areas.d == kFree) areas.d = kByteReserved;
                if (areas.e == kFree) areas.e = kByteReserved;
                (*r == kD ? areas.d : areas.e) = kHeld;
            } else if (st == "reserved" && *r == kHL) {
                areas.hl_reserved = true;
            } else {
                FAIL() << "unknown register state " << item;
            }
        }
        cgs::isreg(kAX); // picks up the areas
    }
    // A descriptor: kind, type kind, register or symbol/value, offset; it owns its register.
    ENode* node(std::uint32_t kind, std::uint32_t tkind, std::uint32_t reg_or_val = 0,
                std::uint32_t offset = 0, std::uint32_t size = 0) {
        ENode& e = nodes_.emplace_back();
        e.w[0] = kind;
        e.w[5] = kind_type(tkind, size);
        if (kind == kDInReg || kind == kDIndirect || kind == kDSwapped || kind == kDRegVar ||
            kind == kDIndexed || kind == kDIndexAddr)
            e.w[8] = reg_or_val;
        else
            e.w[6] = reg_or_val;
        e.w[7] = offset;
        if ((kind == kDInReg || kind == kDIndirect || kind == kDSwapped || kind == kDIndexed) &&
            cgs::isreg(reg_or_val) != kStRegVar)
            cgs::assreg(reg_or_val, &e, is_byte(reg_or_val) ? kTagByte : kTagWord);
        return &e;
    }
    // A word descriptor by a short name: "AX" "BC" (1000), "AX'" (1002), "DE" (register
    // variable), "[HL]" "[DE]" (1001), "sw" (1005), "w" (2001), "9000" (2003), "FE40" (2004),
    // "FF10" (2005), "PW" (1006), "str" (262), "&v" (2000), "#n" (constant).
    ENode* word(const std::string& s, std::uint32_t tkind = core::kTyInt) {
        if (s == "AX" || s == "BC" || s == "HL") return node(kDInReg, tkind, *cg::reg_number(s));
        if (s == "AX'") return node(kDSwapped, tkind, kAX);
        if (s == "DE") return node(kDRegVar, tkind, kDE);
        if (s == "[HL]") return node(kDIndirect, tkind, kHL);
        if (s == "[DE]") return node(kDIndirect, tkind, kDE);
        if (s == "sw") return node(kDSaddr, tkind, named("sw"));
        if (s == "w" || s == "v") return node(kDStatic, tkind, named(s.c_str()));
        if (s == "9000") return node(kDAbsLow, tkind, 0, 0x9000);
        if (s == "FE40") return node(kDAbsSaddr, tkind, 0, 0xFE40);
        if (s == "FF10") return node(kDAbsSfr, tkind, 0, 0xFF10);
        if (s == "PW") return node(kDSfr, tkind, named("PW"));
        if (s == "&v") return node(kDAddrConst, core::kTyPointer, named("v"));
        if (s[0] == '#')
            return node(kDIcon, tkind, static_cast<std::uint32_t>(std::stoi(s.substr(1))));
        ADD_FAILURE() << "unknown word " << s;
        return node(kDIcon, tkind, 0);
    }
    // A bit-field type of the position and width (a word unit when it leaves the byte).
    std::uint32_t field_type(std::uint32_t pos, std::uint32_t width) {
        core::TypRec r;
        r.set_kind(width > 8 || pos + width > 8 ? core::kTyUfield : core::kTyField);
        r.set_bitpos(static_cast<std::uint8_t>(pos));
        r.set_width(static_cast<std::uint8_t>(width));
        const std::uint32_t type = core::typget();
        core::typ_store(type, r);
        return type;
    }
    // A kind-3000 descriptor: base pair and index byte register (its own node in $12).
    ENode* indexed(std::uint32_t base, std::uint32_t index) {
        const std::uint32_t pos = enode(kDInReg, 0, 0, 0, kind_type(core::kTyUchar));
        ENode* idx = cgs::expr_node(pos);
        idx->w[0] = kDInReg;
        idx->w[8] = index;
        cgs::assreg(index, idx, kTagByte);
        ENode* n = node(kDIndexed, core::kTyUchar, base);
        n->w[3] = pos;
        return n;
    }
    // "kind=1001 reg=HL ofs=0 type=char" (value for constants, bit when set).
    static std::string text(ENode* e) {
        std::ostringstream o;
        o << "kind=" << e->w[0];
        const std::uint32_t k = e->w[0];
        if (k == kDInReg || k == kDIndirect || k == kDSwapped || k == kDRegVar || k == kDIndexed)
            o << " reg=" << cg::reg_name(e->w[8]);
        if (is_icon(k)) o << " value=" << static_cast<std::int32_t>(e->w[6]);
        o << " ofs=" << e->w[7];
        if (e->w[9] != 0) o << " bit=" << e->w[9];
        const std::uint32_t t = cg::type_kind(e->w[5]);
        std::string name = std::to_string(t);
        for (const auto& n : cg::text::kTypeNames)
            if (n.kind == t) name = n.name;
        o << " type=" << name;
        return o.str();
    }
    // The records the body wrote, the no-short-form and argument flags shown when set, and
    // what it printed.
    struct Outcome {
        Lines records;
        std::string printed;
    };
    Outcome run(const std::function<void()>& body) {
        const std::uint32_t first = core::vgetpos(cg::oprfile);
        Outcome o;
        o.printed = printed(body);
        cg::testing::FileNames names;
        for (std::uint32_t p = first; p < core::vgetpos(cg::oprfile); p += cg::kRecWords) {
            // The generator's own flags; the tracker's bits are the emitter tables' concern.
            cg::OpRec rec = cg::get_op(cg::oprfile, p);
            rec.flags &= kFlagNoShort | kFlagArgument;
            std::string s = cg::format_op(p, rec, names).substr(6);
            o.records.push_back(s.substr(0, s.find(" ;")));
        }
        return o;
    }

    StaticModel static_model_;
    cg::testing::LiveBinder binder_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> types_;
    std::vector<std::unique_ptr<ENode>> holders_;
    std::deque<ENode> nodes_;
};

// A table of rows on a fixture: each a tracker state, one call on descriptors (returning the
// one to show, or null), the records written, the descriptor after ("" to leave it unseen)
// and the internal-check or message text it prints ("" for none).
template <class Self> class RowTest : public StaticOperandTest {
  public:
    struct Row {
        const char* name;
        const char* regs;
        std::function<ENode*(Self&)> call;
        Lines want;
        const char* after;
        const char* check = "";
    };
    void run_rows(const char* symbols, const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            TearDown();
            SetUp();
            declare(symbols);
            tracker(r.regs);
            ENode* shown = nullptr;
            auto got = run([&] { shown = r.call(static_cast<Self&>(*this)); });
            EXPECT_EQ(got.records, r.want) << r.name;
            if (shown != nullptr && *r.after != 0) {
                EXPECT_EQ(text(shown), r.after) << r.name;
            }
            if (*r.check == 0) {
                EXPECT_EQ(got.printed, "") << r.name;
            } else {
                EXPECT_NE(got.printed.find(r.check), std::string::npos)
                    << r.name << ": " << got.printed;
            }
        }
    }
};

} // namespace q3v::cgs::testing
