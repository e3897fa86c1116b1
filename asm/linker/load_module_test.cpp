#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "asm/linker/allocation.h"
#include "asm/linker/context.h"

namespace q3v::link {
namespace {

namespace fm = q3v::formats;

fm::SymbolEntry aux(std::initializer_list<uint32_t> words) {
    fm::SymbolEntry a = fm::SymbolEntry::aux_entry();
    size_t i = 0;
    for (uint32_t w : words)
        a.set_aux_word(i++, w);
    return a;
}

// Links modules that went through the object writer and reader, and reads the load module
// back with its raw bytes.
struct LoadModuleFixture : ::testing::Test {
    Linker l;
    std::string dir;
    std::vector<uint8_t> bytes;
    fm::ObjectModule out;

    void SetUp() override {
        char tmpl[] = "/tmp/lk3testXXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
        l.init_names();
        l.dev.loaded = true;
        l.dev.has_rom = true;
        l.dev.rom_end = 0x2FFF;
        l.dev.has_ram = true;
        l.dev.ram_start = 0xFD00;
        l.dev.ram_end = 0xFFFF;
        testing::internal::CaptureStdout();
    }
    std::string output() { return testing::internal::GetCapturedStdout(); }
    void TearDown() override {
        std::remove((dir + "/a.lmf").c_str());
        ::rmdir(dir.c_str());
    }

    // A module with one code section "C" of `size` bytes, its file entry typed `file_type`.
    void add(const std::string& file, uint16_t file_type, uint32_t size,
             std::vector<fm::LineRecord> lines, std::vector<fm::SymbolEntry> symbols) {
        fm::ObjectModule obj;
        fm::Section c;
        c.name = "C";
        c.flags = 0x20;
        c.memory_size = size;
        c.data.assign(size, 0);
        c.blocks.push_back({0, 0, size});
        c.line_first = 0;
        c.line_count = uint32_t(lines.size());
        obj.sections.push_back(c);
        obj.lines = std::move(lines);
        obj.symbols.push_back(
            fm::SymbolEntry::symbol(".file", 0, -2, file_type, fm::kClassFile, 1));
        obj.symbols.push_back(fm::SymbolEntry::file_name_aux(file));
        obj.symbols.push_back(fm::SymbolEntry::symbol(file, 0, -2, 0, fm::kClassModule));
        obj.symbols.insert(obj.symbols.end(), symbols.begin(), symbols.end());
        std::vector<uint8_t> file_bytes;
        ASSERT_FALSE(fm::write_object(obj, file_bytes));
        auto m = std::make_unique<Module>();
        m->file = file;
        ASSERT_FALSE(fm::read_object(file_bytes, m->obj));
        Module* mp = m.get();
        mp->sections.resize(1);
        mp->sections[0].module = mp;
        mp->sections[0].sec = &mp->obj.sections[0];
        mp->sections[0].number = 1;
        mp->sections[0].name = "C";
        mp->sections[0].blocks = mp->obj.sections[0].blocks;
        l.modules.push_back(std::move(m));
        l.enter_symbols(*mp);
    }

    // Offset of the line records in a module file made from `size`-byte "C" sections.
    static uint32_t object_lines(uint32_t size) { return 20 + 88 + 52 + 12 + ((size + 3) & ~3u); }

