// The folder chooser: lets the user pick a folder, starting at a given one. The window layer
// installs a folder dialog; tests install ScriptedFolderChooser.
#pragma once

#include "ui/core/export.h"

#include <deque>
#include <string>
#include <vector>

namespace q3v::ui {

struct FolderRequest {
    std::string start;   // folder shown first (may be empty)
    std::string title;   // window caption
    std::string label;   // text above the folder tree
};

class Q3V_UICORE_API FolderChooser {
public:
    virtual ~FolderChooser();
    // The chosen folder, or empty when the user cancelled.
    virtual std::string Choose(const FolderRequest& request) = 0;
};

Q3V_UICORE_API FolderChooser* SetFolderChooser(FolderChooser* chooser);
Q3V_UICORE_API FolderChooser* GetFolderChooser();
// Asks the installed chooser; empty without one.
Q3V_UICORE_API std::string ChooseFolder(const FolderRequest& request);

// Answers queued folders in order (an empty answer is a cancel; an empty queue cancels).
class Q3V_UICORE_API ScriptedFolderChooser : public FolderChooser {
public:
    ScriptedFolderChooser();
    ~ScriptedFolderChooser() override;
    ScriptedFolderChooser(const ScriptedFolderChooser&) = delete;
    ScriptedFolderChooser& operator=(const ScriptedFolderChooser&) = delete;

    ScriptedFolderChooser& Answer(std::string folder);
    std::string Choose(const FolderRequest& request) override;
    const std::vector<FolderRequest>& requests() const { return requests_; }

private:
    std::deque<std::string> answers_;
    std::vector<FolderRequest> requests_;
    FolderChooser* previous_;
};

} // namespace q3v::ui
