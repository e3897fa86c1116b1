/*
 * Runs the analyser over the compiler driver's option table and checks the stored variables, the
 * record states, the return code and the exact message text. A Driver carries what one run needs;
 * run() binds its variables to the table, builds a new analyser and returns what comline() gives:
 * in these cases 1 for an accepted line, 0 when only help or the hint to it was given, -1 after an
 * error. The fixture supplies a scratch folder with file.c and an empty bin folder as program
 * directory. A second command line takes a second Driver, so no value or state carries over.
 */
#include "cmdline/comline.h"
#include "cmdline/test_support.h"
#include "compiler/driver/driver_options.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace q3v::cmdline::test {
namespace {

// The driver's variables, bound to its table.
struct Driver {
    const char* pmf = nullptr;
    const char* chip = nullptr;
    const char* obj = nullptr;
    const char* R = nullptr;
    const char* Q = nullptr;
    int16_t G = 0;
    const char* P = nullptr;
    const char* K = nullptr;
    const char* D[30] = {};
    const char* I[64] = {};
    const char* A = nullptr;
    const char* SA = nullptr;
    const char* E = nullptr;
    const char* SE = nullptr;
    const char* X = nullptr;
    int16_t LW = 0;
    int32_t LL = 0;
    int16_t LT = 0;
    int16_t LF = 0;
    int16_t W = 0;
    int16_t V = 0;
    const char* T = nullptr;
    const char* help = nullptr;
    const char* Z = nullptr;
    const char* Y = nullptr;
    int16_t LI = 0;
    const char* MF = nullptr;
    const char* input = nullptr;

    // A run writes the record states into this table and reads its result pointers from it, so
    // each Driver needs a table of its own.
    std::vector<Option> table = driver_table();
    Capture out;
    std::FILE* in = nullptr;
    std::FILE* out_file = nullptr; // in place of `out` when set
    std::string program_dir;
    // Declared last so that it is destroyed first: it works on the table and streams above. It
    // also keeps the value texts handed to the variables, so read those before another run()
    // replaces it.
    std::unique_ptr<Analyser> an;

