// The project window's placement value "max,top,bottom,left,right" (MDI-area coordinates,
// unsigned decimal numbers), its default rectangle and the checks a stored value must pass.
// No window here: the frame reads and writes the value, this decides what it means.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace q3v::ide {

inline constexpr char kPrjPosKey[] = "PrjPos";
inline constexpr char kPrjPosSection[] = "VorazorOvazeri";
inline constexpr char kPrjPosRegistryKey[] = "Position";
inline constexpr size_t kPrjPosMaxLength = 256;

struct PrjRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const PrjRect&, const PrjRect&) = default;
};

// Left 0, top 0, a third of the maximised width and the maximised height, both less the
// sizing frames.
PrjRect DefaultPrjRect(int maxWidth, int maxHeight, int frameWidth, int frameHeight);

std::string FormatPrjPos(bool maximized, const PrjRect& normal);

// 0 for an empty value (rect = the default, the flag untouched); else 1 with the flag from
// the first field and the stored rectangle, or the default one when the value is not five
// numbers or the rectangle is empty, inverted or lies beyond the default's reach.
int ParsePrjPos(std::string_view value, const PrjRect& defaultRect, PrjRect& rect, bool& maximized);

// The window-state file's value wins when it is not empty.
inline const std::string& ChoosePrjPos(const std::string& registry, const std::string& prk) {
    return prk.empty() ? registry : prk;
}

} // namespace q3v::ide
