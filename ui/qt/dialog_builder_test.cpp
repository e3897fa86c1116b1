/*
 * Checks the dialog-unit arithmetic and the widgets BuildDialogControls makes from small templates
 * written in place. Each builder test builds onto a bare QWidget that is not shown, then reads
 * back geometry, state and class through the result's map or by object name. Made-up font metrics
 * replace a real font, so the expected pixels can be worked out by hand. The last test also passes
 * the bad templates to Dialog, to see that the builder's error reaches its callers.
 */
#include "ui/qt/dialog_builder.h"

#include "ui/qt/bitmap_button.h"
#include "ui/qt/check_list.h"
#include "ui/qt/control_access.h"
#include "ui/qt/dialog.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/list_box.h"
#include "ui/qt/report_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

// Metrics whose alphabet is a given width, to drive the base-unit formula.
class AlphabetMetrics : public FontMetrics {
public:
    AlphabetMetrics(int alphabet, int height) : alphabet_(alphabet), height_(height) {}
    int AverageCharWidth() const override { return alphabet_ / 52; }
    int Height() const override { return height_; }
    // Only a 52-character string gets the exact alphabet width; others get a proportional share,
    // cut to whole pixels. That lets a case use a width such as 337, which no whole character
    // width times 52 could give.
    int TextWidth(std::string_view s) const override {
        return s.size() == 52 ? alphabet_ : static_cast<int>(s.size()) * alphabet_ / 52;
    }

private:
    int alphabet_, height_;
};

// Two integer divisions are under test, by 26 and then by 2 after adding 1. A width of 363 gives
// 13 and then 14 / 2 = 7, the same as 364, which gives 14 and then 15 / 2 = 7. An empty font has
// to give 0 and not 1.
TEST(DialogUnits, BaseUnitsRoundAsThePlatformDoes) {
    struct Case {
        int alphabet, height, base_x, base_y;
    } cases[] = {
        {312, 12, 6, 12}, // 312 / 26 = 12 -> (12 + 1) / 2 = 6
        {337, 12, 6, 12}, // 12.96 truncates to 12 first
        {338, 12, 7, 12}, // 13 -> 7
        {363, 15, 7, 15},
        {364, 16, 7, 16}, // 14 -> 7
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const DialogUnits u = DialogBaseUnits(AlphabetMetrics(c.alphabet, c.height));
        EXPECT_EQ(u.base_x, c.base_x) << c.alphabet;
        EXPECT_EQ(u.base_y, c.base_y) << c.alphabet;
    }
}

// Horizontal units are quarters of base x and vertical units eighths of base y. Map scales the
// height on its own: 14 units are 210 / 8 = 26 pixels, while subtracting the mapped edges at 9 and
// 23 units would give 43 - 16 = 27.
TEST(DialogUnits, UnitsToPixelsTruncate) {
    const DialogUnits u{7, 15};
    EXPECT_EQ(u.X(4), 7);
    EXPECT_EQ(u.X(7), 12); // 49 / 4
    EXPECT_EQ(u.Y(8), 15);
    EXPECT_EQ(u.Y(9), 16); // 135 / 8
    EXPECT_EQ(u.Map({7, 9, 60, 14}), QRect(12, 16, 105, 26));
}

// The order matters: the label with the mnemonic stands directly before the edit that should
// become its buddy. The other rows give one default and one plain button, one disabled and one
// hidden control.
const DialogTemplate kGeometry = {
    .id = 700,
    .caption = "配置",
    .cx = 200,
    .cy = 100,
    .controls = {
        {-1, ControlKind::Static, "名前(&N):", {7, 9, 40, 8}},
        {1001, ControlKind::Edit, "abc", {50, 7, 90, 12}},
        {1, ControlKind::DefButton, "OK", {146, 7, 50, 14}},
        {2, ControlKind::Button, "キャンセル", {146, 24, 50, 14}},
        {1002, ControlKind::Check, "読み込み", {7, 30, 80, 10}, kDisabled},
        {1003, ControlKind::Static, "hidden", {7, 44, 80, 8}, kHidden},
    }};

