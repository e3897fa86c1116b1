// Commands: targets with a static table of handlers per class, the state an update handler
// sets (CmdUI), and the router that offers a command to view, document, child frame, main
// frame and application in turn.
//
// A class that handles commands lists them in one static table of CommandEntry<Class>
// {first id, last id, handler, update handler} and overrides OnCmdMsg to look there before
// its base class (define OnCmdMsg after the table, where its size is known):
//
//     class CMainFrame : public ui::MdiFrameWnd {
//         bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
//         void OnAppExit();
//         void OnUpdateAppExit(ui::CmdUI& cmd_ui);
//         void OnTool(unsigned id);
//         static const ui::CommandEntry<CMainFrame> kCommands[];
//     };
//
//     const ui::CommandEntry<CMainFrame> CMainFrame::kCommands[] = {
//         ui::Command(57665, &CMainFrame::OnAppExit, &CMainFrame::OnUpdateAppExit),
//         ui::CommandRange(30002, 30010, &CMainFrame::OnTool),
//     };
//     bool CMainFrame::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
//         return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui) ||
//                MdiFrameWnd::OnCmdMsg(id, phase, cmd_ui);
//     }
//
// Every entry point (menu, tool button, key, macro) runs a command through
// CommandRouter::Execute, which first runs the update pass: a command that its update
// handler disables never runs.
#pragma once

#include "ui/core/export.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace q3v::ui {

class View;

// What OnCmdMsg is asked: run the handler, run the update handler, or only say whether a
// handler exists (a command with a handler and no update handler is enabled).
enum class CommandPhase { run, update, probe };

// Where a command comes from. The router treats every source alike; the source is kept so
// that observers (the macro recorder, tests) can tell them apart.
enum class CommandSource { menu, button, key, macro, program };

// The state an update pass leaves for one command.
struct CmdUIState {
    bool enabled = true;
    int check = 0;    // 0 clear, 1 checked, 2 indeterminate
    bool radio = false;
    std::optional<std::string> text; // set only when an update handler changes the text
    friend bool operator==(const CmdUIState&, const CmdUIState&) = default;
};

// Handed to update handlers.
class Q3V_UICORE_API CmdUI {
public:
    explicit CmdUI(unsigned id) : id_(id) {}
    unsigned id() const { return id_; }

    void Enable(bool on = true) { state_.enabled = on; }
    void SetCheck(int check = 1) { state_.check = check; }
    // A radio mark is a check drawn as a dot.
    void SetRadio(bool on = true) {
        state_.radio = on;
        state_.check = on ? 1 : 0;
    }
    void SetText(std::string text) { state_.text = std::move(text); }
    // The handler declines: the router goes on to the next target.
    void ContinueRouting() { continue_routing_ = true; }

    const CmdUIState& state() const { return state_; }
    bool continue_routing() const { return continue_routing_; }
    void reset_continue_routing() { continue_routing_ = false; }

private:
    unsigned id_;
    CmdUIState state_;
    bool continue_routing_ = false;
};

// One row of a class's command table. `on` serves a single id; `on_range` gets the id (for
// ranges). Either handler may be absent, so a row can hold only an update handler.
template <typename T> struct CommandEntry {
    unsigned first = 0;
    unsigned last = 0;
    void (T::*on)() = nullptr;
    void (T::*update)(CmdUI&) = nullptr;
    void (T::*on_range)(unsigned) = nullptr;
};

template <typename T>
constexpr CommandEntry<T> Command(unsigned id, void (T::*on)(),
                                  void (T::*update)(CmdUI&) = nullptr) {
    return {id, id, on, update, nullptr};
}

template <typename T> constexpr CommandEntry<T> CommandUpdate(unsigned id, void (T::*update)(CmdUI&)) {
    return {id, id, nullptr, update, nullptr};
}

template <typename T>
constexpr CommandEntry<T> CommandRange(unsigned first, unsigned last, void (T::*on)(unsigned),
                                       void (T::*update)(CmdUI&) = nullptr) {
    return {first, last, nullptr, update, on};
}

template <typename T>
constexpr CommandEntry<T> CommandUpdateRange(unsigned first, unsigned last,
                                             void (T::*update)(CmdUI&)) {
    return {first, last, nullptr, update, nullptr};
}

