// Prints what the function scan, the structure scan and the automatic layering by every rule
// cost over generated C of 5k, 20k and 80k lines (functions with nested ifs, loops and
// switches, comments and literals), with the growth from each size to the next. Bounds: the
// function scan of 20k lines under 200 ms, layering 20k lines under 2 s, four times the
// input at most five times the time.
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/document/auto_layer.h"
#include "ide/document/fnc_view_scan.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

namespace {

// One function is 20 lines.
std::string Fixture(int lines) {
    static const char* body[] = {
        "{",
        "    int i, n = 0; /* a { in a comment */",
        "    const char *s = \"a } in a string\";",
        "    if (x > 0) {",
        "        for (i = 0; i < x; i++) {",
        "            switch (i % 3) {",
        "            case 0:",
        "                n += i;",
        "                break;",
        "            default:",
        "                n -= 1;",
        "            }",
        "        }",
        "    } else {",
        "        while (n < 10) n++;",
        "    }",
        "    return n; // '{'",
        "}",
    };
    std::string f;
    f.reserve(size_t(lines) * 40);
    for (int i = 0; i + 20 <= lines; i += 20) {
        f += "|static int\n|function_" + std::to_string(i) + "(int x)\n";
        for (const char* b : body) {
            f += '|';
            f += b;
            f += '\n';
        }
    }
    return f;
}

double Millis(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

} // namespace

int main() {
    const int sizes[] = {5000, 20000, 80000};
    double prevScan = 0, prevStruct = 0, prevLayer = 0;
    std::printf("%8s %12s %8s %12s %8s %11s %8s %8s %8s\n", "lines", "functions ms", "growth",
                "structure ms", "growth", "layering ms", "growth", "found", "records");
    for (int lines : sizes) {
        testing::RecordingHost host;
        PlainDocCore doc(host, host);
        if (!testing::LoadTree(doc, Fixture(lines))) return 1;
        CFncViewScan scan(&doc);
        const auto t0 = Clock::now();
        scan.CollectFunctions(&doc);
        const auto t1 = Clock::now();
        std::vector<LAYERSCANREC> recs;
        scan.ScanStructureLines(recs);
        const auto t2 = Clock::now();
        CAutoLayer(doc, LayerRules{}).AutoLayerLines(nullptr, false);
        const auto t3 = Clock::now();
        const double a = Millis(t0, t1), b = Millis(t1, t2), c = Millis(t2, t3);
        std::printf("%8d %12.2f %8.2f %12.2f %8.2f %11.2f %8.2f %8zu %8zu\n", lines, a,
                    prevScan > 0 ? a / prevScan : 0.0, b, prevStruct > 0 ? b / prevStruct : 0.0, c,
                    prevLayer > 0 ? c / prevLayer : 0.0, scan.List().Entries().size(), recs.size());
        prevScan = a;
        prevStruct = b;
        prevLayer = c;
    }
    return 0;
}