    // One pointer per record, in the order of driver_table(); null leaves a record without a
    // variable. D and help stand more than once because several records store into them. The
    // pointers are untyped: an entry left out shifts the later ones, and a 32-bit number such as
    // LL could then be written into a 16-bit variable. The table must have at least as many
    // records as this list.
    void bind() {
        void* results[] = {&pmf,    &chip,   &obj,    nullptr, &R,      nullptr, &Q,
                           nullptr, &G,      nullptr, &P,      nullptr, &K,      nullptr,
                           D,       D,       nullptr, nullptr, I,       &A,      nullptr,
                           &SA,     nullptr, &E,      nullptr, &SE,     nullptr, &X,
                           nullptr, &LW,     &LL,     &LT,     &LF,     nullptr, &W,
                           &V,      nullptr, &T,      &help,   &Z,      nullptr, &Y,
                           &help,   &help,   &LI,     nullptr, nullptr, &MF,     &input};
        for (size_t i = 0; i < std::size(results); ++i)
            table[i].result = results[i];
    }
    int run(Args args, int quiet = 0) {
        bind();
        Config c{table, driver_texts, cl_etable, out_file ? out_file : out.f, in, program_dir};
        an = std::make_unique<Analyser>(c);
        // `args` ends with this call, yet the cases read texts such as chip afterwards, so these
        // must not point into argv.
        return an->comline(args.argc(), args.argv(), quiet);
    }
};

class DriverTable : public ScratchDir {
  protected:
    void SetUp() override {
        // Must come first: the base sets dir_ and the current folder, on which the relative names
        // below depend.
        ScratchDir::SetUp();
        write("file.c", "int x;\n");
        d.program_dir = dir_ + "/bin";
        std::filesystem::create_directory("bin");
    }
    Driver d;
};

TEST_F(DriverTable, DefaultsWithChipAndSource) {
    ASSERT_EQ(d.run({"-cq3v0", "file.c"}), 1) << d.out.text();
    EXPECT_STREQ(d.chip, "q3v0");
    EXPECT_STREQ(d.input, "file.c");
    EXPECT_STREQ(d.obj, "file.rel");
    EXPECT_STREQ(d.Q, "cjlvw");
    EXPECT_EQ(d.G, 2);
    EXPECT_STREQ(d.K, "fln");
    EXPECT_EQ(d.LW, 132);
    EXPECT_EQ(d.LL, 66);
    EXPECT_EQ(d.LT, 8);
    EXPECT_EQ(d.W, 1);
    EXPECT_EQ(d.V, 0);
    // Outputs and paths that were not asked for end up as empty texts, not as the null they
    // started with.
    EXPECT_STREQ(d.P, "");
    EXPECT_STREQ(d.A, "");
    EXPECT_STREQ(d.T, "");
    EXPECT_STREQ(d.D[0], "");
    // The state tells a stored default from a value that was typed, which would give ST_GIVEN.
    EXPECT_EQ(d.table[DO_Q].state, ST_DEFSTORED);
    EXPECT_EQ(d.out.text(), "");
}

TEST_F(DriverTable, ValuesNamesAndPrefixes) {
    std::filesystem::create_directory("inc");
    // Everything here is legal but -Oout/, whose folder does not exist, so exactly one message is
    // expected. The second run below replaces that option by -Tinc and passes.
    ASSERT_EQ(d.run({"file", "-lw80", "-Ll0", "-lt4", "-G1", "-Qcj", "-P", "-Kfl", "-V", "-LF",
                     "-Iinc,/tmp", "-Oout/", "-W2"}),
              -1);
    EXPECT_EQ(d.out.text(), "CCQ3V0 error F0010: Directory not found 'out/'\n");

    Driver e;
    e.program_dir = d.program_dir;
    ASSERT_EQ(e.run({"file", "-lw80", "-Ll0", "-lt4", "-G1", "-Qcj", "-P", "-Kfl", "-V", "-LF",
                     "-Iinc,/tmp", "-Tinc", "-W2", "-SAx"}),
              1)
        << e.out.text();
    EXPECT_STREQ(e.input, "file.c");
    EXPECT_EQ(e.LW, 80);
    EXPECT_EQ(e.LL, 0); // 0 is accepted besides the range
    EXPECT_EQ(e.LT, 4);
    EXPECT_EQ(e.G, 1);
    EXPECT_STREQ(e.Q, "cj");
    // A bare -P takes its name from the source: file.c gives file.ppl. With a value, as in -SAx
    // below, only the extension is added.
    EXPECT_STREQ(e.P, "file.ppl");
    EXPECT_STREQ(e.K, "fl");
    EXPECT_EQ(e.V, 1);
    EXPECT_EQ(e.LF, 1);
    EXPECT_EQ(e.W, 2);
    // Folders of a path list get a closing '/', so a file name can be appended directly. The empty
    // text at I[2] ends the list.
    EXPECT_STREQ(e.I[0], "inc/");
    EXPECT_STREQ(e.I[1], "/tmp/");
    EXPECT_STREQ(e.I[2], "");
    EXPECT_STREQ(e.T, "inc/");
    EXPECT_STREQ(e.SA, "x.asm");
    EXPECT_EQ(e.table[DO_LW].state, ST_GIVEN);
}

TEST_F(DriverTable, NegationsAndLastOccurrence) {
    // The later of an option and its negation wins: -V -NV leaves 0. The negation's outcome is
    // recorded in the positive record, so DO_O ends as ST_NSTORED.
    ASSERT_EQ(d.run({"file.c", "-V", "-NV", "-Oa.rel", "-NO", "-Qx", "-NQ", "-LF", "-NLF"}), 1);
    EXPECT_EQ(d.V, 0);
    EXPECT_STREQ(d.obj, "");
    EXPECT_EQ(d.table[DO_O].state, ST_NSTORED);
    EXPECT_STREQ(d.Q, "cjlvw"); // no object: -Q falls back to its default
    EXPECT_EQ(d.LF, 0);

    Driver e;
    // The reverse order: -Ob.rel comes after -NO, so there is an object, and -NQ now stands and
    // gives an empty text instead of the default.
    ASSERT_EQ(e.run({"file.c", "-NO", "-Ob.rel", "-NV", "-V", "-Qx", "-NQ"}), 1);
    EXPECT_STREQ(e.obj, "b.rel");
    EXPECT_EQ(e.V, 1);
    EXPECT_STREQ(e.Q, "");
    EXPECT_EQ(e.table[DO_Q].state, ST_NSTORED);
}

TEST_F(DriverTable, ExclusionGroups) {
    // -NO without -A or -SA: -G and -Q fall back to their defaults.
    ASSERT_EQ(d.run({"file.c", "-NO", "-G1", "-Qx"}), 1);
    // -G1 and -Qx are valid and were read; it is the missing object that puts 2 and "cjlvw" back.
    EXPECT_EQ(d.G, 2);
    EXPECT_STREQ(d.Q, "cjlvw");
    // With -A the object-less run keeps them.
    Driver e;
    ASSERT_EQ(e.run({"file.c", "-NO", "-A", "-G1", "-Qx"}), 1);
    EXPECT_EQ(e.G, 1);
    EXPECT_STREQ(e.Q, "x");
    EXPECT_STREQ(e.A, "file.asm");
    // A positive -A drops -SA.
    Driver f;
    ASSERT_EQ(f.run({"file.c", "-SA", "-A"}), 1);
    EXPECT_STREQ(f.SA, "");
    EXPECT_STREQ(f.A, "file.asm");
    // Without -P, -K falls back; without -P or -X the list format falls back.
    Driver g;
    ASSERT_EQ(g.run({"file.c", "-Kc", "-LW80", "-LF"}), 1);
    EXPECT_STREQ(g.K, "fln");
    EXPECT_EQ(g.LW, 132);
    EXPECT_EQ(g.LF, 0);
    Driver h;
    // -X is enough to keep the list format, so LW stays 80, while -K depends on -P and still falls
    // back.
    ASSERT_EQ(h.run({"file.c", "-X", "-LW80", "-Kc"}), 1);
    EXPECT_EQ(h.LW, 80);
    EXPECT_STREQ(h.K, "fln");
    EXPECT_STREQ(h.X, "file.xrf");
}

TEST_F(DriverTable, DefineListReplacesAndUndefines) {
    // A name defined again loses its old entry and goes to the end. X=1, Y=1, Z=1 becomes Y=1,
    // Z=1, X=2 after -DX=2; -UY then removes Y=1 and appends a bare Y. A name without a value gets
    // "=1", and the tab inside a value becomes a space.
    ASSERT_EQ(d.run({"file.c", "-DX=1,Y", "-DZ", "-DX=2", "-Dtab=a\tb", "-UY"}), 1);
    EXPECT_STREQ(d.D[0], "Z=1");
    EXPECT_STREQ(d.D[1], "X=2");
    EXPECT_STREQ(d.D[2], "tab=a b");
    EXPECT_STREQ(d.D[3], "Y");
    EXPECT_STREQ(d.D[4], "");
    EXPECT_EQ(d.table[DO_D].state, ST_NLIST);
}

TEST_F(DriverTable, ListFullAndBadElements) {
    std::string many;
    // M0 to M30 are 31 names, one more than D has elements, so the list must be refused before it
    // writes past the array.
    for (int i = 0; i < 31; ++i)
        many += (i ? "," : "") + std::string("M") + std::to_string(i);
    EXPECT_EQ(d.run({"file.c", "-D" + many}), -1);
    EXPECT_EQ(d.out.text(), "CCQ3V0 error F0017: Too many parameters '-D" + many + "'\n");
    Driver e;
    // An empty element makes the whole option illegal, and the message quotes the option as typed,
    // not just the bad element.
    EXPECT_EQ(e.run({"file.c", "-DA,,B"}), -1);
    EXPECT_EQ(e.out.text(), "CCQ3V0 error F0016: Illegal parameter '-DA,,B'\n");
    Driver f;
    EXPECT_EQ(f.run({"file.c", "-D" + std::string(300, 'n')}), -1);
    EXPECT_EQ(f.out.text(),
              "CCQ3V0 error F0016: Illegal parameter '-D" + std::string(300, 'n') + "'\n");
    Driver g;
    EXPECT_EQ(g.run({"file.c", "-I"}), -1);
    EXPECT_EQ(g.out.text(), "CCQ3V0 error F0012: Missing parameter '-I'\n");
}

// Every error of the analyser, with its exact line.
TEST_F(DriverTable, ErrorMessages) {
    // The dot in the name keeps ".c" from being added, so the folder itself is tested as an input
    // file.
    std::filesystem::create_directory("sub.d");
    // A parameter file that names another one, for the nesting error. The cases using it print a
    // second line as well, which shows that the analysis goes on after the first error.
    write("help.pcc", "-Fother\n");
    // `out` is the complete expected output; an empty text means that the line must be accepted,
    // as for -Osub.d/, which names an existing folder.
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"-cx"}, "CCQ3V0 error F0001: Missing input file\n"},
        {{"fi*le.c"}, "CCQ3V0 error F0004: Illegal file name 'fi*le.c'\n"},
        {{"file.c", "file.c"}, "CCQ3V0 error F0002: Too many input files\n"},
        {{"missing"}, "CCQ3V0 error F0006: File not found 'missing.c'\n"},
        {{"sub.d"}, "CCQ3V0 error F0005: Illegal file specification 'sub.d'\n"},
        {{"file.c", "-Ofile.c"},
         "CCQ3V0 error F0008: File specification conflicted 'file.c' and 'file.c'\n"},
        {{"file.c", "-Onodir/x"}, "CCQ3V0 error F0010: Directory not found 'nodir/x'\n"},
        {{"-Fhelp"},
         "CCQ3V0 error F0019: Parameter file nested\n"
         "CCQ3V0 error F0001: Missing input file\n"},
        {{"file.c", "-R"}, "CCQ3V0 error F0012: Missing parameter '-R'\n"},
        {{"file.c", "-V1"}, "CCQ3V0 error F0013: Parameter not needed '-V1'\n"},
        {{"file.c", "-NOx"}, "CCQ3V0 error F0013: Parameter not needed '-NOx'\n"},
        {{"file.c", "-Tnodir"}, "CCQ3V0 error F0011: Illegal path 'nodir'\n"},
        {{"file.c", "-BOGUS"}, "CCQ3V0 error F0018: Option is not recognized '-BOGUS'\n"},
        {{"file.c", "-"}, "CCQ3V0 error F0018: Option is not recognized '-'\n"},
        {{"file.c", "--x"}, "CCQ3V0 error F0018: Option is not recognized '--x'\n"},
        {{"--help", "file.c"}, "CCQ3V0 error F0018: Option is not recognized '--help'\n"},
        {{"file.c", "-X", "-LW200"}, "CCQ3V0 error F0014: Out of range '-LW200'\n"},
        {{"file.c", "-G99999999999"}, "CCQ3V0 error F0014: Out of range '-G99999999999'\n"},
        {{"file.c", "-Fhelp", "-Fhelp"},
         "CCQ3V0 error F0019: Parameter file nested\n"
         "CCQ3V0 error F0017: Too many parameters '-Fhelp'\n"},
        {{"file.c", "-Gx"}, "CCQ3V0 error F0016: Illegal parameter '-Gx'\n"},
        {{"file.c", "-X", "-LW8O"}, "CCQ3V0 error F0016: Illegal parameter '-LW8O'\n"},
        {{"file.c", "-F"}, "CCQ3V0 error F0012: Missing parameter '-F'\n"},
        {{"file.c", "-Fnone"}, "CCQ3V0 error F0006: File not found 'none.pcc'\n"},
        {{"file.c", "-MF"}, "CCQ3V0 error F0012: Missing parameter '-MF'\n"},
        {{"file.c", "-MF."}, "CCQ3V0 error F0016: Illegal parameter '-MF.'\n"},
        {{"file.c", "-Osub.d/"}, ""},
        {{"file.c", "-Tfile.c"}, "CCQ3V0 error F0011: Illegal path 'file.c'\n"},
        {{"file.c", "-O\x01"}, "CCQ3V0 error F0004: Illegal file name '\x01.rel'\n"},
    };
    for (const Case& c : cases) {
        Driver dr;
        Args args({});
        args = Args({});
        // The options are only known at run time, so the argument vector is built by hand, with
        // "tool" in the place of the program name.
        args.texts.assign({"tool"});
        args.texts.insert(args.texts.end(), c.args.begin(), c.args.end());
        args.ptrs.clear();
        // Pointers are taken only once `texts` is complete, since growing the vector could move
        // the strings and leave them dangling.
        for (auto& t : args.texts)
            args.ptrs.push_back(t.data());
        args.ptrs.push_back(nullptr);
        // This bin folder holds no help file, so no hint line follows the messages that could earn
        // one.
        dr.program_dir = d.program_dir;
        int rc = dr.run(args);
        EXPECT_EQ(rc, c.out.empty() ? 1 : -1) << c.args.back();
        EXPECT_EQ(dr.out.text(), c.out) << c.args.back();
    }
}