// The dialog is 200 * 7 / 4 = 350 by 100 * 15 / 8 = 187 pixels. For the edit, {50, 7, 90, 12}
// becomes 350 / 4 = 87, 105 / 8 = 13, 630 / 4 = 157 and 180 / 8 = 22, with each fraction dropped.
TEST(DialogBuilder, PlacesControlsInDialogUnitsOnTheMetrics) {
    QWidget host;
    const BuildResult r = BuildDialogControls(kGeometry, &host, FixedFontMetrics(7, 15));
    ASSERT_TRUE(r.ok()) << r.error;
    // 7 px characters: base x (364 / 26 + 1) / 2 = 7, base y 15.
    EXPECT_EQ(host.size(), QSize(350, 187));
    EXPECT_EQ(host.windowTitle(), QString("配置"));
    // Six controls but five entries, as the label with -1 is not listed.
    ASSERT_EQ(r.items.size(), 5u);
    QWidget* edit = host.findChild<QWidget*>("id1001");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit, r.items.at(1001));
    EXPECT_EQ(edit->geometry(), QRect(87, 13, 157, 22));
    EXPECT_EQ(host.findChild<QWidget*>("id2")->geometry(), QRect(255, 45, 87, 26));
    EXPECT_FALSE(r.items.at(1002)->isEnabled());
    EXPECT_TRUE(r.items.at(1003)->isHidden());
    EXPECT_TRUE(static_cast<QPushButton*>(r.items.at(1))->isDefault());
    EXPECT_FALSE(static_cast<QPushButton*>(r.items.at(2))->isDefault());
    // The label with a mnemonic leads to the control after it.
    QLabel* label = nullptr;
    // The label has neither an id nor an object name, so its text is the only way to find it.
    for (QLabel* l : host.findChildren<QLabel*>())
        if (l->text() == QString("名前(&N):")) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->objectName().isEmpty());
    EXPECT_EQ(label->buddy(), edit);
}

// One row per kind, with the class that Qt's meta-object reports. A kind added to the builder
// should get a row at the end: ids are handed out by position, and the checks after the loop use
// them as fixed numbers.
TEST(DialogBuilder, MakesEveryKind) {
    struct Case {
        ControlKind kind;
        const char* text;
        const char* qt_class;
    } cases[] = {
        {ControlKind::Static, "t", "QLabel"},
        {ControlKind::Icon, "459", "QLabel"},
        {ControlKind::Button, "b", "QPushButton"},
        {ControlKind::DefButton, "d", "QPushButton"},
        {ControlKind::Check, "c", "QCheckBox"},
        {ControlKind::Check3, "c3", "QCheckBox"},
        {ControlKind::Radio, "r", "QRadioButton"},
        {ControlKind::GroupBox, "g", "QGroupBox"},
        {ControlKind::Edit, "e", "QLineEdit"},
        {ControlKind::MultiEdit, "m", "QPlainTextEdit"},
        {ControlKind::Spin, "5", "QSpinBox"},
        {ControlKind::ComboList, "a|b", "QComboBox"},
        {ControlKind::ComboEdit, "", "QComboBox"},
        {ControlKind::ListBox, "", "q3v::ui::ListBox"},
        {ControlKind::OwnerListBox, "", "q3v::ui::OwnerDrawListBox"},
        {ControlKind::CheckList, "", "q3v::ui::CheckList"},
        {ControlKind::ReportList, "名前|サイズ", "q3v::ui::ReportList"},
        {ControlKind::Tree, "", "QTreeWidget"},
        {ControlKind::Tab, "一般|詳細", "QTabBar"},
        {ControlKind::Progress, "", "QProgressBar"},
        {ControlKind::SizeGrip, "", "QSizeGrip"},
        {ControlKind::BitmapButton, "0", "q3v::ui::BitmapButton"},
    };
    DialogTemplate t{.id = 701, .cx = 100, .cy = 100};
    int id = 2000;
    // Ids run from 2000 in row order, so Check3 in the sixth row is 2005 and ReportList in the
    // seventeenth is 2016. The second loop restarts the count and must walk the rows in the same
    // order.
    for (const Case& c : cases) t.controls.push_back({id++, c.kind, c.text, {1, 1, 20, 10}});
    QWidget host;
    const BuildResult r = BuildDialogControls(t, &host, FixedFontMetrics(6, 12));
    ASSERT_TRUE(r.ok()) << r.error;
    id = 2000;
    for (const Case& c : cases) {
        QWidget* w = host.findChild<QWidget*>(ControlObjectName(id++));
        ASSERT_NE(w, nullptr) << ControlKindName(c.kind);
        EXPECT_STREQ(w->metaObject()->className(), c.qt_class) << ControlKindName(c.kind);
    }
    EXPECT_TRUE(static_cast<QCheckBox*>(r.items.at(2005))->isTristate());
    EXPECT_EQ(static_cast<QSpinBox*>(r.items.at(2010))->value(), 5);
    auto* combo = static_cast<QComboBox*>(r.items.at(2011));
    EXPECT_EQ(combo->count(), 2);
    // Two items are present yet none is selected, although Qt picks the first item when a combo
    // box is filled.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(static_cast<QComboBox*>(r.items.at(2012))->isEditable());
    EXPECT_EQ(static_cast<QTreeWidget*>(r.items.at(2016))->columnCount(), 2);
    EXPECT_EQ(static_cast<QTabBar*>(r.items.at(2018))->count(), 2);
}

