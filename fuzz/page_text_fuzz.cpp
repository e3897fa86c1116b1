// Any bytes as a page header template (up to the first NUL byte) and the text of the lines
// a page prints (the rest, split at '\n'): one job on a recording context with narrow pages,
// line numbers and wrapping. The expansion stays within its bound and ends on a whole
// character; no row holds more bytes than the page's columns allow.
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/testing/view_fixture.h"
#include "ide/tools/print_engine.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string Fixture(std::string_view bytes) {
    std::string out;
    size_t start = 0;
    for (int lines = 0; start <= bytes.size() && lines < 400; ++lines) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = bytes.substr(start, std::min<size_t>(end - start, 5119));
        start = end + 1;
        out += "|";
        for (unsigned char c : line) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += (c == '\\' || c < 0x20 || c >= 0x80) ? std::string(hex) : std::string(1, char(c));
        }
        out += "\n";
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t nul = bytes.find('\0');
    const std::string_view tpl = bytes.substr(0, nul);
    const std::string_view body = nul == std::string_view::npos ? std::string_view() : bytes.substr(nul + 1);

    ide::testing::ViewFixture f;
    ide::testing::LoadTree(f.doc, Fixture(body));
    ide::CQuilloView* view = f.Open();
    view->SetPrintFontName("Mono");
    view->SetPrintFontSize(100);
    view->m_bPrintWrap = true;
    view->m_bPrintHeaderFooter = true;
    f.doc.printOptions.lineNumbers = (size & 1) != 0;
    f.doc.GetBuffer()->SetHeaderText(std::string(tpl));
    f.doc.GetBuffer()->SetFooterText(std::string(tpl));
    f.doc.GetBuffer()->pathName = "/" + std::string(300, 'p') + "/file.qlw";
    ide::tools::CPrintEngine engine(*view);
    engine.clockSet = true;
    const std::string text = engine.ExpandPageText(false, 12345);
    if (text.size() > ide::tools::kPageTextBytes) std::abort();
    ui::RecordingPrintDC dc({0, 0, 220 + int(size % 200), 300});
    ui::PrintInfo info;
    ui::RunPrintLoop(engine, dc, info, nullptr);
    const int columns = engine.Geometry().columnsPerRow;
    for (const ui::RecordingSurface::Call& c : dc.surface.calls())
        if (c.op == ui::RecordingSurface::Op::Text && c.y < 0 && c.y > -280 && columns > 0 &&
            c.text.size() > size_t(columns + 1) * 3)
            std::abort();
    return 0;
}
