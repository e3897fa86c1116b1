// The surroundings of the rule-table tests: one function's records go through the real
// scan (optscan) and the file and the window are compared with what the row writes and
// leaves.
#pragma once

#include "compiler/core/record_file.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/po_test_env.h"
#include "compiler/optimize/rules.h"
#include "compiler/optimize/scan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace q3v::po::test {

using cg::OpRec;

inline constexpr const char* kHeader = "sym f class=67 storage=0x0 type=int size=2\n"
                                       "sym s class=65 storage=0x2 type=int size=2\n"
                                       "sym r class=65 storage=0x12 type=int size=2\n"
                                       "sym u class=65 storage=0x2 type=uchar size=1\n"
                                       "sym q class=65 storage=0x2 type=uchar size=1 quals=1\n"
                                       "sym t class=65 storage=0x2 type=bit size=1\n"
                                       "func/0(f, 0, 0)\nentry/0(L0001, 0, 0)\n";

inline std::uint32_t position_of_index(int i) {
    return 1 + cg::kRecWords * static_cast<std::uint32_t>(i + 2);
}

struct RuleCase {
    const char* rule;        // the row that fires on the last record of `before` ("" none)
    int run;                 // optcount
    const char* before;      // the records after the entry label
    const char* after;       // the same records as the file holds them afterwards
    std::vector<int> window; // record indices in p1, p2, ... up to the first empty slot
    // Opcodes set by index in both before and after: add, addc and the logic operations in
    // the r, A form (18), which the text form spells as mov only.
    std::vector<std::pair<int, std::uint8_t>> opcodes = {};
};

inline const RuleCase* g_case = nullptr;

inline void set_opcodes(int slot) {
    for (auto [i, o] : g_case->opcodes) {
        OpRec r = cg::get_op(slot, position_of_index(i));
        r.op = o;
        cg::put_op(slot, position_of_index(i), r);
    }
}

// A deleted record compares equal whatever its operands.
inline OpRec norm(OpRec r) {
    return r.op == 0 ? OpRec{} : r;
}

inline std::string show(const OpRec& r) {
    std::ostringstream o;
    o << int(r.op) << "/" << int(r.mode) << "(" << r.op1 << ", " << r.op2 << ", " << r.op3 << ") "
      << std::hex << r.flags;
    return o.str();
}

class PoRules : public PoTest {
  protected:
    std::vector<OpRec> file_records(const std::string& base) const {
        std::ifstream in(dir_ + "/tmp/" + base + ".$30", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<OpRec> out;
        for (std::size_t off = 0; off + cg::kOpRecSize <= bytes.size(); off += 20)
            out.push_back(cg::decode_op(reinterpret_cast<const std::uint8_t*>(bytes.data()) + off));
        return out;
    }
    // The function's records after the fixture's symbols and those given (sym lines).
    static std::string unit(const std::string& body, const std::string& symbols = "") {
        std::string text = kHeader;
        text.insert(text.find("func/0"), symbols);
        return text + body + "funcend/0(L0001, 0, 0)\n";
    }
    // Builds the function, lets `patch` change records in place, then scans it.
    void scan(const std::string& body, int run, void (*patch)() = nullptr,
              const std::string& symbols = "") {
        open(unit(body, symbols));
        if (patch != nullptr) patch();
        optcount = static_cast<std::uint32_t>(run);
        core::vrewind(vmasm);
        readop(); // the function begin, as findfunc leaves it
        set_read_position(pos);
        optscan(block_);
    }
    void check(const RuleCase& c) {
        SCOPED_TRACE(std::string(c.rule[0] ? c.rule : "no rule") + ": " + c.before);
        g_case = &c;
        scan(c.before, c.run, [] { set_opcodes(vmasm); });
        EXPECT_EQ(last_rule != nullptr ? std::string(last_rule) : "", c.rule);
        ASSERT_TRUE(build(unit(c.after), "EXPECT"));
        std::vector<OpRec> want = file_records("EXPECT");
        for (auto [i, o] : c.opcodes)
            want[i + 2].op = o;
        const std::vector<OpRec> got = records();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(show(norm(got[i])), show(norm(want[i]))) << "record " << i - 2;
        for (std::size_t k = 0; k < c.window.size(); ++k) {
            EXPECT_EQ(mvp[k], position_of_index(c.window[k])) << "slot p" << k + 1;
            EXPECT_EQ(show(norm(mvo[k])), show(norm(got[c.window[k] + 2]))) << "slot p" << k + 1;
        }
        if (c.window.size() < kWindowSlots) {
            EXPECT_FALSE(slot_filled(int(c.window.size()) + 1));
        }
    }
};

} // namespace q3v::po::test
