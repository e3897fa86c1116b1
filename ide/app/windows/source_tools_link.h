// The function list, the prototype command and the layering command of the editor windows:
// the dialogs of ide/tools/windows wired to the active editor view, the registry's layering
// rules and the message boxes.
#pragma once

#include "ide/tools/prototype_block.h"
#include "ide/util/command_ids.h"
#include "ui/core/command.h"

#include <memory>
#include <string>

class CRegistry;

namespace q3v::ide {
class CQuilloDoc;
struct LayerRules;
namespace tools {
class CFncViewDlg;
}
} // namespace q3v::ide

namespace q3v::ide::app {

class CEditorWindows;
class CMainFrame;

inline constexpr int kMsgLayeringClearsUndo = 2088; // Q2301

// The ten layering rules as the layering command writes them: "If", "Switch", "Do", "Case",
// "While", "For", "Func", "Const", "Struct", "Ifdef".
void WriteLayerCommandRules(CRegistry& reg, const ide::LayerRules& rules);

class COrvexSourceTools : public ui::CommandTarget {
public:
    COrvexSourceTools(CMainFrame& frame, CEditorWindows& editors);
    ~COrvexSourceTools() override;

    // 32901 (prototypes) and 32881 (layer the document).
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;

    // Command 30400.
    void OpenFunctionList();
    bool FunctionListOpen() const;
    tools::CFncViewDlg& FunctionList() { return *fncView_; }
    void CloseFunctionList();
    // Function Definition (32919) in the document itself: the first function of exactly that
    // name that its text defines, shown with the main window in front; false when none.
    bool JumpToDefinition(CQuilloDoc& doc, const std::string& name);

private:
    void RunPrototypes(CQuilloDoc& doc);
    void LayerDocument(CQuilloDoc& doc);

    CMainFrame& frame_;
    CEditorWindows& editors_;
    std::unique_ptr<tools::CFncViewDlg> fncView_;
    PrototypeConfirmSwitches switches_;
    bool listOpen_ = false;
    bool askLayering_ = true; // Q2301 until switched off
};

} // namespace q3v::ide::app
