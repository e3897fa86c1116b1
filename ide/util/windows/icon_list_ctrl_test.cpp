/*
 * Checks the list controls against real widgets: selection, row insertion and image handling of
 * CIconListCtrl, column bookkeeping of CListColumns, change reports of CExToolListCtrl and the
 * text extent of CCheckListBoxEx. Fill and SelectedRows set up and read back the rows for the
 * selection cases. Fixed font metrics replace the system font wherever a width is expected, so
 * that the numbers can be worked out by hand. The last case places two of the controls in a dialog
 * built from a template.
 */
#include "ide/util/windows/check_list_box_ex.h"
#include "ide/util/windows/ex_tool_list_ctrl.h"
#include "ide/util/windows/icon_list_ctrl.h"

#include "ui/qt/dialog.h"
#include "ui/qt/file_icon.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace q3v::ui;

// A list of `rows` rows with two columns; `selected` rows selected.
void Fill(CIconListCtrl& list, int rows, std::initializer_list<int> selected = {}) {
    // The columns come first so that the rows have somewhere to show their texts. Selection is set
    // with the base class's SetSelected, which keeps the calls under test out of the setup.
    list.InsertColumns({{"Name", 60, 0}, {"Value", 60, 0}});
    for (int i = 0; i < rows; ++i) list.InsertRow(-1, {"r" + std::to_string(i)}, -1, i);
    for (int i : selected) list.SetSelected(i, true);
}

// Reads each row's state directly rather than through FindSelectedItem, so it can serve as a check
// on the functions that use that search.
std::vector<int> SelectedRows(const CIconListCtrl& list) {
    std::vector<int> rows;
    for (int i = 0; i < list.ItemCount(); ++i)
        if (list.IsSelected(i)) rows.push_back(i);
    return rows;
}

TEST(CIconListCtrl, SelectionTable) {
    struct Case {
        const char* what;
        int rows;
        std::initializer_list<int> selected;
        // Expected answers of a search from row 0 and of one from row 2. With rows 0, 2 and 4
        // selected these are 0 and 2, which shows that the start row itself is included.
        int first, from2;
    };
    const Case cases[] = {
        {"empty list", 0, {}, -1, -1},
        {"nothing selected", 3, {}, -1, -1},
        {"one selected", 3, {1}, 1, -1},
        {"several selected", 5, {0, 2, 4}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CIconListCtrl list;
        Fill(list, c.rows, c.selected);
        EXPECT_EQ(list.GetSelectedItem(), c.first);
        EXPECT_EQ(list.FindSelectedItem(2), c.from2);
        // An index equal to the count, or any index on an empty list, changes nothing.
        const std::vector<int> before = SelectedRows(list);
        // Valid rows run from 0 to rows - 1, so the count itself is the first index to be refused.
        EXPECT_EQ(list.SetItemSelected(c.rows, true), -1);
        EXPECT_EQ(list.SetItemSelected(0, true), c.rows == 0 ? -1 : 0);
        if (c.rows == 0) {
            EXPECT_EQ(SelectedRows(list), before);
        }
    }
}

TEST(CIconListCtrl, SelectItemLeavesOneRowSelectedFocusedAndInView) {
    CIconListCtrl list;
    list.resize(160, 90);
    // Sixty rows do not fit in a list 90 pixels high, so row 50 is out of view until SelectItem
    // scrolls to it.
    Fill(list, 60, {0, 3, 7, 20});
    list.SetFocused(3, true);
    list.show();
    EXPECT_EQ(list.SelectItem(50), 0);
    EXPECT_EQ(SelectedRows(list), std::vector<int>{50});
    EXPECT_TRUE(list.IsFocused(50));
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.topLevelItem(50))));
    // Both states go off together.
    EXPECT_EQ(list.SetItemSelected(50, false), 0);
    EXPECT_FALSE(list.IsSelected(50));
    EXPECT_FALSE(list.IsFocused(50));
}

