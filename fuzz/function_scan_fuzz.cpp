// Any bytes as the lines of a document (split at '\n'; a line starting with 0x01 is a title
// whose layer holds the following lines up to one starting with 0x02) through the function
// scan, the structure scan and the layering by the rules. Every entry names a function on a
// line of the document, the records keep one per line in order, the scans leave the tree as
// it was, and the layering leaves a valid tree with every line kept in order (levels 1 to
// 127, no line deeper than the one before it plus one).
#include "ide/editor/line_functions.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/document/auto_layer.h"
#include "ide/document/fnc_view_scan.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string Fixture(std::string_view bytes) {
    std::string out;
    int depth = 0;
    size_t start = 0;
    int lines = 0;
    while (start <= bytes.size() && lines < 4000) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, std::min<size_t>(end - start, 5119));
        start = end + 1;
        ++lines;
        bool title = false;
        if (!line.empty() && line[0] == '\x02' && depth > 0) --depth;
        if (!line.empty() && line[0] == '\x01' && depth < 100) title = true;
        out += std::string(size_t(depth) * 2, ' ');
        out += title ? "+|" : "|";
        for (unsigned char c : line) {
            if (c == '\\' || c < 0x20 || c >= 0x80) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                out += char(c);
            }
        }
        out += '\n';
        if (title) {
            // A title needs a line below it.
            out += std::string(size_t(depth + 1) * 2, ' ') + "|\n";
            ++depth;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::ide;
    testing::RecordingHost host;
    PlainDocCore doc(host, host);
    if (!testing::LoadTree(doc, Fixture({reinterpret_cast<const char*>(data), size}))) return 0;
    const std::string before = testing::DumpTree(doc);
    int count = 0;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true)) ++count;

    CFncViewScan scan(&doc);
    scan.Rules().allOn = size % 2 == 0;
    if (!scan.CollectFunctions(&doc)) std::abort();
    for (const FNCENTRY* e : scan.List().Entries())
        if (e->name.empty() || e->line < 1 || int(e->line) > count) std::abort();
    std::vector<LAYERSCANREC> recs;
    if (!scan.ScanStructureLines(recs)) std::abort();
    for (size_t i = 0; i < recs.size(); ++i) {
        if (!recs[i].keywordLine || !recs[i].headerLine || recs[i].kind == 0) std::abort();
        if (i > 0 && recs[i].lineNumber <= recs[i - 1].lineNumber) std::abort();
    }
    if (testing::DumpTree(doc) != before || !testing::TreeFaults(doc).empty()) std::abort();

    std::vector<LINENODE*> order;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true)) order.push_back(l);
    LayerRules rules;
    rules.allOn = size % 3 == 0;
    CAutoLayer(doc, rules).LayerByRules(nullptr, size % 5 == 0, false, nullptr);
    if (!testing::TreeFaults(doc).empty()) std::abort();
    size_t i = 0;
    int previous = 1;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true), ++i) {
        if (i >= order.size() || order[i] != l) std::abort();
        if (l->level < 1 || l->level > kMaxLevel || l->level > previous + 1) std::abort();
        previous = l->level;
    }
    if (i != order.size()) std::abort();
    return 0;
}
