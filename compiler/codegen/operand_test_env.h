// Test support of the operand routines: a pass context (code bits, multiply/divide mode,
// char-as-word flag), symbols of $11 declared by record-text symbol lines, $30, a tracker
// state written as text, operand nodes in a chosen state; one routine is called and the
// records it wrote and the node afterwards are compared as text.
#pragma once

#include "compiler/codegen/float_consts.h"
#include "compiler/codegen/gen_test_env.h"
#include "compiler/codegen/operand.h"
#include "compiler/codegen/record/text_form_internal.h"

#include <map>
#include <sstream>

namespace q3v::cg::testing {

// Declares the symbols of `sym` lines into the live $11: a type record of the line's kind,
// size and qualifiers (an array gets an element record), then the symbol record.
class LiveBinder : public TextBinder {
  public:
    std::uint32_t declare(const SymbolDecl& s) override {
        std::uint32_t elem = 0;
        if (s.type_kind == core::kTyArray) elem = type(s.elem_kind ? s.elem_kind : 1, 1, 0, 0);
        const std::uint32_t t = type(s.type_kind, s.size, s.quals, elem);
        core::SymRec r;
        r.set_name(core::vmstrdup(s.name.c_str()));
        r.set_cls(s.cls);
        r.set_storage(s.storage);
        r.set_level(s.number);
        r.set_value(s.offset);
        r.set_type(t);
        r.set_done(core::kDoneMark);
        r.set_absaddr(s.address);
        const std::uint32_t pos = core::symget();
        core::sym_store(pos, r);
        syms_[s.name] = pos;
        return pos;
    }
    std::uint32_t symbol(std::string_view name) const override {
        auto it = syms_.find(std::string(name));
        return it == syms_.end() ? 0 : it->second;
    }
    std::uint32_t text(std::string_view t) override {
        return core::vmstrdup(std::string(t).c_str());
    }
    static std::uint32_t type(std::uint32_t kind, std::uint32_t size, std::uint32_t quals,
                              std::uint32_t ref) {
        core::TypRec r;
        r.set_kind(kind | quals << 8);
        // Size and element share a word: an array keeps its element there.
        if (ref != 0)
            r.set_ref(ref);
        else
            r.set_size(size);
        const std::uint32_t pos = core::typget();
        core::typ_store(pos, r);
        return pos;
    }

