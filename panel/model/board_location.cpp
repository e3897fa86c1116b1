// The location file: writing the design, reading it back (UTF-8, or CP932 when the bytes
// are not UTF-8), the dropped-line list and the UART lines.
#include "panel/model/app_services.h"
#include "panel/model/panel_board.h"
#include "panel/model/strings.h"
#include "platform/codepage.h"
#include "platform/output_file.h"
#include "ui/core/prompt.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace q3v::panel {

namespace {

bool valid_utf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 0 : (c >= 0xC2 && c <= 0xDF) ? 1 : (c >> 4) == 0xE ? 2 : (c >= 0xF0 && c <= 0xF4) ? 3 : 9;
        if (n == 9 || i + n >= s.size() + (n == 0 ? 1 : 0)) return false;
        for (size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

std::string two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

int leading_number(const std::string& s) {
    int v = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        v = v * 10 + (c - '0');
    }
    return v;
}

bool alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// `text` stands in `name` between non-alphanumeric boundaries (P1 is not in P10).
bool contains_word(const std::string& name, const std::string& text) {
    if (text.empty()) return false;
    for (size_t at = name.find(text); at != std::string::npos; at = name.find(text, at + 1)) {
        bool left = at == 0 || !alnum(name[at - 1]);
        size_t end = at + text.size();
        bool right = end == name.size() || !alnum(name[end]);
        if (left && right) return true;
    }
    return false;
}

} // namespace

std::string CPanelBoard::SaveLocationText() const {
    std::string out = "; Zentro Lumo\r\n; PANEL LOCATION\r\n;\r\nINPUT\r\n";
    auto line = [&](const std::string& address, const CPanelCell* c) {
        if (!c || c->IsContinuation()) return;
        out += address + ":" + c->GetLocationText() + "\r\n";
    };
    for (int y = 1; y <= kRows; ++y) line("I_" + two(y), GetCell(kInputColumn, y));
    out += ";\r\nPROCESS\r\n";
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) line(two(x) + two(y), GetCell(x, y));
    out += ";\r\nOUTPUT\r\n";
    for (int y = 1; y <= kRows; ++y) line("O_" + two(y), GetCell(kOutputColumn, y));
    return out;
}

int CPanelBoard::SaveLocationFile(const std::string& path) {
    ClearUndo();
    if (path.empty()) return 0;
    std::string text = SaveLocationText();
    // Written beside the target and renamed over it: a failure leaves the old file whole.
    platform::OutputFile file;
    bool ok = file.open(path) && std::fwrite(text.data(), 1, text.size(), file.stream()) == text.size() &&
              file.commit();
    if (!ok) {
        file.abandon();
        ui::Prompt(kStrNotSaved, {}, ui::kMbOk | ui::kMbIconExclamation);
        return 0;
    }
    return 1;
}

LoadResult CPanelBoard::LoadLocationFile(const std::string& path) {
    ClearUndo();
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) return {};
    return LoadLocationBytes(buf.str());
}

bool CPanelBoard::PortKnown(const std::string& port) const {
    PanelAppServices* app = GetPanelAppServices();
    if (!app) return false;
    const CPortTable& t = app->TargetPorts();
    bool known = t.FindPort(port) >= 0;
    for (int i = 0; i < t.GetCount() && !known; ++i) known = contains_word(t.GetPortName(i), port);
    if (!known) return false;
    std::vector<std::string> excluded = app->ExcludedPorts();
    return std::find(excluded.begin(), excluded.end(), port) == excluded.end();
}

