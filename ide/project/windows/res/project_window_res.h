// The project window's resources as data: the Files and Memo pages (451, 452), the new-memo
// dialog (710), the context menus of the tree levels (697, 699, 694, 700) and of the memo
// list (709), the tree images (bitmap 701) and the messages the window shows.
#pragma once

#include "ui/core/menu_model.h"
#include "ide/util/messages.h"
#include "ide/project/messages.h"
#include "ui/qt/dialog_template.h"

#include <memory>

namespace q3v::ide::prjwnd {

inline constexpr int kIdFilesPage = 451;
inline constexpr int kIdMemoPage = 452;
inline constexpr int kIdNewMemoDlg = 710;
inline constexpr int kIdFilesTree = 1026;
inline constexpr int kIdMemoList = 1024;
inline constexpr int kIdMemoEdit = 1004;
inline constexpr unsigned kNewMemoHelp = 5350;
// The model keeps a memo of at most this many characters.
inline constexpr int kMaxMemoText = 256;

inline constexpr unsigned kMenuCategory = 694;  // "PrjWnd3rdRMenu"
inline constexpr unsigned kMenuGroup = 697;     // "PrjWnd1stMenu"
inline constexpr unsigned kMenuProject = 699;   // "PrjWnd2ndMenu"
inline constexpr unsigned kMenuFile = 700;      // "PrjWnd4thRMenu"
inline constexpr unsigned kMenuMemo = 709;      // "ProjectWndMemo"
inline constexpr int kBitmapTreeImages = 701;
inline constexpr int kTreeImageCount = 12;

// Commands of the menus.
inline constexpr unsigned kIdCompileFile = 32966;
inline constexpr unsigned kIdOptCompiler = 33032;
inline constexpr unsigned kIdOptAssembler = 33033;
inline constexpr unsigned kIdRenameGroup = 33035;
inline constexpr unsigned kIdSetActiveProject = 33038;
inline constexpr unsigned kIdOwnCompilerOff = 33041;
inline constexpr unsigned kIdOwnAssemblerOff = 33042;
inline constexpr unsigned kIdAddSources = 33043;
inline constexpr unsigned kIdAddRelated = 33045;
inline constexpr unsigned kIdAddOther = 33046;
inline constexpr unsigned kIdRemoveSource = 33047;
inline constexpr unsigned kIdRemoveRelated = 33049;
inline constexpr unsigned kIdRemoveOther = 33050;
inline constexpr unsigned kIdOpenItem = 33062;
inline constexpr unsigned kIdRenameTitle = 33066;
inline constexpr unsigned kIdProperties = 33067;
inline constexpr unsigned kIdFixWindow = 33068;
inline constexpr unsigned kIdOpenAssociated = 33070;
inline constexpr unsigned kIdBuildProject = 33080;
inline constexpr unsigned kIdLinkGenerator = 33081;
inline constexpr unsigned kIdRemoveProject = 33082;
inline constexpr unsigned kIdAddMemo = 33083;
inline constexpr unsigned kIdDeleteMemo = 33084;
inline constexpr unsigned kIdNewProject = 33086;
inline constexpr unsigned kIdProjectSettings = 33087;
inline constexpr unsigned kIdUpdateDependencies = 33089;
inline constexpr unsigned kIdInsertProject = 33090;
inline constexpr unsigned kIdOrderRegistration = 33095;
inline constexpr unsigned kIdOrderAscending = 33096;
inline constexpr unsigned kIdOwnStructAsmOff = 33099;
inline constexpr unsigned kIdOwnStructAsm = 33100;

// Messages (string ids).
inline constexpr int kMsgNotEditableE1411 = 2212;
inline constexpr int kMsgShellOpenFailedE1704 = 2163;
inline constexpr int kMsgProgramRunningE1037 = 2293;

const ui::DialogTemplate& FilesPageTemplate();
const ui::DialogTemplate& MemoPageTemplate();
const ui::DialogTemplate& NewMemoTemplate();

// A fresh copy of menu `id` (one popup, named by the menu's resource name); null for an
// id that is not one of the window's menus.
std::unique_ptr<ui::MenuModel> LoadProjectWindowMenu(unsigned id);

// The window's texts in the string table, once per process.
void RegisterProjectWindowStrings();

} // namespace q3v::ide::prjwnd
