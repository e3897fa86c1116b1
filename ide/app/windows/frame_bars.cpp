/*
 * Holds the fixed table of the main frame's tool bars and moves their visibility flags and button
 * lists to and from the profile. Flags are matched to bars by position in the table, so its order
 * also fixes the meaning of DisplayFlags::bars. Button lists are only written here, as numbered
 * entries followed by their count.
 */
#include "ide/app/windows/frame_bars.h"

#include "ide/app/windows/frame_profile.h"

#include <algorithm>
#include <array>
#include <string>

namespace q3v::ide::app {

namespace {

// The standard and build bars have the visible bit 0x10000000 set, the other two do not. The
// plug-in bar alone is aligned left (0x1000); the rest are aligned top (0x2000).
// DisplayFlags::bars has four elements, so a bar added here needs that array to grow with it.
constexpr std::array kBars = {
    FrameBarSpec{kIdStandardBar, "StandardBar", "Standard", 0x50402831, "TollBar", -1},
    FrameBarSpec{kIdBuildBar, "BuildBar", "Build", 0x50402831, "TollBarOX", -1},
    FrameBarSpec{kIdPluginBar, "OptionBar", "Option", 0x40401431, "TollBarOPT", 60},
    FrameBarSpec{kIdExToolBar, "ExToolBar", "Ex-tool", 0x40402831, "TollBarTOOL", 80},
};

constexpr char kToolBarSection[] = "ToolBar";
constexpr std::array kBuildNotStored = {kIdDebug, kIdEditButton};

} // namespace

std::span<const FrameBarSpec> FrameBars() { return kBars; }

DisplayFlags ReadDisplayFlags(FrameProfile& profile) {
    DisplayFlags flags;
    flags.statusBar = profile.GetInt(kDisplaySection, kStatusBarDisplayKey, 1);
    for (size_t i = 0; i < kBars.size(); ++i) flags.bars[i] = profile.GetInt(kDisplaySection, kBars[i].displayKey, 1);
    return flags;
}

void WriteDisplayFlags(FrameProfile& profile, const DisplayFlags& flags) {
    profile.WriteInt(kDisplaySection, kStatusBarDisplayKey, flags.statusBar);
    for (size_t i = 0; i < kBars.size(); ++i) profile.WriteInt(kDisplaySection, kBars[i].displayKey, flags.bars[i]);
}

void SaveBarButtons(FrameProfile& profile, std::string_view prefix, std::string_view countKey,
                    const std::vector<unsigned>& ids, std::span<const unsigned> notStored) {
    int stored = 0;
    // The limit counts positions in the list, skipped buttons included: 64 ids with two of them
    // left out store 62.
    for (size_t i = 0; i < ids.size() && i < kMaxStoredButtons; ++i) {
        if (std::find(notStored.begin(), notStored.end(), ids[i]) != notStored.end()) continue;
        // The number comes from the stored count, not the position: ids 10, Debug, 0, 20 become
        // BldBtn0=10, BldBtn1=0, BldBtn2=20 and a count of 3.
        profile.WriteInt(kToolBarSection, std::string(prefix) + std::to_string(stored), static_cast<int>(ids[i]));
        ++stored;
    }
    profile.WriteInt(kToolBarSection, countKey, stored);
}

void SaveToolBarButtons(FrameProfile& profile, const std::vector<unsigned>* standard,
                        const std::vector<unsigned>* build) {
    // A null list leaves that bar's stored entries and count untouched, whereas an empty list
    // writes a count of 0.
    if (standard) SaveBarButtons(profile, "StdBtn", "StdBtnCnt", *standard);
    if (build) SaveBarButtons(profile, "BldBtn", "BldBtnCnt", *build, kBuildNotStored);
}

int AddButtonSlot(int buttonCount, int hitSlot) {
    // A point past the last button also gives -1: with 5 buttons, slots 0 to 4 are accepted.
    if (buttonCount >= kMaxStoredButtons || hitSlot < 0 || hitSlot >= buttonCount) return -1;
    return hitSlot;
}

} // namespace q3v::ide::app
