#include "ide/util/hot_key_capture.h"

#include "ide/util/ime_state.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace q3v::ide::util {
namespace {

// Key names of the sequences below and their codes.
unsigned Code(const std::string& key) {
    static const std::map<std::string, unsigned> named = {
        {"Ctrl", 17},     {"Shift", 16},  {"Alt", 18},     {"Back", 8},      {"Del", 46},
        {"Tab", 9},       {"Esc", 27},    {"Space", 32},   {"Ins", 45},      {"Pause", 19},
        {"Enter", 13},    {"Left", 37},   {"Down", 40},    {"Home", 36},     {"PgUp", 33},
        {"Pad5", 101},    {"Pad0", 96},   {"PadMinus", 109}, {"PadPlus", 107}, {"PadStar", 106},
        {"PadDot", 110},  {"PadSlash", 111}, {"Minus", 189}, {"Dot", 190},   {"Slash", 191},
        {"Semi", 186},    {"Equal", 187}, {"LBracket", 219}, {"Backslash", 220},
        {"RBracket", 221}, {"Quote", 222}, {"F1", 112},    {"F2", 113},      {"F5", 116},
        {"F12", 123},     {"F13", 124},   {"Apps", 93},
    };
    auto it = named.find(key);
    if (it != named.end()) return it->second;
    if (key.size() == 1) return static_cast<unsigned char>(key[0]); // letters and digits
    ADD_FAILURE() << "unknown key " << key;
    return 0;
}

struct Outcome {
    std::string text;
    int strokes;
    unsigned first, second;
    unsigned bits;
};

// Steps: "+K" key down, "-K" key up, "~Alt" system key up, "*K" an auto-repeat of K,
// "!" losing the focus, "C" Clear.
void Play(HotKeyCapture& c, const std::string& steps, std::vector<bool>* taken = nullptr) {
    std::istringstream in(steps);
    std::string step;
    while (in >> step) {
        const std::string key = step.substr(1);
        switch (step[0]) {
        case '+': {
            bool t = c.OnKeyDown(Code(key), 1, false);
            if (taken) taken->push_back(t);
            break;
        }
        case '*': c.OnKeyDown(Code(key), 1, true); break;
        case '-': c.OnKeyUp(Code(key)); break;
        case '~': c.OnSysKeyUp(Code(key)); break;
        case '!': c.OnKillFocus(); break;
        case 'C': c.Clear(); break;
        default: ADD_FAILURE() << "bad step " << step;
        }
    }
}

struct SequenceCase {
    const char* what;
    const char* steps;
    Outcome expected;
};

const SequenceCase kSequences[] = {
    // The worked sequence, step by step.
    {"Ctrl shows its prefix", "+Ctrl", {"Ctrl+", 0, 0, 0, 0}},
    {"Ctrl+K", "+Ctrl +K", {"Ctrl+K", 1, 75, 0, 1}},
    {"Ctrl+K released", "+Ctrl +K -K -Ctrl", {"Ctrl+K", 1, 75, 0, 1}},
    {"Alt waits for the second stroke", "+Ctrl +K -K -Ctrl +Alt", {"Ctrl+K, Alt+", 1, 75, 0, 1}},
    {"Ctrl+K, Alt+X", "+Ctrl +K -K -Ctrl +Alt +X", {"Ctrl+K, Alt+X", 2, 75, 88, 0x41}},
    {"Alt released again drops its prefix", "+Ctrl +K -K -Ctrl +Alt ~Alt",
     {"Ctrl+K", 1, 75, 0, 1}},
    {"second stroke without a modifier", "+Ctrl +K -K -Ctrl +X", {"Ctrl+K, X", 2, 75, 88, 1}},
    // First strokes.
    {"a letter alone is refused", "+A -A", {"", 0, 0, 0, 0}},
    {"F5 alone is taken", "+F5 -F5", {"F5", 1, 116, 0, 0}},
    {"Home alone is taken", "+Home", {"Home", 1, 36, 0, 0}},
    {"an arrow alone is refused", "+Left", {"", 0, 0, 0, 0}},
    {"Ctrl+Left", "+Ctrl +Left", {"Ctrl+Left Arrow", 1, 37, 0, 1}},
    {"Shift+A is refused", "+Shift +A", {"Shift+", 0, 0, 0, 0}},
    {"Shift+F2 is taken", "+Shift +F2", {"Shift+F2", 1, 113, 0, 2}},
    {"Ctrl+Shift+A", "+Ctrl +Shift +A", {"Ctrl+Shift+A", 1, 65, 0, 3}},
    {"Ctrl+Alt+Shift+A", "+Ctrl +Alt +Shift +A", {"Ctrl+Alt+Shift+A", 1, 65, 0, 7}},
    {"Shift then Ctrl shows the fixed order", "+Shift +Ctrl", {"Ctrl+Shift+", 0, 0, 0, 0}},
    // Two strokes then a third.
    {"Ctrl+K, Ctrl+L", "+Ctrl +K -K +L", {"Ctrl+K, Ctrl+L", 2, 75, 76, 0x11}},
    {"a third key starts again", "+Ctrl +K -K +L -L +M", {"Ctrl+M", 1, 77, 0, 1}},
    {"a third key alone is refused", "+Ctrl +K -K +L -L -Ctrl +M",
     {"Ctrl+K, Ctrl+L", 2, 75, 76, 0x11}},
    {"a modifier after two strokes starts again", "+F5 +F2 +Alt", {"Alt+", 0, 0, 0, 0}},
    {"and its release empties the text", "+F5 +F2 +Alt -Alt", {"", 0, 0, 0, 0}},
    // Keys that do nothing, or empty the combination.
    {"F1 produces nothing", "+F1 -F1", {"", 0, 0, 0, 0}},
    {"Ctrl+F1 produces nothing", "+Ctrl +F1", {"Ctrl+", 0, 0, 0, 0}},
    {"Backspace empties", "+Ctrl +K -K -Ctrl +Back", {"", 0, 0, 0, 0}},
    {"Delete empties but keeps the held prefix", "+Ctrl +K +Del", {"Ctrl+", 0, 0, 0, 0}},
    {"Tab, Esc, Space, Insert, Pause are ignored", "+F5 +Tab +Esc +Space +Ins +Pause",
     {"F5", 1, 116, 0, 0}},
    {"an auto-repeat is not a stroke", "+Ctrl +K *K *K", {"Ctrl+K", 1, 75, 0, 1}},
    // The number pad and the minus keys.
    {"Ctrl with the number-pad 5", "+Ctrl +Pad5", {"Ctrl+5", 1, 53, 0, 1}},
    {"Ctrl with the number-pad minus", "+Ctrl +PadMinus", {"Ctrl+-", 1, 109, 0, 1}},
    {"Ctrl with the main minus", "+Ctrl +Minus", {"Ctrl+-", 1, 109, 0, 1}},
    {"number-pad 5 alone is refused", "+Pad5", {"", 0, 0, 0, 0}},
    {"number-pad minus alone is refused", "+PadMinus", {"", 0, 0, 0, 0}},
    {"main minus alone is refused", "+Minus", {"", 0, 0, 0, 0}},
    {"Ctrl with . and /", "+Ctrl +Dot -Dot +Slash", {"Ctrl+., Ctrl+/", 2, 110, 111, 0x11}},
    {"Ctrl with the OEM keys named in the table", "+Ctrl +Equal -Equal +RBracket",
     {"Ctrl+;, Ctrl+]", 2, 187, 221, 0x11}},
    {"Ctrl with \\", "+Ctrl +Backslash", {"Ctrl+\\", 1, 92, 0, 1}},
    {"Ctrl with an unnamed OEM key is refused", "+Ctrl +Semi +Quote", {"Ctrl+", 0, 0, 0, 0}},
    {"Ctrl++ is a whole stroke", "+Ctrl +PadPlus", {"Ctrl++", 1, 107, 0, 1}},
    {"a key after Ctrl++ is the second stroke", "+Ctrl +PadPlus -PadPlus +X",
     {"Ctrl++, Ctrl+X", 2, 107, 88, 0x11}},
    {"Ctrl++ then Alt waits", "+Ctrl +PadPlus -PadPlus -Ctrl +Alt",
     {"Ctrl++, Alt+", 1, 107, 0, 1}},
    {"a plain + as second stroke", "+Ctrl +K -K -Ctrl +PadPlus", {"Ctrl+K, +", 2, 75, 107, 1}},
    {"a key after Ctrl+K, + starts a new combination",
     "+Ctrl +K -K -Ctrl +PadPlus -PadPlus +Ctrl +Y", {"Ctrl+Y", 1, 89, 0, 1}},
    {"a plain key after Ctrl+K, + is refused", "+Ctrl +K -K -Ctrl +PadPlus -PadPlus +Y",
     {"Ctrl+K, +", 2, 75, 107, 1}},
    // Modifiers coming and going around the first stroke.
    {"Ctrl again after Ctrl+K", "+Ctrl +K -K -Ctrl +Ctrl", {"Ctrl+K, Ctrl+", 1, 75, 0, 1}},
    {"and released", "+Ctrl +K -K -Ctrl +Ctrl -Ctrl", {"Ctrl+K", 1, 75, 0, 1}},
    {"Shift second stroke", "+Ctrl +K -K -Ctrl +Shift +Z", {"Ctrl+K, Shift+Z", 2, 75, 90, 0x21}},
    {"a frozen prefix ignores a further modifier", "+Ctrl +K +Alt", {"Ctrl+K", 1, 75, 0, 1}},
    {"losing the focus drops the held prefix", "+Ctrl +K -K -Ctrl +Alt !",
     {"Ctrl+K", 1, 75, 0, 1}},
    {"losing the focus while only Ctrl is held", "+Ctrl !", {"", 0, 0, 0, 0}},
    {"Clear with nothing held", "+F5 C", {"", 0, 0, 0, 0}},
    {"a system key up ends the freeze only for Alt", "+Alt +X -X ~Alt", {"Alt+X", 1, 88, 0, 4}},
    {"Ctrl's system key up keeps the freeze", "+Ctrl +Alt +X ~Ctrl ~Alt +Shift",
     {"Ctrl+Alt+X, Shift+", 1, 88, 0, 5}},
};

TEST(HotKeyCapture, Sequences) {
    for (const SequenceCase& c : kSequences) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.steps);
        HotKeyCapture k;
        Play(k, c.steps);
        EXPECT_EQ(k.text(), c.expected.text);
        EXPECT_EQ(k.stroke_count(), c.expected.strokes);
        EXPECT_EQ(k.first_key(), c.expected.first);
        EXPECT_EQ(k.second_key(), c.expected.second);
        EXPECT_EQ(k.modifier_bits(), c.expected.bits);
    }
}

