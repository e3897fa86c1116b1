// The dialog templates of the application shell's own dialogs.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::ide::app {

// Control ids of the common message dialog.
inline constexpr int kMessageDlgId = 413;
inline constexpr int kIdcMessageIcon = 1280;
inline constexpr int kIdcMessageText = 1284;
inline constexpr int kIdcButton1 = 1281;
inline constexpr int kIdcButton2 = 1282;
inline constexpr int kIdcButton3 = 1283;
inline constexpr int kIdcCheck = 1001;
inline constexpr int kIdcListLabel = 1389;
inline constexpr int kIdcFileList = 1024;
inline constexpr int kIdcHiddenCancel = 2;

// Control ids of the About dialog.
inline constexpr int kAboutDlgId = 100;
inline constexpr int kIdcDeviceTree = 1376;
inline constexpr int kIdcToolTree = 1377;

extern const ui::DialogTemplate kMessageDlgTemplate;
extern const ui::DialogTemplate kAboutDlgTemplate;

} // namespace q3v::ide::app
