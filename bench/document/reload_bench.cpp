// Prints the times of reloading native layered and plain-text documents of 10,000 and
// 100,000 lines, of inserting a text file of 10,000 and 100,000 lines, and of opening
// INI-style documents of 16 and 128 members (200 lines each), with the growth from the
// smaller size to the larger. Bounds: 100,000 lines within 1 s each; ten times the lines at
// most twelve times the time.
#include "ide/document/testing/null_document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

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

// Lines end in CR LF and are numbered from 1, so the text has exactly the asked number of lines.
std::string TextLines(int lines) {
    std::string t;
    for (int i = 1; i <= lines; ++i)
        t += "    value = value * 3 + " + std::to_string(i) + "; /* step */\r\n";
    return t;
}

// Binary mode keeps the CR LF pairs as given. The stream is a temporary that closes at the end of
// the statement, so the bytes are in the file before a caller reads it.
void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// One document with the hosts it refers to. The order of the fields matters: doc takes references
// to prompts and host, so they are built before it and destroyed after it.
struct Fixture {
    testing::RecordingHost prompts;
    NullDocumentHost host;
    CQuilloDoc doc{prompts, prompts, host};
    Fixture() { prompts.ints["ComparativeFile"] = 0; }
};

// Prints the messages recorded so far and ends the program; it does not return, so callers go on
// without a check of their own.
void Fail(const char* what, testing::RecordingHost& p) {
    std::fprintf(stderr, "%s failed: %s\n", what, p.Shown().c_str());
    std::exit(3);
}

// Saves the fixture, then times the same document loading itself again from that file.
double ReloadNative(int lines, const std::string& dir) {
    Fixture f;
    const std::string path = dir + "/n" + std::to_string(lines) + ".qlw";
    if (!testing::LoadTree(f.doc, Tree(lines))) std::exit(2);
    // ReloadFromDisk takes no path, so the document must carry it by then.
    f.doc.GetBuffer()->SetPathName(path);
    f.doc.GetBuffer()->SetCaretLine(f.doc.GetBuffer()->firstLine, false);
    f.doc.noSourceGeneration = 1;
    if (f.doc.SaveNativeFile(path, nullptr, true) != 1) Fail("save", f.prompts);
    const auto a = Clock::now();
    if (!f.doc.ReloadFromDisk()) Fail("native reload", f.prompts);
    return Seconds(Clock::now() - a);
}

// The first read is set-up and stays outside the clock; only the second pass over the same file is
// timed.
double ReloadText(int lines, const std::string& dir) {
    Fixture f;
    const std::string path = dir + "/t" + std::to_string(lines) + ".c";
    Write(path, TextLines(lines));
    if (!f.doc.LoadTextFile(path, nullptr)) Fail("text read", f.prompts);
    f.doc.GetBuffer()->SetPathName(path);
    const auto a = Clock::now();
    if (!f.doc.ReloadFromDisk()) Fail("text reload", f.prompts);
    return Seconds(Clock::now() - a);
}

double InsertText(int lines, const std::string& dir) {
    Fixture f;
    const std::string path = dir + "/i" + std::to_string(lines) + ".c";
    Write(path, TextLines(lines));
    // Two lines are enough here, and they make firstLine->next valid for the caret below. The cost
    // measured is then that of the inserted file, not of a large document around it.
    if (!testing::LoadTree(f.doc, "|a\n|b\n")) std::exit(2);
    CQuilloBuffer& b = *f.doc.GetBuffer();
    b.SetCaretLine(b.firstLine->next, false);
    f.doc.CountVisibleLines();
    const auto a = Clock::now();
    if (!f.doc.InsertFile(path, false)) Fail("insert", f.prompts);
    return Seconds(Clock::now() - a);
}

