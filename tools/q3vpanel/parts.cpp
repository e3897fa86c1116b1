// The round-trip table: each panel text is read as the location reader reads it (catalogue
// entry, placement on an empty board) and described: caption, kind, rows with their labels
// and connectors, port uses in the own and the target table, completeness, the image
// descriptions and the text written back.
#include "tools/q3vpanel/script.h"

#include "panel/model/app_services.h"

#include <cstdio>
#include <sstream>

namespace q3v::panel::tool {

namespace {

std::string escaped(std::string text) {
    for (size_t at; (at = text.find('\t')) != std::string::npos;) text.replace(at, 1, "\\t");
    return text;
}

std::string quoted(const std::string& text) { return "\"" + escaped(text) + "\""; }

const char* area_name(const CPanelCell& c) {
    return c.IsInputPanel() ? "input" : c.IsOutputPanel() ? "output" : c.IsProcessPanel() ? "process" : "none";
}

std::string address_for(const CPanelCell& c) {
    return c.IsInputPanel() ? "I_01" : c.IsOutputPanel() ? "O_01" : "0101";
}

void describe_ports(std::ostringstream& out, const char* label, const CPortTable& t, bool all) {
    out << "  " << label;
    for (int i = 0; i < t.GetCount(); ++i) {
        int n = t.UseCount(t.GetPortId(i));
        if (all || n) out << " " << t.GetPortId(i) << "=" << n;
    }
    out << "\n";
}

// One line per image; a run of equal lines is written once with its count.
void describe_images(std::ostringstream& out, const CPanelCell& c) {
    std::string last;
    int repeats = 0;
    auto flush = [&] {
        if (repeats) out << last << (repeats > 1 ? " x" + std::to_string(repeats) : std::string()) << "\n";
    };
    for (const PanelImage& img : c.images()) {
        std::ostringstream line;
        line << "  image " << img.bitmap_id << " " << img.width << "x" << img.height;
        for (const PanelText& t : img.texts) line << " " << quoted(t.text);
        for (const PanelOverlay& o : img.overlays) line << " +" << o.bitmap_id << "@" << o.x << "," << o.y;
        for (const PanelStroke& k : img.strokes)
            line << " /" << k.x1 << "," << k.y1 << "-" << k.x2 << "," << k.y2;
        if (line.str() == last) {
            ++repeats;
            continue;
        }
        flush();
        last = line.str();
        repeats = 1;
    }
    flush();
}

void describe(std::ostringstream& out, const CPanelCell& c) {
    const CPanelPart& p = *c.GetPart();
    out << "  " << area_name(c) << " bitmap " << c.GetBitmapId() << " kind " << p.GetKind() << " rows "
        << c.GetRowSpan() << " layout " << quoted(p.layout) << (c.IsIncomplete() ? " incomplete" : "") << "\n";
    out << "  caption " << quoted(c.GetCaption()) << "\n";
    out << "  port " << quoted(c.GetPortName()) << " comment " << quoted(c.GetComment()) << "\n";
    for (int r = 0; r < c.GetRowSpan() && !p.SpanTooLarge(); ++r) {
        out << "  row " << r << " " << quoted(p.GetLeftLabel(r)) << " " << quoted(p.GetRightLabel(r));
        if (c.HasLeftConnector(r)) out << " L";
        if (c.HasRightConnector(r)) out << " R";
        if (r == 0 && c.HasUpConnector(0)) out << " U";
        if (r == c.GetRowSpan() - 1 && c.HasDownConnector(0)) out << " D";
        out << "\n";
    }
    describe_ports(out, "own", p.own_ports, true);
    describe_images(out, c);
    out << "  text " << quoted(c.GetLocationText()) << "\n";
}

} // namespace

int RunParts(const std::string& rows) {
    std::istringstream in(rows);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string text = line;
        for (size_t at; (at = text.find("\\t")) != std::string::npos;) text.replace(at, 2, "\t");
        out << quoted(text) << "\n";
        CPanelCell probe(text);
        if (!probe.GetPart()) {
            out << "  no part\n";
            continue;
        }
        CPanelBoard board;
        board.InitGrid();
        board.RemoveAll();
        std::string address = address_for(probe);
        LoadResult loaded = board.LoadLocationBytes(address + ":" + text + "\r\n");
        for (const DroppedLine& d : loaded.dropped) out << "  dropped: " << d.reason << "\n";
        const CPanelCell* placed = board.GetCell(address[0] == 'I' ? kInputColumn : address[0] == 'O' ? kOutputColumn : 1, 1);
        describe(out, placed && placed->GetPart() ? *placed : probe);
        if (PanelAppServices* app = GetPanelAppServices()) describe_ports(out, "target", app->TargetPorts(), false);
        board.RemoveAll();
    }
    std::fputs(out.str().c_str(), stdout);
    return 0;
}

} // namespace q3v::panel::tool
