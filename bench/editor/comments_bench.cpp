// Prints what the comment scan, the keyword colouring and the definition scan cost in C files
// of 10,000 and 100,000 lines (nested braces, block and line comments, strings, 300 register
// names as keywords), each with the growth from the smaller size to the larger:
//   whole-document comment marking; the UI-thread part of a "/*" typed on line 1; the worker
//   over 20,000 lines; colouring one screen of 50 rows; paging through the whole file;
//   the definition scan of the completion.
// Bounds at 100,000 lines: a screen in 10 ms, the whole-document marking in 200 ms, the
// 20,000-line worker in 100 ms (idle machine); the typed part must not grow; growth ×10 lines
// ≤ ×12 time.
#include "ide/editor/comment_marks.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/completion_candidates.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/keyword_coloring.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/testing/draw_fixture.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kScreenRows = 50;

std::string Register(int i) { return "SFR" + std::to_string(i) + "_REG"; }

// About `lines` lines of C: functions of 20 lines with nested blocks, comments, strings and
// register names.
// Without block comments (`blocks` false) a "/*" typed on line 1 runs to the first "*/".
std::string MakeSource(int lines, bool blocks = true) {
    std::string f;
    f.reserve(size_t(lines) * 40);
    f += "|int first_line;\n";
    int n = 1, k = 0;
    while (n < lines) {
        ++k;
        const std::string r = Register(k % 300);
        const char* block[] = {
            "/* function %d: a block comment",
            "   that runs over two lines */",
            "static int f%d(int a, unsigned char *p)",
            "{",
            "    int b = (a + 1) * 2; // a line comment",
            "    if (b > 3) {",
            "        while (a--) {",
            "            %r = (unsigned char)b;",
            "            p[a] = '{';",
            "        }",
            "        puts(\"/* not a comment */ {\");",
            "    } else {",
            "        for (b = 0; b < 8; b++) { %r |= 1 << b; }",
            "    }",
            "    /* one-line comment */ return b;",
            "}",
            "",
            "#define MASK%d 0x0F",
            "unsigned long counter%d;",
            "",
        };
        for (const char* line : block) {
            std::string t = line;
            for (size_t at; !blocks && (at = t.find("/*")) != std::string::npos;) t.replace(at, 2, "//");
            for (size_t at; !blocks && (at = t.find("*/")) != std::string::npos;) t.replace(at, 2, "  ");
            for (size_t at; (at = t.find("%d")) != std::string::npos;) t.replace(at, 2, std::to_string(k));
            for (size_t at; (at = t.find("%r")) != std::string::npos;) t.replace(at, 2, r);
            f += '|';
            for (char c : t) f += c == '\\' ? std::string("\\\\") : std::string(1, c);
            f += '\n';
            if (++n >= lines) break;
        }
    }
    return f;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The best of `runs` runs of `work` in milliseconds (set-up before each run untimed).
double Best(int runs, const std::function<void()>& setup, const std::function<void()>& work) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        if (setup) setup();
        const auto t0 = Clock::now();
        work();
        best = std::min(best, Ms(Clock::now() - t0));
    }
    return best;
}

struct Figures {
    double whole = 0, typed = 0, worker = 0, screen = 0, paging = 0, defs = 0;
    int definitions = 0;
};

