// The built-in menu layouts: one row per menu, in catalogue order.
#include "ide/macro/default_menus.h"

#include "ide/build/cvs_commands.h"
#include "ide/build/ex_tools.h"
#include "ide/editor/tag_jump.h"
#include "ide/macro/command_catalog.h"
#include "ui/core/frame_command_ids.h"

#include <algorithm>
#include <vector>

namespace q3v::ide::macro {
namespace {

constexpr uint32_t S = kSeparatorId;

const std::vector<uint32_t> kDefaultMenus[kMenuTableCount] = {
    // File
    {kIdFileNew, kIdFileOpen, kIdInsertFile, kIdFileClose, S, kIdNewWorkSpace, kIdOpenWorkSpace,
     kIdSaveWorkSpace, kIdCloseWorkSpace, S, kIdFileSave, kIdFileSaveAs, S, kIdRenameSourceFile,
     kIdFileSaveAllSources, S, kIdFilePrintPreview, kIdFilePrint, S, kIdFirstRecentFile, S,
     kIdWorkspaceHistoryFirst, S, kIdAppExit},
    // Edit
    {kIdUndo, kIdRedo, S, kIdCut, kIdCopy, kIdImageCopy, kCmdPaste, kIdPasteSpecial, S, kIdDelete,
     kIdDeleteLine, S, kIdSelectAll, S, kIdGroupByKeyword, kIdResetGrouping, S, kIdPrototypes, S,
     kIdInsertNewObject, kIdEditLinks, kIdObjectVerbs},
    // Search
    {kIdFind, kIdReplace, kIdGoToLine, kIdMarkJump, S, kCmdLineStart, kIdGoToLineEnd, kIdGoToFirstLine,
     kIdGoToLastLine, kIdGoToIndexLine, kIdGoToTopLevel, S, kIdGoToFunctionDefinition, kIdGoToMatchingBracket,
     S, kIdGlobalSearch, kIdGlobalReplace, kIdProjectSearch, S, kCmdTagJump, kCmdBackTagJump, kCmdNextTagJump},
    // Layer
    {kCmdRaiseLevel, kCmdLowerLevel, S, kCmdLayerToggle, kIdExpandAllBelow, S, kIdExpandAll, kIdCollapseAll,
     kIdExpandToLevel, kIdFoldToLevel, S, kIdFoldLevelAtCaret, S, kIdLayerDocument},
    // View
    {kIdViewFunctionList, kIdLevelList, S, kIdStandardBarToggle, kIdBuildBarToggle, kIdPluginBarToggle,
     kIdExToolBarToggle, kIdViewStatusBar, S, kIdViewProjectWindow, kIdViewOutputWindow, S, kIdShowObject,
     kIdShowAllObjects, kIdIconizeAllObjects},
    // Project
    {kIdSelectActiveProject, kIdAddNewProject, kIdInsertProject, S, kIdCvsUpdate, kIdCvsCommit, kIdCvsLog,
     kIdCvsStatus, kIdCvsDiff, S, kIdExportMakefile, S, kIdProjectSettings, kIdPrjAddSourceFile,
     kIdPrjAddRelatedFile, kIdPrjAddOtherFile},
    // Build
    {kIdBuildDebug, kIdRebuildDebug, kIdCompile, kIdBuild, kIdStopBuild, kIdRebuild, kIdBatchBuild,
     kIdBatchRebuild, S, kIdUpdateDependencies, kIdClean, S, kIdEditButton, kIdDebug, kIdDownloadModules, S,
     kIdBuildModeSettings, kIdBuildSettings, kIdBatchBuildSettings},
    // Tool
    {kIdDebuggerSettings, S, kIdExToolRegister, kToolSubmenuId, S, kIdFileCompare, kIdDeviceFileInstaller, S,
     kIdEditorSettings, kIdFont, kIdCustomise, S, kIdMacroRecord, kIdMacroPlay, kIdMacroSave, kIdMacroLoad,
     kIdMacroRun, S, kIdMacroRegister, kMacroSubmenuId},
    // Window
    {ui::kIdWindowCascade, ui::kIdWindowTileHorz, ui::kIdWindowTileVert, S, ui::kIdWindowSplit, kIdNextPane,
     S, kIdWindowListDlg},
    // Help
    {kIdHelpContents, kIdHelpMainWindow, kIdHelpCurrentWindow, kIdShortcutList, S, kIdHelpMakerWeb,
     kIdHelpOtherFamilyFaq, kIdHelpFamilyFaq, S, kIdExternalHelp1, kIdExternalHelp2, kIdExternalHelp3, S,
     kIdAppAbout},
};

} // namespace

std::span<const uint32_t> DefaultMenuEntries(int menu) {
    if (menu < 0 || menu >= kMenuTableCount) return {};
    return kDefaultMenus[menu];
}

void SetDefaultLayout(int menu, MenuLayout& layout) {
    layout.fill(0);
    const std::span<const uint32_t> entries = DefaultMenuEntries(menu);
    std::copy(entries.begin(), entries.end(), layout.begin());
}

} // namespace q3v::ide::macro
