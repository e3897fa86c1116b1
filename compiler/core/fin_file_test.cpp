/*
 * Exercises the function-information database through the same two passes a compile makes: a parse
 * that saves the entries in a record file, then a re-attach that merges functions and rewrites the
 * text. The fixture supplies a message file, a symbol file and a record file, and its script
 * runner turns both passes into a transcript the tests compare. Names reach the database as
 * positions in the symbol file, so a name is stored there before it is looked up. The fixture's
 * control block is shared by every run inside one test, and a new parse needs a fresh record file,
 * so tests that loop or run twice replace that file and reset the counters they depend on.
 */
#include "compiler/core/core_test_env.h"
#include "compiler/core/fin_file.h"
#include "compiler/core/record_access.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace q3v::core::testing {
namespace {

namespace fs = std::filesystem;

// Resolved from the source tree, not the working directory, so updating the golden files writes
// into the checkout itself.
const fs::path kData = fs::path(Q3V_SOURCE_DIR) / "compiler" / "core" / "testdata" / "fin";

const std::map<int, std::string>& fin_messages() {
    // Keyed by message number. Numbers without an entry are filled with the internal error text by
    // SetUp, so an unexpected message shows up in a transcript instead of printing blank.
    static const std::map<int, std::string> m = {
        {6, "F0006: File not found '%s'"},
        {60, "E0060: Illegal use of '%s'"},
        {61, "E0061: Syntax error in function information file near '%s'"},
        {62, "W0062: Illegal bank map of '%s' - regarded as common"},
        {63, "W0063: Function '%s' is not defined"},
        {64, "W0064: '%s' no longer defines '%s'"},
        {101, "C0101: Internal error"},
        {102, "F0102: Too many errors"},
        {202, "E0202: Unexpected end of file"},
        {713, "E0713: '%s' is described twice"},
        {901, "F0901: Cannot read or write temporary file"},
        {906, "F0906: Cannot create temp"},
    };
    return m;
}

std::string slurp(const fs::path& p) {
    // Binary mode keeps line ends as they are, which the byte-for-byte comparisons rely on. A file
    // that cannot be opened yields an empty string, not a failure.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void spit(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

std::uint32_t get32(const unsigned char* p) {
    // The low byte comes first: 31 00 00 20 reads as 0x20000031. The top byte is widened to
    // unsigned before the shift because a value of 0x80 or more would not fit a signed int after
    // it.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Gives each test a working message file plus open symbol and record files. Tests may close fin_
// and create it again; later helpers use whatever handle it holds then.
class FinTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The message file is an array of 1000 slots of 128 bytes, so message 61 starts at byte
        // 7808. Text shorter than its slot leaves zero bytes behind it.
        std::string image(1000 * 128, '\0');
        for (int n = 0; n < 1000; ++n) {
            auto it = fin_messages().find(n);
            std::string t = (it != fin_messages().end() ? it->second : "C0101: Internal error");
            t += '\n';
            // Replaces exactly as many bytes as the text has, so the image keeps its length and
            // later slots stay at their offsets. A text with its newline must fit in 128 bytes or
            // it would run into the next slot.
            image.replace(static_cast<std::size_t>(n) * 128, t.size(), t);
        }
        spit(dir_ + "/home/ccq3v0.msg", image);
        msginit();
        sym_ = vcreate("$21", 16);
        setvmsym(sym_);
        fin_ = vcreate("$20", 16);
        fin_path_ = dir_ + "/prog.fin";
        ASSERT_TRUE(set_field(block_.fin_name, fin_path_));
    }

    // Returns the position of the string in the symbol file, the form in which the lookups and
    // add_func_entry take names.
    std::uint32_t text(const std::string& s) { return vmstrdup(s.c_str()); }

    // The database saved in the record file, one line per entry.
    std::string dump() {
        unsigned char h[kFinHeaderBytes];
        vget(fin_, 1, h, sizeof h);
        std::string out;
        auto entry = [&](std::uint32_t pos, const char* indent) {
            unsigned char r[kFinEntryBytes];
            vget(fin_, pos, r, sizeof r);
            // Zeroed and larger than the 256 bytes read into it, so the name is terminated even
            // when the read fills all of them.
            char name[512] = {};
            vget(fin_, get32(r), name, 256);
            char line[700];
            // The size is printed signed, so an unknown size (0xffffffff) appears as -1.
            std::snprintf(line, sizeof line, "%s%s map=%u attr=%#x size=%d line=%u seen=%u\n",
                          indent, name, r[5], get32(r + 6), static_cast<int>(get32(r + 14)),
                          get32(r + 10), get32(r + 18));
            out += line;
            return std::pair{get32(r + 22), get32(r + 26)};
        };
        // The header's first word is the first source file; position 0 ends both the file chain
        // and each function chain.
        for (std::uint32_t f = get32(h); f != 0;) {
            auto [first, next] = entry(f, "");
            for (std::uint32_t fn = first; fn != 0;)
                fn = entry(fn, "  ").second;
            f = next;
        }
        return out;
    }

    // Runs a front-end pass (mode 0) and an output pass (mode 2) as a script says:
    //   source NAME / banks N / use NAME (met by the front end) / func NAME SIZE [static]
    std::string run_script(const std::string& script) {
        // The whole script is read before either pass starts, so the order of source, banks and
        // use lines among themselves does not matter. Words are split at blanks, so a script
        // cannot name something with a space in it.
        std::istringstream in(script);
        std::string line;
        std::vector<std::string> uses;
        std::vector<std::tuple<std::string, std::uint32_t, bool>> funcs;
        while (std::getline(in, line)) {
            std::istringstream ls(line);
            std::string cmd, a, b, c;
            ls >> cmd >> a >> b >> c;
            if (cmd == "source")
                EXPECT_TRUE(set_field(block_.source_name, a));
            else if (cmd == "banks")
                block_.bank_count = static_cast<std::uint8_t>(std::stoi(a));
            else if (cmd == "use")
                uses.push_back(a);
            else if (cmd == "func")
                funcs.emplace_back(a, std::stoul(b), c == "static");
        }
        std::string out;
        ::testing::internal::CaptureStdout();
        try {
            // The first pass plays the front end. Looking a name up marks it as seen, and closing
            // then warns about described functions of the current source that no use line
            // mentioned.
            open_func_file(fin_path_.c_str(), kFinParse, fin_);
            for (const std::string& u : uses)
                get_func_attr_by_vmsym(text(u), kFinCurrent);
            close_func_file(1);
            out += ::testing::internal::GetCapturedStdout();
            out += "-- parsed\n" + dump() + "-- output pass\n";
            ::testing::internal::CaptureStdout();
            // The second pass re-attaches the record file saved by the first close. In this mode
            // add_func_entry returns the entry, which set_size needs.
            open_func_file(fin_path_.c_str(), kFinRewrite, fin_);
            for (auto& [name, size, is_static] : funcs) {
                std::uint32_t e = add_func_entry(text(name), is_static ? kFinStatic : kFinExtern);
                set_size(e, size);
            }
            // The merge and the rewrite of the text happen in this close, so its messages belong
            // to the output pass.
            close_func_file(1);
        } catch (const PassAbort&) {
            out += "aborted\n";
        }
        // An abort inside either pass leaves its capture running; reading it here keeps the
        // messages printed before the abort and restores standard output for the next run.
        out += ::testing::internal::GetCapturedStdout();
        out += "errors " + std::to_string(block_.error_count) + "\n";
        // The folder of the run changes each time.
        for (std::size_t at; (at = out.find(dir_)) != std::string::npos;)
            out.replace(at, dir_.size(), "DIR");
        return out;
    }

    int sym_ = -1;
    int fin_ = -1;
    std::string fin_path_;
};

// Each folder of testdata/fin: input.fin and script in, expected.txt (messages and the
// parsed database) and expected.fin (the rewritten file; absent when it is not written).
TEST_F(FinTest, GoldenCases) {
    // With the variable set, the results are written as the new expectations and not compared, so
    // the differences must be checked by hand afterwards.
    bool update = std::getenv("Q3V_UPDATE_GOLDEN") != nullptr;
    int cases = 0;
    for (const auto& dir : fs::directory_iterator(kData)) {
        if (!dir.is_directory()) continue;
        ++cases;
        SCOPED_TRACE(dir.path().filename().string());
        std::string input = slurp(dir.path() / "input.fin");
        spit(fin_path_, input);
        // The block outlives a single case, and the transcript ends with the error count, so
        // leftovers from an earlier folder would change the result.
        block_.error_count = 0;
        block_.warning_count = 0;
        std::string transcript = run_script(slurp(dir.path() / "script"));
        std::string written = slurp(fin_path_);
        // Judged by content: a rewrite that produced the same bytes counts as not written, and
        // such a case has no expected.fin.
        bool rewritten = written != input;
        // The temporary text never stays behind.
        EXPECT_FALSE(fs::exists(temp("$08")));
        EXPECT_EQ(block_.fin_kind & kOutTempExists, 0u);
        if (update) {
            spit(dir.path() / "expected.txt", transcript);
            if (rewritten) {
                spit(dir.path() / "expected.fin", written);
            } else {
                // Drops an expectation left from when the case still rewrote its file. Removing a
                // file that does not exist is not an error.
                fs::remove(dir.path() / "expected.fin");
            }
        } else {
            EXPECT_EQ(transcript, slurp(dir.path() / "expected.txt"));
            fs::path exp = dir.path() / "expected.fin";
            EXPECT_EQ(rewritten, fs::exists(exp));
            if (fs::exists(exp)) {
                EXPECT_EQ(written, slurp(exp));
            }
        }
        // Start the next case on a fresh record file.
        vclose(fin_, 0);
        fin_ = vcreate("$20", 16);
    }
    // Without this, a data folder holding no cases would pass.
    EXPECT_GT(cases, 0);
}

// A rewritten file reads back to itself: names that are not plain words are quoted.
TEST_F(FinTest, RewriteOfRewriteIsStable) {
    spit(fin_path_, slurp(kData / "quoted" / "input.fin"));
    block_.bank_count = 2;
    std::string script = "source other.c\nbanks 2\nfunc main 1\n";
    run_script(script);
    std::string first = slurp(fin_path_);
    vclose(fin_, 0);
    fin_ = vcreate("$20", 16);
    run_script(script);
    EXPECT_EQ(slurp(fin_path_), first);
    // The blank in this name would split it into two words on the next parse, hence the quotes.
    EXPECT_NE(first.find("\"my file.c\" := 0 (8)"), std::string::npos);
    EXPECT_NE(first.find("\t\"odd name\";"), std::string::npos);
    // Made of plain letters, yet quoted as well, so that it reads back as a name.
    EXPECT_NE(first.find("\t\"static\";"), std::string::npos);
    EXPECT_EQ(block_.error_count, 0u);
}

TEST_F(FinTest, UnchangedFileKeepsItsTime) {
    // Must match what the rewrite produces byte for byte, including the summary: one common
    // function of 7 bytes gives 7 for the file and 7 for the total, and with no banks set there
    // are no bank lines.
    std::string text = "/#0x370\n"
                       "// Q3V/0 Series C Compiler V3.70 Function Information File\n"
                       "\n"
                       "a.c := C (7)\n{\n\tf;\n}\n"
                       "\n"
                       "// *** Code Size Information ***\n"
                       "// COMMON :        7 bytes\n";
    spit(fin_path_, text);
    // The first element is the access time, the second the modification time. A value far in the
    // past makes any rewrite visible.
    struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, fin_path_.c_str(), old, 0), 0);
    std::string out = run_script("source a.c\nfunc f 7\n");
    // The first "error" in the transcript must be the closing "errors 0" line. An earlier message
    // with that word moves the first hit forward, and a nonzero count makes the second search
    // fail, so either breaks the equality.
    EXPECT_EQ(out.find("error"), out.rfind("errors 0"));
    EXPECT_EQ(slurp(fin_path_), text);
    struct stat st {};
    ASSERT_EQ(::stat(fin_path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);

    // A resized function is a change: the file gets a fresh time.
    vclose(fin_, 0);
    fin_ = vcreate("$20", 16);
    run_script("source a.c\nfunc f 9\n");
    ASSERT_EQ(::stat(fin_path_.c_str(), &st), 0);
    EXPECT_GT(st.st_mtim.tv_sec, 1000000000);
    EXPECT_NE(slurp(fin_path_).find("a.c := C (9)"), std::string::npos);
}

