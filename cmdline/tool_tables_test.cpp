// The option tables of the assembler-package tools parse representative command lines.
#include "cmdline/comline.h"
#include "cmdline/test_support.h"

namespace q3v::cmdline::test {
namespace {

constexpr uint32_t kind(int k) {
    return static_cast<uint32_t>(k);
}

// Builds a tool's message table, with digit as the first figure of the printed number. The
// internal code and that number are unrelated: with digit '2', code 19 prints as F2016. Quoted
// messages end in an open quote, and the entry's tail closes it after the offending argument.
ErrorEntry etable_for(char digit, std::vector<std::string>& keep, std::vector<ErrorEntry>& out) {
    struct T {
        int code;
        const char* num;
        const char* text;
        bool quote;
    } base[] = {{0, "001", "Missing input file", false},
                {1, "004", "Illegal file name '", true},
                {2, "002", "Too many input files", false},
                {3, "006", "File not found '", true},
                {4, "005", "Illegal file specification '", true},
                {5, "008", "File specification conflicted '", true},
                {6, "009", "Unable to make file '", true},
                {7, "010", "Directory not found '", true},
                {8, "019", "Parameter file nested", false},
                {9, "021", "Memory allocation failed", false},
                {10, "003", "Unrecognized string '", true},
                {12, "012", "Missing parameter '", true},
                {13, "013", "Parameter not needed '", true},
                {14, "011", "Illegal path '", true},
                {16, "018", "Option is not recognized '", true},
                {17, "014", "Out of range '", true},
                {18, "017", "Too many parameters '", true},
                {19, "016", "Illegal parameter '", true},
                {20, "015", "Parameter is too long '", true},
                {24, "020", "Parameter file read error '", true}};
    // Entries point into the strings of keep, so keep must never reallocate. The 20 messages stay
    // well below the 64 reserved; adding more than that would leave earlier entries dangling.
    keep.reserve(64);
    for (const T& t : base) {
        keep.push_back(std::string("F") + digit + t.num + ": " + t.text);
        out.push_back({t.code, 2, keep.back().c_str(), t.quote ? "'\n" : "\n"});
    }
    // The entry with code -1 marks the end of the list.
    out.push_back({-1, 0, nullptr, nullptr});
    return out[0];
}

// Holds what one analyser run needs. The analyser is declared last and is therefore destroyed
// first, while the table, messages and capture it was given still exist. The tests read option
// states from table after a run, so the analyser works on this very vector.
struct Tool {
    std::vector<Option> table;
    ToolTexts texts;
    std::vector<std::string> keep;
    std::vector<ErrorEntry> etable;
    Capture out;
    std::unique_ptr<Analyser> an;
    Tool(std::vector<Option> t, ToolTexts x, char digit) : table(std::move(t)), texts(x) {
        etable_for(digit, keep, etable);
    }
    // index is the option's position in its table, and result must point to storage that fits its
    // format: int16_t for a single %d, a char array for %s, an array of pointers for a list of
    // names.
    void bind(int index, void* result) { table[static_cast<size_t>(index)].result = result; }
    int run(Args args) {
        // Kept as a member, not a local, because tests still call value_text on it after the run.
        an = std::make_unique<Analyser>(
            Config{table, texts, etable.data(), out.f, nullptr, "/nonexistent"});
        return an->comline(args.argc(), args.argv(), 0);
    }
};

// Fills in the fields that start alike for each option. The result stays null until bind sets it;
// options left unbound are still parsed and checked, which the failure cases rely on.
Option rec(const char* name, const char* format, uint32_t flags, int32_t count) {
    return {name, format, flags, count, 0, -1, -1, nullptr};
}

class ToolTables : public ScratchDir {
  protected:
    void SetUp() override {
        ScratchDir::SetUp();
        // Empty files are enough, since only their existence is checked. The names left out matter
        // as well: missing.lib and nodir must not exist for the linker test.
        write("prog.asm", "");
        write("a.rel", "");
        write("b.rel", "");
        write("std.lib", "");
        write("prog.lmf", "");
        write("prog.prn", "");
        write("prog.rel", "");
        std::filesystem::create_directory("inc");
    }
};

// Positions in these tables carry meaning. A negative count names the option that the row cancels:
// "ng" has -21 and "g" is row 21. The closing row lists positions too, here 1, 21 and 32 for "o",
// "g" and "sad2sfr". Inserting a row therefore means renumbering the counts, that list and the
// bind calls. In a %d format the numbers are lowest, highest and default value, so "lw" takes 72
// to 2046 and defaults to 132.
std::vector<Option> assembler_table() {
    return {rec("f", "pra", 0x2D, 1),
            rec("o", "{%f.rel._}", 0xE9, 1),
            rec("no", "%nf", 0, -1),
            rec("e", "{%f.era._}", 0x6D, 1),
            rec("ne", "%nf", 0, -3),
            rec("p", "{%f.prn._}", 0x69, 1),
            rec("np", "%nf", 0, -5),
            rec("ka", "%b", 1, 1),
            rec("nka", "%nb", 0, -7),
            rec("ks", "%b", 2, 1),
            rec("nks", "%nb", 0, -9),
            rec("kx", "%b", 2, 1),
            rec("nkx", "%nb", 0, -11),
            rec("lw", "{%d72.2046.132._}", 1, 1),
            rec("ll", "{%d20.32767.66._}", 0x101, 1),
            rec("lf", "%b", 2, 1),
            rec("nlf", "%nb", 0, -15),
            rec("lt", "{%d0.8.8._}", 1, 1),
            rec("lh", "%p0._", 5, 1),
            rec("c____a", "%b", 2, 1),
            rec("n____ca", "%nb", 0, -19),
            rec("g", "%b", 1, 1),
            rec("ng", "%nb", 0, -21),
            rec("j", "%b", 2, 1),
            rec("nj", "%nb", 0, -23),
            rec("i", "*@,%f.__^", 0x1E, 64),
            rec("c", "%p0._", 0x2005, 1),
            rec("-", "hlp", 0x4000, 1),
            rec("____s", "%b", 1, 1),
            rec("____ns", "%nb", 0, -28),
            rec("common", "%b", 2, 1),
            rec("ncommon", "%nb", 0, -30),
            rec("sad2sfr", "%b", 2, 1),
            rec("nsad2sfr", "%nb", 0, -32),
            rec("xms_hs", "{%d0.8000.-1._}", 1, 1),
            rec("xms_hn", "{%d0.128.-1._}", 1, 1),
            rec("z", "%p0._", 5, 1),
            rec("memfill", "{%d0.255.0._}", 1, 1),
            rec("ga", "%b", 1, 1),
            rec("nga", "%nb", 0, -38),
            rec("y", "*@,%f.__^", 0x1E, 8),
            rec("t", "%f._", 0xCD, 1),
            rec("d", "*@,%s63.={=%s63.1._}_^", 0x406, 30),
            rec("u", "*@,%nm63.=_^", 0, -42),
            rec("self", "%b", 2, 1),
            rec("w", "{%d0.2.1._}", 1, 1),
            rec("", "asm", 0x2D, 1),
            rec("", "1.21.32.0.", 0, 0)};
}

TEST_F(ToolTables, Assembler) {
    Tool t(assembler_table(), {"RAQ3V0", "RAQ3V0", "[option[...]] input-file [option[...]]"}, '2');
    const char *obj = nullptr, *prn = nullptr, *input = nullptr, *chip = nullptr;
    int16_t g = 0, sad = 0, xms = 0, lw = 0;
    const char* d[30] = {};
    const char* inc[64] = {};
    t.bind(1, &obj);
    t.bind(5, &prn);
    t.bind(46, &input);
    t.bind(26, &chip);
    t.bind(21, &g);
    t.bind(32, &sad);
    t.bind(34, &xms);
    t.bind(13, &lw);
    t.bind(42, d);
    t.bind(25, inc);
    // "prog" has no extension, so the input row supplies "asm", and the object and list names are
    // then derived from it. -dSYM takes the format's default value 1, and -iinc gains a trailing
    // '/'. The upper-case -C____A still finds its row.
    ASSERT_EQ(t.run({"prog", "-cQ3V0", "-dSYM", "-dV=2", "-iinc", "-lw200", "-C____A"}), 1)
        << t.out.text();
    EXPECT_STREQ(input, "prog.asm");
    EXPECT_STREQ(obj, "prog.rel");
    EXPECT_STREQ(prn, "prog.prn");
    EXPECT_STREQ(chip, "Q3V0");
    EXPECT_STREQ(d[0], "SYM=1");
    EXPECT_STREQ(d[1], "V=2");
    EXPECT_STREQ(inc[0], "inc/");
    EXPECT_EQ(g, 1);
    EXPECT_EQ(xms, -1); // a default outside the range is stored as it stands
    EXPECT_EQ(lw, 200);
    EXPECT_EQ(t.table[19].state, ST_GIVEN); // "c____a" is longer than "c"

    // No object: -g and -sad2sfr fall back.
    Tool u(assembler_table(), t.texts, '2');
    u.bind(1, &obj);
    u.bind(21, &g);
    u.bind(32, &sad);
    u.bind(46, &input);
    // Row 1 is switched off by -no, so the options listed with it return to their defaults
    // whatever was given: g to 1 despite -ng, sad2sfr to 0 although it was named.
    ASSERT_EQ(u.run({"prog", "-no", "-ng", "-sad2sfr"}), 1) << u.out.text();
    EXPECT_EQ(g, 1);
    EXPECT_EQ(sad, 0);
    EXPECT_STREQ(obj, "");

    // Each failing line gets its own Tool, because the capture accumulates and the whole output is
    // compared.
    Tool v(assembler_table(), t.texts, '2');
    // The format has no '=', so the value is malformed and its size is never judged. Written
    // without the sign, 300 is a proper number above the limit of 255.
    EXPECT_EQ(v.run({"prog", "-memfill=300"}), -1);
    EXPECT_EQ(v.out.text(), "RAQ3V0 error F2016: Illegal parameter '-memfill=300'\n");
    Tool w(assembler_table(), t.texts, '2');
    EXPECT_EQ(w.run({"prog", "-memfill300"}), -1);
    EXPECT_EQ(w.out.text(), "RAQ3V0 error F2014: Out of range '-memfill300'\n");
}

// The closing row ties the list options km, kd, kp, kl, ll and lf (positions 12, 14, 16, 18, 20
// and 21) to the map file at position 3.
std::vector<Option> linker_table() {
    return {rec("f", "plk", 0x2D, 1),
            rec("o", "{%f.lmf._}", 0xE9, 1),
            rec("no", "%nf", 0, -1),
            rec("p", "{%f.map._}", 0x69, 1),
            rec("np", "%nf", 0, -3),
            rec("e", "{%f.elk._}", 0x6D, 1),
            rec("ne", "%nf", 0, -5),
            rec("d", "{%f.dr._}", 0x2D, 1),
            rec("b", "*{%f.lib._}", 0x8BE, 128),
            rec("i", "*@,%f.__^", 0x81E, 128),
            rec("s", "{%p4.RAM._}", 5, 1),
            rec("ns", "%np", 0, -10),
            rec("km", "%b", 1, 1),
            rec("nkm", "%nb", 0, -12),
            rec("kd", "%b", 1, 1),
            rec("nkd", "%nb", 0, -14),
            rec("kp", "%b", 2, 1),
            rec("nkp", "%nb", 0, -16),
            rec("kl", "%b", 2, 1),
            rec("nkl", "%nb", 0, -18),
            rec("ll", "{%d20.32767.66._}", 0x101, 1),
            rec("lf", "%b", 2, 1),
            rec("nlf", "%nb", 0, -21),
            rec("g", "%b", 1, 1),
            rec("ng", "%nb", 0, -23),
            rec("j", "%b", 2, 1),
            rec("nj", "%nb", 0, -25),
            rec("-", "hlp", 0x4000, 1),
            rec("a", "{%s32.._}", 1, 1),
            rec("w", "{%d0.2.1._}", 1, 1),
            rec("t", "%f._", 0xCD, 1),
            rec("y", "%f._", 0xCD, 1),
            rec("xms_hs", "{%d0.8000.-1._}", 1, 1),
            rec("xms_hn", "{%d0.128.-1._}", 1, 1),
            rec("zb", "%x0.65535._", 3, 1),
            rec("go", "{%d256.1024.256._}", 0, 1),
            rec("gi", "{%s23.._}", 0, 1),
            rec("", "rel", 0xBE, 1024),
            rec("", "3.12.14.16.18.20.21.0.", kind(0), 0)};
}

TEST_F(ToolTables, Linker) {
    Tool t(linker_table(), {"LKQ3V0", "LKQ3V0", "[option or input-file[...]]"}, '3');
    const char* in[1024] = {};
    const char* libs[128] = {};
    const char* dirs[128] = {};
    const char *out = nullptr, *stack = nullptr;
    // Starts non-empty so that the expected "" proves the option wrote to it. A %s option copies
    // its text into the caller's array, and its number is the array size including the NUL: %s32
    // fits these 32 bytes.
    char entry[32] = "junk";
    int32_t zb = 0;
    int16_t kp = 0;
    t.bind(37, in);
    t.bind(8, libs);
    t.bind(9, dirs);
    t.bind(1, &out);
    t.bind(10, &stack);
    t.bind(28, entry);
    t.bind(34, &zb);
    t.bind(16, &kp);
    // -iinc,nodir is a single argument that fills two list slots. -s and -a come without a value
    // and take their defaults, "RAM" and the empty text.
    ASSERT_EQ(t.run({"a", "b.rel", "-bstd", "-bmissing.lib", "-iinc,nodir", "-s", "-a", "-zb0ffh",
                     "-go512", "-gi1H", "-np", "-kp"}),
              1)
        << t.out.text();
    EXPECT_STREQ(in[0], "a.rel");
    EXPECT_STREQ(in[1], "b.rel");
    // Slots after the last given name hold an empty string, not null.
    EXPECT_STREQ(in[2], "");
    EXPECT_STREQ(libs[0], "std.lib");
    EXPECT_STREQ(libs[1], "missing.lib"); // libraries may be missing (0x800)
    EXPECT_STREQ(dirs[0], "inc/");
    // Accepted although no such folder exists; the flags of this row contain 0x800, as those of
    // the library row do.
    EXPECT_STREQ(dirs[1], "nodir/");
    EXPECT_STREQ(out, "a.lmf"); // named after the first input
    EXPECT_STREQ(stack, "RAM");
    EXPECT_STREQ(entry, "");
    // The h suffix marks hexadecimal, and 0ffh is 255.
    EXPECT_EQ(zb, 0xff);
    EXPECT_EQ(kp, 0); // -np: the list options fall back
    // Neither option is bound; value_text gives the text as typed, by table position.
    EXPECT_EQ(t.an->value_text(35), "512");
    EXPECT_EQ(t.an->value_text(36), "1H");

    Tool u(linker_table(), t.texts, '3');
    // 23 characters are one too many for %s23, which leaves room for the ending NUL.
    EXPECT_EQ(u.run({"a", "-gi" + std::string(23, '1')}), -1);
    EXPECT_EQ(u.out.text(),
              "LKQ3V0 error F3015: Parameter is too long '-gi" + std::string(23, '1') + "'\n");
    Tool v(linker_table(), t.texts, '3');
    // 10000h is 65536, one above the limit. Its error is printed last although its argument comes
    // first: range errors follow errors of form.
    EXPECT_EQ(v.run({"a", "-zb10000h", "-b"}), -1);
    EXPECT_EQ(v.out.text(), "LKQ3V0 error F3012: Missing parameter '-b'\n"
                            "LKQ3V0 error F3014: Out of range '-zb10000h'\n");
    Tool w(linker_table(), t.texts, '3');
    // "fh" is not a number because a hexadecimal value must begin with a digit, as in 0ffh. 100 is
    // well formed but lies below the minimum of 256.
    EXPECT_EQ(w.run({"a", "-go100", "-zbfh"}), -1);
    EXPECT_EQ(w.out.text(), "LKQ3V0 error F3016: Illegal parameter '-zbfh'\n"
                            "LKQ3V0 error F3014: Out of range '-go100'\n");
}

// "wt" shows a list whose places have their own defaults: three numbers from 0 to 99, with 2, 3
// and 4 standing in for omitted ones. The value after '=' in "d" is a number from 0 to 65535, so
// unlike the assembler's text value it is checked.
std::vector<Option> preprocessor_table() {
    return {rec("f", "pst", 0x2D, 1),
            rec("d", "*@,%s63.={=%x0.65535.1._}_^", 0x406, 30),
            rec("wt", "*{%d0.99.2.,}{,%d0.99.3.,}{,%d0.99.4._}", 0x207, 1),
            rec("i", "*@,%f.__^", 0x1E, 64),
            rec("o", "{%f.asm._}", 0x69, 1),
            rec("e", "{%f.est._}", 0x69, 1),
            rec("c", "%p0._", 0x2005, 1),
            rec("-", "hlp", 0x4000, 1),
            rec("j", "%b", 0x02, 1),
            rec("gs", "%b", 0x01, 1),
            rec("ngs", "%nb", 0, -9),
            rec("sc", "{%s2.p._}", 0x01, 1),
            rec("z", "%p0._", 0x05, 1),
            rec("y", "%f._", 0x8D, 1),
            rec("", "", 0x2D, 1)};
}

TEST_F(ToolTables, PreprocessorTabListAndRadixDefines) {
    // The fixture makes no .src file. The input row here has no default extension, so the tests
    // give the name in full.
    write("prog.src", "");
    Tool t(preprocessor_table(), {"STQ3V0", "RAQ3V0", "[option[...]] input-file [option[...]]"},
           '1');
    // 9 is none of the defaults, so each default seen later must have been stored by the run.
    int32_t wt[3] = {9, 9, 9};
    const char* d[30] = {};
    const char *o = nullptr, *e = nullptr;
    char sc[2] = "x";
    t.bind(2, wt);
    t.bind(1, d);
    t.bind(4, &o);
    t.bind(5, &e);
    t.bind(11, sc);
    // The comma right after -wt leaves the first place empty: 2 by default, then 5 as given, then
    // 4 by default. Defined values stay text, so A keeps "0ffh" as typed.
    ASSERT_EQ(t.run({"prog.src", "-wt,5", "-dA=0ffh", "-dB"}), 1) << t.out.text();
    EXPECT_EQ(wt[0], 2);
    EXPECT_EQ(wt[1], 5);
    EXPECT_EQ(wt[2], 4);
    EXPECT_STREQ(d[0], "A=0ffh");
    EXPECT_STREQ(d[1], "B=1");
    EXPECT_STREQ(o, "prog.asm");
    EXPECT_STREQ(e, "prog.est");
    EXPECT_STREQ(sc, "p");

    Tool u(preprocessor_table(), t.texts, '1');
    u.bind(2, wt);
    ASSERT_EQ(u.run({"prog.src"}), 1);
    // wt still holds 2, 5, 4 from the first run, so the 3 in the middle shows that defaults are
    // written even when the option is absent.
    EXPECT_EQ(wt[0], 2); // not given: every default
    EXPECT_EQ(wt[1], 3);
    EXPECT_EQ(wt[2], 4);
    Tool v(preprocessor_table(), t.texts, '1');
    v.bind(2, wt);
    ASSERT_EQ(v.run({"prog.src", "-wt7,8,9"}), 1);
    // Packs the three places into one number, so a swapped order fails as well.
    EXPECT_EQ(wt[0] * 100 + wt[1] * 10 + wt[2], 789);

    // Covers both kinds of refusal: a fourth value or a stray letter is a matter of form, while
    // 100 and 65536 are each one above their limits. "pq" is too long because %s2 holds a single
    // character and the NUL.
    struct Bad {
        const char* arg;
        std::string out;
    } bad[] = {
        {"-wt1,2,3,4", "RAQ3V0 error F1016: Illegal parameter '-wt1,2,3,4'\n"},
        {"-wt100", "RAQ3V0 error F1014: Out of range '-wt100'\n"},
        {"-dA=65536", "RAQ3V0 error F1014: Out of range '-dA=65536'\n"},
        {"-dA=1z", "RAQ3V0 error F1016: Illegal parameter '-dA=1z'\n"},
        {"-scpq", "RAQ3V0 error F1015: Parameter is too long '-scpq'\n"},
    };
    for (const Bad& b : bad) {
        Tool w(preprocessor_table(), t.texts, '1');
        EXPECT_EQ(w.run({"prog.src", b.arg}), -1) << b.arg;
        EXPECT_EQ(w.out.text(), b.out) << b.arg;
    }
}

// Row 0 has a blank for its name and puts the real options at position 1 and up, which the -3 of
// "nlf" counts on. The final row has a count of 0: this tool takes no input files.
std::vector<Option> librarian_table() {
    return {rec(" ", "", 0, 1),
            rec("ll", "{%d20.32767.66._}", 0x101, 1),
            rec("lw", "{%d72.260.132._}", 0x001, 1),
            rec("lf", "%b", 0x002, 1),
            rec("nlf", "%nb", 0x000, -3),
            rec("t", "%f._", 0x0CD, 1),
            rec("y", "%f._", 0x08D, 1),
            rec("-", "hlp", 0x4000, 1),
            rec("", "", 0, 0)};
}

TEST_F(ToolTables, LibrarianHasNoInput) {
    Tool t(librarian_table(), {"LBQ3V0", "RAQ3V0", ""}, '5');
    int16_t ll = 0, lw = 0;
    const char* tmp = nullptr;
    t.bind(1, &ll);
    t.bind(2, &lw);
    t.bind(5, &tmp);
    // With no arguments the defaults are still stored and nothing is printed, not even a usage
    // line.
    EXPECT_EQ(t.run({}), 1); // no argument is the normal start
    EXPECT_EQ(ll, 66);
    EXPECT_EQ(lw, 132);
    EXPECT_STREQ(tmp, "");
    EXPECT_EQ(t.out.text(), "");
    Tool u(librarian_table(), t.texts, '5');
    u.bind(1, &ll);
    // 0 is accepted for -ll although its range starts at 20, while 19 is refused below. -tinc
    // names an existing folder.
    ASSERT_EQ(u.run({"-ll0", "-tinc"}), 1);
    EXPECT_EQ(ll, 0);
    Tool v(librarian_table(), t.texts, '5');
    // Unknown arguments are reported in the order given, and the two range errors come after them.
    // The argument "- " does not match row 0 in spite of its blank name.
    EXPECT_EQ(v.run({"lib.lib", "-ll19", "-lw261", "-x", "- "}), -1);
    EXPECT_EQ(v.out.text(), "RAQ3V0 error F5003: Unrecognized string 'lib.lib'\n"
                            "RAQ3V0 error F5018: Option is not recognized '-x'\n"
                            "RAQ3V0 error F5018: Option is not recognized '- '\n"
                            "RAQ3V0 error F5014: Out of range '-ll19'\n"
                            "RAQ3V0 error F5014: Out of range '-lw261'\n");
}

// "u" takes up to three numbers, each with its own range. The first has no default, and the other
// two fall back to 1048575.
std::vector<Option> converter_table() {
    return {rec("f", "poc", 0x2D, 1),
            rec("o", "{%f.hex._}", 0x69, 1),
            rec("no", "%nf", 0, -1),
            rec("s", "{%f.sym._}", 0x69, 1),
            rec("ns", "%nf", 0, -3),
            rec("e", "{%f.eoc._}", 0x6D, 1),
            rec("ne", "%nf", 0, -5),
            rec("r", "%b", 0x01, 1),
            rec("nr", "%nb", 0, -7),
            rec("j", "%b", 0x02, 1),
            rec("nj", "%nb", 0, -9),
            rec("u", "*%x0.255.,{,%x0.1048575.1048575.,}{,%x1.1048576.1048575._}", 0x06, 1),
            rec("nu", "*%nx", 0, -11),
            rec("-", "hlp", 0x4000, 1),
            rec("k", "{%p3.i._}", 0x01, 1),
            rec("y", "%f._", 0x8D, 1),
            rec("zf", "%b", 0x02, 1),
            rec("cpuad", "%b", 0x02, 1),
            rec("", "lmf", 0xAD, 1)};
}

TEST_F(ToolTables, ObjectConverterFillList) {
    Tool t(converter_table(), {"OCQ3V0", "RAQ3V0", "[option[...]] input-file [option[...]]"}, '4');
    // This list comes back as texts, not numbers, so the places are pointers and a caller converts
    // them with cl_atole.
    const char* u[3] = {};
    const char *hex = nullptr, *k = nullptr;
    t.bind(11, u);
    t.bind(1, &hex);
    t.bind(14, &k);
    ASSERT_EQ(t.run({"prog", "-u0ffh,100h"}), 1) << t.out.text();
    EXPECT_STREQ(u[0], "0ffh");
    EXPECT_STREQ(u[1], "100h");
    EXPECT_STREQ(u[2], "1048575");
    EXPECT_STREQ(hex, "prog.hex");
    EXPECT_STREQ(k, "i");
    // The third place was filled from the format, which the state records. With three values
    // typed, as further down, the state is ST_GIVEN.
    EXPECT_EQ(t.table[11].state, ST_DEFSTORED);
    int32_t v = 0;
    // Converts the stored text with the same h suffix rule; 0 means success.
    EXPECT_EQ(cl_atole(u[0], &v), 0);
    EXPECT_EQ(v, 255);

    Tool n(converter_table(), t.texts, '4');
    n.bind(11, u);
    // The later -nu cancels -u0 and leaves empty texts, not even the defaults. u still held "0ffh"
    // from the run above, so the empty text shows the slots were rewritten.
    ASSERT_EQ(n.run({"prog", "-u0", "-nu"}), 1);
    EXPECT_STREQ(u[0], "");
    EXPECT_STREQ(u[2], "");
    EXPECT_EQ(n.table[11].state, ST_NSTORED);

    Tool g(converter_table(), t.texts, '4');
    g.bind(11, u);
    ASSERT_EQ(g.run({"prog", "-u0,0,100h"}), 1);
    EXPECT_STREQ(u[2], "100h");
    EXPECT_EQ(g.table[11].state, ST_GIVEN);

    Tool b(converter_table(), t.texts, '4');
    // Only two errors are expected from three arguments: -ocon passes, since the console is a
    // valid place for this output. -nux fails because the negated form takes no value.
    EXPECT_EQ(b.run({"prog", "-u256", "-nux", "-ocon"}), -1);
    EXPECT_EQ(b.out.text(), "RAQ3V0 error F4013: Parameter not needed '-nux'\n"
                            "RAQ3V0 error F4014: Out of range '-u256'\n");
}

TEST_F(ToolTables, ListConverter) {
    std::vector<Option> table = {rec("f", "plv", 0x2d, 1),         rec("o", "{%f.p._}", 0x69, 1),
                                 rec("r", "{%f.rel._}", 0x8e9, 1), rec("l", "{%f.lmf._}", 0x8e9, 1),
                                 rec("e", "{%f.elv._}", 0x6d, 1),  rec("-", "hlp", 0x4000, 1),
                                 rec("", "prn", 0x2d, 1)};
    // The first text names the tool in the usage line and the second heads its error messages, so
    // the two can differ, as the last expectation here shows.
    Tool t(table, {"LCNVQ3V0", "RAQ3V0", "option input-file option"}, '6');
    const char *o = nullptr, *r = nullptr, *l = nullptr;
    t.bind(1, &o);
    t.bind(2, &r);
    t.bind(3, &l);
    ASSERT_EQ(t.run({"prog"}), 1) << t.out.text();
    EXPECT_STREQ(o, "prog.p");
    EXPECT_STREQ(r, "prog.rel");
    EXPECT_STREQ(l, "prog.lmf");
    // The derived name prog.lmf now points at nothing, which the next two runs treat differently.
    std::filesystem::remove("prog.lmf");
    Tool u(table, t.texts, '6');
    // A derived default of an option never named is not checked; named, it is.
    EXPECT_EQ(u.run({"prog"}), 1);
    Tool w(table, t.texts, '6');
    // -l without a value still takes the derived name, but naming the option turns on the check
    // for the file.
    EXPECT_EQ(w.run({"prog", "-l"}), -1);
    EXPECT_EQ(w.out.text(), "RAQ3V0 error F6006: File not found 'prog.lmf'\n");
    Tool v(table, t.texts, '6');
    // This tool needs an input, so an empty command line prints the usage line first and then the
    // error.
    EXPECT_EQ(v.run({}), -1);
    EXPECT_EQ(v.out.text(), "Usage: LCNVQ3V0 option input-file option\n"
                            "RAQ3V0 error F6001: Missing input file\n");
}

} // namespace
} // namespace q3v::cmdline::test
