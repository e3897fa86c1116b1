#include "ui/core/keys.h"

#include <array>

namespace q3v::ui {

namespace {

struct NameRow {
    unsigned vk;
    const char* name;
    unsigned becomes; // the code after the look-up
};

// Named keys; the ones with an empty name are taken or ignored by their code alone.
constexpr std::array<NameRow, 35> kNamed{{
    {kVkBack, "", kVkBack},
    {kVkTab, "", kVkTab},
    {kVkShift, "", kVkShift},
    {kVkControl, "", kVkControl},
    {kVkMenu, "", kVkMenu},
    {kVkPause, "", kVkPause},
    {kVkCapital, "", kVkCapital},
    {kVkKana, "", kVkKana},
    {kVkEscape, "", kVkEscape},
    {kVkSpace, "", kVkSpace},
    {kVkSelect, "", kVkSelect},
    {kVkExecute, "", kVkExecute},
    {kVkInsert, "", kVkInsert},
    {kVkDelete, "", kVkDelete},
    {kVkHelp, "", kVkHelp},
    {kVkPrior, "Page Up", kVkPrior},
    {kVkNext, "Page Down", kVkNext},
    {kVkEnd, "End", kVkEnd},
    {kVkHome, "Home", kVkHome},
    {kVkLeft, "Left Arrow", kVkLeft},
    {kVkUp, "Up Arrow", kVkUp},
    {kVkRight, "Right Arrow", kVkRight},
    {kVkDown, "Down Arrow", kVkDown},
    {kVkMultiply, "*", kVkMultiply},
    {kVkAdd, "+", kVkAdd},
    {kVkSubtract, "-", kVkSubtract},
    {kVkOemMinus, "-", kVkSubtract},
    {kVkDecimal, ".", kVkDecimal},
    {kVkOemPeriod, ".", kVkDecimal},
    {kVkDivide, "/", kVkDivide},
    {kVkOem2, "/", kVkDivide},
    {kVkF1, "", 0},
    {kVkOemPlus, ";", kVkOemPlus},
    {kVkOem4, "[", kVkOem4},
    {kVkOem6, "]", kVkOem6},
}};

// F2 to F12 are named after themselves.
constexpr unsigned kVkF2 = kVkF1 + 1;
constexpr const char* kFunctionNames[] = {"F2", "F3", "F4",  "F5",  "F6", "F7",
                                          "F8", "F9", "F10", "F11", "F12"};

// Keys that are not named but change their code.
constexpr unsigned kBackslash = '\\';

} // namespace

KeyLookup LookUpKey(unsigned vk) {
    KeyLookup r;
    r.vk = vk;
    for (const NameRow& row : kNamed) {
        if (row.vk == vk) {
            r.named = true;
            r.name = row.name;
            r.vk = row.becomes;
            return r;
        }
    }
    if (vk >= kVkF2 && vk <= kVkF12) {
        r.named = true;
        r.name = kFunctionNames[vk - kVkF2];
    } else if (vk >= kVkNumpad0 && vk <= kVkNumpad9) {
        r.vk = vk - kVkNumpad0 + kVk0;
    } else if (vk == kVkOem5) {
        r.vk = kBackslash;
    }
    return r;
}

std::string KeyName(unsigned vk) {
    KeyLookup k = LookUpKey(vk);
    if (k.named) return k.name;
    if (k.vk > 32 && k.vk < 127) return std::string(1, static_cast<char>(k.vk));
    return {};
}

std::string ModifierPrefix(unsigned char mods) {
    std::string p;
    if (mods & kModCtrl) p += "Ctrl+";
    if (mods & kModAlt) p += "Alt+";
    if (mods & kModShift) p += "Shift+";
    return p;
}

} // namespace q3v::ui