TEST_F(DriverTable, QuietSuppressesLinesNotFailure) {
    EXPECT_EQ(d.run({"file.c", "-BOGUS"}, 1), -1);
    EXPECT_EQ(d.out.text(), "");
}

TEST_F(DriverTable, HelpHintAfterHintWorthyErrors) {
    // The lower-case name must be found although the analyser asks for CCQ3V0.hlp: the lookup
    // falls back to ignoring case.
    write("bin/ccq3v0.hlp", "help\n");
    EXPECT_EQ(d.run({"file.c", "-BOGUS"}), -1);
    EXPECT_EQ(d.out.text(), "CCQ3V0 error F0018: Option is not recognized '-BOGUS'\n"
                            "Please enter 'CCQ3V0 --', if you want help messages.\n");
    Driver e;
    e.program_dir = d.program_dir;
    EXPECT_EQ(e.run({"file.c", "-Tnodir"}), -1); // not hint-worthy
    EXPECT_EQ(e.out.text(), "CCQ3V0 error F0011: Illegal path 'nodir'\n");
}

TEST_F(DriverTable, NoArguments) {
    // Without arguments the outcome depends on the help file: if there is none, the missing input
    // is an error; if there is one, the hint replaces the error and the result is 0.
    EXPECT_EQ(d.run({}), -1);
    EXPECT_EQ(d.out.text(), "Usage: CCQ3V0 [option[...]] input-file [option[...]]\n"
                            "CCQ3V0 error F0001: Missing input file\n");
    write("bin/CCQ3V0.hlp", "help\n");
    Driver e;
    e.program_dir = d.program_dir;
    EXPECT_EQ(e.run({}), 0);
    EXPECT_EQ(e.out.text(), "Usage: CCQ3V0 [option[...]] input-file [option[...]]\n"
                            "Please enter 'CCQ3V0 --', if you want help messages.\n");
    EXPECT_EQ(e.an->help_path(), d.program_dir + "/CCQ3V0.hlp");
}

