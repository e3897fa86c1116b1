// Figures of the window layer: one key event through the application filter, the key table,
// a key handler and the routed command (update pass, then the handler), and the idle update
// pass over 1,000 command actions on a five-level route. Bounds: under 50 us and 2 ms.
#include "ui/core/document.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/win_app.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace ui = q3v::ui;
using Clock = std::chrono::steady_clock;

namespace {

constexpr unsigned kFirst = 33000;
constexpr unsigned kCommands = 1000;

double us_since(Clock::time_point t, int n) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t).count() / n;
}

// A level of the route with a table of 200 rows: single ids with update handlers, so every
// level is searched row by row as a Part's class is.
class Level : public ui::CommandTarget {
public:
    explicit Level(unsigned base) {
        for (unsigned i = 0; i < 200; ++i)
            table_.push_back(ui::Command(base + i, &Level::On, &Level::OnUpdate));
    }
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override {
        return ui::DispatchCommand(this, std::span<const ui::CommandEntry<Level>>(table_), id,
                                   phase, cmd_ui);
    }
    void On() { ++runs; }
    void OnUpdate(ui::CmdUI& cmd_ui) { cmd_ui.Enable((cmd_ui.id() - kFirst) % 7 != 0); }
    long runs = 0;

private:
    std::vector<ui::CommandEntry<Level>> table_;
};

class BenchView : public ui::View {
public:
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override {
        return level.OnCmdMsg(id, phase, cmd_ui);
    }
    Level level{kFirst};
};

class BenchDocument : public ui::Document {
public:
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override {
        return level.OnCmdMsg(id, phase, cmd_ui);
    }
    Level level{kFirst + 200};
};

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    ui::WinApp app(qapp);
    BenchDocument doc;
    BenchView view;
    doc.AddView(&view);
    Level child(kFirst + 400), main_frame(kFirst + 600), application(kFirst + 800);
    app.router().SetActiveView(&view);
    app.router().SetTarget(ui::RouteLevel::child_frame, &child);
    app.router().SetTarget(ui::RouteLevel::main_frame, &main_frame);
    // The application object is the last level; its table stands behind it.
    struct AppLevel : ui::CommandTarget {
        Level* level;
        bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override {
            return level->OnCmdMsg(id, phase, cmd_ui);
        }
    } app_level;
    app_level.level = &application;
    app.router().SetTarget(ui::RouteLevel::application, &app_level);
    for (unsigned id = kFirst; id < kFirst + kCommands; ++id)
        app.actions().Action(id, "&Command " + std::to_string(id));

    // An accelerator table as a map from stroke to id; the command's row is the last but one
    // of the last level.
    std::map<std::pair<unsigned, unsigned>, unsigned> keys{{{'S', ui::kModCtrl}, kFirst + 998}};
    app.AddKeyHandler([&](QObject*, const ui::KeyStroke& k, bool down) {
        auto it = keys.find({k.vk, k.mods});
        if (!down || it == keys.end())
            return false;
        app.actions().Dispatch(it->second, ui::CommandSource::key);
        return true;
    });
    QLineEdit edit;
    constexpr int kKeys = 20000;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, "\x13");
    for (int i = 0; i < 100; ++i)
        QApplication::sendEvent(&edit, &press);
    const long before = application.runs;
    auto t = Clock::now();
    for (int i = 0; i < kKeys; ++i)
        QApplication::sendEvent(&edit, &press);
    const double key_us = us_since(t, kKeys);
    const bool ran = application.runs - before == kKeys;

    constexpr int kPasses = 200;
    app.actions().UpdateAll();
    t = Clock::now();
    for (int i = 0; i < kPasses; ++i)
        app.actions().UpdateAll();
    const double idle_us = us_since(t, kPasses);
    const bool greyed = !app.actions().Find(kFirst + 7)->isEnabled() &&
                        app.actions().Find(kFirst + 8)->isEnabled();

    std::printf("window layer, %u commands on a 5-level route of 200-row tables\n", kCommands);
    std::printf("  key event (filter -> VK -> key handler -> command at the last level): "
                "%8.2f us   bound 50 us %s%s\n",
                key_us, key_us < 50 ? "ok" : "OVER", ran ? "" : "  (COMMAND DID NOT RUN)");
    std::printf("  idle update pass over %u actions:                               "
                "%8.1f us   bound 2000 us %s%s\n",
                kCommands, idle_us, idle_us < 2000 ? "ok" : "OVER",
                greyed ? "" : "  (STATES WRONG)");
    return 0;
}
