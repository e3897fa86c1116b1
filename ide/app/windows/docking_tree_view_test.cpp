// The docking tree view and the command edit dialog as other windows build on them: a
// visible bordered tree made in its parent; the command field that refuses a 128th typed
// character and an empty command.
#include "ide/app/windows/docking_tree_view.h"
#include "ide/app/windows/shortcut_dialogs.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

TEST(CDockingTreeView, AVisibleBorderedChildThatIsATreeControl) {
    QWidget dock;
    dock.show();
    CDockingTreeView view(&dock);
    EXPECT_EQ(view.parentWidget(), &dock);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.frameShape(), QFrame::Box);
    EXPECT_GT(view.frameWidth(), 0);
    ui::TreeItem root = view.InsertItem("ワークスペース");
    view.InsertItem("main.c", root);
    EXPECT_EQ(view.GetCount(), 2);
}

TEST(CEditCommandDlg, TypingStopsAt127CharactersAndAnEmptyTextDisablesOk) {
    CEditCommandDlg dlg;
    dlg.m_strCommand = std::string(126, 'a');
    dlg.Create();
    auto* edit = dlg.ItemAs<QLineEdit>(kIdcCommandLine);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, "bc");
    EXPECT_EQ(dlg.m_strCommand, std::string(126, 'a') + "b");
    EXPECT_TRUE(dlg.Item(1)->isEnabled());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(dlg.m_strCommand, "");
    EXPECT_FALSE(dlg.Item(1)->isEnabled());
    QTest::keyClicks(edit, "m");
    EXPECT_TRUE(dlg.Item(1)->isEnabled());
    dlg.hide();
}

} // namespace
} // namespace q3v::ide::app
