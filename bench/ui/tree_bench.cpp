// Figures of the tree control on trees of 1,000 and 10,000 items (folders of ten, three
// levels below one root, every folder expanded): recording the expanded and selected state,
// restoring it onto a refilled tree, and sorting every level. Bound: linear, each under
// 100 ms at 10,000 items.
#include "ide/util/windows/qlw_tree_ctrl.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace ui = q3v::ui;
using Clock = std::chrono::steady_clock;

namespace {

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Breadth first, ten children per folder, `n` items; texts run downwards so that sorting
// reverses every level. Folders are expanded when `expand`.
void Fill(ui::TreeCtrl& tree, int n, bool expand) {
    std::vector<ui::TreeItem> level{tree.InsertItem("root")};
    int made = 1;
    std::vector<ui::TreeItem> folders;
    while (made < n) {
        std::vector<ui::TreeItem> next;
        for (ui::TreeItem parent : level) {
            for (int i = 0; i < 10 && made < n; ++i, ++made)
                next.push_back(tree.InsertItem("Item " + std::to_string(n - made), parent));
            if (made >= n)
                break;
        }
        folders.insert(folders.end(), level.begin(), level.end());
        level = std::move(next);
    }
    if (expand)
        for (ui::TreeItem f : folders)
            tree.Expand(f, ui::TreeExpand::expand);
    tree.SelectItem(level.back());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    for (int n : {1000, 10000}) {
        CQlwTreeCtrl keeper;
        ui::TreeCtrl tree;
        Fill(tree, n, true);
        auto t = Clock::now();
        keeper.PreserveState(tree, true);
        const double save = ms_since(t);
        tree.DeleteAllItems();
        Fill(tree, n, false);
        t = Clock::now();
        keeper.PreserveState(tree, false);
        const double restore = ms_since(t);
        CQlwTreeCtrl sorted;
        Fill(sorted, n, true);
        t = Clock::now();
        sorted.SortChildrenEx(sorted.GetRootItem());
        const double sort = ms_since(t);
        std::printf("tree %6d items: save %8.2f ms  restore %8.2f ms  SortChildrenEx %8.2f ms\n",
                    tree.GetCount(), save, restore, sort);
    }
    std::printf("bound: linear, each under 100 ms at 10,000 items\n");
    return 0;
}
