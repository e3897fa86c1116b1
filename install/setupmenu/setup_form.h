// The setup menu's form: every control with its place in twips (15 to a pixel) and its text.
#pragma once

#include <span>

namespace q3v::setupmenu {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kFormWidth = 11025;
inline constexpr int kFormHeight = 5475;

inline constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

enum class FormKind { label, frame, check, button };

struct FormControl {
    FormKind kind;
    const char* name;   // the object name a scenario clicks
    const char* parent; // the frame it stands in, nullptr: the window
    const char* text;
    int left, top, width, height; // twips, in the parent
};

inline constexpr const char* kFormCaption = "Zentro Lumo ソフトウェアSetup";
inline constexpr const char* kCompletedText = "インストールが完了しました";

std::span<const FormControl> SetupForm();

} // namespace q3v::setupmenu