// A combo box's template height includes its dropped list; closed it keeps its own height.
TEST(DialogBuilder, ComboBoxesAreAsTallAsTheirFont) {
    // Taken literally, heights of 60 and 70 units would be 112 and 131 pixels, so the limit of 60
    // pixels below tells the two rules apart. Position and width still follow the template: 80
    // units are 560 / 4 = 140 pixels, and y is 450 / 8 = 56.
    const DialogTemplate t{
        .id = 704, .cx = 200, .cy = 100,
        .controls = {
            {3101, ControlKind::ComboList, "a|b", {7, 7, 80, 60}},
            {3102, ControlKind::ComboEdit, "", {7, 30, 80, 70}},
        }};
    QWidget host;
    const BuildResult r = BuildDialogControls(t, &host, FixedFontMetrics(7, 15));
    ASSERT_TRUE(r.ok()) << r.error;
    for (int id : {3101, 3102}) {
        QWidget* w = r.items.at(id);
        EXPECT_EQ(w->height(), w->sizeHint().height()) << id;
        EXPECT_LT(w->height(), 60) << id;
        EXPECT_EQ(w->width(), 140) << id;
    }
    EXPECT_EQ(r.items.at(3102)->y(), 56);
}

// The list kinds are the control classes, so the Parts' controls can take their place and a
// dialog's code can use them as they come.
TEST(DialogBuilder, ListKindsAreTheControlClasses) {
    const DialogTemplate t{
        .id = 703, .cx = 200, .cy = 100,
        .controls = {
            {3001, ControlKind::CheckList, "", {1, 1, 60, 40}},
            {3002, ControlKind::ReportList, "名前|サイズ", {70, 1, 100, 40}},
            {3003, ControlKind::ReportList, "", {70, 50, 100, 40}},
        }};
    QWidget host;
    const BuildResult r = BuildDialogControls(t, &host, FixedFontMetrics(6, 12));
    ASSERT_TRUE(r.ok()) << r.error;
    auto* checks = dynamic_cast<CheckList*>(r.items.at(3001));
    ASSERT_NE(checks, nullptr);
    // Goes through the control's own calls and then through AddControlItem, since both ways of
    // adding must produce an item with a check state.
    EXPECT_EQ(checks->AddString("main.c"), 0);
    EXPECT_TRUE(checks->SetCheck(0, 1));
    EXPECT_EQ(checks->GetCheck(0), 1);
    EXPECT_EQ(AddControlItem(checks, "sub.c"), 1);
    EXPECT_EQ(checks->GetCheck(1), 0) << "items added by id are check items too";

    auto* report = dynamic_cast<ReportList*>(r.items.at(3002));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->ColumnCount(), 2);
    EXPECT_EQ(report->ColumnTitle(0), "名前");
    EXPECT_EQ(report->ColumnTitle(1), "サイズ");
    EXPECT_FALSE(report->isHeaderHidden());
    EXPECT_EQ(report->InsertItem(0, "a.c"), 0);
    EXPECT_TRUE(report->SetItemText(0, 1, "12"));
    EXPECT_EQ(report->ItemText(0, 1), "12");

    auto* bare = dynamic_cast<ReportList*>(r.items.at(3003));
    ASSERT_NE(bare, nullptr);
    // Empty template text has to mean no columns at all, not one column with an empty title, and
    // the header is hidden with it.
    EXPECT_EQ(bare->ColumnCount(), 0);
    EXPECT_TRUE(bare->isHeaderHidden());
}