TEST_F(FinTest, ErrorsLeaveTheOldFileAndNoTemporary) {
    // The entry itself is complete; the stray "=" after it is the syntax error.
    std::string text = "a.c := C (3) { f; } = \n";
    spit(fin_path_, text);
    std::string out = run_script("source a.c\nfunc f 3\n");
    EXPECT_NE(out.find("E0061"), std::string::npos);
    EXPECT_EQ(slurp(fin_path_), text);
    EXPECT_TRUE(temp_files().size() <= 2); // the two record files only
    for (const std::string& n : temp_files())
        EXPECT_NE(n, "CC000001.$08");
}

// The source is given with a folder but recorded as plain new.c. A new file goes to the common
// area, so its 5 bytes count there, and one configured bank adds a bank line even though it is
// empty.
TEST_F(FinTest, MissingFileStartsEmpty) {
    std::string out = run_script("source dir/new.c\nbanks 1\nfunc main 5\n");
    EXPECT_NE(out.find("errors 0"), std::string::npos);
    EXPECT_EQ(slurp(fin_path_), "/#0x370\n"
                                "// Q3V/0 Series C Compiler V3.70 Function Information File\n"
                                "\n"
                                "new.c := C (5)\n{\n\tmain;\n}\n"
                                "\n"
                                "// *** Code Size Information ***\n"
                                "// COMMON :        5 bytes\n"
                                "// BANK00 :        0 bytes\n");
}

