/*
 * Keeps one shared chooser in g_chooser, which ChooseFolder asks; with none installed the result
 * is an empty string, the same as a cancel.
 */
#include "ui/core/folder_chooser.h"

#include "ui/core/service_slot.h"

namespace q3v::ui {

namespace {
ServiceSlot<FolderChooser> g_chooser;
}

FolderChooser::~FolderChooser() = default;

FolderChooser* SetFolderChooser(FolderChooser* chooser) {
    return g_chooser.set(chooser);
}

FolderChooser* GetFolderChooser() {
    return g_chooser.get();
}

std::string ChooseFolder(const FolderRequest& request) {
    FolderChooser* c = g_chooser.get();
    return c ? c->Choose(request) : std::string();
}

// Installs itself and keeps the pointer SetFolderChooser returns, which the destructor puts back;
// nested instances must therefore be destroyed in reverse order.
ScriptedFolderChooser::ScriptedFolderChooser() : previous_(SetFolderChooser(this)) {}

ScriptedFolderChooser::~ScriptedFolderChooser() {
    SetFolderChooser(previous_);
}

ScriptedFolderChooser& ScriptedFolderChooser::Answer(std::string folder) {
    answers_.push_back(std::move(folder));
    return *this;
}

std::string ScriptedFolderChooser::Choose(const FolderRequest& request) {
    // Recorded before the queue is checked, so a cancelled request shows up in requests() too.
    requests_.push_back(request);
    if (answers_.empty()) return {};
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

} // namespace q3v::ui
