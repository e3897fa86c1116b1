// Tables that grow with the source: runs of the whole assembler with default options on
// sources far larger than a fixed memory budget would hold, and the limits that remain.
#include "asm/assembler/diagnostics.h"
#include "asm/assembler/memory_pool.h"
#include "asm/assembler/run_test_support.h"
#include "asm/assembler/string_pool.h"
#include "formats/object_module.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::asm_ {
namespace {

namespace fs = std::filesystem;
namespace fm = q3v::formats;

class Capacity : public test::AssemblerRun {
  protected:
    Capacity() : AssemblerRun("asm4cap") {}

    // Default options, the object and the assemble list named into the test's folder.
    test::AsmResult assemble(const std::string& text) {
        const std::string src = dir_ + "/big.asm", rel = dir_ + "/big.rel";
        std::ofstream(src, std::ios::binary) << text;
        test::AsmResult r =
            run_assembler({"raq3v0", src, "-o" + rel, "-p" + dir_ + "/big.prn"}, rel);
        EXPECT_TRUE(fs::exists(dir_ + "/big.prn"));
        return r;
    }

    static size_t count_named(const fm::ObjectModule& m, std::string_view prefix) {
        size_t n = 0;
        for (const fm::SymbolEntry& e : m.symbols)
            if (!e.is_aux && e.name.starts_with(prefix)) ++n;
        return n;
    }
};

// `labels` labels of `length` characters, code under every 8th one only (a line record each
// stays within the 65,535 records a module can hold).
std::string labels_source(int labels, int length) {
    std::string src = "$PROCESSOR(q3v0a12)\n";
    src.reserve(size_t(labels) * size_t(length + 8));
    char buf[32];
    for (int i = 0; i < labels; ++i) {
        if (i % 20000 == 0) src += "C" + std::to_string(i / 20000) + "\tCSEG\n";
        std::snprintf(buf, sizeof buf, "%06d", i);
        src += std::string(size_t(length - 6), 'L') + buf + (i % 8 ? ":\n" : ":\tNOP\n");
    }
    return src + "\tEND\n";
}

// The most symbols a module may have (65,535: the labels, the module name and the four
// segment names), with names that need far more than a 10 MB pool and a 1 MB string pool
// held.
TEST_F(Capacity, ManyLongLabels) {
    constexpr int kLabels = 65530, kLength = 120;
    test::AsmResult r = assemble(labels_source(kLabels, kLength));
    ASSERT_EQ(r.rc, 0) << r.out;
    ASSERT_TRUE(r.has_object);
    EXPECT_EQ(count_named(r.m, "LLL"), size_t{kLabels});
    EXPECT_EQ(r.m.symbols.back().name, std::string(kLength - 6, 'L') + "065529");
}

// Past the symbol count a module can have, the run still goes through without running out
// of memory and ends with the count's own error.
TEST_F(Capacity, SymbolCountOutlastsMemory) {
    test::AsmResult r = assemble(labels_source(300000, 12));
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_NE(r.out.find("F2108: Symbol table overflow"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("F2922"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("F2110"), std::string::npos) << r.out;
}

// Every expansion opens and closes a source-debug scope (-ga is the default).
TEST_F(Capacity, ManyMacroExpansions) {
    constexpr int kCalls = 40000;
    std::string src = "$PROCESSOR(q3v0a12)\nONE\tMACRO\n\tNOP\n\tENDM\n";
    for (int i = 0; i < kCalls; ++i) {
        if (i % 20000 == 0) src += "\tCSEG\n";
        src += "\tONE\n";
    }
    src += "\tEND\n";
    test::AsmResult r = assemble(src);
    ASSERT_EQ(r.rc, 0) << r.out;
    ASSERT_TRUE(r.has_object);
    EXPECT_EQ(count_named(r.m, "ONE"), size_t{kCalls});
    EXPECT_EQ(count_named(r.m, ".em"), size_t{kCalls});
    EXPECT_EQ(r.m.lines.size(), size_t{kCalls + 2}); // one per NOP, one per segment scope
}

TEST(Pools, GrowthAndRemainingLimits) {
    struct Case {
        const char* what;
        size_t pool_limit;   // MemoryPool byte limit
        uint64_t string_end; // StringPool offset ceiling
        int names;           // 4000-character names added
        const char* fatal;   // expected message, or nullptr
    };
    const Case cases[] = {
        {"past the old 1 MB of names", MemoryPool::kDefaultLimit, StringPool::kMaxEnd, 400,
         nullptr},
        {"host memory (injected limit)", 64 * 1024, StringPool::kMaxEnd, 400,
         "F2922: Insufficient memory in hostmachine"},
        {"string-table offsets (injected ceiling)", MemoryPool::kDefaultLimit, 100000, 400,
         "F2110: String table overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream out;
        Diagnostics diag(out);
        MemoryPool pool(diag, c.pool_limit);
        StringPool sp(pool, diag, c.string_end);
        const std::string name(4000, 'N');
        uint32_t last = 0;
        auto add_all = [&] {
            for (int i = 0; i < c.names; ++i)
                last = sp.add(name + std::to_string(i));
        };
        if (c.fatal) {
            EXPECT_THROW(add_all(), AbortRun);
            EXPECT_NE(out.str().find(c.fatal), std::string::npos) << out.str();
            continue;
        }
        add_all();
        EXPECT_EQ(sp.get(last), name + std::to_string(c.names - 1));
        EXPECT_EQ(sp.get(4), name + "0");
        EXPECT_EQ(sp.end_offset(), 4u + sp.table().size());
    }
}

} // namespace
} // namespace q3v::asm_
