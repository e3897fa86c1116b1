// The frame commands the window layer's MDI frame and child handle themselves.
#pragma once

namespace q3v::ui {

inline constexpr unsigned kIdWindowCascade = 57650;
inline constexpr unsigned kIdWindowTileHorz = 57651; // one above the other
inline constexpr unsigned kIdWindowTileVert = 57652; // side by side
inline constexpr unsigned kIdWindowSplit = 57653;

} // namespace q3v::ui
