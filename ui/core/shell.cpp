/*
 * Keeps the installed shell service in one slot and passes open requests to it; a ScriptedShell
 * installs itself on construction and puts the earlier service back on destruction.
 */
#include "ui/core/shell.h"

#include "ui/core/service_slot.h"

namespace q3v::ui {

namespace {
ServiceSlot<ShellService> g_shell;
}

ShellService::~ShellService() = default;

ShellService* SetShellService(ShellService* service) {
    return g_shell.set(service);
}

ShellService* GetShellService() {
    return g_shell.get();
}

bool ShellOpenFile(const std::string& file, const std::string& folder) {
    ShellService* s = g_shell.get();
    return s && s->Open(file, folder);
}

// Nested scripts must be destroyed in reverse order, since each restores the pointer it saved
// here.
ScriptedShell::ScriptedShell(bool answer) : answer_(answer), previous_(SetShellService(this)) {}

ScriptedShell::~ScriptedShell() {
    SetShellService(previous_);
}

bool ScriptedShell::Open(const std::string& file, const std::string& folder) {
    requests_.push_back({file, folder});
    return answer_;
}

} // namespace q3v::ui
