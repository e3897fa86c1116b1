#include "ide/tools/windows/window_list_dlg.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace q3v::ide::tools {
namespace {

struct Window {
    std::string name;
    bool refuses = false;
};

struct FakeHost : WindowListHost {
    std::vector<WindowListEntry> Entries() override {
        std::vector<WindowListEntry> e;
        for (const Window& w : windows)
            if (!closed.count(&w)) e.push_back({w.name, &w});
        return e;
    }
    const void* ActiveWindow() override { return active; }
    void Activate(const void* w) override { activated = w; }
    void Close(const void* w) override {
        const auto* win = static_cast<const Window*>(w);
        if (!win->refuses) closed.insert(win);
    }
    std::vector<Window> windows;
    std::set<const Window*> closed;
    const void* active = nullptr;
    const void* activated = nullptr;
};

QListWidget* List(CWindowListDlg& d) { return d.ItemAs<QListWidget>(kIdcWindowList); }

void SelectRows(CWindowListDlg& d, std::initializer_list<int> rows) {
    List(d)->clearSelection();
    for (int r : rows) {
        List(d)->setCurrentRow(r, QItemSelectionModel::Select);
    }
    d.OnCommand(kIdcWindowList, ui::kLbnSelChange);
}

TEST(WindowList, ListsTheWindowsWithTheActiveOneSelected) {
    FakeHost host;
    host.windows = {{"data.c"}, {"a.c"}, {"メモ.txt"}};
    host.active = &host.windows[1];
    CWindowListDlg d(host);
    ASSERT_TRUE(d.Create());
    ASSERT_EQ(List(d)->count(), 3);
    EXPECT_EQ(List(d)->item(2)->text().toStdString(), "メモ.txt");
    EXPECT_TRUE(List(d)->item(1)->isSelected());
    EXPECT_TRUE(d.Item(1)->isEnabled());
}

TEST(WindowList, OpenActivatesTheItemsOwnWindowNotOneWhoseNameEndsAlike) {
    FakeHost host;
    host.windows = {{"data.c"}, {"a.c"}};
    host.active = &host.windows[0];
    CWindowListDlg d(host);
    ASSERT_TRUE(d.Create());
    SelectRows(d, {1});
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(host.activated, &host.windows[1]);
    EXPECT_EQ(d.result(), ui::kIdOk);
}

TEST(WindowList, OpenNeedsExactlyOneSelectedItem) {
    FakeHost host;
    host.windows = {{"x"}, {"y"}, {"z"}};
    CWindowListDlg d(host);
    ASSERT_TRUE(d.Create());
    SelectRows(d, {0, 2});
    EXPECT_FALSE(d.Item(1)->isEnabled());
    SelectRows(d, {2});
    EXPECT_TRUE(d.Item(1)->isEnabled());
}

TEST(WindowList, ClosingSeveralListsTheRestAndSelectsAtTheLastClosedIndex) {
    FakeHost host;
    host.windows = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}};
    CWindowListDlg d(host);
    ASSERT_TRUE(d.Create());
    SelectRows(d, {1, 3});
    d.OnCommand(kIdcCloseWindows, ui::kBnClicked);
    ASSERT_EQ(List(d)->count(), 3);
    EXPECT_EQ(List(d)->item(2)->text().toStdString(), "e");
    EXPECT_TRUE(List(d)->item(2)->isSelected());
    EXPECT_EQ(List(d)->selectedItems().size(), 1);
    EXPECT_TRUE(d.Item(1)->isEnabled());
    // A window that refuses stays listed; closing past the end selects the last item.
    host.windows[4].refuses = true;
    SelectRows(d, {2});
    d.OnCommand(kIdcCloseWindows, ui::kBnClicked);
    ASSERT_EQ(List(d)->count(), 3);
    EXPECT_TRUE(List(d)->item(2)->isSelected());
}

TEST(WindowList, ClosingTheLastWindowLeavesOnlyCancelAndHelp) {
    FakeHost host;
    host.windows = {{"only"}};
    CWindowListDlg d(host);
    ASSERT_TRUE(d.Create());
    SelectRows(d, {0});
    d.OnCommand(kIdcCloseWindows, ui::kBnClicked);
    EXPECT_EQ(List(d)->count(), 0);
    EXPECT_FALSE(d.Item(1)->isEnabled());
    EXPECT_FALSE(d.Item(kIdcCloseWindows)->isEnabled());
    EXPECT_TRUE(d.isVisible());
}

} // namespace
} // namespace q3v::ide::tools
