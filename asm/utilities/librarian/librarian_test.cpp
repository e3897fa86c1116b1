// The command language and the library rewrite of the librarian.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "formats/library_file.h"
#include "formats/object_module.h"
#include "asm/utilities/librarian/command.h"
#include "asm/utilities/librarian/librarian.h"

namespace q3v::librarian {
namespace {

namespace fs = std::filesystem;
namespace fm = q3v::formats;

// Case does not matter, and one letter is enough where a name starts with it. "exits" fails
// because the word must be a prefix of the name, not the other way round.
TEST(Command, WordsNameTheFirstCommandTheyArePrefixOf) {
    struct {
        const char* word;
        std::optional<CommandKind> kind;
    } cases[] = {
        {"c", CommandKind::Create},  {"A", CommandKind::Add},      {"d", CommandKind::Delete},
        {"R", CommandKind::Replace}, {"re", CommandKind::Replace}, {"p", CommandKind::Pick},
        {"lis", CommandKind::List},  {"H", CommandKind::Help},     {"e", CommandKind::Exit},
        {"exit", CommandKind::Exit}, {"exits", std::nullopt},      {"x", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(match_command(c.word), c.kind) << c.word;
}

// A dot in a folder name does not count as an extension, a final dot suppresses the default and is
// itself removed, and a leading dot counts as having one.
TEST(Command, DefaultExtensionGoesOnTheLastComponentOnly) {
    struct {
        const char* word;
        const char* out;
    } cases[] = {{"lib", "lib.lib"},
                 {"lib.x", "lib.x"},
                 {"lib.", "lib"},
                 {"dir.v1/lib", "dir.v1/lib.lib"},
                 {"../up/lib", "../up/lib.lib"},
                 {".hidden", ".hidden"}};
    for (const auto& c : cases)
        EXPECT_EQ(complete_name(c.word, ".lib").value_or("?"), c.out) << c.word;
    // The limit of 255 applies with the extension included: 251 characters plus the 4 of ".lib"
    // just fit.
    EXPECT_FALSE(complete_name(std::string(256, 'n'), ".lib"));
    EXPECT_TRUE(complete_name(std::string(251, 'n'), ".lib"));
}

TEST(Command, ParsesEachCommandsArguments) {
    FILE* sink = std::tmpfile();
    Reporter rep(sink);
    std::string current;
    // "." stands for the current library, and none has been named yet.
    EXPECT_FALSE(parse_command("ADD . a", current, rep));
    auto c = parse_command("c lib a \"b c\"(x, dir/y) d", current, rep);
    ASSERT_TRUE(c);
    EXPECT_EQ(current, "lib.lib");
    ASSERT_EQ(c->inputs.size(), 3u);
    // The quotes keep the blank inside the file word, and the list after it belongs to that file
    // alone. Its names lose their folders and get the default extension.
    EXPECT_EQ(c->inputs[1].file, "b c.rel");
    EXPECT_EQ(c->inputs[1].modules, (std::vector<std::string>{"x.rel", "y.rel"}));
    auto l = parse_command("l -np -P -Oout . (m)", current, rep);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->publics);
    EXPECT_EQ(l->output, "out.lst");
    EXPECT_EQ(l->library, "lib.lib");
    auto p = parse_command("PICK other (dir/m.x)", current, rep);
    ASSERT_TRUE(p);
    EXPECT_EQ(current, "other.lib");
    // The member name drops the folder, while the word as written is kept as the output path.
    EXPECT_EQ(p->modules, std::vector<std::string>{"m.x"});
    EXPECT_EQ(p->module_words, std::vector<std::string>{"dir/m.x"});
    // Several of these name lib before they go wrong, so a parser that stored the name too early
    // would change current and fail the check after the loop.
    for (const char* bad : {"DELETE lib", "LIST lib -P", "ADD -P lib a", "LIST -Q lib",
                            "PICK lib (a,)", "CREATE lib a)"})
        EXPECT_FALSE(parse_command(bad, current, rep)) << bad;
    EXPECT_EQ(current, "other.lib"); // a failed command names no library
    std::fclose(sink);
}

// A command file as standard input, read through the interpreter.
std::string run_lines(const std::string& text, std::string& buffer_out) {
    // The stream is passed as not a terminal, so the rules for redirected input apply. One command
    // is read, and its messages are returned as text.
    FILE* in = std::tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    char* buf = nullptr;
    size_t len = 0;
    FILE* out = open_memstream(&buf, &len);
    Reporter rep(out);
    LineReader reader(in, out, false);
    read_command(reader, rep, buffer_out);
    // The memory stream sets buf and len for good when it is closed, so this comes before the
    // string is built. The buffer then belongs to the caller and is freed.
    std::fclose(out);
    std::fclose(in);
    std::string s(buf, len);
    std::free(buf);
    return s;
}

TEST(Command, ContinuationJoinsLinesAndSkipsComments) {
    std::string b;
    // A final "&" after a blank joins the next line, while the one attached to "b" is kept as
    // text. The comment line between the parts does not break the join.
    run_lines("  ADD lib a &\n; note\n  b& &\n c\n", b);
    EXPECT_EQ(b, "ADD lib a b& c");
    // Inside an open quote the "&" is plain text.
    run_lines("LIST \"x &\n", b);
    EXPECT_EQ(b, "LIST \"x &");
    // 1100 characters exceed the 1023 allowed for one physical line.
    std::string out = run_lines(std::string(1100, 'x') + "\nEXIT\n", b);
    EXPECT_NE(out.find("E5116: Sub command buffer full"), std::string::npos);
    std::string many;
    // Each line is short enough by itself, but 60 of them join to about 6000 characters, above the
    // 5126 allowed for a command.
    for (int i = 0; i < 60; ++i)
        many += std::string(100, 'y') + " &\n";
    out = run_lines(many + "z\n", b);
    EXPECT_NE(out.find("E5116"), std::string::npos);
    run_lines("", b);
    EXPECT_EQ(b, "e");    // the end of a command file acts as EXIT
    run_lines("EXIT", b); // a last line without its line feed
    EXPECT_EQ(b, "EXIT");
}

// Gives each test its own temporary folder as the working directory, so the tests can use bare
// names such as lib.lib.
class Rewrite : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string made = (fs::temp_directory_path() / "lbtestXXXXXX").string();
        ASSERT_NE(mkdtemp(made.data()), nullptr);
        dir_ = made;
        old_ = fs::current_path();
        fs::current_path(dir_);
        const char* stage = std::getenv("Q3V_STAGE");
        settings_.device_dir = std::string(stage ? stage : ".") + "/dev/";
        settings_.temp_dir = dir_.string() + "/";
    }
    void TearDown() override {
        // Leaves the folder before deleting it.
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    // Writes an object module with one code section and one public symbol, pub, which is what the
    // library index lists. The chip code and device file are the same for each module, and
    // code_size sets how large the file gets.
    void module(const std::string& name, const std::string& pub, uint32_t code_size) {
        fm::ObjectModule m;
        m.optional.chip_code = 0x2A12;
        m.optional.tool.device_file = "dq3v0a12.q3v";
        fm::Section s;
        s.name = "CSEG";
        s.flags = fm::kSectionCode;
        s.memory_size = code_size;
        s.blocks = {{0, 0, code_size}};
        s.data.assign(code_size, 0x5A);
        m.sections = {s};
        m.symbols = {fm::SymbolEntry::symbol(".file", 0, fm::kSectionDebug, 0, fm::kClassFile, 1),
                     fm::SymbolEntry::file_name_aux(name),
                     fm::SymbolEntry::symbol(pub, 0, 1, 0, fm::kClassPublic)};
        std::vector<uint8_t> bytes;
        ASSERT_FALSE(fm::write_object(m, bytes));
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete when a command reads it.
        std::ofstream(name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A file that cannot be opened gives an empty string.
    static std::string slurp(const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    fs::path dir_, old_;
    Settings settings_;
};

// The new library is written beside the old one and renamed into place: a write that fails
// part way leaves the old library whole and no temporary behind.
TEST_F(Rewrite, FailedWriteLeavesTheOldLibrary) {
    module("a.rel", "ALPHA", 16);
    module("big.rel", "BIG", 200000);
    FILE* sink = std::tmpfile();
    Session s(settings_, sink);
    s.execute("CREATE lib a");
    std::string before = slurp("lib.lib");
    ASSERT_FALSE(before.empty());

    struct rlimit old_limit;
    getrlimit(RLIMIT_FSIZE, &old_limit);
    struct sigaction ign {
    }, old_act{};
    // By default SIGXFSZ ends the process; when it is ignored, the write fails with an error the
    // librarian can report.
    ign.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ign, &old_act);
    struct rlimit small = old_limit;
    // Only the soft limit is lowered, so it can be raised again afterwards. It lies below the
    // 200000 code bytes of big.rel, so a library holding that module cannot be written.
    small.rlim_cur = 100000;
    setrlimit(RLIMIT_FSIZE, &small);
    s.execute("ADD lib big");
    s.execute("REPLACE lib big");
    setrlimit(RLIMIT_FSIZE, &old_limit);
    sigaction(SIGXFSZ, &old_act, nullptr);

    EXPECT_TRUE(s.reporter().error_state());
    EXPECT_EQ(slurp("lib.lib"), before);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_))
        left.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a.rel", "big.rel", "lib.lib"}));
    std::fclose(sink);
}

TEST_F(Rewrite, DeletingEveryModuleLeavesAnEmptyLibrary) {
    module("a.rel", "ALPHA", 3);
    module("b.rel", "BRAVO", 5);
    FILE* sink = std::tmpfile();
    Session s(settings_, sink);
    s.execute("CREATE lib a b");
    fm::Library lib;
    std::string bytes = slurp("lib.lib");
    std::span<const uint8_t> view(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ASSERT_FALSE(fm::read_library(view, lib));
    ASSERT_EQ(lib.members.size(), 2u);
    EXPECT_EQ(lib.index.size(), 2u);
    s.execute("DELETE lib (a)");
    bytes = slurp("lib.lib");
    // Assigning to bytes may move its storage, so the view is made anew.
    view = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ASSERT_FALSE(fm::read_library(view, lib));
    ASSERT_EQ(lib.members.size(), 1u);
    // b.rel has moved from position 1 to 0, and the index has lost ALPHA along with a.rel.
    EXPECT_EQ(lib.members[0].name, "b.rel");
    ASSERT_EQ(lib.index.size(), 1u);
    EXPECT_EQ(lib.index[0].name, "BRAVO");
    s.execute("DELETE lib (b)");
    // A library without members is a file of zero length, and getting there is not an error.
    EXPECT_EQ(fs::file_size("lib.lib"), 0u);
    EXPECT_FALSE(s.reporter().error_state());
    std::fclose(sink);
}

} // namespace
} // namespace q3v::librarian
