// The main frame's four tool bars as data (id, title, window style, "Display" key, where it
// first goes), the visibility flags of section "Display", and the button lists stored in
// section "ToolBar".
#pragma once

#include <cstdint>
#include "ide/util/command_ids.h"
#include <span>
#include <string_view>
#include <vector>

namespace q3v::ide::app {

class FrameProfile;

inline constexpr uint32_t kBarStyleVisible = 0x10000000;
inline constexpr uint32_t kBarStyleAlignTop = 0x2000;
inline constexpr uint32_t kBarStyleAlignLeft = 0x1000;

inline constexpr unsigned kIdStandardBar = 128;
inline constexpr unsigned kIdBuildBar = 129;
inline constexpr unsigned kIdPluginBar = 113;
inline constexpr unsigned kIdExToolBar = 114;
// The status bar's id.
inline constexpr unsigned kIdStatusBar = 0xE801;

// The Debug and Edit buttons of the build bar are rebuilt from the project and the external
// editor setting, never stored.
inline constexpr int kMaxStoredButtons = 64;
// The bitmap that makes a button added by message 0x4C8 a drop-down button.
inline constexpr unsigned kDropDownBitmap = 441;

struct FrameBarSpec {
    unsigned id;
    const char* name;       // the bar's key in the toolkit's layout blob
    const char* title;
    uint32_t style;         // visible and alignment bits as stored
    const char* displayKey; // its visibility flag in "Display"
    int floatDown;          // < 0 docked at the top; else floating this far below the client origin
};

// Standard, build, plug-in and external-tool bar, in creation order.
std::span<const FrameBarSpec> FrameBars();

// The five "Display" flags: status bar, then the bars in FrameBars order; 1 when missing.
struct DisplayFlags {
    int statusBar = 1;
    int bars[4] = {1, 1, 1, 1};
};
inline constexpr char kDisplaySection[] = "Display";
inline constexpr char kStatusBarDisplayKey[] = "StatusBar";
DisplayFlags ReadDisplayFlags(FrameProfile& profile);
void WriteDisplayFlags(FrameProfile& profile, const DisplayFlags& flags);

// Writes "<prefix>0", "<prefix>1" ... of section "ToolBar" for the first 64 slots of `ids`
// (0 for a separator), leaving out `notStored` and numbering without gaps, then the count
// under `countKey`.
void SaveBarButtons(FrameProfile& profile, std::string_view prefix, std::string_view countKey,
                    const std::vector<unsigned>& ids, std::span<const unsigned> notStored = {});
// The standard bar's list as "StdBtn", the build bar's as "BldBtn" without Debug and Edit.
void SaveToolBarButtons(FrameProfile& profile, const std::vector<unsigned>* standard,
                        const std::vector<unsigned>* build);

// Message 0x4C8: the slot at which a new button goes, or -1 when the bar is full (64) or no
// button is under the point (hitSlot < 0).
int AddButtonSlot(int buttonCount, int hitSlot);

} // namespace q3v::ide::app
