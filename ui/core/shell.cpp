#include "ui/core/shell.h"

#include <utility>

namespace q3v::ui {

namespace {
ShellService* g_shell = nullptr;
}

ShellService::~ShellService() = default;

ShellService* SetShellService(ShellService* service) {
    return std::exchange(g_shell, service);
}

ShellService* GetShellService() {
    return g_shell;
}

bool ShellOpenFile(const std::string& file, const std::string& folder) {
    return g_shell && g_shell->Open(file, folder);
}

ScriptedShell::ScriptedShell(bool answer) : answer_(answer), previous_(SetShellService(this)) {}

ScriptedShell::~ScriptedShell() {
    SetShellService(previous_);
}

bool ScriptedShell::Open(const std::string& file, const std::string& folder) {
    requests_.push_back({file, folder});
    return answer_;
}

} // namespace q3v::ui