// Writes an INI document with its member files and times opening it. All members share the same
// 200 lines, so 16 members make 3,200 lines and 128 make 25,600.
double OpenIni(int members, const std::string& dir) {
    // Both sizes use the names m1.qlm, m2.qlm and so on, so each gets a folder of its own.
    // Repeated runs of one size write the same files again.
    const std::string sub = dir + "/ini" + std::to_string(members);
    std::filesystem::create_directories(sub);
    std::string ini = "[QLW]\r\nID=QLW3\r\nTitle=bench\r\nQLMNUM=" + std::to_string(members) +
                      "\r\n[AsmFile]\r\n";
    // Only odd members get an assembler file: 16 members give ASM1, ASM3 up to ASM15.
    for (int n = 1; n <= members; n += 2) ini += "ASM" + std::to_string(n) + "=m" + std::to_string(n) + ".asm\r\n";
    ini += "[QLM]\r\n";
    std::string content;
    // Each group of 20 lines opens with ";~{" at i % 20 == 0 and closes with ";~}" at 19, which
    // makes ten blocks of 18 instructions. The total must agree with the 200 written after each
    // member name below.
    for (int i = 0; i < 200; ++i)
        content += i % 20 == 0 ? ";~{\r\n" : i % 20 == 19 ? ";~}\r\n" : "\tld a,(hl) ; step\r\n";
    for (int n = 1; n <= members; ++n) {
        const std::string num = std::to_string(n);
        ini += "QLM" + num + "=m" + num + ",200\r\nTitle" + num + "=\\smember\\s" + num + "\r\n";
        Write(sub + "/m" + num + ".qlm", content);
    }
    ini += "[Redume]\r\nState1=2,5,9,40,41\r\n";
    Write(sub + "/doc.qlw", ini);
    Fixture f;
    const auto a = Clock::now();
    if (!f.doc.ReadIniDocument(sub + "/doc.qlw", nullptr, false, 0)) Fail("INI open", f.prompts);
    return Seconds(Clock::now() - a);
}

// The best of three runs: the machine is shared, and the smallest time is the cost itself.
double Best(double (*run)(int, const std::string&), int size, const std::string& dir) {
    // Every run builds its fixture anew and returns only its timed part, so set-up does not count.
    double best = run(size, dir);
    for (int i = 0; i < 2; ++i) best = std::min(best, run(size, dir));
    return best;
}

bool Row(const char* what, double small, double large, const char* smallName,
         const char* largeName) {
    // A small time of zero gives growth 0, which passes, and the bound on the large time alone
    // decides.
    const double growth = small > 0 ? large / small : 0;
    // The same limits hold for the INI row, although its size grows by 8 and not by 10.
    const bool ok = large <= 1.0 && growth <= 12.0;
    std::printf("%-28s %s %8.4f s   %s %8.4f s   growth x%5.2f   %s\n", what, smallName, small,
                largeName, large, growth, ok ? "ok" : "OVER BOUND");
    return ok;
}

} // namespace

int main() {
    // mkdtemp replaces the XXXXXX inside t, so t has to be a writable string; the result is a new
    // folder for this run alone.
    std::string t = (std::filesystem::temp_directory_path() / "q3vreloadbenchXXXXXX").string();
    const std::string dir = mkdtemp(t.data());
    // Rows are joined with &= and not &&, so a row over its bound does not keep the later ones
    // from running and being printed.
    bool ok = true;
    ok &= Row("reload native", Best(ReloadNative, 10000, dir), Best(ReloadNative, 100000, dir),
              "10k", "100k");
    ok &= Row("reload text", Best(ReloadText, 10000, dir), Best(ReloadText, 100000, dir), "10k",
              "100k");
    ok &= Row("insert text file", Best(InsertText, 10000, dir), Best(InsertText, 100000, dir),
              "10k", "100k");
    ok &= Row("open INI-style (members)", Best(OpenIni, 16, dir), Best(OpenIni, 128, dir), " 16",
              "128");
    std::filesystem::remove_all(dir);
    return ok ? 0 : 1;
}