TEST(CIconListCtrl, InsertRowAppendsWithSubItemsOnTheNewRow) {
    CIconListCtrl list;
    Fill(list, 3);
    EXPECT_EQ(list.InsertRow(-1, {"new", "sub"}, -1, 99), 3);
    EXPECT_EQ(list.ItemText(3, 0), "new");
    EXPECT_EQ(list.ItemText(3, 1), "sub");
    EXPECT_EQ(list.ItemText(0, 1), ""); // not row 0
    EXPECT_EQ(list.ItemData(3), 99);
    EXPECT_FALSE(list.IsSelected(3));
    // Inserting at 1 pushes the later rows down by one, so "new" moves from row 3 to row 4.
    EXPECT_EQ(list.InsertRow(1, {"mid"}, -1, 5), 1);
    EXPECT_EQ(list.ItemText(4, 0), "new");
    // Only -1 means append; another negative index is refused. The count stays at 3 + 1 + 1 = 5.
    EXPECT_EQ(list.InsertRow(-3, {"bad"}, -1, 0), -1);
    EXPECT_EQ(list.ItemCount(), 5);
}

TEST(CIconListCtrl, ImagesComeWithTheFirstAddAndFileIconsFromTheLookup) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("tool.sh").toStdString();
    std::ofstream(file) << "#!/bin/sh\n";
    CIconListCtrl list;
    EXPECT_FALSE(list.ReplaceFileIcon(0, file)); // before any image: nothing, and no list
    EXPECT_EQ(list.image_list(), nullptr);
    EXPECT_EQ(list.AddFileIcon(dir.filePath("missing").toStdString()), -1);
    ASSERT_NE(list.image_list(), nullptr); // made by the attempt
    EXPECT_EQ(list.small_image_list(), list.image_list());
    // Index 0 shows that the failed attempt before it used up no place in the image list.
    EXPECT_EQ(list.AddFileIcon(file), 0);
    QPixmap bitmap(16, 16);
    bitmap.fill(Qt::green);
    EXPECT_EQ(list.AddBitmap(&bitmap), 1);
    EXPECT_EQ(list.AddBitmap(nullptr), -1);
    EXPECT_EQ(list.image_list()->count(), 2);
    // The lookup's picture stands on the mask colour, which the list cuts out.
    const QImage raw = FileIconBitmap(file).toImage();
    ASSERT_EQ(raw.size(), QSize(16, 16));
    // The stored picture is compared with the raw one pixel by pixel: where the raw one has the
    // mask grey, the stored one must be fully transparent.
    const QImage added = list.image_list()->Image(0).toImage();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (raw.pixelColor(x, y) == QColor(192, 192, 192)) {
                EXPECT_EQ(added.pixelColor(x, y).alpha(), 0);
            }

    list.InsertColumns({{"Tool", 80, 0}});
    list.InsertRow(-1, {"t"}, 1, 0);
    EXPECT_TRUE(list.ReplaceFileIcon(1, file));
    // Equality with the raw picture means the grey background is still there, unlike after
    // AddFileIcon.
    EXPECT_EQ(list.image_list()->Image(1).toImage(), raw); // no mask on a replacement
    EXPECT_FALSE(list.ReplaceFileIcon(1, dir.filePath("missing").toStdString()));
    // The list holds two images, so index 5 does not exist and the replacement fails although the
    // file has an icon.
    EXPECT_FALSE(list.ReplaceFileIcon(5, file));
}

TEST(CListColumns, WidthsAndDeletionFromTheHighestIndex) {
    const FixedFontMetrics metrics(9, 12);
    CIconListCtrl list;
    // Must precede InsertColumns, which measures the "M" text with these metrics at the moment of
    // insertion.
    list.set_metrics(&metrics);
    struct Case {
        int width, chars, expected;
    };
    // At 9 pixels a character, 12 "M" give 12 × 9 + 4 = 112 and none give 4. A width other than -1
    // is taken as it stands and the character count ignored, even when the width is 0.
    const Case cases[] = {{-1, 0, 4}, {-1, 1, 13}, {-1, 12, 112}, {70, 5, 70}, {0, 9, 0}};
    std::vector<CListColumnDesc> columns;
    for (const Case& c : cases) columns.push_back({"c", c.width, c.chars});
    EXPECT_TRUE(list.InsertColumns({}));
    EXPECT_EQ(list.columns().count(), 0);
    ASSERT_TRUE(list.InsertColumns(columns));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(list.ColumnWidthAt(static_cast<int>(i)), cases[i].expected) << i;

    // A second call inserts at positions 0 … n - 1 again; the count is the total.
    CIconListCtrl two;
    ASSERT_TRUE(two.InsertColumns({{"A", 10, 0}, {"B", 10, 0}}));
    // C goes in at 0 and D at 1, each pushing A and B to the right, so the order becomes C, D, A,
    // B.
    ASSERT_TRUE(two.InsertColumns({{"C", 10, 0}, {"D", 10, 0}}));
    two.InsertColumn(4, "own", 10); // not the helper's
    EXPECT_EQ(two.columns().count(), 4);
    EXPECT_EQ(two.ColumnTitle(0), "C");
    EXPECT_EQ(two.ColumnTitle(3), "B");
    // Removes positions 3, 2, 1 and 0. The foreign column at 4 lies above the counted range, so it
    // survives and slides down to 0.
    two.DeleteAllColumns();
    EXPECT_EQ(two.columns().count(), 0);
    ASSERT_EQ(two.ColumnCount(), 1);
    EXPECT_EQ(two.ColumnTitle(0), "own");
}