TEST(DialogBuilder, RadioRunsFormGroups) {
    // Expected groups are a with b, c alone and d alone: kGroup on 1019 starts the second, and the
    // check box before 1021 forces a third although 1021 has no kGroup.
    const DialogTemplate t{
        .id = 702, .cx = 100, .cy = 100,
        .controls = {
            {1017, ControlKind::Radio, "a", {1, 1, 20, 10}, kGroup},
            {1018, ControlKind::Radio, "b", {1, 12, 20, 10}},
            {1019, ControlKind::Radio, "c", {1, 24, 20, 10}, kGroup},
            {1020, ControlKind::Check, "x", {1, 36, 20, 10}},
            {1021, ControlKind::Radio, "d", {1, 48, 20, 10}},
        }};
    QWidget host;
    const BuildResult r = BuildDialogControls(t, &host, FixedFontMetrics(6, 12));
    ASSERT_TRUE(r.ok());
    auto radio = [&](int id) { return static_cast<QRadioButton*>(r.items.at(id)); };
    // Needed before the comparison below, which two radios without any group would also pass, null
    // being equal to null.
    ASSERT_NE(radio(1017)->group(), nullptr);
    EXPECT_EQ(radio(1017)->group(), radio(1018)->group());
    EXPECT_NE(radio(1018)->group(), radio(1019)->group());
    EXPECT_NE(radio(1019)->group(), radio(1021)->group()); // a check box ends the run
    // All four radios share one parent, where Qt's own exclusion would let the click on 1019 clear
    // 1017. It stays checked because the button groups keep them apart, and only 1018 from the
    // same group clears it.
    radio(1017)->click();
    radio(1019)->click();
    EXPECT_TRUE(radio(1017)->isChecked()); // another group
    radio(1018)->click();
    EXPECT_FALSE(radio(1017)->isChecked());
}