LoadResult CPanelBoard::LoadLocationBytes(const std::string& raw) {
    ClearUndo();
    LoadResult result;
    std::string text = raw;
    if (!valid_utf8(text)) text = platform::cp932_to_utf8(raw).value_or(std::string());
    PanelAppServices* app = GetPanelAppServices();
    size_t pos = 0;
    int number = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        std::string line = Trim(std::string_view(text).substr(pos, end - pos));
        pos = end;
        if (pos < text.size()) pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
        ++number;
        auto drop = [&](const char* reason) { result.dropped.push_back({number, reason}); };
        if (line == "INPUT" || line == "PROCESS" || line == "OUTPUT" || line.empty() || line[0] == ';')
            continue;
        if (line.size() < 5) {
            drop("not a panel line");
            continue;
        }
        int column = line.compare(0, 2, "I_") == 0   ? kInputColumn
                     : line.compare(0, 2, "O_") == 0 ? kOutputColumn
                                                     : leading_number(line.substr(0, 2));
        int row = leading_number(line.substr(2, 2));
        if (column == 0 || row == 0 || !slot(column, row)) {
            drop("outside the board");
            continue;
        }
        std::string panel = line.substr(5);
        if (panel.empty()) {
            drop("not a panel line");
            continue;
        }
        auto* cell = new CPanelCell(panel);
        if (!cell->GetPart()) {
            delete cell;
            drop("unknown tag");
            continue;
        }
        std::string ports = cell->GetPortName();
        bool ports_ok = true;
        if (!ports.empty())
            for (const std::string& p : SplitCommaList(ports)) ports_ok = ports_ok && PortKnown(p);
        if (!ports_ok) {
            delete cell;
            drop("unknown or excluded port");
            continue;
        }
        if (app) {
            const CPanelCell* entry = app->FindCatalogueEntry(Catalogue::inout, cell->GetLocationText());
            bool inout = entry != nullptr;
            if (!entry) entry = app->FindCatalogueEntry(Catalogue::process, cell->GetLocationText());
            if (entry && entry->GetPart()) {
                if (inout && (entry->GetBitmapId() == 10078 || entry->GetBitmapId() == 10087))
                    ApplyUartLine(panel);
                cell->GetPart()->CopyFrom(*entry->GetPart());
                cell->GetPart()->SetPropertyText(panel);
                cell->GetPart()->palette_name = entry->GetPart()->palette_name;
                cell->SetPaletteId(entry->GetPaletteId());
                cell->RefreshImages();
            }
        }
        if (!PlacePanel(column, row, cell)) {
            delete cell;
            drop("refused by placement");
        }
    }
    ClearUndo();
    UpdateSegmentType();
    result.ok = 1;
    return result;
}

void CPanelBoard::ApplyUartLine(const std::string& text) {
    PanelAppServices* app = GetPanelAppServices();
    if (!app) return;
    std::vector<std::string> t = SplitTokens(text);
    if (t.empty()) return;
    struct Row {
        const char* tag;
        int channel;
        // Token number (or fixed text) for SPEED, DATABIT, PARITY, STOPBIT, STARTBIT;
        // -1 leaves the field unchanged.
        int tok[5];
        const char* fixed[5];
    };
    static const Row kRows[] = {
        {"UARTI6", 6, {1, 2, 3, -1, 4}, {}},
        {"UARTI0", 0, {1, 2, 3, -1, 4}, {}},
        {"UARTO6", 6, {2, 3, 4, 5, 6}, {}},
        {"UARTO0", 0, {2, 3, 4, 5, 6}, {}},
        {"UARI", 6, {0, 0, 0, -1, 0}, {"12", "8", "1", nullptr, "1"}},
        {"UARI0", 0, {0, 0, 0, -1, 0}, {"144", "8", "1", nullptr, "1"}},
        {"UARO", 6, {0, 0, 0, 0, 0}, {"12", "8", "1", "1", "1"}},
        {"UARO0", 0, {0, 0, 0, 0, 0}, {"144", "8", "1", "1", "1"}},
    };
    for (const Row& row : kRows) {
        if (t[0] != row.tag) continue;
        UartRecord& rec = app->Uart(row.channel);
        UartField* fields[5] = {&rec.speed, &rec.databit, &rec.parity, &rec.stopbit, &rec.startbit};
        bool changed = false;
        for (int i = 0; i < 5; ++i) {
            std::string value;
            if (row.fixed[i]) value = row.fixed[i];
            else if (row.tok[i] > 0 && static_cast<size_t>(row.tok[i]) < t.size()) value = t[static_cast<size_t>(row.tok[i])];
            else continue; // missing token: the field stays as it is
            const auto& ch = fields[i]->choices;
            if (std::find(ch.begin(), ch.end(), value) == ch.end()) continue;
            if (fields[i]->value != value) {
                fields[i]->value = value;
                changed = true;
            }
        }
        if (changed) app->SaveBoardXml();
        return;
    }
}

} // namespace q3v::panel
