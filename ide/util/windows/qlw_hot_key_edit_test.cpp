/*
 * Feeds scripted key events to the hot-key control and compares the text, stroke count, key codes
 * and modifier bits it ends up with. A step string is split into presses and releases, each key
 * name is turned into a Qt key, and the held modifiers are carried from step to step. Further
 * tests cover auto-repeat, composition, loss of focus, text set by the owner and keys passed on to
 * the dialog.
 */
#include "ide/util/windows/qlw_hot_key_edit.h"

#include "ide/util/ime_state.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

// `extra` tells a number-pad key from its main twin: "Pad5" and "5" share Qt::Key_5 and differ
// only in KeypadModifier.
struct QtKey {
    int key;
    Qt::KeyboardModifiers extra;
};

// A name that is not in the table must be one digit or capital letter: "K" gives Key_A + 10. A
// longer unknown name is reported as a failure.
QtKey KeyOf(const std::string& name) {
    static const std::map<std::string, QtKey> keys = {
        {"Ctrl", {Qt::Key_Control, {}}},  {"Shift", {Qt::Key_Shift, {}}},
        {"Alt", {Qt::Key_Alt, {}}},       {"Back", {Qt::Key_Backspace, {}}},
        {"Del", {Qt::Key_Delete, {}}},    {"Esc", {Qt::Key_Escape, {}}},
        {"Space", {Qt::Key_Space, {}}},   {"Ins", {Qt::Key_Insert, {}}},
        {"Enter", {Qt::Key_Return, {}}},  {"Home", {Qt::Key_Home, {}}},
        {"Left", {Qt::Key_Left, {}}},     {"Minus", {Qt::Key_Minus, {}}},
        {"F1", {Qt::Key_F1, {}}},         {"F5", {Qt::Key_F5, {}}},
        {"F10", {Qt::Key_F10, {}}},       {"Pad5", {Qt::Key_5, Qt::KeypadModifier}},
        {"PadMinus", {Qt::Key_Minus, Qt::KeypadModifier}},
        {"PadPlus", {Qt::Key_Plus, Qt::KeypadModifier}},
        {"Plus", {Qt::Key_Plus, {}}},      {"Semi", {Qt::Key_Semicolon, {}}},
    };
    if (auto it = keys.find(name); it != keys.end()) return it->second;
    EXPECT_EQ(name.size(), 1u) << name;
    const char c = name[0];
    if (c >= '0' && c <= '9') return {Qt::Key_0 + (c - '0'), {}};
    return {Qt::Key_A + (c - 'A'), {}};
}

