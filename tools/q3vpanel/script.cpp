#include "tools/q3vpanel/script.h"

#include "panel/model/app_services.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace q3v::panel::tool {

namespace {

std::string shown(std::string text) {
    for (size_t at; (at = text.find('\t')) != std::string::npos;) text.replace(at, 1, "\\t");
    return text;
}

int coord(const std::string& w) {
    if (w == "I") return kInputColumn;
    if (w == "O") return kOutputColumn;
    return std::atoi(w.c_str());
}

int button(const std::string& w) {
    static const std::map<std::string, int> names = {
        {"ok", ui::kIdOk}, {"cancel", ui::kIdCancel}, {"yes", ui::kIdYes}, {"no", ui::kIdNo}};
    auto it = names.find(w);
    return it != names.end() ? it->second : std::atoi(w.c_str());
}

// The property dialog of the edit scripts: answers with the queued result and token list.
class ScriptDialogs : public PropertyDialogRunner {
public:
    ScriptDialogs() { previous_ = SetPropertyDialogRunner(this); }
    ~ScriptDialogs() override { SetPropertyDialogRunner(previous_); }
    void Queue(int result, std::string tokens) { queue_.push_back({result, std::move(tokens)}); }
    int Run(const std::string& dialog, const std::string&, std::vector<std::string>& tokens) override {
        if (queue_.empty()) {
            std::printf("dialog %s without an answer\n", dialog.c_str());
            std::fflush(stdout);
            std::exit(3);
        }
        auto [result, text] = queue_.front();
        queue_.pop_front();
        std::printf("dialog %s -> %d\n", dialog.c_str(), result);
        if (result == 1) tokens = SplitCommaList(text);
        return result;
    }

private:
    std::deque<std::pair<int, std::string>> queue_;
    PropertyDialogRunner* previous_ = nullptr;
};

} // namespace

int ScriptAnswers::Present(const ui::PromptRequest& request) {
    std::string text = request.text;
    for (size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "\\n");
    if (!answers_.empty() && answers_.front().id == request.id) {
        int b = answers_.front().button;
        answers_.pop_front();
        std::printf("prompt %d \"%s\" -> %d\n", request.id, text.c_str(), b);
        return b;
    }
    if (!strict_ && (request.style & 0xF) == ui::kMbOk) {
        std::printf("prompt %d \"%s\" -> 1\n", request.id, text.c_str());
        return ui::kIdOk;
    }
    std::printf("prompt %d \"%s\" not answered by the script\n", request.id, text.c_str());
    std::fflush(stdout);
    std::exit(3);
}

std::string Address(int x, int y) {
    char buf[32];
    if (x == kInputColumn) std::snprintf(buf, sizeof buf, "I_%02d", y);
    else if (x == kOutputColumn) std::snprintf(buf, sizeof buf, "O_%02d", y);
    else std::snprintf(buf, sizeof buf, "%02d%02d", x, y);
    return buf;
}

std::string Dump(const CPanelBoard& board) {
    std::ostringstream out;
    board.ForEachColumn([&](int x) {
        for (int y = 1; y <= kRows; ++y) {
            CPanelCell* c = board.GetCell(x, y);
            if (!c) continue;
            if (c->IsContinuation()) {
                Position t = board.GetPanelTop(x, y);
                if (t.y == y) out << Address(x, y) << " stray continuation\n";
                continue;
            }
            out << Address(x, y) << " rows " << y << "-" << y + c->GetRowSpan() - 1 << " palette "
                << c->GetPaletteId() << (c->IsIncomplete() ? " incomplete" : "") << " | "
                << shown(c->GetLocationText()) << "\n";
        }
    });
    out << "uses";
    for (const auto& [id, n] : board.UseCounts()) out << " " << id << "=" << n;
    out << "\nmemory " << board.GetMemoryTotal() << "\n";
    out << "ports";
    if (PanelAppServices* app = GetPanelAppServices()) {
        const CPortTable& t = app->TargetPorts();
        for (int i = 0; i < t.GetCount(); ++i)
            if (int n = t.UseCount(t.GetPortId(i))) out << " " << t.GetPortId(i) << "=" << n;
    }
    int w, h;
    board.GetClipboardSize(w, h);
    out << "\nundo " << board.CanUndo() << " clipboard " << w << "x" << h << "\n";
    return out.str();
}

