// The editor's screen font: the logical-font description a view keeps, the font objects it
// owns, and the font database they come from (installed faces, fonts by point size at the
// screen's resolution, the system's fixed fallback). The Qt side serves the database from
// the real font database; tests use fixed metrics.
#pragma once

#include "ui/core/font_metrics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace q3v::ide {

// Values of the logical-font description.
inline constexpr int kDefaultCharset = 1;
inline constexpr int kOutTtPrecis = 4;
inline constexpr int kDraftQuality = 1;
inline constexpr int kFixedPitch = 1;
inline constexpr int kFfModern = 0x30;
// The longest face name a description holds, in bytes; a longer name is no installed face.
inline constexpr size_t kMaxFaceBytes = 31;

struct LogFont {
    int32_t height = 0;
    int32_t outPrecision = 0;
    int32_t clipPrecision = 0;
    int32_t quality = 0;
    int32_t pitchAndFamily = 0;
    int32_t charSet = 0;
    std::string faceName; // UTF-8
};

// A font made for the screen.
class EditorFont {
  public:
    virtual ~EditorFont() = default;
    // Null when the font's metrics cannot be read.
    virtual const ui::FontMetrics* Metrics() const = 0;
    virtual std::string Face() const = 0;
    // The size it was made at, in tenths of a point.
    virtual int PointSize() const = 0;
};

class ScreenFonts {
  public:
    virtual ~ScreenFonts() = default;
    // The font families hold this face (compared exactly).
    virtual bool IsInstalled(std::string_view face) = 0;
    // A font of `face` at `tenths` of a point on the screen; null when it cannot be made.
    virtual std::unique_ptr<EditorFont> CreatePointFont(int tenths, std::string_view face) = 0;
    // The system's fixed font, used when a face is missing; null metrics when unreadable.
    virtual const ui::FontMetrics* FixedFontMetrics() = 0;
};

} // namespace q3v::ide
