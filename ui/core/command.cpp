#include "ui/core/command.h"

#include "ui/core/document.h"
#include "ui/core/service_slot.h"

namespace q3v::ui {

namespace {
ServiceSlot<CommandRouter> g_router;
}

CommandTarget::~CommandTarget() {
    // A target that goes leaves the process's route, so no command reaches it afterwards.
    if (CommandRouter* router = g_router.get())
        router->Forget(this);
}

bool CommandTarget::OnCmdMsg(unsigned, CommandPhase, CmdUI*) {
    return false;
}

CommandRouter::CommandRouter() = default;

CommandRouter::~CommandRouter() {
    if (g_router.get() == this)
        g_router.set(nullptr);
}

void CommandRouter::SetTarget(RouteLevel level, CommandTarget* target) {
    levels_[static_cast<int>(level)] = target;
}

CommandTarget* CommandRouter::Target(RouteLevel level) const {
    return levels_[static_cast<int>(level)];
}

void CommandRouter::SetActiveView(View* view) {
    View* old = active_view_;
    active_view_ = view;
    SetTarget(RouteLevel::view, view);
    SetTarget(RouteLevel::document, view ? view->GetDocument() : nullptr);
    if (old == view)
        return;
    if (old)
        old->OnActivateView(false, view, old);
    if (view)
        view->OnActivateView(true, view, old);
}

void CommandRouter::Forget(const CommandTarget* target) {
    if (!target)
        return;
    for (CommandTarget*& level : levels_)
        if (level == target)
            level = nullptr;
    if (active_view_ == target)
        active_view_ = nullptr;
}

bool CommandRouter::Route(unsigned id, CommandPhase phase, CmdUI* cmd_ui) const {
    // A target may sit on two levels (a view that is its own frame): it is asked once.
    for (int i = 0; i < kRouteLevels; ++i) {
        CommandTarget* t = levels_[i];
        if (!t)
            continue;
        bool seen = false;
        for (int j = 0; j < i; ++j)
            seen = seen || levels_[j] == t;
        if (!seen && t->OnCmdMsg(id, phase, cmd_ui))
            return true;
    }
    return false;
}

CmdUIState CommandRouter::Update(unsigned id) const {
    CmdUI cmd_ui(id);
    if (!Route(id, CommandPhase::update, &cmd_ui))
        cmd_ui.Enable(HasHandler(id));
    if (locked_) cmd_ui.Enable(false);
    return cmd_ui.state();
}

bool CommandRouter::HasHandler(unsigned id) const {
    return Route(id, CommandPhase::probe, nullptr);
}

CommandResult CommandRouter::Execute(unsigned id, CommandSource source) {
    if (!Update(id).enabled)
        return HasHandler(id) ? CommandResult::disabled : CommandResult::unhandled;
    if (dispatch_hook_)
        dispatch_hook_(id);
    const bool ran = Route(id, CommandPhase::run, nullptr);
    // And with 0 once the handler is done: nothing after it counts as inside the command.
    if (dispatch_hook_)
        dispatch_hook_(0);
    if (!ran)
        return CommandResult::unhandled;
    if (observer_)
        observer_(id, source);
    return CommandResult::ran;
}

CommandResult CommandRouter::ExecuteMessage(unsigned long wparam) {
    return Execute(static_cast<unsigned>(wparam & 0xFFFF), CommandSource::macro);
}

CommandRouter* SetCommandRouter(CommandRouter* router) {
    return g_router.set(router);
}

CommandRouter* GetCommandRouter() {
    return g_router.get();
}

} // namespace q3v::ui