TEST_F(DriverTable, UpperCaseRuleForHelpNameAndReportedNames) {
    ::setenv("CCQ3V_DOSFN", "ON", 1);
    // EXPECT rather than ASSERT, so that a failed check still reaches the unsetenv below; the
    // variable belongs to the process and would change the messages of later cases.
    EXPECT_EQ(d.run({"file.c", "-Tnodir"}), -1);
    EXPECT_EQ(d.out.text(), "CCQ3V0 error F0011: Illegal path 'NODIR'\n");
    // Only the file's own name is upper-cased; the program folder keeps its spelling, as it has to
    // be found on disk.
    EXPECT_EQ(d.an->help_path(), d.program_dir + "/CCQ3V0.HLP");
    ::unsetenv("CCQ3V_DOSFN");
}

TEST_F(DriverTable, ParameterFile) {
    std::filesystem::create_directory("inc");
    // Covers both comment signs, CR LF line ends, a tab as separator and quoted tokens. The # in
    // "-DB#x" also swallows the rest of its line, so the out-of-range -LW5 is not seen.
    write("opts.pcc", "-cq3v0 # the chip\r\n"
                      "\"-DA=x y\" -Iinc ; include\r\n"
                      "\t-LW100 -X  \"-DB#x\" -LW5\r\n"
                      "file.c\r\n");
    ASSERT_EQ(d.run({"-LW90", "-Fopts", "-DC"}), 1) << d.out.text();
    EXPECT_STREQ(d.pmf, "opts.pcc");
    EXPECT_STREQ(d.chip, "q3v0");
    EXPECT_STREQ(d.input, "file.c");
    EXPECT_STREQ(d.D[0], "A=x y");
    EXPECT_STREQ(d.D[1], "B=1"); // the comment starts inside the quotes
    EXPECT_STREQ(d.D[2], "C=1");
    EXPECT_STREQ(d.I[0], "inc/");
    EXPECT_EQ(d.LW, 100); // the file's options stand in place of -F
    EXPECT_EQ(d.an->value_text(DO_LW), "100");
    // -1 marks a value that came from the parameter file and so has no position on the command
    // line.
    EXPECT_EQ(d.table[DO_LW].argument, -1);

    Driver e;
    e.program_dir = d.program_dir;
    write("bad.pcc", "-BAD\n");
    EXPECT_EQ(e.run({"file.c", "-Fbad.pcc"}), -1);
    EXPECT_EQ(e.out.text(), "CCQ3V0 error F0018: Option is not recognized '-BAD'\n");
}

