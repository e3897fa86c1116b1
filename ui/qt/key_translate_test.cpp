/*
 * Checks the key translation from three sides: a table of key codes run through synthetic, native
 * and release events, the modifier keys on their own, and delivery by QTest into a widget.
 * Translations are compared as whole KeyStrokes, so a wrong modifier fails as surely as a wrong
 * key code.
 */
#include "ui/qt/key_translate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

// Qt's flags as plain unsigned, so the table can combine them with | in constant expressions;
// fromInt turns them back for the events.
constexpr unsigned kNone = Qt::NoModifier;
constexpr unsigned kPad = Qt::KeypadModifier;
constexpr unsigned kCtrl = Qt::ControlModifier;
constexpr unsigned kShift = Qt::ShiftModifier;
constexpr unsigned kAlt = Qt::AltModifier;

// One expected translation. vk holds the literal number, not the kVk constant, so a wrong constant
// is caught too; mods holds the kMod flags, where the keypad flag leaves no trace.
struct TranslateCase {
    int key;
    unsigned qt_mods;
    unsigned vk;
    unsigned char mods;
};

// The ends of the ranges are covered: F1 is 112 and F24 is 112 + 23 = 135, pad 0 is 96 and pad 9
// is 96 + 9 = 105. The asterisk appears twice, as 56 for the shifted 8 and as 106 on the pad.
constexpr TranslateCase kCases[] = {
    // Letters whatever the case, digits, function keys.
    {Qt::Key_A, kNone, 65, 0},
    {Qt::Key_K, kCtrl, 75, kModCtrl},
    {Qt::Key_Z, kShift, 90, kModShift},
    {Qt::Key_0, kNone, 48, 0},
    {Qt::Key_9, kAlt, 57, kModAlt},
    {Qt::Key_F1, kNone, 112, 0},
    {Qt::Key_F12, kNone, 123, 0},
    {Qt::Key_F24, kNone, 135, 0},
    // Named keys.
    {Qt::Key_Backspace, kNone, 8, 0},
    {Qt::Key_Tab, kNone, 9, 0},
    {Qt::Key_Backtab, kShift, 9, kModShift},
    {Qt::Key_Return, kNone, 13, 0},
    {Qt::Key_Pause, kNone, 19, 0},
    {Qt::Key_CapsLock, kNone, 20, 0},
    {Qt::Key_Kana_Lock, kNone, 21, 0},
    {Qt::Key_Escape, kNone, 27, 0},
    {Qt::Key_Space, kNone, 32, 0},
    {Qt::Key_PageUp, kNone, 33, 0},
    {Qt::Key_PageDown, kNone, 34, 0},
    {Qt::Key_End, kNone, 35, 0},
    {Qt::Key_Home, kNone, 36, 0},
    {Qt::Key_Left, kNone, 37, 0},
    {Qt::Key_Up, kNone, 38, 0},
    {Qt::Key_Right, kNone, 39, 0},
    {Qt::Key_Down, kNone, 40, 0},
    {Qt::Key_Select, kNone, 41, 0},
    {Qt::Key_Execute, kNone, 43, 0},
    {Qt::Key_Insert, kNone, 45, 0},
    {Qt::Key_Delete, kNone, 46, 0},
    {Qt::Key_Help, kNone, 47, 0},
    // OEM keys at their US places, shifted or not.
    {Qt::Key_Semicolon, kNone, 186, 0},
    {Qt::Key_Colon, kShift, 186, kModShift},
    {Qt::Key_Equal, kNone, 187, 0},
    {Qt::Key_Plus, kShift | kCtrl, 187, kModCtrl | kModShift},
    {Qt::Key_Comma, kNone, 188, 0},
    {Qt::Key_Less, kShift, 188, kModShift},
    {Qt::Key_Minus, kCtrl, 189, kModCtrl},
    {Qt::Key_Underscore, kShift, 189, kModShift},
    {Qt::Key_Period, kNone, 190, 0},
    {Qt::Key_Greater, kShift, 190, kModShift},
    {Qt::Key_Slash, kNone, 191, 0},
    {Qt::Key_Question, kShift, 191, kModShift},
    {Qt::Key_QuoteLeft, kNone, 192, 0},
    {Qt::Key_AsciiTilde, kShift, 192, kModShift},
    {Qt::Key_BracketLeft, kNone, 219, 0},
    {Qt::Key_BraceLeft, kShift, 219, kModShift},
    {Qt::Key_Backslash, kNone, 220, 0},
    {Qt::Key_Bar, kShift, 220, kModShift},
    {Qt::Key_BracketRight, kNone, 221, 0},
    {Qt::Key_BraceRight, kShift, 221, kModShift},
    {Qt::Key_Apostrophe, kNone, 222, 0},
    {Qt::Key_QuoteDbl, kShift, 222, kModShift},
    // Shifted digits are their digit keys.
    {Qt::Key_Exclam, kShift, 49, kModShift},
    {Qt::Key_At, kShift, 50, kModShift},
    {Qt::Key_Asterisk, kShift, 56, kModShift},
    {Qt::Key_ParenLeft, kShift, 57, kModShift},
    {Qt::Key_ParenRight, kShift, 48, kModShift},
    // The number pad has codes of its own; its Enter and cursor keys are the main ones.
    {Qt::Key_0, kPad, 96, 0},
    {Qt::Key_5, kPad | kCtrl, 101, kModCtrl},
    {Qt::Key_9, kPad, 105, 0},
    {Qt::Key_Asterisk, kPad, 106, 0},
    {Qt::Key_Plus, kPad | kCtrl, 107, kModCtrl},
    {Qt::Key_Minus, kPad, 109, 0},
    {Qt::Key_Period, kPad, 110, 0},
    {Qt::Key_Comma, kPad, 110, 0},
    {Qt::Key_Slash, kPad, 111, 0},
    {Qt::Key_Enter, kPad, 13, 0},
    {Qt::Key_Home, kPad, 36, 0},
    {Qt::Key_Clear, kPad, 12, 0},
    // All three modifiers; keys outside the table.
    {Qt::Key_A, kCtrl | kShift | kAlt, 65, kModCtrl | kModShift | kModAlt},
    {Qt::Key_unknown, kNone, 0, 0},
    {0x0444, kNone, 0, 0}, // a Cyrillic letter
    {Qt::Key_VolumeUp, kCtrl, 0, kModCtrl},
};

