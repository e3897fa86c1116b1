// The generated project files against reviewed goldens, and the two scripts and the makefile
// run by the real sh and GNU make on stand-in tools.
#include "panel/compilers/cc/project_files.h"

#include "panel/compilers/cc/c_project.h"
#include "panel/compilers/cc/files_for_tests.h"
#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace q3v::panel::cc {
namespace {

namespace fs = std::filesystem;

// The build passes this folder in as a macro; each use below adds its own "/" after it.
const std::string kTestdata = Q3V_PANEL_CC_TESTDATA;

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty: an empty text is found at every position and the loop would not
// end.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

void expect_golden(const std::string& name, std::string text, const std::string& scratch) {
    // The scratch folder's path gets into the generated texts, so it is swapped for a fixed mark
    // before the text is either stored or compared.
    replace_all(text, scratch, "@SCRATCH@");
    const std::string path = kTestdata + "/project/" + name;
    // Only the value "1" turns updating on. The golden is then overwritten and nothing is
    // compared, so such a run proves nothing about the text. Binary mode keeps the CR LF line ends
    // as generated.
    if (const char* u = std::getenv("Q3V_UPDATE_GOLDEN"); u && std::string(u) == "1") {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(slurp(path), text) << name;
}

// Fixed folders keep the goldens independent of the machine. Two of them end in a slash and three
// do not, so both spellings pass through the generators.
ToolFolders fixed_tools() {
    return {"/opt/q3v0", "/opt/q3v0/inc", "/opt/q3v0/lib/", "/opt/q3v0/dev/", "/opt/q3v0/bin"};
}

// The module lists of a design as the generation leaves them.
ProjectModules modules_of(const std::string& design) {
    // The lists are returned by value, so they do not depend on this folder, which lives only
    // until the function returns.
    platform::testing::ScratchDir d;
    for (const char* folder : {"src", "include"}) fs::create_directory(d / folder);
    for (const char* head : {"src/panel.c", "include/config.h", "include/panel.h"}) d.write(head, "");
    d.write("PANEL.inc", slurp(kTestdata + "/" + design + ".PANEL.inc"));
    d.write("var.inc", slurp(kTestdata + "/" + design + ".var.inc"));
    ProjectRequest r;
    r.output_folder = d.path();
    r.config.pin = "44";
    r.config.pull_ups = {"0", "", "0", "0", "0"};
    ProjectModules m;
    // ASSERT_TRUE can't be used in a function that returns a value. After a failure the test
    // therefore goes on with whatever lists `m` holds.
    EXPECT_TRUE(GenerateCSources(r, [](const std::string&) {}, &m)) << design;
    return m;
}

// One project with a scratch folder of its own. The paths in `v` point into `scratch`, so both
// must live equally long; tests change `v` after construction to set up their case.
struct Project {
    platform::testing::ScratchDir scratch;
    ProjectValues v;

    Project(const std::string& name, const std::string& out, const std::string& design) {
        v.name = name;
        v.output_folder = scratch / out;
        v.work_folder = scratch / "work";
        v.device = "Q3V0E60";
        v.device_text = "Q3V0E60";
        v.tools = fixed_tools();
        ProjectModules m = modules_of(design);
        v.sources = m.sources;
        v.headers = m.headers;
        v.libraries = m.libraries;
        // `out` may name nested folders, as in "Panel Out/it's here", so the missing parents are
        // made too. Both folders must exist before the copy below.
        fs::create_directories(v.output_folder);
        fs::create_directories(v.work_folder);
        // The project file is there before the generator runs, under the project's own name; the
        // other files start out absent.
        fs::copy_file(kTestdata + "/project/base.prj", v.output_folder + "/" + name + ".prj");
    }
    std::string file(const std::string& name) const { return slurp(v.output_folder + "/" + name); }
};

struct GoldenCase {
    const char* golden; // folder below testdata/project
    const char* name;
    const char* out;
    const char* design;
    bool parameter_files; // the .pcc files are alike in every case but the modules
};

TEST(ProjectFiles, EveryGeneratedFileAgainstItsGolden) {
    // The third case puts a percent sign in the name and a blank and an apostrophe in the folder,
    // characters that make and sh treat specially unless they are escaped or quoted.
    const GoldenCase cases[] = {
        {"plain", "chain", "out", "empty", true},          // no web parts: the panel library alone
        {"web", "webpanel", "out", "every_family", false}, // the network library first
        {"blank", "a%b", "Panel Out/it's here", "empty", false},
    };
    for (const auto& c : cases) {
        Project p(c.name, c.out, c.design);
        std::vector<std::string> log;
        // ASSERT ends the test here, because comparing files after a failed run would only add
        // follow-up errors.
        ASSERT_TRUE(WriteProjectFiles(p.v, [&](const std::string& l) { log.push_back(l); })) << c.golden;
        EXPECT_TRUE(log.empty());
        const std::string n = c.name;
        std::vector<std::string> files = {n + ".prw", n + ".prj", "make.sh", "makeprj.sh", n + ".mak", n + ".plk",
                                          n + ".poc"};
        // Each source module must get a parameter file in all cases; its text is compared only
        // where the case asks for it.
        for (const auto& m : p.v.sources) {
            EXPECT_TRUE(fs::is_regular_file(p.v.output_folder + "/" + m + ".pcc")) << m;
            if (c.parameter_files) files.push_back(m + ".pcc");
        }
        for (const auto& f : files) expect_golden(std::string(c.golden) + "/" + f, p.file(f), p.scratch.path());
    }
}

TEST(ProjectFiles, ModulesKeepTheirOrderInEveryFile) {
    Project p("order", "out", "empty");
    // The names are deliberately out of alphabetical order, so a generator that sorted them would
    // fail. They replace the lists that came from the design.
    p.v.sources = {"zeta", "alpha", "mid"};
    p.v.headers = {"b", "a"};
    std::string entries;
    for (const auto& e : ProjectEntries(p.v))
        if (e.section == "SrcFile" || e.section == "IncFile") entries += e.key + "=" + e.value + ";";
    // Sources are numbered from 1, while the two headers get 9 and 10: the numbering of the header
    // section does not start at 1.
    EXPECT_EQ(entries, "Source1=src/zeta.c;Source2=src/alpha.c;Source3=src/mid.c;Include9=include/b.h;"
                       "Include10=include/a.h;");
    // Looks for each word from the place where the one before was found, not from behind it, so
    // neighbouring words may overlap. A missing word ends the search with false.
    const auto in_order = [](const std::string& text, std::vector<std::string> words) {
        std::size_t at = 0;
        for (const auto& w : words)
            if ((at = text.find(w, at)) == std::string::npos) return false;
        return true;
    };
    const std::string mak = MakefileText(p.v);
    EXPECT_TRUE(in_order(mak, {"\t$(OBJ)/zeta.rel\t\\\r\n\t$(OBJ)/alpha.rel\t\\\r\n\t$(OBJ)/mid.rel\r\n",
                               "$(OBJ)/zeta.rel : $(SRC)/zeta.c\r\n\t$(CC) -fzeta.pcc\r\n",
                               "$(OBJ)/alpha.rel : $(SRC)/alpha.c\r\n", "$(OBJ)/mid.rel : $(SRC)/mid.c\r\n"}))
        << mak;
    EXPECT_TRUE(in_order(BuildScriptText(p.v), {"-f'zeta.pcc'", "-f'alpha.pcc'", "-f'mid.pcc'", "lkq3v0"}));
    EXPECT_TRUE(in_order(LinkerParameterText(p.v), {"obj/zeta.rel\r\nobj/alpha.rel\r\nobj/mid.rel\r\n"}));
    std::vector<std::string> steps;
    for (const auto& argv : BuildCommands(p.v)) steps.push_back(argv[0] + " " + argv[1]);
    // Three sources give five commands: one compile for each, in list order, then the linker and
    // last the converter, which read the .plk and .poc files.
    EXPECT_EQ(steps, (std::vector<std::string>{"ccq3v0 -fzeta.pcc", "ccq3v0 -falpha.pcc", "ccq3v0 -fmid.pcc",
                                               "lkq3v0 -forder.plk", "ocq3v0 -forder.poc"}));
}

TEST(ProjectFiles, AFileThatCannotBeWrittenIsNamedAndTheFilesBeforeItStay) {
    Project p("stop", "out", "empty");
    fs::create_directory(p.v.output_folder + "/stop.plk"); // a folder in the linker file's place
    std::vector<std::string> log;
    EXPECT_FALSE(WriteProjectFiles(p.v, [&](const std::string& l) { log.push_back(l); }));
    // The whole log is compared, so the failure must give exactly one line, with the full path in
    // it.
    EXPECT_EQ(log, std::vector<std::string>{"  (Cannot write " + p.v.output_folder + "/stop.plk)"});
    for (const char* f : {"stop.prw", "make.sh", "makeprj.sh", "stop.mak", "main.pcc", "panel.pcc"})
        EXPECT_TRUE(fs::is_regular_file(p.v.output_folder + "/" + f)) << f;
    // The .poc file comes after the .plk file in the writing order, so the stop must keep it from
    // appearing.
    EXPECT_FALSE(fs::exists(p.v.output_folder + "/stop.poc"));
    // The project file existed beforehand, so its presence would prove nothing; the new title
    // shows that it was updated before the stop.
    EXPECT_NE(p.file("stop.prj").find("Title=stop\r\n"), std::string::npos);
}

// A link at a file's name ends the writing there with a line naming it; the file it names
// keeps its bytes and the files after it are not written.
TEST(ProjectFiles, ALinkInAFilesPlaceIsRefused) {
    Project p("linked", "out", "empty");
    const std::string outside = p.scratch.write("outside.txt", "kept");
    // The link's target exists and can be written, so a plain open would succeed and change it.
    // Only a check for the link itself keeps "kept" in place.
    fs::create_symlink(outside, p.v.output_folder + "/linked.mak");
    std::vector<std::string> lines;
    EXPECT_FALSE(WriteProjectFiles(p.v, [&](const std::string& line) { lines.push_back(line); }));
    EXPECT_EQ(slurp(outside), "kept");
    // The link must also survive as a link, which rules out deleting it and putting a regular file
    // there.
    EXPECT_TRUE(fs::is_symlink(p.v.output_folder + "/linked.mak"));
    EXPECT_EQ(lines, std::vector<std::string>{"  (A symbolic link is in the way: " + p.v.output_folder + "/linked.mak)"});
    EXPECT_TRUE(fs::exists(p.v.output_folder + "/makeprj.sh"));
    EXPECT_FALSE(fs::exists(p.v.output_folder + "/linked.plk"));
}

} // namespace
} // namespace q3v::panel::cc
