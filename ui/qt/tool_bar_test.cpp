/*
 * Checks the tool bar through a fixture that fills it with three commands, a separator and an id
 * that has no action. The tests then look at slot indexes, shared actions and icons, at a widget
 * replacing a button, and at drop-down menus.
 */
#include "ui/qt/tool_bar.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace q3v::ui {
namespace {

class ToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (unsigned id : {57650u, 57651u, 57664u}) {
            // The bar is the parent, so PlaceWidget deletes the action it replaces; its entry in
            // the map must not be used after that.
            auto* a = new QAction(QString("command %1").arg(id), &bar);
            a->setToolTip(QString("tip %1").arg(id));
            actions[id] = a;
        }
        QImage strip(48, 16, QImage::Format_RGB32);
        strip.fill(QColor(192, 192, 192));
        // Cell 1 covers x 16 to 31, so this pixel lies at (4, 5) in the icon of 57651.
        strip.setPixel(20, 5, qRgb(255, 0, 0));
        bar.SetImageStrip(strip);
        bar.SetButtons({{57650, 0}, {0, -1}, {57651, 1}, {4711, 2}, {57664, 2}},
                       [this](unsigned id) { return actions.count(id) ? actions[id] : nullptr; });
    }
    ToolBar bar{"Standard", "General"};
    std::map<unsigned, QAction*> actions;
};

TEST_F(ToolBarTest, ButtonsAreTheCommandsActionsWithTheirImagesAndTips) {
    EXPECT_EQ(bar.objectName(), "General");
    EXPECT_EQ(bar.ButtonCount(), 4); // a command without an action is left out
    EXPECT_EQ(bar.CommandToIndex(57650), 0);
    // The slots are 57650, separator, 57651, 57664.
    EXPECT_EQ(bar.CommandToIndex(57651), 2);
    EXPECT_EQ(bar.CommandToIndex(4711), -1);
    // Slot 1 does hold id 0, but separators cannot be looked up by id.
    EXPECT_EQ(bar.CommandToIndex(0), -1);
    QToolButton* b = bar.Button(57651);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->defaultAction(), actions[57651]);
    EXPECT_EQ(b->objectName(), "id57651");
    EXPECT_EQ(b->size(), QSize(ToolBar::kButtonWidth, ToolBar::kButtonHeight));
    EXPECT_EQ(b->toolTip(), "tip 57651");
    // The mask colour is transparent, the drawn pixel stays.
    const QImage image = actions[57651]->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(QColor(image.pixel(4, 5)), QColor(255, 0, 0));
    // Disabling the command's action disables its button: one state for menu and bar.
    actions[57651]->setEnabled(false);
    EXPECT_FALSE(b->isEnabled());
}

TEST_F(ToolBarTest, AComboBoxTakesAButtonSlot) {
    auto* combo = new QComboBox;
    EXPECT_TRUE(bar.PlaceWidget(57651, combo));
    EXPECT_EQ(bar.Button(57651), nullptr);
    EXPECT_EQ(combo->parentWidget(), &bar);
    EXPECT_EQ(bar.CommandToIndex(57651), 2);
    EXPECT_EQ(bar.ButtonCount(), 4);
    // The call refuses this box and leaves it alone, so the bar is given as its parent to free it.
    EXPECT_FALSE(bar.PlaceWidget(4711, new QComboBox(&bar)));
}

TEST_F(ToolBarTest, ADropDownArrowShowsItsMenu) {
    // Lives on the stack, as the button does not own its menu.
    QMenu menu;
    EXPECT_TRUE(bar.SetDropDown(57664, &menu));
    EXPECT_EQ(bar.Button(57664)->menu(), &menu);
    EXPECT_EQ(bar.Button(57664)->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_FALSE(bar.SetDropDown(4711, &menu));
}

} // namespace
} // namespace q3v::ui