// The holder of the tool list: records the items it was asked to show.
class ToolPanel : public QWidget, public CExToolEntryView {
public:
    std::vector<int> shown;
    void ShowToolEntry(int item) override { shown.push_back(item); }
};

TEST(CExToolListCtrl, EveryItemChangeShowsTheItemEvenFocusOnly) {
    ToolPanel panel;
    // A plain widget between panel and list: the holder has to be found further up than the direct
    // parent.
    auto* inner = new QWidget(&panel);
    auto* list = new CExToolListCtrl(inner);
    list->InsertColumns({{"Tool", 80, 0}});
    for (int i = 0; i < 3; ++i) list->InsertRow(-1, {"tool"}, -1, 0);
    // Drops whatever the insertions reported, so that the next check sees the focus change alone.
    panel.shown.clear();
    list->SetFocused(2, true); // focus only
    EXPECT_EQ(panel.shown, std::vector<int>{2});
    panel.shown.clear();
    list->SelectItem(1);
    ASSERT_FALSE(panel.shown.empty());
    // Moving from row 2 to row 1 may report both the row losing the state and the one gaining it.
    // The number and order of reports are left open; row 1 must be among them.
    for (int item : panel.shown) EXPECT_TRUE(item == 1 || item == 2) << item;
    EXPECT_NE(std::find(panel.shown.begin(), panel.shown.end(), 1), panel.shown.end());
    // Without a holder the change goes nowhere.
    CExToolListCtrl alone;
    alone.InsertRow(-1, {"x"}, -1, 0);
    alone.SelectItem(0);
}

const DialogTemplate kLists = {
    .id = 663, .caption = "lists", .cx = 200, .cy = 120,
    .controls = {{664, ControlKind::ReportList, "", {5, 5, 120, 60}},
                 {1381, ControlKind::CheckList, "", {5, 70, 120, 40}}}};

TEST(CCheckListBoxEx, ExtentFollowsTheWidestItemInADialog) {
    // Differs from the dialog's 6-pixel metrics on purpose: those would give 13 × 6 × 0.8 = 62
    // instead of 72.
    const FixedFontMetrics metrics(7, 12, 14);
    Dialog dlg(kLists, nullptr, FixedFontMetrics(6, 12));
    auto* box = new CCheckListBoxEx;
    auto* list = new CIconListCtrl;
    // Both controls are put in place before Create, and the dialog owns them from then on, so the
    // test deletes neither.
    ASSERT_TRUE(box->SubclassDlgItem(1381, &dlg));
    ASSERT_TRUE(list->SubclassDlgItem(664, &dlg));
    EXPECT_EQ(dlg.Item(664), list);
    ASSERT_TRUE(dlg.Create());
    box->set_metrics(&metrics);
    EXPECT_EQ(box->UpdateHorizontalExtent(), 0); // empty
    box->AddString("Debug");
    box->AddString("Release build"); // 13 × 7 × 0.8 = 72.8
    box->AddString("ビルド");         // 42 × 0.8
    // The candidates are 28, 72.8 and 33.6; the widest is cut down to 72, not rounded to 73.
    EXPECT_EQ(box->UpdateHorizontalExtent(), 72);
    EXPECT_EQ(box->horizontal_extent(), 72);
    // The dialog owns the list; its image list goes with it, once.
    QPixmap p(16, 16);
    p.fill(Qt::red);
    EXPECT_EQ(list->AddBitmap(&p), 0);
    list->InsertRow(-1, {"with image"}, 0, 0);
}

} // namespace