TEST_F(DriverTable, ReadPmfJoinsTokens) {
    write("p.pcc", "a  \"b c\"\t#x\r\nd ;y\n\"e\n");
    // Run only to create the analyser; its result does not matter here.
    d.run({"file.c"});
    PmfBuffer line;
    ASSERT_EQ(d.an->readpmf(line, "p.pcc"), 0);
    // One space replaces each run of blanks, comments and line ends. Quotes are kept, and the one
    // left open before e is closed at the end of its line.
    EXPECT_EQ(std::string(line.text.data(), line.length), "a \"b c\" d \"e\"");
    PmfBuffer tokens;
    ASSERT_EQ(d.an->cl_readpmf(tokens, "p.pcc", 1), 0);
    // With 1 as last argument the quotes go and each token ends in a NUL. The length of 10 (2 + 4
    // + 2 + 2) must be given, or the expected text would stop at the first NUL.
    EXPECT_EQ(std::string(tokens.text.data(), tokens.length), std::string("a\0b c\0d\0e\0", 10));
    EXPECT_EQ(d.an->cl_readpmf(tokens, "absent.pcc", 1), 1);
}

// A user at a terminal (input and output) is asked for RETURN after each page; into a file
// or a pipe the whole text comes at once, without padding or prompts.
TEST_F(DriverTable, HelpPagingOnlyOnATerminal) {
    std::string help;
    for (int i = 1; i <= 25; ++i)
        help += "line" + std::to_string(i) + "\r\n";
    // A line starting with ';' begins a new page and ";;" ends the text; neither mark is shown,
    // nor is anything after the second.
    help += "; page mark\nnext\n;; end mark\nhidden\n";
    write("bin/ccq3v0.hlp", help);
    std::string whole;
    for (int i = 1; i <= 25; ++i)
        whole += "line" + std::to_string(i) + "\n";
    whole += "next\n";

    write("answers", "\n\n\n");
    // Even a file with ready answers is no terminal, so both inputs must give the unpaged text.
    for (const char* input : {"answers", "/dev/null"}) {
        SCOPED_TRACE(input);
        Driver f;
        f.program_dir = d.program_dir;
        f.in = std::fopen(input, "r");
        EXPECT_EQ(f.run({"file.c", "--"}), 0);
        std::fclose(f.in);
        EXPECT_EQ(f.out.text(), whole);
    }

    // A pseudo-terminal plays the user: the analyser gets the terminal side for input and output,
    // and the test types and reads at the master side.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    std::FILE* tty = std::fopen(::ptsname(master), "r");
    std::FILE* tty_out = std::fopen(::ptsname(master), "w");
    ASSERT_NE(tty, nullptr);
    ASSERT_NE(tty_out, nullptr);
    struct termios raw;
    ASSERT_EQ(::tcgetattr(fileno(tty), &raw), 0);
    ::cfmakeraw(&raw);
    // Raw mode must be set before the answers are typed: otherwise the terminal would echo them
    // into the captured text and turn each "\n" of the output into "\r\n".
    ASSERT_EQ(::tcsetattr(fileno(tty), TCSANOW, &raw), 0);
    // Three answers are typed ahead so that the run cannot block; the text has only two prompts.
    ASSERT_EQ(::write(master, "\n\n\n", 3), 3);
    Driver t;
    t.program_dir = d.program_dir;
    t.in = tty;
    t.out_file = tty_out;
    EXPECT_EQ(t.run({"file.c", "--"}), 0);
    // Closing flushes the help text to the terminal before it is collected. `tty` stays open until
    // the reading is done, so the terminal side does not vanish meanwhile.
    std::fclose(tty_out);
    std::string shown;
    char buf[4096];
    for (;;) {
        struct pollfd p = {master, POLLIN, 0};
        // With the terminal side still open there is no end of file to wait for, so 200 ms of
        // silence ends the loop.
        if (::poll(&p, 1, 200) <= 0) break;
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) break;
        shown.append(buf, size_t(n));
    }
    std::fclose(tty);
    ::close(master);
    std::string expect;
    // Each page fills 23 lines: 22 of text and a blank one, then 3 + 20, then 1 + 22. A prompt
    // stands between pages but not after the last.
    for (int i = 1; i <= 22; ++i)
        expect += "line" + std::to_string(i) + "\n";
    expect += "\n  Press RETURN to continue ... ";
    expect += "line23\nline24\nline25\n" + std::string(20, '\n');
    expect += "  Press RETURN to continue ... ";
    expect += "next\n" + std::string(22, '\n');
    EXPECT_EQ(shown, expect);
}

