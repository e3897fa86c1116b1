// The "Quillo_Env" settings that the caret and scrolling code of the editor view reads,
// with their defaults.
#pragma once

#include "ide/editor/editor_host.h"

#include <algorithm>
#include <string_view>

namespace q3v::ide {

struct ViewSetting {
    std::string_view key;
    int fallback;
};

inline constexpr ViewSetting kSetVScroll{"VScroll", 1};
inline constexpr ViewSetting kSetHScroll{"HScroll", 1};
inline constexpr ViewSetting kSetScrolCaret{"ScrolCaret", 1};
inline constexpr ViewSetting kSetHalfScroll{"HalfScroll", 0};
inline constexpr ViewSetting kSetWheel{"Wheel", 3};
inline constexpr ViewSetting kSetUnderLine{"UnderLine", 0};
inline constexpr ViewSetting kSetTab{"Tab", 4};
inline constexpr ViewSetting kSetIndent{"Indent", 4};
inline constexpr ViewSetting kSetTabSpcQlw{"TabSpcQLW", 0};
inline constexpr ViewSetting kSetIndentSpcQlw{"IndentSpcQLW", 0};

inline int ReadSetting(SettingsReader& s, const ViewSetting& v) {
    return s.GetInt("Quillo_Env", v.key, v.fallback);
}
inline bool IsSettingOn(SettingsReader& s, const ViewSetting& v) {
    return ReadSetting(s, v) != 0;
}

// Wheel steps per message: at most 16.
inline int WheelSteps(SettingsReader& s) {
    return std::min(16, ReadSetting(s, kSetWheel));
}

} // namespace q3v::ide