TEST(TranslateKey, Table) {
    for (const TranslateCase& c : kCases) {
        // Names the row in a failure message, since all rows run through the same expectations.
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << c.key << " mods 0x" << c.qt_mods);
        const auto mods = Qt::KeyboardModifiers::fromInt(int(c.qt_mods));
        QKeyEvent synthetic(QEvent::KeyPress, c.key, mods);
        EXPECT_EQ(TranslateKey(synthetic), (KeyStroke{c.vk, c.mods}));
        // An event from the window system carries native codes; they change nothing.
        QKeyEvent native(QEvent::KeyPress, c.key, mods, 38, 0x61, 0x14, QString());
        // The native numbers are the same for every row, so a translation that read them could not
        // match the table.
        EXPECT_EQ(TranslateKey(native), (KeyStroke{c.vk, c.mods}));
        QKeyEvent release(QEvent::KeyRelease, c.key, mods);
        EXPECT_EQ(TranslateKey(release), (KeyStroke{c.vk, c.mods}));
    }
}

// The window system reports the modifiers held before a modifier key's own event; the
// stroke carries those held after it.
TEST(TranslateKey, ModifierKeysThemselves) {
    // bit is the flag the release event reports; mod is what the press must yield.
    struct Row {
        int key;
        Qt::KeyboardModifier bit;
        unsigned vk;
        unsigned char mod;
    };
    const Row rows[] = {{Qt::Key_Shift, Qt::ShiftModifier, 16, kModShift},
                        {Qt::Key_Control, Qt::ControlModifier, 17, kModCtrl},
                        {Qt::Key_Alt, Qt::AltModifier, 18, kModAlt}};
    for (const Row& r : rows) {
        // No flag is passed, yet Shift must come out as {16, kModShift}, because
        // QKeyEvent::modifiers() flips the bit of the key itself.
        QKeyEvent down(QEvent::KeyPress, r.key, Qt::NoModifier, 50, 0xffe1, 0, QString());
        EXPECT_EQ(TranslateKey(down), (KeyStroke{r.vk, r.mod}));
        // The same flip clears the bit: Shift released with ShiftModifier set gives {16, 0}.
        QKeyEvent up(QEvent::KeyRelease, r.key, r.bit, 50, 0xffe1, 0, QString());
        EXPECT_EQ(TranslateKey(up), (KeyStroke{r.vk, 0}));
    }
}

// Events sent with QTest reach a widget with native key 0 and translate the same way.
class StrokeRecorder : public QLineEdit {
public:
    std::vector<KeyStroke> strokes;

protected:
    // Does not pass the event on to QLineEdit, so the text stays as it was; releases are not
    // recorded.
    void keyPressEvent(QKeyEvent* e) override {
        EXPECT_EQ(e->nativeVirtualKey(), 0u);
        strokes.push_back(TranslateKey(*e));
    }
};

TEST(TranslateKey, SyntheticEventsThroughAWidget) {
    StrokeRecorder w;
    // Two presses reach the widget: Control itself as {17, kModCtrl}, then K as 65 + 10 = 75.
    QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
    // The keypad flag picks 109; without it the minus key would be 189.
    QTest::keyClick(&w, Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ShiftModifier);
    // A character with no modifiers is one press: x is 65 + 23 = 88, the seventh and last stroke.
    QTest::keyClick(&w, 'x');
    // QTest presses the modifier keys first.
    const std::vector<KeyStroke> expected = {
        {17, kModCtrl}, {75, kModCtrl},   {17, kModCtrl}, {109, kModCtrl},
        {16, kModShift}, {187, kModShift}, {88, 0}};
    EXPECT_EQ(w.strokes, expected);
}

} // namespace
} // namespace q3v::ui
