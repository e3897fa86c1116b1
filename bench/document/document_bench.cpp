// Prints the times of saving and reading layered documents of 10,000 and 100,000 lines in
// 20 member layers (each member source written), and of a next tag jump over 20,000 output
// lines that name no file, with the growth from the smaller size to the larger. Bounds:
// save and read of 100,000 lines within 1 s each, the next tag jump within 1 s, and ten times
// the lines at most twelve times the time.
#include "ide/document/testing/null_document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/tag_jump.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Builds the fixture text: 20 members of lines / 20 lines each, the title counted, so 10,000 lines
// give 20 members of 500. The inner loop starts at 1 because the title is the member's first line.
// Every tenth line from i = 1 is a function title one level down, and the lines after it are
// indented two levels. A count that is not a multiple of 20 loses its remainder.
std::string Tree(int lines) {
    std::string t;
    const int per = lines / 20;
    for (int m = 0; m < 20; ++m) {
        t += "+|/* member" + std::to_string(m) + ".c */\n";
        for (int i = 1; i < per; ++i) {
            if (i % 10 == 1) t += "  +|int function" + std::to_string(i) + "(void)\n";
            else t += "    |    value = value * 3 + " + std::to_string(i) + "; /* step */\n";
        }
    }
    return t;
}

struct Times {
    double save = 0, read = 0;
};

// Saves a fixture of the given size and reads it back, timing only those two calls. Each failing
// step ends the program with its own exit status: 2 for the fixture, 3 for the save, 4 for the
// read.
Times Run(int lines, const std::string& dir) {
    testing::RecordingHost prompts;
    NullDocumentHost host;
    Times t;
    // The size is part of the name, so the files of the two sizes stay apart in the shared folder.
    const std::string path = dir + "/doc" + std::to_string(lines) + ".qlw";
    {
        // The saving document lives in this block only. It is gone before the read, which then
        // fills a new document instead of one that already holds the lines.
        CQuilloDoc doc(prompts, prompts, host);
        std::string error;
        if (!testing::LoadTree(doc, Tree(lines), &error)) {
            std::fprintf(stderr, "fixture: %s\n", error.c_str());
            std::exit(2);
        }
        doc.GetBuffer()->SetPathName(path);
        doc.GetBuffer()->SetCaretLine(doc.GetBuffer()->firstLine, false);
        const auto a = Clock::now();
        if (doc.SaveNativeFile(path, nullptr, true) != 1) std::exit(3);
        t.save = Seconds(Clock::now() - a);
    }
    CQuilloDoc doc(prompts, prompts, host);
    const auto a = Clock::now();
    if (!doc.ReadNativeFile(path, nullptr, false, 0)) std::exit(4);
    t.read = Seconds(Clock::now() - a);
    return t;
}

// Host that gives the tag jump nothing to land on: opening a document yields null and a member
// lookup yields -1. One RecordingHost serves as both message sink and settings reader. The doc and
// folder fields must be filled in before the jump runs, since the methods hand them out as they
// are.
struct NoFileHost : TagJumpHost {
    testing::RecordingHost prompts;
    CQuilloDocCore* doc = nullptr;
    std::string folder;
    MessageSink& Messages() override { return prompts; }
    SettingsReader& Settings() override { return prompts; }
    std::vector<CQuilloDocCore*> OpenDocuments() override { return {doc}; }
    std::string DocumentName(CQuilloDocCore& d) override { return d.GetBuffer()->pathName; }
    // The searched document itself counts as the output window.
    bool IsOutputWindow(CQuilloDocCore* d) override { return d == doc; }
    std::string CurrentProjectFolder() override { return folder; }
    std::string CurrentFolder() override { return folder; }
    CQuilloDocCore* OpenDocument(const std::string&, bool) override { return nullptr; }
    int SourceSplitMode(CQuilloDocCore&) override { return 0; }
    int GetMemberIndex(const std::string&, const std::string&) override { return -1; }
    int ChooseQlwFile(std::string&) override { return kQlwCancelled; }
    int AskWrap(int) override { return 11; }
    void ShowTagText(const std::string&) override {}
    void ActivateDocWindow(CQuilloDocCore&) override {}
    void ShowLine(CQuilloDocCore&, LINENODE*) override {}
    void RecordKeyword(int) override {}
};

// Times one search for the next tag from the first line of a text in which no line names a file.
double NextTagJump(int lines, const std::string& dir) {
    NoFileHost host;
    host.folder = dir;
    host.prompts.ints["SrchFinishTopEnd"] = 0;
    PlainDocCore out(host.prompts, host.prompts);
    std::string t;
    // "module7 (pass 2)" carries no file extension, so each line is looked at and passed over.
    for (int i = 0; i < lines; ++i)
        t += "|compiling module" + std::to_string(i) + " (pass 2) ... 0 errors, 0 warnings\n";
    testing::LoadTree(out, t);
    out.GetBuffer()->pathName = dir + "/out.txt";
    out.GetBuffer()->SetCaretLine(out.GetBuffer()->firstLine, false);
    host.doc = &out;
    TagJump tj(host);
    tj.SetTagJumpSource(&out);
    const auto a = Clock::now();
    // The search has to come back false. A jump would mean that it stopped early and the time did
    // not cover all the lines, so that ends the program with status 5.
    if (tj.OnNextTagJump(false)) std::exit(5);
    return Seconds(Clock::now() - a);
}

} // namespace

int main() {
    // The process id in the name keeps two runs at the same time out of each other's files.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("q3vdocbench" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    const Times small = Run(10000, dir), large = Run(100000, dir);
    const double j1 = NextTagJump(2000, dir), j2 = NextTagJump(20000, dir);
    std::filesystem::remove_all(dir);
    std::printf("%-26s %12s %12s %8s\n", "operation", "10,000", "100,000", "growth");
    std::printf("%-26s %10.3f s %10.3f s %7.1fx\n", "save (20 members)", small.save, large.save,
                large.save / small.save);
    std::printf("%-26s %10.3f s %10.3f s %7.1fx\n", "read", small.read, large.read,
                large.read / small.read);
    std::printf("%-26s %12s %12s\n", "", "2,000", "20,000");
    std::printf("%-26s %10.3f s %10.3f s %7.1fx\n", "next tag jump, no match", j1, j2, j2 / j1);
    // Saving and reading are held to both the time and the growth bound, for example 0.02 s
    // growing to 0.25 s is x12.5 and misses it. A small time of zero makes the quotient infinite
    // or not a number, which compares as not met.
    const bool ok = large.save < 1 && large.read < 1 && j2 < 1 && large.save / small.save <= 12 &&
                    large.read / small.read <= 12;
    std::printf("bounds (1 s each, growth at most x12): %s\n", ok ? "met" : "NOT met");
    return ok ? 0 : 1;
}