Figures Measure(int lines) {
    q3v::ide::testing::RecordingHost host;
    PlainDocCore doc(host, host);
    if (!q3v::ide::testing::LoadTree(doc, MakeSource(lines))) {
        std::fprintf(stderr, "fixture failed\n");
        std::exit(1);
    }
    CommentScanSource source;
    LINENODE* first = doc.GetBuffer()->firstLine;
    Figures f;
    f.whole = Best(5, nullptr, [&] { MarkCommentLines(first, source); });

    // "/*" typed at the start of line 1 of a file without block comments: the UI-thread
    // part, then the worker's loop over 20,000 lines (the line after them holds "*/", so it
    // stops there).
    PlainDocCore plain(host, host);
    std::string error;
    if (!q3v::ide::testing::LoadTree(plain, MakeSource(lines, false), &error)) {
        std::fprintf(stderr, "fixture failed: %s\n", error.c_str());
        std::exit(1);
    }
    LINENODE* pfirst = plain.GetBuffer()->firstLine;
    std::string original;
    plain.GetLineString(pfirst, 0, original);
    LINENODE* stop = pfirst;
    for (int i = 0; i < 20000 + kScreenRows + kTypedScanExtraLines && stop; ++i)
        stop = GetNextLine(stop, true);
    std::string stopText;
    if (stop) {
        plain.GetLineString(stop, 0, stopText);
        plain.SetLineString(stop, 0, "*/ " + stopText);
    }
    MarkCommentLines(pfirst, source);
    TypedScan scan;
    const auto typeOpen = [&] {
        plain.SetLineString(pfirst, 0, "/*" + original);
    };
    const auto reset = [&] {
        plain.SetLineString(pfirst, 0, original);
        MarkCommentLines(pfirst, source);
    };
    f.typed = Best(5, [&] { reset(); typeOpen(); },
                   [&] { scan = ScanAfterTyping(pfirst, source, kScreenRows); });
    LineStoreLock lock;
    std::atomic<bool> run{true};
    int marked = 0;
    f.worker = Best(5, [&] { reset(); typeOpen(); scan = ScanAfterTyping(pfirst, source, kScreenRows); },
                    [&] { marked = RunCommentScan(scan.handOver, source, run, lock); });
    if (lines > 21000 && marked < 19000) std::fprintf(stderr, "worker marked only %d lines\n", marked);
    reset();

    // Colouring: C keywords and 300 register names, comments from the scan.
    CKeywordLists& k = AppKeywordLists();
    k.FreeKeywordList();
    for (const char* w : {"int", "char", "unsigned", "long", "static", "return", "if", "else",
                          "while", "for", "void", "const"})
        k.AddKeyword(kKeywordC, w);
    for (int i = 0; i < 300; ++i) k.AddKeyword(kKeywordSfr, Register(i));
    DrawSettings settings;
    q3v::ide::testing::FakeRowView view;
    RowBuilder builder(settings);
    std::vector<RowDisplayList> rows;
    RowFrame frame;
    frame.rows = kScreenRows;
    frame.first = 0;
    frame.last = kScreenRows;
    frame.ctx.columns = 120;
    frame.ctx.coloring = &AppColoring();
    CommentDelimiters delimiters;
    frame.top = first;
    for (int i = 0; i < lines / 2 && frame.top; ++i) frame.top = GetNextLine(frame.top, false);
    f.screen = Best(20, nullptr, [&] { BuildVisibleRows(frame, view, builder, delimiters, rows); });
    f.paging = Best(2, nullptr, [&] {
        for (LINENODE* top = first; top;) {
            frame.top = top;
            BuildVisibleRows(frame, view, builder, delimiters, rows);
            for (int i = 0; i < kScreenRows && top; ++i) top = GetNextLine(top, false);
        }
    });

    CandidateSet set;
    f.defs = Best(3, [&] { set.Clear(); }, [&] { ScanDefinitions(first, set); });
    f.definitions = int(set.names.size());
    return f;
}

void Row(const char* what, double a, double b, const char* bound) {
    std::printf("%-44s %10.3f %10.3f   x%5.2f   %s\n", what, a, b, a > 0 ? b / a : 0.0, bound);
}

} // namespace

int main() {
    const Figures small = Measure(10000);
    const Figures large = Measure(100000);
    std::printf("%-44s %10s %10s   %6s   %s\n", "ms (best of runs)", "10,000", "100,000",
                "growth", "bound at 100,000");
    Row("whole-document comment marking", small.whole, large.whole, "<= 200 ms");
    Row("typed \"/*\": UI-thread part (rows + 200)", small.typed, large.typed, "must not grow");
    Row("worker over 20,000 lines", small.worker, large.worker, "<= 100 ms");
    Row("colouring one screen (50 rows)", small.screen, large.screen, "<= 10 ms");
    Row("paging through the file (all screens)", small.paging, large.paging, "growth <= x12");
    Row("definition scan (completion)", small.defs, large.defs, "growth <= x12");
    std::printf("definitions found: %d and %d\n", small.definitions, large.definitions);
    return 0;
}