int RunEdit(CPanelBoard& board, const std::string& script, ScriptAnswers& answers) {
    ScriptDialogs dialogs;
    std::istringstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream w(line);
        std::string verb;
        if (!(w >> verb) || verb[0] == '#') continue;
        std::vector<std::string> a;
        for (std::string s; w >> s;) a.push_back(s);
        auto n = [&](size_t k) { return k < a.size() ? coord(a[k]) : 0; };
        if (verb == "answer" && a.size() == 2) {
            answers.Queue(std::atoi(a[0].c_str()), button(a[1]));
            continue;
        }
        if (verb == "dialog" && !a.empty()) {
            dialogs.Queue(button(a[0]), a.size() > 1 ? a[1] : std::string());
            continue;
        }
        std::printf("> %s\n", line.c_str());
        int result = 1;
        if (verb == "place" && a.size() >= 3) {
            CPanelCell* cell = nullptr;
            if (a[2][0] == '@') {
                unsigned id = static_cast<unsigned>(std::atoi(a[2].c_str() + 1));
                PanelAppServices* app = GetPanelAppServices();
                for (int k = 0; k < 2 && app && !cell; ++k)
                    for (const CPanelCell* e : app->Entries(k ? Catalogue::process : Catalogue::inout))
                        if (e->GetPaletteId() == id) cell = new CPanelCell(*e);
            } else {
                std::string text = line.substr(line.find(a[2]));
                for (size_t at; (at = text.find("\\t")) != std::string::npos;) text.replace(at, 2, "\t");
                cell = new CPanelCell(text);
            }
            result = cell ? board.PlacePanel(n(0), n(1), cell) : 0;
            if (!result) delete cell;
        } else if (verb == "delete" && a.size() == 4) {
            result = board.DeletePanels(n(0), n(1), n(2), n(3));
        } else if (verb == "edit" && a.size() == 2) {
            result = board.EditPanel(n(0), n(1));
        } else if (verb == "rotate" && a.size() == 2) {
            result = board.RotatePanel(n(0), n(1));
        } else if (verb == "move" && a.size() == 1) {
            result = a[0] == "down" ? board.MovePanelsDown() : a[0] == "up" ? board.MovePanelsUp()
                     : a[0] == "left" ? board.MovePanelsLeft() : board.MovePanelsRight();
        } else if (verb == "fill" && a.size() == 3) {
            result = board.FillPanels(n(0), n(1), a[2][0], board.GetCell(n(0), n(1)));
        } else if (verb == "copy" && a.size() == 4) {
            board.Copy(n(0), n(1), n(2), n(3));
        } else if (verb == "cut" && a.size() == 4) {
            board.Cut(n(0), n(1), n(2), n(3), 1);
        } else if (verb == "canpaste" && a.size() == 2) {
            result = board.CanPaste(n(0), n(1));
        } else if (verb == "paste" && a.size() == 2) {
            result = board.Paste(n(0), n(1), 1);
        } else if (verb == "drag" && a.size() == 6) {
            result = board.MoveSelection(n(0), n(1), n(2), n(3), n(4), n(5));
        } else if (verb == "undo") {
            result = board.Undo();
        } else if (verb == "removeall") {
            board.RemoveAll();
        } else {
            std::printf("unknown step\n");
            return 2;
        }
        std::printf("result %d\n%s", result, Dump(board).c_str());
    }
    if (answers.Leftover()) {
        std::printf("answers left over\n");
        return 3;
    }
    return 0;
}

int RunSim(CPanelBoard& board, const std::string& inputs, int ticks, bool grid) {
    // tick -> (INPUT row, value) settings; a setting lasts until the next one or until a
    // restart, which clears the inputs as the start of a run does. "restart TICK": the run
    // stops after that tick and a new one starts, its clock counting from 1 again.
    std::multimap<int, std::pair<int, int>> plan;
    std::set<int> restarts;
    std::istringstream in(inputs);
    for (std::string line; std::getline(in, line);) {
        std::istringstream w(line);
        int tick, row, value;
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("restart", 0) == 0) {
            std::istringstream r(line.substr(7));
            if (r >> tick) restarts.insert(tick);
        } else if (w >> tick >> row >> value) {
            plan.insert({tick, {row, value}});
        }
    }
    auto trace = [&](const std::string& label) {
        std::printf("%s:", label.c_str());
        for (int y = 1; y <= kRows; ++y) {
            CPanelCell* c = board.GetCell(kOutputColumn, y);
            if (!c) continue;
            Position t = board.GetPanelTop(kOutputColumn, y);
            CPanelCell* top = board.GetCell(t.x, t.y);
            if (top && !top->IsContinuation())
                std::printf(" %s=%d", Address(kOutputColumn, y).c_str(), top->GetConnector('L', y - t.y));
        }
        if (grid)
            for (int x = 1; x <= kColumns; ++x)
                for (int y = 1; y <= kRows; ++y)
                    if (CPanelCell* c = board.GetCell(x, y); c && !c->IsContinuation())
                        std::printf(" %s:R%dD%d", Address(x, y).c_str(), c->GetConnector('R', 0), c->GetConnector('D', 0));
        std::printf("\n");
    };
    board.BeginSimulation();
    board.SimulateStep(0);
    trace("start");
    int clock_base = 0;
    for (int tick = 1; tick <= ticks; ++tick) {
        auto [b, e] = plan.equal_range(tick);
        for (auto it = b; it != e; ++it) {
            int row = it->second.first;
            if (!board.GetCell(kInputColumn, row)) continue;
            Position t = board.GetPanelTop(kInputColumn, row);
            board.GetCell(t.x, t.y)->SetConnector('R', row - t.y, it->second.second);
        }
        board.SimulateStep(tick - clock_base);
        trace("tick " + std::to_string(tick));
        if (restarts.count(tick)) {
            board.SimulateStep(0);
            board.EndSimulation();
            trace("stop");
            board.BeginSimulation();
            board.SimulateStep(0);
            trace("start");
            clock_base = tick;
        }
    }
    board.SimulateStep(0);
    board.EndSimulation();
    board.SimulateStep(0);
    trace("stop");
    return 0;
}

} // namespace q3v::panel::tool