// Looks `id` up in `table` (first matching row wins) and serves `phase`. True when the
// table handled it; an update handler that calls ContinueRouting does not count.
template <typename T>
bool DispatchCommand(T* self, std::span<const CommandEntry<T>> table, unsigned id,
                     CommandPhase phase, CmdUI* cmd_ui) {
    for (const CommandEntry<T>& e : table) {
        if (id < e.first || id > e.last)
            continue;
        switch (phase) {
        case CommandPhase::run:
            if (e.on) {
                (self->*e.on)();
                return true;
            }
            if (e.on_range) {
                (self->*e.on_range)(id);
                return true;
            }
            break;
        case CommandPhase::probe:
            if (e.on || e.on_range)
                return true;
            break;
        case CommandPhase::update:
            if (e.update && cmd_ui) {
                cmd_ui->reset_continue_routing();
                (self->*e.update)(*cmd_ui);
                if (!cmd_ui->continue_routing())
                    return true;
            }
            break;
        }
    }
    return false;
}

template <typename T, size_t N>
bool DispatchCommand(T* self, const CommandEntry<T> (&table)[N], unsigned id, CommandPhase phase,
                     CmdUI* cmd_ui) {
    return DispatchCommand(self, std::span<const CommandEntry<T>>(table, N), id, phase, cmd_ui);
}

class Q3V_UICORE_API CommandTarget {
public:
    CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;
    virtual ~CommandTarget(); // leaves the installed router (GetCommandRouter)
    // Serves command `id` from this target's own tables (not routed further); true when
    // handled. The base class handles nothing.
    virtual bool OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui);
};

// The levels a command visits, in routing order.
enum class RouteLevel { view, document, child_frame, main_frame, application };
inline constexpr int kRouteLevels = 5;

enum class CommandResult {
    ran,       // a handler ran
    disabled,  // the update pass disabled it: nothing ran
    unhandled, // no target has a handler
};

// The route of one frame set: the active view (and its document), the active child frame,
// the main frame and the application. Frames set their level as they activate and clear it
// (Forget) before they go; a target that is destroyed leaves the installed router's route
// by itself.
class Q3V_UICORE_API CommandRouter {
public:
    CommandRouter();
    ~CommandRouter();
    CommandRouter(const CommandRouter&) = delete;
    CommandRouter& operator=(const CommandRouter&) = delete;

    void SetTarget(RouteLevel level, CommandTarget* target);
    CommandTarget* Target(RouteLevel level) const;
    // Makes `view` the active view and its document the document level; the views are told
    // through OnActivateView. nullptr: no active view.
    void SetActiveView(View* view);
    View* GetActiveView() const { return active_view_; }
    // Removes `target` from every level it holds.
    void Forget(const CommandTarget* target);

    // The update pass for `id`: the first update handler on the route sets the state; with
    // none, the command is enabled when some target has a handler and disabled otherwise.
    CmdUIState Update(unsigned id) const;
    // True when some target on the route has a handler for `id`.
    bool HasHandler(unsigned id) const;
    // While locked (an outside tool drives the program) every command reports itself
    // disabled, so none runs from a menu, button, key or macro.
    void SetLocked(bool locked) { locked_ = locked; }
    bool Locked() const { return locked_; }
    // Runs `id`: the update pass first (a disabled command never runs), then the first
    // handler on the route.
    CommandResult Execute(unsigned id, CommandSource source);
    // The macro player's entry: a command message's word (the id in the low 16 bits).
    CommandResult ExecuteMessage(unsigned long wparam);

    // Called after each command that ran (the macro recorder, tests); one observer.
    using Observer = std::function<void(unsigned id, CommandSource source)>;
    void SetObserver(Observer observer) { observer_ = std::move(observer); }
    // Called with every command about to run, before its handler (the macro recorder's
    // current command); one hook.
    void SetDispatchHook(std::function<void(unsigned id)> hook) { dispatch_hook_ = std::move(hook); }

private:
    bool Route(unsigned id, CommandPhase phase, CmdUI* cmd_ui) const;

    CommandTarget* levels_[kRouteLevels] = {};
    View* active_view_ = nullptr;
    bool locked_ = false;
    Observer observer_;
    std::function<void(unsigned id)> dispatch_hook_;
};

// The process's router (the application's frame set); nullptr before one is installed.
Q3V_UICORE_API CommandRouter* SetCommandRouter(CommandRouter* router);
Q3V_UICORE_API CommandRouter* GetCommandRouter();
// True while the process's router is locked (an outside tool has the menus off).
inline bool CommandsLocked() {
    const CommandRouter* router = GetCommandRouter();
    return router && router->Locked();
}

} // namespace q3v::ui