  private:
    std::map<std::string, std::uint32_t> syms_;
};

class OperandTest : public GenTest {
  public:
    struct Context {
        std::uint32_t code_bits = 0;
        std::uint8_t muldiv = 0;
        bool char_as_word = false;
    };
    void SetUp() override {
        GenTest::SetUp();
        types_.clear();
        holders_.clear();
        binder_ = LiveBinder{};
        context({});
        hl_regreset();
        denotrvarf = t_flag = 0;
        initlabel();
        aryoptflag = 0;
    }
    void context(const Context& c) {
        block_.code_bits = c.code_bits;
        block_.muldiv_mode = c.muldiv;
        block_.flag_26875 = c.char_as_word ? 1 : 0;
    }
    // `sym` lines of the record text form; each symbol is then found by name.
    void declare(const std::string& lines) {
        TextUnit unit;
        TextError err;
        ASSERT_TRUE(parse_text(lines, "t.txt", binder_, unit, err)) << err.message();
    }
    std::uint32_t named(const char* name) const { return binder_.symbol(name); }
    // The type record of a kind (one per kind, sizes by kind; structures take `size`).
    std::uint32_t kind_type(std::uint32_t kind, std::uint32_t size = 0) {
        auto key = std::make_pair(kind, size);
        auto it = types_.find(key);
        if (it != types_.end()) return it->second;
        return types_[key] = LiveBinder::type(kind, size, 0, 0);
    }
    // Tracker state: "AX=busy DE=regvar HL=free C=busy", each register named once.
    void tracker(const std::string& text) {
        std::istringstream in(text);
        std::string item;
        while (in >> item) {
            const std::size_t eq = item.find('=');
            ASSERT_NE(eq, std::string::npos) << item;
            const auto r = reg_number(item.substr(0, eq));
            ASSERT_TRUE(r.has_value()) << item;
            const std::string st = item.substr(eq + 1);
            if (st == "busy") {
                holders_.push_back(std::make_unique<ENode>());
                holders_.back()->reg() = *r;
                holders_.back()->w[0] = kInReg;
                assreg(*r, holders_.back().get(), *r >= X ? kByte : kWord);
            } else if (st == "regvar" && *r >= X && *r <= H) {
                // A byte register variable splits its pair.
                RegRec& t = regtbl[(*r - X) / 2];
                t.pstat = kSplit;
                ((*r - X) & 1 ? t.hstat : t.lstat) = kRegVar;
            } else if (st == "regvar" && *r <= HL) {
                regtbl[*r].pstat = kRegVar;
            } else if (st == "free") {
                freereg(*r);
                if (*r == HL) regtbl[HL] = RegRec{};
            } else {
                FAIL() << "unknown register state " << st;
            }
        }
    }
    // An operand node: state, type kind, register or symbol, offset; the node owns its
    // register in the tracker when it names one.
    ENode node(std::uint32_t state, std::uint32_t kind, std::uint32_t reg_or_sym = 0,
               std::uint32_t offset = 0, std::uint32_t size = 0) {
        ENode e;
        e.w[0] = state;
        n_type(&e) = kind_type(kind, size);
        if (holds_reg(state) || state == kRegVarOp)
            n_reg(&e) = reg_or_sym;
        else
            n_sym(&e) = reg_or_sym;
        n_ofs(&e) = offset;
        return e;
    }
    // Claims the node's register for it (the value it holds lives there); a register
    // variable stays one.
    void owns(ENode& e) {
        const std::uint32_t r = n_reg(&e);
        if (r == AXBC || r == BCDE) {
            assreg(r, &e, kHalf);
            return;
        }
        if (isreg(r) == kRegVar) return;
        assreg(n_reg(&e), &e, n_reg(&e) >= X && n_reg(&e) <= H ? kByte : kWord);
    }
    // The node after the call: "state=1001 reg=DE ofs=0 kind=int".
    static std::string node_text(ENode& e) {
        std::ostringstream o;
        o << "state=" << e.w[0];
        if (holds_reg(e.w[0]) || e.w[0] == kRegVarOp) {
            std::string_view n = reg_name(n_reg(&e));
            o << " reg=" << (n.empty() ? std::to_string(n_reg(&e)) : std::string(n));
        }
        if (is_icon(e.w[0])) o << " value=" << static_cast<std::int32_t>(n_sym(&e));
        if (e.w[0] == kOpFloat) o << " float=" << std::hex << getfval(n_sym(&e)) << std::dec;
        // The bit number of a bit in memory.
        const bool bit_in_memory = e.w[0] == kSregVar || e.w[0] == kShortDirect ||
                                   e.w[0] == kSfr || e.w[0] == kBitVar || e.w[0] == kRtArea;
        if (bit_in_memory && n_bit(&e) != 0) o << " bit=" << n_bit(&e);
        o << " ofs=" << n_ofs(&e) << " kind=";
        const std::uint32_t k = type_kind(n_type(&e));
        std::string name = std::to_string(k);
        for (const auto& t : text::kTypeNames)
            if (t.kind == k) name = t.name;
        o << name;
        return o.str();
    }
    // Records written by the body, without flags, and the internal-check text it printed.
    struct Outcome {
        std::vector<std::string> records;
        std::string printed;
    };
    Outcome run(const std::function<void()>& body) {
        const std::uint32_t first = core::vgetpos(oprfile);
        Outcome o;
        o.printed = printed(body);
        for (const std::string& r : records())
            o.records.push_back(r);
        o.records.erase(o.records.begin(),
                        o.records.begin() + static_cast<long>((first - 1) / kRecWords));
        return o;
    }
    // The records, the node afterwards and the text printed ("" for none, else a part of it).
    void expect(const Outcome& got, ENode& n, const std::vector<std::string>& want,
                const char* after, const char* check, const char* name) {
        EXPECT_EQ(got.records, want) << name;
        EXPECT_EQ(node_text(n), after) << name;
        if (*check == 0)
            EXPECT_EQ(got.printed, "") << name;
        else
            EXPECT_NE(got.printed.find(check), std::string::npos) << name << ": " << got.printed;
    }
    // The records with their flag words.
    std::vector<std::uint32_t> flags() const {
        std::vector<std::uint32_t> out;
        for (std::uint32_t p = 1; p < core::vgetpos(oprfile); p += kRecWords)
            out.push_back(get_op(oprfile, p).flags);
        return out;
    }

    LiveBinder binder_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> types_;
    std::vector<std::unique_ptr<ENode>> holders_;
};

// One call of an operand routine: the pass context, the tracker state, the operand (a named
// symbol or a register or value, at an offset), the routine, and what it left: the records,
// the node, an internal-check or message text ("" for none).
struct OperandRow {
    const char* name;
    OperandTest::Context ctx;
    const char* regs;
    std::uint32_t state, kind;
    const char* sym; // a symbol operand, or null
    std::uint32_t reg_or_value, offset;
    std::function<void(ENode&)> call;
    std::vector<std::string> want;
    const char* after;
    const char* check;
};

class OperandRows : public OperandTest {
  public:
    // Each row on a fresh context with the `sym` lines declared.
    void run_rows(const char* symbols, const std::vector<OperandRow>& rows) {
        for (const OperandRow& r : rows) {
            TearDown();
            SetUp();
            context(r.ctx);
            declare(symbols);
            tracker(r.regs);
            ENode n = node(r.state, r.kind, r.sym ? named(r.sym) : r.reg_or_value, r.offset);
            if (r.sym == nullptr && !holds_reg(r.state) && r.state != kRegVarOp)
                n_sym(&n) = r.reg_or_value; // a constant's value
            if (r.sym != nullptr && holds_reg(r.state)) n_reg(&n) = r.reg_or_value;
            if (holds_reg(r.state) && r.state != kRtArea) owns(n);
            if (r.state == kRtArea) assreg(n_reg(&n), &n, n_reg(&n) >= RTL0 ? kHalf : kWord);
            expect(run([&] { r.call(n); }), n, r.want, r.after, r.check, r.name);
        }
    }
};

} // namespace q3v::cg::testing