// NoModifier marks an ordinary key, for which Press leaves the held set as it is.
Qt::KeyboardModifier ModifierOf(int key) {
    switch (key) {
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

// "+K" presses K, "-K" releases it, with the modifiers held at that moment, as the window
// system sends them (a modifier's own event carries the state before it).
void Press(QWidget* w, const std::string& steps) {
    std::istringstream in(steps);
    std::string step;
    Qt::KeyboardModifiers held;
    while (in >> step) {
        const QtKey k = KeyOf(step.substr(1));
        const bool down = step[0] == '+';
        if (down) QTest::keyPress(w, Qt::Key(k.key), held | k.extra);
        else QTest::keyRelease(w, Qt::Key(k.key), held | k.extra);
        // The held set changes only after the step was sent, so "+Ctrl" goes out without Ctrl in
        // it and "-Ctrl" still with it.
        if (Qt::KeyboardModifier m = ModifierOf(k.key); m != Qt::NoModifier)
            held = down ? held | m : held & ~Qt::KeyboardModifiers(m);
    }
}

// `first` and `second` are 0 while their stroke is missing. `bits` holds the first stroke's
// modifiers in the low four bits and the second's in the high four, with Ctrl 1, Shift 2 and Alt
// 4: 0x41 is Ctrl for the first and Alt for the second.
struct Case {
    const char* what;
    const char* steps;
    const char* text;
    int strokes;
    unsigned first, second, bits;
};

// An unfinished stroke shows only in the text: "Ctrl+K, Alt+" still counts one stroke, with no
// second key and no Alt bit. A modifier that stays down counts for the next stroke too, so K and L
// under one Ctrl give 0x11. Both minus keys end as 109, and the number-pad 5 as 53.
const Case kCases[] = {
    {"the worked sequence", "+Ctrl +K -K -Ctrl +Alt +X", "Ctrl+K, Alt+X", 2, 75, 88, 0x41},
    {"its first half", "+Ctrl +K -K -Ctrl +Alt", "Ctrl+K, Alt+", 1, 75, 0, 1},
    {"second stroke alone", "+Ctrl +K -K -Ctrl +X", "Ctrl+K, X", 2, 75, 88, 1},
    {"Ctrl++ from the number pad", "+Ctrl +PadPlus", "Ctrl++", 1, 107, 0, 1},
    {"then a second stroke", "+Ctrl +PadPlus -PadPlus +X", "Ctrl++, Ctrl+X", 2, 107, 88, 0x11},
    {"Ctrl with the number-pad 5", "+Ctrl +Pad5", "Ctrl+5", 1, 53, 0, 1},
    {"Ctrl with the number-pad minus", "+Ctrl +PadMinus", "Ctrl+-", 1, 109, 0, 1},
    {"Ctrl with the main minus", "+Ctrl +Minus", "Ctrl+-", 1, 109, 0, 1},
    {"number-pad keys alone are refused", "+Pad5 -Pad5 +PadMinus -PadMinus +Minus", "", 0, 0,
     0, 0},
    {"the = key is named ;", "+Ctrl +Plus", "Ctrl+;", 1, 187, 0, 1},
    {"F1 produces nothing", "+F1 -F1", "", 0, 0, 0, 0},
    {"F5 alone", "+F5 -F5", "F5", 1, 116, 0, 0},
    {"a letter alone is refused", "+A -A", "", 0, 0, 0, 0},
    {"Shift+A is refused", "+Shift +A -A -Shift", "", 0, 0, 0, 0},
    {"Ctrl+Shift+A", "+Ctrl +Shift +A", "Ctrl+Shift+A", 1, 65, 0, 3},
    {"Ctrl+Alt+Shift+A", "+Ctrl +Alt +Shift +A", "Ctrl+Alt+Shift+A", 1, 65, 0, 7},
    {"two strokes", "+Ctrl +K -K +L", "Ctrl+K, Ctrl+L", 2, 75, 76, 0x11},
    {"then a third starts again", "+Ctrl +K -K +L -L +M", "Ctrl+M", 1, 77, 0, 1},
    {"Backspace empties", "+Ctrl +K -K -Ctrl +Back -Back", "", 0, 0, 0, 0},
    {"Delete empties", "+F5 -F5 +Del -Del", "", 0, 0, 0, 0},
    {"Esc, Space and Insert are ignored", "+F5 -F5 +Esc -Esc +Space -Space +Ins -Ins", "F5", 1,
     116, 0, 0},
    {"Alt's release ends the freeze", "+Alt +X -X -Alt +Ctrl", "Alt+X, Ctrl+", 1, 88, 0, 4},
    {"an unnamed OEM key is refused", "+Ctrl +Semi", "Ctrl+", 0, 0, 0, 0},
};

TEST(CQlwHotKeyEdit, Sequences) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.steps);
        // The capture remembers its strokes from key to key, so each case needs a new control.
        CQlwHotKeyEdit edit;
        EXPECT_FALSE(edit.testAttribute(Qt::WA_InputMethodEnabled));
        Press(&edit, c.steps);
        EXPECT_EQ(edit.text().toStdString(), c.text);
        EXPECT_EQ(edit.stroke_count(), c.strokes);
        EXPECT_EQ(edit.first_key(), c.first);
        EXPECT_EQ(edit.second_key(), c.second);
        EXPECT_EQ(edit.modifier_bits(), c.bits);
    }
}

