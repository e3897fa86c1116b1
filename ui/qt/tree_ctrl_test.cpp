/*
 * Tests the text order on its own with a table of pairs, then takes one tree through insertion,
 * walking, expanding, selecting, sorting and clearing. The steps of the second test build on each
 * other, so moving or adding one can change what later lines expect.
 */
#include "ui/qt/tree_ctrl.h"

#include <gtest/gtest.h>

namespace {

using namespace q3v::ui;

TEST(TreeCtrl, TextOrderFoldsCaseThenComparesExactly) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // "_" (0x5F) before "a" (0x61) shows that folding goes to lower case, since "A" (0x41) would
    // come first. "Z" after "a" holds only when folded, and "10" before "2" shows that digits are
    // not read as numbers.
    const Case cases[] = {
        {"abc", "ABD", -1}, {"Abc", "abc", -1}, {"abc", "abc", 0}, {"ab", "abc", -1},
        {"", "a", -1},      {"_", "a", -1},     {"Z", "a", 1},     {"10", "2", -1},
        // By code point, not by UTF-16 unit: U+1F600 comes after U+FF5E.
        {"\xF0\x9F\x98\x80", "\xEF\xBD\x9E", 1},
        {"\xC3\x84", "\xC3\xA4", -1}, // Ä before ä, though they fold alike
        {"\xC3\xA4", "b", 1},
    };
    for (const Case& c : cases) {
        const int r = CompareTreeTexts(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        // Only the sign of the result is promised, so it is reduced to -1, 0 or 1. The swapped
        // pair must give the opposite sign, as sorting relies on that.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
        const int back = CompareTreeTexts(QString::fromUtf8(c.b), QString::fromUtf8(c.a));
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " / " << c.a;
    }
}

TEST(TreeCtrl, WalkStateExpandSelectAndCount) {
    TreeCtrl tree;
    EXPECT_EQ(tree.GetRootItem(), nullptr);
    EXPECT_EQ(tree.GetFirstVisibleItem(), nullptr);
    EXPECT_EQ(tree.GetCount(), 0);
    TreeItem root = tree.InsertItem("root");
    TreeItem c = tree.InsertItem("c", root);
    TreeItem a = tree.InsertItem("a", root, nullptr);
    // The children of root now stand as c, b, a, which is not sorted order.
    TreeItem b = tree.InsertItem("b", root, c); // after c
    TreeItem leaf = tree.InsertItem("leaf", b);
    TreeItem second = tree.InsertItem("second");
    // Two top-level items, three children of root and the leaf; the invisible root is not counted.
    EXPECT_EQ(tree.GetCount(), 6);
    EXPECT_EQ(tree.GetChildItem(root), c);
    EXPECT_EQ(tree.GetNextSiblingItem(c), b);
    EXPECT_EQ(tree.GetNextSiblingItem(b), a);
    EXPECT_EQ(tree.GetNextSiblingItem(a), nullptr);
    EXPECT_EQ(tree.GetPrevSiblingItem(c), nullptr);
    EXPECT_EQ(tree.GetPrevSiblingItem(a), b);
    EXPECT_EQ(tree.GetNextSiblingItem(root), second);
    EXPECT_EQ(tree.GetParentItem(leaf), b);
    EXPECT_EQ(tree.GetParentItem(root), nullptr);
    // Either the item at the top of the window or the fallback to the first item leads to root.
    EXPECT_EQ(tree.GetFirstVisibleItem(), root);

    // A childless item cannot be expanded.
    EXPECT_FALSE(tree.Expand(a, TreeExpand::expand));
    EXPECT_EQ(tree.GetItemState(a, kTreeStateExpanded), 0u);
    EXPECT_TRUE(tree.Expand(root, TreeExpand::expand));
    // Both bits are asked for, but root is not selected, so only the expanded bit comes back.
    EXPECT_EQ(tree.GetItemState(root, kTreeStateExpanded | kTreeStateSelected), kTreeStateExpanded);
    tree.Expand(root, TreeExpand::toggle);
    EXPECT_EQ(tree.GetItemState(root, kTreeStateExpanded), 0u);
    // Expands root again, so that the collapse below has an effect.
    tree.Expand(root, TreeExpand::toggle);
    tree.Expand(root, TreeExpand::collapse);
    EXPECT_EQ(tree.GetItemState(root, kTreeStateExpanded), 0u);

    tree.SelectItem(b);
    tree.SelectItem(leaf); // one selected item at a time
    EXPECT_EQ(tree.GetSelectedItem(), leaf);
    EXPECT_EQ(tree.GetItemState(b, kTreeStateSelected), 0u);
    EXPECT_EQ(tree.GetItemState(leaf, kTreeStateSelected | kTreeStateExpanded), kTreeStateSelected);
    tree.SelectItem(nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);

    // One level only: the children of root, not the top level.
    tree.InsertItem("first");
    // The top level is root, second, first and must stay so until the call with nullptr.
    tree.SortChildren(root);
    EXPECT_EQ(tree.GetChildItem(root), a);
    EXPECT_EQ(tree.GetNextSiblingItem(a), b);
    EXPECT_EQ(tree.GetNextSiblingItem(root), second);
    tree.SortChildren(nullptr);
    EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "first");
    tree.SetItemText(leaf, "ソース");
    EXPECT_EQ(tree.GetItemText(leaf), "ソース");
    // Deletes the items, so the handles taken above must not be used after this.
    tree.DeleteAllItems();
    EXPECT_EQ(tree.GetCount(), 0);
}

} // namespace