TEST(HotKeyCapture, KeysNotTakenGoToTheControl) {
    HotKeyCapture k;
    std::vector<bool> taken;
    // Enter and an unnamed OEM key are the control's; named keys and assignable keys are
    // taken, also when refused as a first stroke.
    Play(k, "+Enter +Semi +F13 +A +Tab +Ctrl +Apps", &taken);
    EXPECT_EQ(taken, (std::vector<bool>{false, false, false, true, true, true, true}));
    EXPECT_EQ(k.text(), "Ctrl+]");
    EXPECT_TRUE(k.key_held());
    k.OnKeyUp(93);
    EXPECT_FALSE(k.key_held());
}

TEST(HotKeyCapture, NoKeyIsTakenDuringAComposition) {
    FixedImeState ime(true);
    HotKeyCapture k;
    std::vector<bool> taken;
    Play(k, "+Ctrl +K +F5", &taken);
    EXPECT_EQ(taken, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(k.text(), "");
    EXPECT_EQ(k.stroke_count(), 0);
    ime.set_composing(false);
    Play(k, "+F5");
    EXPECT_EQ(k.text(), "F5");
}

TEST(HotKeyCapture, OwnerTextIsReadBack) {
    HotKeyCapture k;
    k.set_text(std::string(300, 'x'));
    EXPECT_EQ(k.text().size(), 259u); // the control's text is read into 260 bytes
    k.Clear();
    k.set_text("Ctrl+");
    Play(k, "+Q"); // a waiting prefix the owner wrote takes the key
    EXPECT_EQ(k.text(), "Ctrl+Q");
    EXPECT_EQ(k.stroke_count(), 1);
}

TEST(HotKeyCapture, KeyNamesAndKeyClasses) {
    struct Row {
        unsigned vk;
        bool named;
        const char* name;
        unsigned becomes;
    };
    const Row rows[] = {{101, false, "5", 53}, {189, true, "-", 109}, {112, true, "", 0},
                        {220, false, "\\", 92}, {36, true, "Home", 36}, {75, false, "K", 75}};
    for (const Row& r : rows) {
        unsigned vk = r.vk;
        std::string name = "junk";
        EXPECT_EQ(HotKeyCapture::GetKeyName(vk, name), r.named) << r.vk;
        EXPECT_EQ(name, r.name) << r.vk;
        EXPECT_EQ(vk, r.becomes) << r.vk;
    }
    {
        FixedImeState ime(true);
        unsigned vk = 36;
        std::string name;
        EXPECT_FALSE(HotKeyCapture::GetKeyName(vk, name));
        EXPECT_EQ(vk, 0u);
        EXPECT_EQ(name, std::string(1, '\0'));
    }
    for (unsigned vk : {48u, 57u, 61u, 65u, 93u, 96u, 105u, 106u, 107u, 109u, 110u, 111u})
        EXPECT_TRUE(HotKeyCapture::IsAssignableKey(vk)) << vk;
    for (unsigned vk : {0u, 47u, 58u, 64u, 94u, 95u, 108u, 112u, 187u, 189u, 220u, 255u})
        EXPECT_FALSE(HotKeyCapture::IsAssignableKey(vk)) << vk;
    EXPECT_TRUE(HotKeyCapture::IsAssignableKey(256 + 65)); // read as a byte
    for (char c : std::string("*+-./;A0[\\]`=a")) EXPECT_TRUE(HotKeyCapture::IsPlainKey(c)) << c;
    for (char c : std::string(",'^_|")) EXPECT_FALSE(HotKeyCapture::IsPlainKey(c)) << c;
}

} // namespace
} // namespace q3v::ide::util