TEST_F(FinTest, LookupsOfTheFrontEnd) {
    // Both files define a non-static "shared", which is reported as an illegal use, yet both
    // entries stay available to the lookups below.
    spit(fin_path_, "b.c := 1 (10) { f; shared; }\n"
                    "__non_banked a.c := 0 (4) { __banked g; shared; }\n");
    block_.bank_count = 2;
    ASSERT_TRUE(set_field(block_.source_name, "src/a.c"));
    ::testing::internal::CaptureStdout();
    open_func_file(fin_path_.c_str(), kFinParse, fin_);
    std::string msgs = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(msgs.find("E0060: Illegal use of 'shared'"), std::string::npos);

    // 0x41 is the banked bit 0x40 plus bank 1. The banking follows from the numeric map, so the
    // explicit bit stays clear.
    EXPECT_EQ(get_file_attr_by_vmsym(text("b.c")), 0x41u);
    // Source names match by their last part: "x/a.c" finds the entry that "src/a.c" made current.
    // Here the attribute was written, so the explicit bit is set although the file sits in bank 0.
    EXPECT_EQ(get_file_attr_by_vmsym(text("x/a.c")), kFinCurrent | kFinExplicit | 0x20);
    EXPECT_EQ(get_file_attr_by_vmsym(text("none.c")), kFinNoFile);
    // Another file's function answers when the current source has none of that name, with
    // its file's map and banking.
    EXPECT_EQ(get_func_attr_by_vmsym(text("f"), 0), kFinBanked | 1);
    // Asking for kFinCurrent restricts the search to the current source, so the function of b.c is
    // no longer an answer.
    EXPECT_EQ(get_func_attr_by_vmsym(text("f"), kFinCurrent), kFinNoFunc);
    EXPECT_EQ(get_func_attr_by_vmsym(text("nothing"), 0), kFinNoFunc);
    // The current source's own function wins over the other file's.
    std::uint32_t g = get_func_attr_by_vmsym(text("g"), kFinCurrent);
    // The function's own __banked overrides the file's __non_banked, while the bank, 0, still
    // comes from the file.
    EXPECT_EQ(g, kFinCurrent | kFinExplicit | kFinBanked | 0);
    // Inherits non-banked from its file but not the explicit bit, because nothing was written on
    // the function itself.
    EXPECT_EQ(get_func_attr_by_vmsym(text("shared"), kFinCurrent), kFinCurrent | kFinNonBanked);
    EXPECT_EQ(get_map_id_by_string("b"), kFinMapB);
    EXPECT_EQ(get_map_id_by_string("C"), kFinMapCommon);
    EXPECT_EQ(get_map_id_by_string("CC"), kFinMapUnknown);

    // "shared" of a.c was met, "g" was met: nothing to report on close.
    ::testing::internal::CaptureStdout();
    close_func_file(1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    // Mode 1 re-attaches the saved database read-only.
    open_func_file(fin_path_.c_str(), kFinAttach, fin_);
    EXPECT_EQ(get_file_attr_by_vmsym(text("b.c")), 0x41u);
    EXPECT_EQ(get_func_attr_by_vmsym(text("g"), kFinCurrent), g);
    // An attached database is read only, so there is nothing to save.
    close_func_file(0);
}

TEST_F(FinTest, EntryAttributesAndFlags) {
    open_func_file(fin_path_.c_str(), kFinParse, fin_);
    // A function entry carries the inherit map; a bank number of its own aborts the pass, as the
    // test after this one checks.
    std::uint32_t f = make_entry("f", kFinKindFunc, kFinMapInherit, kFinSizeUnknown, 3);
    std::uint32_t a = make_entry("a.c", kFinKindFile, kFinMapCommon, 0, 3);
    EXPECT_EQ(add_entry(f, a), 0);
    // With a mask the storage bits are replaced; the next call passes mask 0 and only adds. The
    // result is 0x1f for the inherit map, plus 0x80 and 0x40, which is 0xdf.
    set_attr(f, kFinStatic, kFinStorageBits);
    set_attr(f, kFinBanked, 0);
    EXPECT_EQ(get_attr(f), 31u | kFinStatic | kFinBanked);
    clear_attr(f, kFinBanked);
    EXPECT_EQ(get_attr(f), 31u | kFinStatic);
    set_flag(f, 1);
    EXPECT_EQ(get_flag(f), 1u);
    set_size(f, 12);
    EXPECT_EQ(get_size(f), 12u);
    // 0x31 is map 17 (0x11) plus the non-banked bit 0x20: code in the common area counts as
    // non-banked.
    EXPECT_EQ(get_attr(a), 0x31u);
    close_func_file(0);
}

TEST_F(FinTest, InternalChecksAbortThePass) {
    ::testing::internal::CaptureStdout();
    // Has to run before the successful open further down, because it is the missing open that
    // makes it abort.
    EXPECT_THROW(get_attr(5), PassAbort);
    EXPECT_THROW(open_func_file("", kFinParse, fin_), PassAbort);
    EXPECT_THROW(open_func_file(fin_path_.c_str(), 3, fin_), PassAbort);
    open_func_file(fin_path_.c_str(), kFinParse, fin_);
    EXPECT_THROW(make_entry("f", kFinKindFunc, 3, 0, 1), PassAbort);
    // The second argument here is neither 0 nor kFinCurrent, the two values the other lookups
    // pass.
    EXPECT_THROW(get_func_attr_by_vmsym(text("f"), 0x3), PassAbort);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[ funcfile<"), std::string::npos);
    EXPECT_NE(out.find("not open function information file.] CCQ3V0 error C0101"),
              std::string::npos);
    EXPECT_NE(out.find("Illegal open mode."), std::string::npos);
    EXPECT_EQ(block_.abort_flag, 1);
    // One for each of the five expected aborts; the successful open in between adds none.
    EXPECT_EQ(block_.error_count, 5u);
}

// Damaged input of every kind is reported, never a crash or a hang.
TEST_F(FinTest, GarbageNeverCrashes) {
    // A fixed seed makes every run produce the same 300 texts, so a failure can be repeated.
    std::uint32_t seed = 12345;
    const std::string alphabet = "ab_.0x9:={}();\"/#\n\t \\@\x81\x5c";
    ::testing::internal::CaptureStdout();
    for (int round = 0; round < 300; ++round) {
        std::string s;
        for (int i = 0; i < 80; ++i) {
            // The multiplication wraps at 32 bits by design. The character is picked from the
            // upper half because the low bits of such a generator repeat after short periods.
            seed = seed * 1103515245 + 12345;
            s += alphabet[(seed >> 16) % alphabet.size()];
        }
        spit(fin_path_, s);
        // Cleared each round so that errors do not add up over 300 damaged inputs. A PassAbort is
        // not caught here and would fail the test.
        block_.error_count = 0;
        open_func_file(fin_path_.c_str(), kFinParse, fin_);
        close_func_file(0);
        vclose(fin_, 0);
        fin_ = vcreate("$20", 16);
    }
    ::testing::internal::GetCapturedStdout();
}

// Builds text exactly as the rewrite lays it out, with three functions and 30 bytes per file, all
// common. For 20000 files the total is 600000.
std::string generated(int files) {
    std::string s = "/#0x370\n// Q3V/0 Series C Compiler V3.70 Function Information File\n";
    long long common = 0;
    for (int i = 0; i < files; ++i) {
        s += "\nsrc" + std::to_string(i) + ".c := C (30)\n{\n";
        for (int j = 0; j < 3; ++j)
            s += "\tfn" + std::to_string(i) + "_" + std::to_string(j) + ";\n";
        s += "}\n";
        common += 30;
    }
    char tail[200];
    std::snprintf(tail, sizeof tail,
                  "\n// *** Code Size Information ***\n// COMMON : %8lld bytes\n", common);
    return s + tail;
}

// A large file goes through parse and rewrite unchanged.
TEST_F(FinTest, LargeFileRoundTrip) {
    std::string text = generated(20000);
    spit(fin_path_, text);
    vclose(fin_, 0);
    fin_ = vcreate("$20", 1024);
    // Three functions of 10 bytes add up to the 30 already recorded for src7.c, so the merge
    // changes nothing and the output must equal the input.
    std::string out = run_script("source src7.c\nfunc fn7_0 10\nfunc fn7_1 10\nfunc fn7_2 10\n");
    EXPECT_NE(out.find("errors 0"), std::string::npos);
    EXPECT_EQ(slurp(fin_path_), text);
}

// Benchmark, not a test: prints the time of a round trip per size, which must grow
// linearly. Run with --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'.
TEST_F(FinTest, DISABLED_BenchmarkRoundTrip) {
    // Each size doubles the one before, so linear growth shows as roughly doubled times. Nothing
    // is asserted; the figures are read by eye.
    for (int files : {10000, 20000, 40000, 80000}) {
        spit(fin_path_, generated(files));
        vclose(fin_, 0);
        fin_ = vcreate("$20", 4096);
        // Started after the input is written, but the measured run includes the database dump and
        // the building of the transcript as well as the two passes.
        auto t0 = std::chrono::steady_clock::now();
        run_script("source src7.c\nfunc fn7_0 10\nfunc fn7_1 10\nfunc fn7_2 10\n");
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
        std::printf("%6d files, %6d functions: %8.1f ms\n", files, files * 3, ms);
    }
}

} // namespace
} // namespace q3v::core::testing
