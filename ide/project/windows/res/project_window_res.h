// The project window's resources as data: the Files and Memo pages (451, 452), the new-memo
// dialog (710), the context menus of the tree levels (697, 699, 694, 700) and of the memo
// list (709), the tree images (bitmap 701) and the messages the window shows.
#pragma once

#include "ui/core/menu_model.h"
#include "ide/util/command_ids.h"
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
