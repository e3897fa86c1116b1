// The option words of a set, row by row, and each row's words compiled by the real compiler
// with the chip and device folder the build rule adds (transcript golden).
#include "plugins/compiler/options/cc_command_line.h"
#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/options/cc_test_support.h"
#include "plugins/compiler/options/cc_text.h"
#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <variant>

namespace q3v::ccq3v0p {
namespace {

namespace fs = std::filesystem;
using testing::CCModule;

struct Value {
    int number;
    // The alternative held decides which setter SetOf calls: an int goes to SetValue, text to
    // SetCurrent.
    std::variant<int, const char*> value; // an option's value, or a list's current entry
};

// One option set and what is expected of it. Two tests walk the same rows: WordsOfEachRow compares
// the words, EveryRowCompiles hands them to the compiler.
struct Row {
    const char* name;
    std::vector<Value> values;
    // The whole expected text, including the blank after the last word; an empty text means the
    // settings give no word.
    const char* words;
    bool banked = false;
    // Passed to CCModule::Set; the release row with 0 starts from a set that gives -ng.
    int debug = 1;
    const char* chip = "q3v0a12";
    const char* keep = nullptr; // an output file whose text goes into the transcript
    // The words on the command line (the rule without a parameter file): a parameter file
    // cannot name another one.
    bool arguments = false;
};

// The optimisation checks of the defaults, all off.
const std::vector<Value> kNoOptimize = {{kCharunexpandchk, 0}, {kAutoallocationchk, 0},
                                        {kJumpoptimize, 0}, {kLibrarycallchk, 0},
                                        {kAggressivechk, 0}};


// Rows run in this order, and EveryRowCompiles writes their names, words and output into one
// transcript, so adding, moving or renaming a row changes the golden text as well. A row must also
// be accepted by the compiler with exit code 0.
const Row kRows[] = {
    {"debug defaults", {}, ""},
    {"release defaults", {}, "-ng ", false, 0},
    {"define and undefine", {{kDefine, "A,B=2"}, {kUndefine, "C"}}, "-dA,B=2 -uC "},
    {"define with a blank", {{kDefine, "X=(1 + 2),Y"}}, "-d\"X=(1 + 2),Y\" "},
    {"include folders", {{kInclude, "inc,my inc"}}, "-iinc -i\"my inc\" "},
    {"static model", {{kStaticmodelchk, 1}, {kStaticmodel, 3}}, "-sm3 "},
    {"static, work area", {{kStaticmodelchk, 1}, {kExtstaticchk, 1}, {kExtstatic, 1116}},
     "-sm0 -zm2 "},
    {"static, fallback work area", {{kStaticmodelchk, 1}, {kExtstaticchk, 1}, {kExtstatic, 7}},
     "-sm0 -zm1 "},
    {"static with float", {{kStaticmodelchk, 1}, {kStaticmodel, 3}, {kFloatingpoint, 1},
                           {kExtstaticchk, 1}}, ""},
    {"saddr 1", {{kSaddrglobal, 1062}, {kSaddrstatic, 1068}}, "-rd1s1 "},
    {"saddr 2 static", {{kStaticmodelchk, 1}, {kSaddrglobal, 1063}, {kSaddrstatic, 1069},
                        {kSaddrlocal, 1075}}, "-sm0 -rd2s2k1 "},
    {"saddr 3 static", {{kStaticmodelchk, 1}, {kSaddrglobal, 1064}, {kSaddrstatic, 1070},
                        {kSaddrlocal, 1076}}, "-sm0 -rd4s4k2 "},
    {"saddr 4 static", {{kStaticmodelchk, 1}, {kSaddrglobal, 1067}, {kSaddrstatic, 1073},
                        {kSaddrlocal, 1077}}, "-sm0 -rdmsmk4 "},
    {"saddr 5 static", {{kStaticmodelchk, 1}, {kSaddrglobal, 1068}, {kSaddrstatic, 1074},
                        {kSaddrlocal, 1080}}, "-sm0 -rd1ms1mkm "},
    {"saddr 6 static", {{kStaticmodelchk, 1}, {kSaddrglobal, 1069}, {kSaddrstatic, 1075},
                        {kSaddrlocal, 1081}}, "-sm0 -rd2ms2mk1m "},
    {"saddr 7 static", {{kStaticmodelchk, 1}, {kSaddrglobal, 1070}, {kSaddrstatic, 1076},
                        {kSaddrlocal, 1082}}, "-sm0 -rdsk2m "},
    {"saddr all static", {{kStaticmodelchk, 1}, {kSaddrlocal, 1083}, {kBitfieldmsb, 1},
                          {kPacstructchk, 1}}, "-sm0 -rkbc "},
    {"saddr local without static", {{kSaddrlocal, 1083}, {kSaddrglobal, 1065}}, ""},
    {"max optimize speed", {{kMaxoptimizechk, 1}, {kMaxoptimize, 1103}}, "-qx1 "},
    {"max optimize default", {{kMaxoptimizechk, 1}}, "-qx2 "},
    {"max optimize size", {{kMaxoptimizechk, 1}, {kMaxoptimize, 1105}}, "-qx3 "},
    {"max optimize fourth", {{kMaxoptimizechk, 1}, {kMaxoptimize, 1106}}, "-qx2 "},
    {"no optimisation", kNoOptimize, "-nq "},
    {"unsigned char", {{kUnsignedchar, 1}}, "-qc1uvjl1w1 "},
    {"optimisation codes", {{kCharunexpand, 1111}, {kUsesaddrchk, 1}, {kUsesaddr, 1116},
                            {kLibrarycall, 1131}, {kAggressive, 1139}, {kUsinghlbit, 1}},
     "-qc2r1vjl4hw2 "},
    {"optimisation fallbacks", {{kCharunexpand, 9}, {kUsesaddrchk, 1}, {kUsesaddr, 9},
                                {kLibrarycallchk, 2}, {kLibrarycall, 9}, {kAggressive, 9}},
     "-qc1r2vjl1 "},
    {"library calls 2 and 3", {{kLibrarycall, 1129}, {kJumpoptimize, 0}}, "-qc1vl2w1 "},
    {"library calls 3", {{kLibrarycall, 1130}}, "-qc1vjl3w1 "},
    {"hl+b with static", {{kStaticmodelchk, 1}, {kUsinghlb, 1}}, "-sm0 -qc1vjl1ew1 "},
    {"hl+b without static", {{kUsinghlb, 1}}, ""},
    {"debug one file", {{kOutdebug, 1154}}, "-g1 "},
    {"debug unknown form", {{kOutdebug, 7}}, ""},
    {"object path", {{kOutobjectcmb, "out dir/main.rel"}}, "-o\"out dir/main.rel\" "},
    {"assembler source", {{kOutasmsrcchk, 1}, {kOutasmsrccmb, "main.asm"}}, "-amain.asm "},
    {"assembler source with C", {{kOutasmsrcchk, 1}, {kOutasmsrc, 1158}}, "-sa "},
    {"assembler source with includes",
     {{kOutasmsrcchk, 1}, {kOutasmsrc, 1159}, {kOutasmsrccmb, "out dir/m.asm"}},
     "-sa\"out dir/m.asm\" -li "},
    {"assembler source fallback", {{kOutasmsrcchk, 1}, {kOutasmsrc, 3}}, "-a "},
    {"error list", {{kOuterrlistchk, 1}, {kOuterrlistcmb, "main.ecc"}}, "-emain.ecc "},
    {"error list with C", {{kOuterrlistchk, 1}, {kOuterrlist, 1174}}, "-se "},
    {"error list fallback", {{kOuterrlistchk, 1}, {kOuterrlist, 9}}, "-e "},
    {"cross reference", {{kXreference, 1}, {kXreferencecmb, "x ref.xrf"}}, "-x\"x ref.xrf\" "},
    {"cross reference bare", {{kXreference, 1}}, "-x "},
    {"preprocess default letters", {{kPreprocess, 1}}, "-p "},
    {"preprocess no letters",
     {{kPreprocess, 1}, {kPreifdef, 0}, {kPreline, 0}, {kPrenumber, 0}, {kPreprocesscmb, "none.ppl"}},
     "-pnone.ppl -nk ", false, 1, "q3v0a12", "none.ppl"},
    {"preprocess c and d",
     {{kPreprocess, 1}, {kPrenocomment, 1}, {kPredefine, 1}, {kPreifdef, 0}, {kPreline, 0},
      {kPrenumber, 0}, {kPreprocesscmb, "cd.ppl"}},
     "-pcd.ppl -kcd ", false, 1, "q3v0a12", "cd.ppl"},
    {"preprocess all letters", {{kPreprocess, 1}, {kPrenocomment, 1}, {kPredefine, 1},
                                {kPreinclude, 1}}, "-p -kcdfiln "},
    {"list form", {{kFormfeed, 1}, {kColumns, 80}, {kLines, 40}, {kTablength, 4}}, "-lf -lw80 -ll40 -lt4 "},
    {"list defaults", {{kColumns, 132}, {kLines, 66}, {kTablength, 8}, {kWarninglevel, 1}}, ""},
    {"pascal", {{kAutopascal, 1}}, "-zr "},
    {"pascal with static", {{kAutopascal, 1}, {kStaticmodelchk, 1}}, "-sm0 "},
    {"flash and prologue", {{kFlashobj, 1}, {kUseprologue, 1}}, "-zfd "},
    {"language letters", {{kTreatlongtoint, 1}, {kCpraspras, 1}, {kCommentnest, 1},
                          {kIntunexpand, 1}}, "-zlpcb "},
    {"int as char", {{kTreatinttochar, 1}}, "-zi "},
    {"ansi", {{kAnsi, 1}}, "-za "},
    {"euc", {{kKanjicode, 1211}}, "-ze "},
    {"no code page", {{kKanjicode, 1212}}, "-zn "},
    {"verbose", {{kVerbose, 1}}, "-v "},
    {"warning level 2", {{kWarninglevel, 2}}, "-w2 "},
    {"no warnings", {{kWarninglevel, 0}}, "-w0 "},
    {"temporary folder", {{kTmpFile, "tmp dir"}}, "-t\"tmp dir\" "},
    {"own parameter file", {{kParameterfile, "user.pcc"}}, "-fuser.pcc ", false, 1, "q3v0a12",
     nullptr, true},
    {"function information", {{kFunccall, "bank.fin"}}, "-mfbank.fin ", true, 1, "q3v0b48"},
    {"function information, static with float",
     {{kFunccall, "bank.fin"}, {kStaticmodelchk, 1}, {kFloatingpoint, 1}}, "-mfbank.fin ", true,
     1, "q3v0b48"},
    {"function information, static", {{kFunccall, "bank.fin"}, {kStaticmodelchk, 1}}, "-sm0 ",
     true, 1, "q3v0b48"},
    {"function information, pascal", {{kFunccall, "bank.fin"}, {kAutopascal, 1}}, "-zr ", true,
     1, "q3v0b48"},
    {"function information without banks", {{kFunccall, "bank.fin"}}, ""},
    {"other options", {{kOther, "-zp -w2"}, {kWarninglevel, 0}}, "-w0 -zp -w2 "},
};

// Starts from the module's set for the project key and the row's debug flag, then lays the row's
// values over it in order, so a row names only what differs.
CCOptionSet SetOf(CCModule& m, const Row& row) {
    CCOptionSet s = m.Set(testing::kProjectKey, row.debug);
    for (const auto& v : row.values) {
        if (const int* n = std::get_if<int>(&v.value))
            s.SetValue(v.number, *n);
        else
            s.SetCurrent(v.number, std::get<const char*>(v.value));
    }
    return s;
}

TEST(CCCommandLine, WordsOfEachRow) {
    CCModule m;
    for (const Row& row : kRows) {
        const CCOptionSet s = SetOf(m, row);
        // Text already in the string shows that words are appended and nothing is cleared.
        std::string out = "kept ";
        // The set serves as its own function information set, so the kFunccall of a row is seen
        // when the row is banked.
        EXPECT_EQ(MakeCommandLine(s, out, " ", row.banked, &s), 1);
        EXPECT_EQ(out, std::string("kept ") + row.words) << row.name;
    }
}

TEST(CCCommandLine, SeparatorAndTheFunctionInformationSet) {
    CCModule m;
    CCOptionSet source = m.Set();
    source.SetValue(kVerbose, 1);
    source.SetCurrent(kFunccall, "own.fin");
    CCOptionSet project = m.Set();
    project.SetCurrent(kFunccall, "project.fin");
    std::string out;
    // source has own.fin, yet project.fin must come out, which shows that -mf is taken from the
    // last argument while -v comes from the first.
    MakeCommandLine(source, out, "|", true, &project);
    EXPECT_EQ(out, "-v|-mfproject.fin|");
    out.clear();
    MakeCommandLine(source, out, " ", true, nullptr); // no project set to read
    EXPECT_EQ(out, "-v ");
    out.clear();
    // Needed before the member call, which takes banked from these facts; the free function used
    // above gets it as an argument.
    SetCCFacts({.banked = true});
    source.MakeCommandLine(out, " ", &source);
    EXPECT_EQ(out, "-v -mfown.fin ");
}

// The words split at blanks outside quotes; `unquote`: the quotes dropped, as a shell does.
std::vector<std::string> Pieces(const std::string& words, bool unquote) {
    std::vector<std::string> out;
    std::string piece;
    bool quoted = false;
    for (const char c : words) {
        if (c == '"') {
            quoted = !quoted;
            // Skips only the quote character itself; the flag has already changed, so blanks up to
            // the next quote still belong to the piece.
            if (unquote)
                continue;
        }
        if (c == ' ' && !quoted) {
            // Blanks in a row, or one at the start, make no empty pieces.
            if (!piece.empty())
                out.push_back(piece);
            piece.clear();
            continue;
        }
        piece += c;
    }
    if (!piece.empty())
        out.push_back(piece);
    return out;
}

// The words as a parameter file holds them: one piece a line.
std::string ParameterFile(const std::string& words) {
    // Quotes stay in the file, so a name with a blank reaches the compiler still quoted.
    std::string out;
    for (const auto& piece : Pieces(words, false))
        out += piece + "\r\n";
    return out;
}

void Write(const fs::path& p, const std::string& text) {
    // Binary mode keeps \r\n and \n as given. The stream is a temporary that closes at the end of
    // the statement, so the file is complete before the compiler starts.
    std::ofstream(p, std::ios::binary) << text;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that holds the searched text
    // is not replaced again. from must not be empty: an empty text is found at every position and
    // the loop would not end.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

constexpr const char* kSource =
    "/* a small source */\n"
    "#ifndef X\n#define X 1\n#endif\n"
    "int result;\nunsigned char bytes[4];\n"
    "int twice(int v) { return v + v; }\n"
    "void main(void) { bytes[0] = 1; result = twice(X + 20); }\n";

// Names main.c and twice, the file and the function that kSource supplies, so renaming either
// there means changing it here.
constexpr const char* kFin = "main.c := 1 (0)\n{\n\t__banked twice;\n}\n";

// The device folder through a link at a path of fixed length in /tmp: the listings fold
// the command line, which names it, at fixed columns wherever the build folder lies.
class DeviceFolderLink {
  public:
    DeviceFolderLink() {
        // mkdtemp overwrites the six X in place. The folder name is thus 17 characters long and
        // the link with /dev 21, on every run.
        std::string t = "/tmp/q3vdevXXXXXX";
        std::error_code ec;
        if (mkdtemp(t.data())) {
            // Kept before the link is tried, so the destructor removes the folder even when the
            // link fails; path_ then stays at Q3V_DEV_DIR.
            folder_ = t;
            fs::create_directory_symlink(Q3V_DEV_DIR, folder_ + "/dev", ec);
            if (!ec) path_ = folder_ + "/dev";
        }
    }
    ~DeviceFolderLink() {
        std::error_code ec;
        // remove_all deletes the link itself and does not follow it, so the real device folder is
        // left alone.
        if (!folder_.empty()) fs::remove_all(folder_, ec);
    }
    // With two copies, the first one destroyed would take the link away while the other still
    // names it.
    DeviceFolderLink(const DeviceFolderLink&) = delete;
    DeviceFolderLink& operator=(const DeviceFolderLink&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string folder_, path_ = Q3V_DEV_DIR;
};

TEST(CCCommandLine, EveryRowCompiles) {
    // Fixes the time for tools that honour this variable, so that the transcript can be compared
    // between runs; the 1 replaces a value already set.
    setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
    const DeviceFolderLink dev;
    CCModule m;
    std::string transcript;
    for (const Row& row : kRows) {
        // A new folder for each row, so that no output of an earlier row can be mistaken for this
        // one's.
        platform::testing::ScratchDir dir;
        const fs::path w(dir.path());
        for (const char* d : {"inc", "my inc", "out dir", "tmp dir"})
            fs::create_directories(w / d);
        Write(w / "main.c", kSource);
        Write(w / "user.pcc", "-w2\r\n");
        Write(w / "bank.fin", kFin);
        const CCOptionSet s = SetOf(m, row);
        std::string words;
        MakeCommandLine(s, words, " ", row.banked, &s);
        platform::ProcessOptions p;
        p.argv = {CCQ3V0_PATH};
        if (row.arguments) {
            // Quotes come off here because each piece becomes one argument of its own, and a quote
            // left in would be part of the argument.
            for (auto& piece : Pieces(words, true))
                p.argv.push_back(std::move(piece));
        } else {
            Write(w / "main.pcc", ParameterFile(words));
            p.argv.push_back("-fmain.pcc");
        }
        // Chip, device folder and source are not option words, so MakeCommandLine does not give
        // them and they are added by hand.
        p.argv.push_back(std::string("-c") + row.chip);
        p.argv.push_back("-y" + dev.path());
        p.argv.push_back("main.c");
        // Relative names such as inc, main.pcc and bank.fin are found from here.
        p.working_folder = w.string();
        p.capture_output = true;
        const platform::RunResult r = platform::run_process(p);
        // EXPECT lets the loop go on after a failed row, so one run reports each failing row and
        // the transcript still covers them all.
        EXPECT_EQ(r.exit_code, 0) << row.name << ": " << words << "\n" << r.output;
        // The scratch and device folders differ between runs, so @W@ and @DEV@ are written for
        // them. words ends in a blank, which parts it from -c when the words are arguments.
        transcript += std::string("== ") + row.name + "\n$ ccq3v0 " +
                      (row.arguments ? words : "-fmain.pcc (" + words + ") ") + "-c" + row.chip +
                      " -y@DEV@ main.c\n" + Replace(r.output, w.string(), "@W@") + "exit " +
                      std::to_string(r.exit_code) + "\n";
        // The listing repeats the command line with the linked device path, whose random part has
        // to be replaced before the text is compared.
        if (row.keep)
            transcript += std::string("-- ") + row.keep + "\n" +
                          Replace(testing::ReadAll(w / row.keep), dev.path(), "@DEV@");
    }
    // Compared once, after the loop, because the golden file holds the runs of all rows together.
    testing::ExpectGolden("command_line_runs.txt", transcript);
}

} // namespace
} // namespace q3v::ccq3v0p
