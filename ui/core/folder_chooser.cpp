#include "ui/core/folder_chooser.h"

#include <utility>

namespace q3v::ui {

namespace {
FolderChooser* g_chooser = nullptr;
}

FolderChooser::~FolderChooser() = default;

FolderChooser* SetFolderChooser(FolderChooser* chooser) {
    return std::exchange(g_chooser, chooser);
}

FolderChooser* GetFolderChooser() {
    return g_chooser;
}

std::string ChooseFolder(const FolderRequest& request) {
    return g_chooser ? g_chooser->Choose(request) : std::string();
}

ScriptedFolderChooser::ScriptedFolderChooser() : previous_(SetFolderChooser(this)) {}

ScriptedFolderChooser::~ScriptedFolderChooser() {
    SetFolderChooser(previous_);
}

ScriptedFolderChooser& ScriptedFolderChooser::Answer(std::string folder) {
    answers_.push_back(std::move(folder));
    return *this;
}

std::string ScriptedFolderChooser::Choose(const FolderRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) return {};
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

} // namespace q3v::ui