    void link() {
        l.default_areas();
        l.default_segments();
        l.areas_into_spaces();
        l.special_segments();
        l.default_memory_areas();
        l.allocate();
        l.option_bytes();
        l.number_output();
        ASSERT_TRUE(l.lmf.open(dir + "/a.lmf"));
        l.write_load_module();
        ASSERT_TRUE(l.lmf.commit());
        std::ifstream in(dir + "/a.lmf", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(fm::read_object(bytes, out));
    }
    uint32_t u32(size_t at) const {
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    }
    // File offset of the load module's line records: right before its symbol table.
    uint32_t output_lines() const { return u32(8) - 8 * uint32_t(out.lines.size()); }
    const fm::SymbolEntry& named(const std::string& name) const {
        for (const auto& s : out.symbols)
            if (!s.is_aux && s.name == name) return s;
        static fm::SymbolEntry none;
        ADD_FAILURE() << name;
        return none;
    }
    size_t index_of(const fm::SymbolEntry& s) const { return size_t(&s - out.symbols.data()); }
};

// Module b, after a plain module a of 4 entries: a function "_f" with its debug entries,
// a structure tag, a member and ".eos". Entries of b: 3 _f, 5 .bf, 7 .ef, 9 tag, 11 m, 12 .eos.
void add_modules(LoadModuleFixture& f, uint32_t tag_of_f) {
    f.add("a.rel", 0, 4, {{3, 0, 0}, {0, 1, 0}},
          {fm::SymbolEntry::symbol("L1", 0, 1, 0, fm::kClassLocalLabel)});
    uint32_t fun_lines = LoadModuleFixture::object_lines(8);
    f.add("b.rel", 0x3F, 8, {{3, 0, 0}, {0, 1, 0}, {4, 2, 0}, {5, 0, 0}},
          {fm::SymbolEntry::symbol("_f", 0, 1, 0x24, fm::kClassPublic, 1, 2),
           aux({tag_of_f, 8, fun_lines, 9, 0}),
           fm::SymbolEntry::symbol(".bf", 0, 1, 0, fm::kClassFunction, 1), aux({0, 0x10001, 0, 9}),
           fm::SymbolEntry::symbol(".ef", 7, 1, 0, fm::kClassFunction, 1), aux({0, 3}),
           fm::SymbolEntry::symbol("tag", 0, -1, 8, 10, 1), aux({0, 2 << 16, 0, 13}),
           fm::SymbolEntry::symbol("m", 0, -1, 4, 8),
           fm::SymbolEntry::symbol(".eos", 2, -1, 0, fm::kClassEndOfStruct, 1), aux({9, 2 << 16})});
}

TEST_F(LoadModuleFixture, FunctionOfAModuleWithFunctionRecordsGoesOutWithItsModule) {
    add_modules(*this, 0);
    link();
    EXPECT_EQ(output(), "");
    ASSERT_EQ(out.symbols.size(), 18u); // 4 of a, 14 of b, no global left over
    const fm::SymbolEntry& f = named("_f");
    EXPECT_EQ(index_of(f), 4u + 3);
    const fm::SymbolEntry& fa = out.symbols[index_of(f) + 1];
    EXPECT_EQ(fa.aux_word(0), 0u); // no tag
    EXPECT_EQ(fa.aux_word(1), 8u);
    // The function's first line record is the third of the output (after a's two).
    EXPECT_EQ(fa.aux_word(2), output_lines() + 2 * 8);
    EXPECT_EQ(fa.aux_word(3), 13u);
    EXPECT_EQ(out.symbols[index_of(named(".bf")) + 1].aux_word(3), 13u);
    EXPECT_EQ(out.symbols[index_of(named(".bf")) + 1].aux_word(1), 0x10001u);
    EXPECT_EQ(out.symbols[index_of(named(".ef")) + 1].aux_word(1), 3u); // no index
    EXPECT_EQ(out.symbols[index_of(named("tag")) + 1].aux_word(3), 17u);
    EXPECT_EQ(out.symbols[index_of(named(".eos")) + 1].aux_word(0), 13u);
    // The line group of b's function names its output entry.
    ASSERT_EQ(out.lines.size(), 6u);
    EXPECT_EQ(out.lines[2].address, 7u);
    EXPECT_EQ(out.lines[5].address, 4u + 5); // ".bf": entries after "_f" keep their places
    EXPECT_EQ(out.lines[4].address, out.lines[1].address + 8);
}

TEST_F(LoadModuleFixture, MergedFunctionGoesOutWithTheGlobalsAdjustedByItsModule) {
    add_modules(*this, 11);
    l.globals[l.lookup("_f")].flags = kGlobalFunctionMerged;
    link();
    EXPECT_EQ(output(), "");
    ASSERT_EQ(out.symbols.size(), 18u);
    const fm::SymbolEntry& f = named("_f");
    EXPECT_EQ(index_of(f), 16u); // after 4 + 12 locals
    const fm::SymbolEntry& fa = out.symbols[index_of(f) + 1];
    EXPECT_EQ(fa.aux_word(0), 15u);
    EXPECT_EQ(fa.aux_word(2), output_lines() + 2 * 8);
    EXPECT_EQ(fa.aux_word(3), 13u);
    EXPECT_EQ(out.lines[2].address, 16u);
    EXPECT_EQ(out.lines[5].address, 4u + 3); // ".bf" moves up into the place of "_f"
    EXPECT_EQ(out.symbols[index_of(named("tag")) + 1].aux_word(3), 4u + 13);
}

TEST_F(LoadModuleFixture, ModuleWithoutFunctionRecordsLeavesItsFunctionToTheGlobals) {
    add("a.rel", 0, 4, {},
        {fm::SymbolEntry::symbol("_f", 0, 1, 0x24, fm::kClassPublic, 1, 2), aux({0, 4, 0, 0})});
    link();
    EXPECT_EQ(output(), "");
    ASSERT_EQ(out.symbols.size(), 5u);
    EXPECT_EQ(index_of(named("_f")), 3u);
    EXPECT_EQ(out.symbols[4].aux_word(1), 4u);
}

} // namespace
} // namespace q3v::link