TEST_F(DriverTable, HelpFileMissing) {
    // Asking for help needs no input file, so the help file is the only thing reported missing.
    EXPECT_EQ(d.run({"-H"}), -1);
    EXPECT_EQ(d.out.text(),
              "CCQ3V0 error F0006: File not found '" + d.program_dir + "/CCQ3V0.hlp'\n");
}

TEST_F(DriverTable, OutputNames) {
    std::filesystem::create_directory("out");
    std::filesystem::create_directory("src");
    write("src/main.c", "");
    // -Oout names an existing folder, so the object takes the source's base name there, while
    // out/list is a new name and only gains its extension. Device names are stored in upper case.
    ASSERT_EQ(d.run({"src/main", "-Oout", "-Econ", "-Xnul", "-Pout/list"}), 1) << d.out.text();
    EXPECT_STREQ(d.input, "src/main.c");
    EXPECT_STREQ(d.obj, "out/main.rel");
    EXPECT_STREQ(d.E, "CON");
    EXPECT_STREQ(d.X, "NUL");
    EXPECT_STREQ(d.P, "out/list.ppl");
    // The object may not go to the console (flag 0x80).
    Driver e;
    e.program_dir = d.program_dir;
    EXPECT_EQ(e.run({"src/main", "-Ocon"}), -1);
    EXPECT_EQ(e.out.text(), "CCQ3V0 error F0005: Illegal file specification 'CON'\n");
    // MF needs a name, a folder is refused.
    Driver f;
    f.program_dir = d.program_dir;
    EXPECT_EQ(f.run({"src/main", "-MFout"}), -1);
    EXPECT_EQ(f.out.text(), "CCQ3V0 error F0016: Illegal parameter '-MFout'\n");
}