TEST(DialogBuilder, RowsWithoutGeometryGoOnAGrid) {
    // Leaving out cx and cy selects the grid. The last braces hold row, column, column span and
    // the inside flag; a row of -1 asks for the next free one. The first six controls name rows 0
    // and 1, and the rest rely on the running count.
    const DialogTemplate t{
        .id = 703,
        .caption = "rows",
        .controls = {
            {-1, ControlKind::Static, "名前:", {}, 0, {0, 0}},
            {1001, ControlKind::Edit, "", {}, 0, {0, 1}},
            {1, ControlKind::DefButton, "OK", {}, 0, {0, 2}},
            {-1, ControlKind::Static, "種類:", {}, 0, {1, 0}},
            {1002, ControlKind::ComboList, "", {}, 0, {1, 1}},
            {2, ControlKind::Button, "キャンセル", {}, 0, {1, 2}},
            {1010, ControlKind::GroupBox, "改行", {}, 0, {-1, 0, 2}},
            {1011, ControlKind::Radio, "CR LF", {}, kGroup, {-1, 0, 1, true}},
            {1012, ControlKind::Radio, "LF", {}, 0, {-1, 0, 1, true}},
            {1013, ControlKind::Check, "末尾", {}, 0, {-1, 0, 2}},
        }};
    QWidget host;
    const BuildResult r = BuildDialogControls(t, &host, FixedFontMetrics(6, 12));
    ASSERT_TRUE(r.ok()) << r.error;
    auto* grid = qobject_cast<QGridLayout*>(host.layout());
    ASSERT_NE(grid, nullptr);
    // A widget that is not in the grid keeps the -9 values, so a wrong parent layout shows up as a
    // failed comparison. The row span is read but left out of the result.
    auto cell = [](QGridLayout* g, QWidget* w) {
        int row = -9, col = -9, rs = 0, cs = 0;
        const int i = g->indexOf(w);
        if (i >= 0) g->getItemPosition(i, &row, &col, &rs, &cs);
        return std::tuple{row, col, cs};
    };
    EXPECT_EQ(cell(grid, r.items.at(1001)), std::tuple(0, 1, 1));
    EXPECT_EQ(cell(grid, r.items.at(1)), std::tuple(0, 2, 1));
    EXPECT_EQ(cell(grid, r.items.at(1002)), std::tuple(1, 1, 1));
    EXPECT_EQ(cell(grid, r.items.at(2)), std::tuple(1, 2, 1));
    EXPECT_EQ(cell(grid, r.items.at(1010)), std::tuple(2, 0, 2)); // next row after row 1
    // The two radios counted rows in the box's grid only, so the check box follows the group box
    // directly, in row 3 and not 5.
    EXPECT_EQ(cell(grid, r.items.at(1013)), std::tuple(3, 0, 2));
    // The radios sit in the group box's own rows.
    auto* box = static_cast<QGroupBox*>(r.items.at(1010));
    auto* inner = qobject_cast<QGridLayout*>(box->layout());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(cell(inner, r.items.at(1011)), std::tuple(0, 0, 1));
    EXPECT_EQ(cell(inner, r.items.at(1012)), std::tuple(1, 0, 1));
    // The radio was created as a child of the dialog; adding it to the box's layout moved it.
    EXPECT_EQ(r.items.at(1011)->parentWidget(), box);
    EXPECT_GT(host.width(), 0);
}

TEST(DialogBuilder, BadTemplatesFailAndMakeNothing) {
    // The rows cover a repeated id, an unknown kind after two statics that may share -1, and a bad
    // kind without an id, which is named by its position. In the first two the faulty control
    // comes last, so good ones before it must not be made either.
    struct Case {
        std::vector<ControlTemplate> controls;
        const char* error;
    } cases[] = {
        {{{1001, ControlKind::Edit, "", {1, 1, 10, 10}},
          {1001, ControlKind::Check, "", {1, 1, 10, 10}}},
         "dialog 704: control 1001: duplicate id"},
        {{{-1, ControlKind::Static, "", {1, 1, 10, 10}},
          {-1, ControlKind::Static, "", {1, 1, 10, 10}},
          {1002, static_cast<ControlKind>(99), "", {1, 1, 10, 10}}},
         "dialog 704: control 1002: unknown kind 99"},
        {{{-1, static_cast<ControlKind>(-3), "", {1, 1, 10, 10}}},
         "dialog 704: control #1 (static): unknown kind -3"},
    };
    for (const Case& c : cases) {
        const DialogTemplate t{.id = 704, .cx = 50, .cy = 50, .controls = c.controls};
        QWidget host;
        const BuildResult r = BuildDialogControls(t, &host, FixedFontMetrics(6, 12));
        EXPECT_EQ(r.error, c.error);
        EXPECT_TRUE(host.findChildren<QWidget*>().isEmpty());
        // A dialog on such a template does not open.
        Dialog d(t, nullptr, FixedFontMetrics(6, 12));
        // The dialog carries the builder's message unchanged, DoModal returns the failure code,
        // and looking up an id gives null even for 1001, whose first entry in the first case is
        // valid by itself.
        EXPECT_EQ(d.build_error(), c.error);
        EXPECT_EQ(d.DoModal(), kIdDialogFailed);
        EXPECT_EQ(d.Item(1001), nullptr);
    }
}

} // namespace
} // namespace q3v::ui