TEST(CQlwHotKeyEdit, AutoRepeatIsNoStroke) {
    CQlwHotKeyEdit edit;
    Press(&edit, "+Ctrl +K");
    // The window system repeats a held key as release and press pairs.
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_L, Qt::ControlModifier, QString(), true);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier, QString(), true);
    // The repeat pair carries L and not K, so a repeat taken as a stroke would show as a second
    // one after "Ctrl+K".
    QApplication::sendEvent(&edit, &up);
    QApplication::sendEvent(&edit, &down);
    EXPECT_EQ(edit.text(), "Ctrl+K");
    EXPECT_EQ(edit.stroke_count(), 1);
}

TEST(CQlwHotKeyEdit, NothingIsTakenDuringAComposition) {
    // This object is not handed to the control; it has to stay alive while the keys are sent.
    // Ctrl+K and F5 are both accepted in the table above, so the empty result comes from the
    // composition.
    q3v::ide::util::FixedImeState ime(true);
    CQlwHotKeyEdit edit;
    Press(&edit, "+Ctrl +K -K -Ctrl +F5 -F5");
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(edit.stroke_count(), 0);
    EXPECT_EQ(edit.first_key(), 0u);
}

TEST(CQlwHotKeyEdit, TypedAndComposedCharactersNeverAppear) {
    CQlwHotKeyEdit edit;
    // These events carry text that a plain line edit would insert.
    QTest::keyClicks(&edit, "abc;[");
    EXPECT_EQ(edit.text(), "");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("漢字"));
    // Sent straight to the control, because input methods are switched off for it.
    QApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(edit.contextMenuPolicy(), Qt::NoContextMenu);
}

// Keys the control does not take reach its dialog; keys it takes reach no shortcut.
class KeyWatcher : public QWidget {
public:
    // Keys in order of arrival. They get here because Qt hands a key event that a child ignored on
    // to its parent.
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
};

TEST(CQlwHotKeyEdit, OtherKeysGoToTheDialogAndNoShortcutFires) {
    KeyWatcher dialog;
    auto* edit = new CQlwHotKeyEdit(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    int fired = 0;
    QAction shortcut(&dialog);
    // The same keys that the control captures: the shortcut would fire if the control did not
    // claim the ShortcutOverride event first.
    shortcut.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    QObject::connect(&shortcut, &QAction::triggered, [&] { ++fired; });
    dialog.addAction(&shortcut);
    dialog.show();
    dialog.activateWindow();
    // A shortcut needs an active window, so without this wait a count of 0 would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Semicolon);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(edit->text(), "Ctrl+K");
    EXPECT_EQ(dialog.keys, (std::vector<int>{Qt::Key_Return, Qt::Key_Semicolon}));
}

TEST(CQlwHotKeyEdit, LosingTheFocusDropsAHeldPrefix) {
    QWidget dialog;
    auto* edit = new CQlwHotKeyEdit(&dialog);
    auto* other = new QLineEdit(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(other);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    Press(edit, "+Ctrl +K -K -Ctrl +Alt");
    EXPECT_EQ(edit->text(), "Ctrl+K, Alt+");
    // The focus-out handler drops the unfinished "Alt+" and keeps the finished first stroke.
    other->setFocus();
    EXPECT_EQ(edit->text(), "Ctrl+K");
    EXPECT_EQ(edit->stroke_count(), 1);
    // The owner empties the control before the next assignment.
    edit->setFocus();
    // Clear resets the strokes along with the text, so the F5 below counts as a first stroke.
    edit->Clear();
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(edit->stroke_count(), 0);
    Press(edit, "+F5");
    EXPECT_EQ(edit->text(), "F5");
}

TEST(CQlwHotKeyEdit, TextSetByTheOwnerIsRead) {
    CQlwHotKeyEdit edit;
    // setText goes past the capture, which learns of the prefix only because the control reads its
    // text before each key. F5 then completes "Alt+" although Alt was never pressed.
    edit.setText("Alt+");
    Press(&edit, "+F5");
    EXPECT_EQ(edit.text(), "Alt+F5");
    // The code is passed by reference: 101 comes back as 53 with the name "5", and both are set
    // although the call returns false.
    unsigned vk = 101;
    std::string name;
    EXPECT_FALSE(CQlwHotKeyEdit::GetKeyName(vk, name));
    EXPECT_EQ(vk, 53u);
    EXPECT_EQ(name, "5");
}

} // namespace
