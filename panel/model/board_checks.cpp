// The checks a design passes before a build; each problem is one report line.
#include "panel/model/app_services.h"
#include "panel/model/jumper_part.h"
#include "panel/model/panel_board.h"
#include "panel/model/strings.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <algorithm>

namespace q3v::panel {

namespace {

std::string bracketed(const CPanelCell* c) {
    std::string comment = c->GetComment();
    return comment.empty() ? std::string() : "[" + comment + "]";
}

bool incomplete(const CPanelCell* c) { return c && c->HasProperties() && c->IsIncomplete(); }

bool starts_with(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

} // namespace

void CPanelBoard::AppendReport(int id, std::vector<std::string> args) {
    std::string format(ui::LoadString(id).value_or(""));
    report_ += ui::FormatMessageText(format, args) + "\r\n";
}

int CPanelBoard::CheckBoard() {
    report_.clear();
    int ok = CheckProperties();
    ok &= CheckPortConflicts();
    ok &= CheckWebPanels();
    ok &= CheckConnections();
    ok &= CheckJumpers();
    return ok;
}

int CPanelBoard::CheckProperties() {
    int ok = 1;
    for (int x : {kInputColumn, kOutputColumn})
        for (int y = 1; y <= kRows; ++y) {
            CPanelCell* c = GetCell(x, y);
            if (c && !c->IsContinuation() && incomplete(c)) {
                AppendReport(kStrNoProperties, {c->GetPaletteName(), bracketed(c)});
                ok = 0;
            }
        }
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) {
            CPanelCell* c = GetCell(x, y);
            if (c && !c->IsContinuation() && incomplete(c)) {
                AppendReport(kStrNoPropertiesAt, {c->GetPaletteName(), std::to_string(x), std::to_string(y)});
                ok = 0;
            }
        }
    return ok;
}

void CPanelBoard::CollectUsedPorts(std::vector<std::string>& in, std::vector<std::string>& out) const {
    if (PanelAppServices* app = GetPanelAppServices())
        for (const std::string& p : app->ClockPorts()) in.push_back(p);
    bool web_in = false;
    for (int y = 1; y <= kRows; ++y) {
        CPanelCell* c = GetCell(kInputColumn, y);
        if (!c || c->IsContinuation()) continue;
        for (const std::string& p : SplitCommaList(c->GetPortName())) in.push_back(p);
        if (starts_with(c->GetLocationText(), "WEBIN")) web_in = true;
    }
    bool lcd_seen = false;
    for (int y = 1; y <= kRows; ++y) {
        CPanelCell* c = GetCell(kOutputColumn, y);
        if (!c || c->IsContinuation()) continue;
        std::string text = c->GetLocationText();
        if (starts_with(text, "LCD")) {
            if (lcd_seen) continue;
            lcd_seen = true;
        } else if (starts_with(text, "WEBOUT") && web_in) {
            continue;
        }
        for (const std::string& p : SplitCommaList(c->GetPortName())) out.push_back(p);
    }
}

int CPanelBoard::CheckPortConflicts() {
    std::vector<std::string> all, out;
    CollectUsedPorts(all, out);
    all.insert(all.end(), out.begin(), out.end());
    int ok = 1;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            if (all[i] == all[j]) {
                AppendReport(kStrPortTwice, {all[i]});
                ok = 0;
            }
    return ok;
}

int CPanelBoard::CheckWebPanels() {
    bool out = false, in = false;
    for (int y = 1; y <= kRows; ++y) {
        if (CPanelCell* c = GetCell(kOutputColumn, y); c && c->GetBitmapId() == 10092) out = true;
        if (CPanelCell* c = GetCell(kInputColumn, y); c && c->GetBitmapId() == 10091) in = true;
    }
    if (out || !in) return 1;
    AppendReport(kStrWebOutNeeded, {});
    return 0;
}

int CPanelBoard::CheckConnections() {
    int ok = 1;
    // The panel covering (x, y) has a connector of `side` at its own row offset there.
    auto meets = [&](int x, int y, int (CPanelCell::*side)(int) const) {
        CPanelCell* top = TopCell(x, y);
        return top && (top->*side)(y - GetPanelTop(x, y).y);
    };
    for (int y = 1; y <= kRows; ++y) {
        CPanelCell* top = TopCell(kInputColumn, y);
        if (!top) continue;
        int k = y - GetPanelTop(kInputColumn, y).y;
        if (top->HasRightConnector(k) && !meets(1, y, &CPanelCell::HasLeftConnector)) {
            AppendReport(kStrConnectionIncomplete, {top->GetPaletteName(), bracketed(top)});
            ok = 0;
        }
    }
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) {
            CPanelCell* top = TopCell(x, y);
            if (!top) continue;
            int k = y - GetPanelTop(x, y).y;
            bool good = true;
            if (k == 0 && top->HasUpConnector(0)) {
                std::vector<std::string> t = top->GetPart()->tokens;
                bool counter = !t.empty() && t[0] == "CNT";
                if (!counter) good = y > 1 && meets(x, y - 1, &CPanelCell::HasDownConnector);
            }
            if (good && k == top->GetRowSpan() - 1 && top->HasDownConnector(0)) {
                CPanelCell* below = GetCell(x, y + 1);
                good = y < kRows && below && below->HasUpConnector(0);
            }
            if (good && top->HasLeftConnector(k))
                good = meets(x == 1 ? kInputColumn : x - 1, y, &CPanelCell::HasRightConnector);
            if (good && top->HasRightConnector(k))
                good = meets(x == kColumns ? kOutputColumn : x + 1, y, &CPanelCell::HasLeftConnector);
            if (!good) {
                AppendReport(kStrConnectionIncompleteAt, {top->GetPaletteName(), std::to_string(x), std::to_string(y)});
                ok = 0;
            }
        }
    for (int y = 1; y <= kRows; ++y) {
        CPanelCell* top = TopCell(kOutputColumn, y);
        if (!top) continue;
        int k = y - GetPanelTop(kOutputColumn, y).y;
        if (top->HasLeftConnector(k) && !meets(kColumns, y, &CPanelCell::HasRightConnector)) {
            AppendReport(kStrConnectionIncomplete, {top->GetPaletteName(), bracketed(top)});
            ok = 0;
        }
    }
    return ok;
}

void CPanelBoard::CollectJumpers(std::vector<uint16_t>& in, std::vector<uint16_t>& out) const {
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) {
            CPanelCell* c = GetCell(x, y);
            if (!c || !c->GetPart()) continue;
            auto number = static_cast<uint16_t>(c->GetPart()->jumper_number & 0xFFFF);
            if (IsJumperIn(c->GetBitmapId())) in.push_back(number);
            else if (IsJumperOut(c->GetBitmapId())) out.push_back(number);
        }
}

int CPanelBoard::CheckJumpers() {
    std::vector<uint16_t> in, out;
    CollectJumpers(in, out);
    for (size_t i = in.size(); i-- > 0;) {
        if (out.empty()) continue;
        size_t before = out.size();
        out.erase(std::remove(out.begin(), out.end(), in[i]), out.end());
        if (out.size() != before) in.erase(in.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (uint16_t n : in) AppendReport(kStrJumperAlone, {std::to_string(n)});
    for (uint16_t n : out) AppendReport(kStrJumperAlone, {std::to_string(n)});
    return in.empty() && out.empty() ? 1 : 0;
}

} // namespace q3v::panel
