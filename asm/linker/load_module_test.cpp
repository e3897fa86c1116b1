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
struct LinkLoadModuleFixture : ::testing::Test {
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
void add_modules(LinkLoadModuleFixture& f, uint32_t tag_of_f) {
    f.add("a.rel", 0, 4, {{3, 0, 0}, {0, 1, 0}},
          {fm::SymbolEntry::symbol("L1", 0, 1, 0, fm::kClassLocalLabel)});
    uint32_t fun_lines = LinkLoadModuleFixture::object_lines(8);
    f.add("b.rel", 0x3F, 8, {{3, 0, 0}, {0, 1, 0}, {4, 2, 0}, {5, 0, 0}},
          {fm::SymbolEntry::symbol("_f", 0, 1, 0x24, fm::kClassPublic, 1, 2),
           aux({tag_of_f, 8, fun_lines, 9, 0}),
           fm::SymbolEntry::symbol(".bf", 0, 1, 0, fm::kClassFunction, 1), aux({0, 0x10001, 0, 9}),
           fm::SymbolEntry::symbol(".ef", 7, 1, 0, fm::kClassFunction, 1), aux({0, 3}),
           fm::SymbolEntry::symbol("tag", 0, -1, 8, 10, 1), aux({0, 2 << 16, 0, 13}),
           fm::SymbolEntry::symbol("m", 0, -1, 4, 8),
           fm::SymbolEntry::symbol(".eos", 2, -1, 0, fm::kClassEndOfStruct, 1), aux({9, 2 << 16})});
}

TEST_F(LinkLoadModuleFixture, FunctionOfAModuleWithFunctionRecordsGoesOutWithItsModule) {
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

TEST_F(LinkLoadModuleFixture, MergedFunctionGoesOutWithTheGlobalsAdjustedByItsModule) {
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

TEST_F(LinkLoadModuleFixture, MergedFunctionWithoutATagStillGetsItsLinePointerAndEndIndex) {
    add_modules(*this, 0);
    l.globals[l.lookup("_f")].flags = kGlobalFunctionMerged;
    link();
    EXPECT_EQ(output(), "");
    const fm::SymbolEntry& fa = out.symbols[index_of(named("_f")) + 1];
    EXPECT_EQ(fa.aux_word(0), 0u);
    EXPECT_EQ(fa.aux_word(2), output_lines() + 2 * 8);
    EXPECT_EQ(fa.aux_word(3), 13u);
}

TEST_F(LinkLoadModuleFixture, ModuleWithoutFunctionRecordsLeavesItsFunctionToTheGlobals) {
    add("a.rel", 0, 4, {},
        {fm::SymbolEntry::symbol("_f", 0, 1, 0x24, fm::kClassPublic, 1, 2), aux({0, 4, 0, 0})});
    link();
    EXPECT_EQ(output(), "");
    ASSERT_EQ(out.symbols.size(), 5u);
    EXPECT_EQ(index_of(named("_f")), 3u);
    EXPECT_EQ(out.symbols[4].aux_word(1), 4u);
}

// Two code-segment scope records for one code section: the records do not pair with the
// sections, so the line groups go out in the records' address order.
TEST_F(LinkLoadModuleFixture, LineGroupsOfAModuleWithUnpairedFunctionRecordsAreRegrouped) {
    add("b.rel", 0x1F, 8, {{3, 0, 0}, {4, 10, 0}, {5, 0, 0}, {0, 20, 0}},
        {fm::SymbolEntry::symbol(".asm", 4, 1, 0, fm::kClassScopeAsm, 1), aux({}),
         fm::SymbolEntry::symbol(".asm", 0, 1, 0, fm::kClassScopeAsm, 1), aux({})});
    EXPECT_TRUE(l.modules[0]->regroup_lines);
    link();
    EXPECT_EQ(output(), "");
    ASSERT_EQ(out.lines.size(), 4u);
    EXPECT_EQ(out.lines[0], (fm::LineRecord{5, 0, 0}));
    EXPECT_EQ(out.lines[1], (fm::LineRecord{0x80, 20, 0}));
    EXPECT_EQ(out.lines[2], (fm::LineRecord{3, 0, 0}));
    EXPECT_EQ(out.lines[3], (fm::LineRecord{0x84, 10, 0}));
}

TEST_F(LinkLoadModuleFixture, OneFunctionRecordPerCodeSectionKeepsTheOrder) {
    add("b.rel", 0x1F, 8, {{4, 10, 0}, {3, 0, 0}, {0, 20, 0}},
        {fm::SymbolEntry::symbol(".asm", 4, 1, 0, fm::kClassScopeAsm, 1), aux({})});
    EXPECT_FALSE(l.modules[0]->regroup_lines);
    link();
    EXPECT_EQ(output(), "");
    ASSERT_EQ(out.lines.size(), 3u);
    EXPECT_EQ(out.lines[0], (fm::LineRecord{0x84, 10, 0}));
}

// A reference with entries of its own made the global entry; the function's definition in
// a module with function records merges into it, brings its own entries and goes out once
// with the global symbols, its line pointer moved like the module's.
TEST_F(LinkLoadModuleFixture, FunctionDefinitionMergedIntoAReferenceGoesOutWithTheGlobals) {
    add("r.rel", 0, 4, {},
        {fm::SymbolEntry::symbol("_f", 0, 0, 0x24, fm::kClassExternal, 1, 2), aux({7, 1, 0, 0})});
    EXPECT_EQ(l.globals[l.lookup("_f")].flags, kGlobalAuxKept);
    add_modules(*this, 11);
    const GlobalSymbol& g = l.globals[l.lookup("_f")];
    EXPECT_EQ(g.flags, kGlobalFunctionMerged);
    ASSERT_EQ(g.aux.size(), 1u);
    EXPECT_EQ(g.aux[0].aux_word(1), 8u);
    link();
    EXPECT_EQ(output(), "");
    const fm::SymbolEntry& f = named("_f");
    ASSERT_EQ(index_of(f), out.symbols.size() - 2); // 3 + 4 + 12 locals, then _f and its aux
    EXPECT_EQ(out.symbols[index_of(f) + 1].aux_word(2), output_lines() + 2 * 8);
    EXPECT_EQ(out.lines[2].address, index_of(f)); // b's function group names the global
}

// Flash entry functions are checked when the module is written, against the complete
// global table.
TEST_F(LinkLoadModuleFixture, FlashEntryFunctionsOfABootLink) {
    l.opt.boot = true;
    l.opt.boot_address = 0x2000;
    add("a.rel", 0, 4, {},
        {fm::SymbolEntry::symbol("@f1", 3, -1, 0, kClassFlashEntry),
         fm::SymbolEntry::symbol("@f2", 3, -1, 0, kClassFlashEntry),
         fm::SymbolEntry::symbol("@f1", 4, -1, 0, kClassFlashEntry)});
    add("b.rel", 0, 4, {}, {fm::SymbolEntry::symbol("_f1", 0, 1, 0, fm::kClassPublic)});
    link();
    std::string text = output();
    EXPECT_NE(text.find("E3432: Illegal allocate an EXT_FUNC function '@f1' (file 'b.rel')"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("E3431: There are different function name in same ID(3) (file 'a.rel')"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("E3425: There are different function ID in same name '@f1' (file 'a.rel')"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace q3v::link