TEST_F(DriverTable, OverlapByIdentity) {
    std::filesystem::create_hard_link("file.c", "hard.asm");
    std::filesystem::create_symlink("file.c", "sym.asm");
    // Four ways to reach file.c: hard link, symbolic link, "./" and a path through the parent
    // folder. The last is completed in the loop, as the scratch folder's name is only known at run
    // time.
    for (const char* other : {"-Ahard.asm", "-Asym.asm", "-A./file.c", "-A../" /* below */}) {
        std::string opt = other;
        if (opt == "-A../")
            opt = "-A../" + std::filesystem::path(dir_).filename().string() + "/file.c";
        Driver e;
        e.program_dir = d.program_dir;
        EXPECT_EQ(e.run({"file.c", opt}), -1) << opt;
        EXPECT_NE(e.out.text().find("F0008: File specification conflicted '"), std::string::npos)
            << opt;
        // substr(2) drops "-A": the message must show the output as the user spelled it, not as it
        // was resolved.
        EXPECT_NE(e.out.text().find("'" + opt.substr(2) + "' and 'file.c'"), std::string::npos)
            << opt;
    }
    // Two outputs of the same new name.
    Driver f;
    f.program_dir = d.program_dir;
    // Neither file exists, so there is no identity to compare; the clash must be found from the
    // same folder and the same last name.
    EXPECT_EQ(f.run({"file.c", "-Ax.out", "-E./x.out"}), -1);
    EXPECT_EQ(f.out.text(),
              "CCQ3V0 error F0008: File specification conflicted 'x.out' and './x.out'\n");
}

TEST_F(DriverTable, ReferenceToUnsetResultsIsSafe) {
    // A table whose results were not bound stores nothing and still checks values.
    std::vector<Option> t = driver_table();
    Capture out;
    // Built without a Driver, so bind() does not run and the records keep the results
    // driver_table() gave them.
    Analyser an(Config{t, driver_texts, cl_etable, out.f, nullptr, d.program_dir});
    Args a({"file.c", "-DX,Y", "-LW90", "-Qx", "-Oa", "-X"});
    EXPECT_EQ(an.comline(a.argc(), a.argv(), 0), 1);
    // -X is on the line to keep the list format in force; without it or -P, -LW90 would give way
    // to the default.
    EXPECT_EQ(t[DO_LW].state, ST_GIVEN);
    EXPECT_EQ(an.value_text(DO_Q), "x");
    EXPECT_EQ(an.find("lw"), DO_LW);
}

} // namespace
} // namespace q3v::cmdline::test
