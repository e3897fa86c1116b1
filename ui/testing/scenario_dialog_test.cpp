/*
 * Checks how a block of dialog lines finds its open dialog by template id, with or without a
 * module name, and then acts on it line by line. SmallDialog plays the program's dialog by
 * answering DialogAccess from two real Qt widgets, and Lines wraps literal texts as a block body
 * with invented line numbers. Results come back as a HookResult: nullopt for success, otherwise an
 * error whose retry flag separates a dialog that may still open from a line that cannot work.
 */
#include "ui/testing/scenario_dialog.h"

#include "ui/core/services.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace q3v::ui::testing {
namespace {

// A dialog of template 300 with an edit 1001 and a check box 1002.
class SmallDialog : public QDialog, public DialogAccess {
public:
    SmallDialog() {
        auto* l = new QVBoxLayout(this);
        l->addWidget(edit);
        l->addWidget(box);
    }
    int TemplateId() const override { return 300; }
    // Ids 1 and 2 have no widget behind them; they exist for Press, which accepts or rejects the
    // dialog.
    bool HasItem(int id) const override { return id == 1001 || id == 1002 || id == 1 || id == 2; }
    bool SetItemText(int id, const std::string& text) override {
        if (id != 1001) return false;
        edit->setText(QString::fromStdString(text));
        return true;
    }
    std::string GetItemText(int id) const override {
        return id == 1001 ? edit->text().toStdString() : "";
    }
    bool SetCheck(int id, int state) override {
        // Refusing a state above 1 gives "check 1002 2" a control that exists but cannot take the
        // value.
        if (id != 1002 || state > 1) return false;
        box->setChecked(state == 1);
        return true;
    }
    bool Select(int, int) override { return false; }
    bool Press(int id) override {
        if (id == 1) accept();
        else if (id == 2) reject();
        return id == 1 || id == 2;
    }
    // Created without a parent; adding them to the dialog's layout hands them to the dialog, which
    // deletes them.
    QLineEdit* edit = new QLineEdit;
    QCheckBox* box = new QCheckBox;
};

std::vector<ScenarioLine> Lines(std::initializer_list<const char*> texts) {
    std::vector<ScenarioLine> out;
    int n = 10;
    for (const char* t : texts) out.push_back({++n, t});
    return out;
}

TEST(ScenarioDialog, ActsOnTheOpenDialogOfTheTemplate) {
    SmallDialog d;
    // The dialog exists but is not shown yet, and that already counts as not open.
    const HookResult closed = RunOpenDialogBlock(300, Lines({"press 1"}));
    ASSERT_TRUE(closed.has_value());
    EXPECT_TRUE(closed->retry) << "not open yet: tried again";
    d.show();
    EXPECT_EQ(RunOpenDialogBlock(300, Lines({"set 1001 \"a \\\"b\\\"\"", "check 1002", "press 1"})),
              std::nullopt);
    EXPECT_EQ(d.edit->text(), "a \"b\"");
    EXPECT_TRUE(d.box->isChecked());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

TEST(ScenarioDialog, ATextNamesTheWorkFolderAsW) {
    SmallDialog d;
    d.show();
    EXPECT_EQ(RunOpenDialogBlock(300, Lines({"set 1001 @W@/ws:@W@", "press 2"})), std::nullopt);
    const QString work = QDir::currentPath();
    EXPECT_EQ(d.edit->text(), work + "/ws:" + work);
}

TEST(ScenarioDialog, BadLinesFailWithTheirLineNumber) {
    struct Case {
        std::initializer_list<const char*> body;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {{"set 1001 x", "set 4242 y"}, 12, "dialog 300: no control 4242"},
        {{"check 1002 2"}, 11, "dialog 300: control 1002 cannot take \"check 1002 2\""},
        {{"select 1002 0"}, 11, "dialog 300: control 1002 cannot take \"select 1002 0\""},
        {{"poke 1001"}, 11, "dialog 300: unknown action \"poke\""},
        {{"press"}, 11, "dialog 300: \"press\" needs a control id"},
        {{"set 1001 \"open"}, 11, "dialog 300: bad quoted text"},
        {{"press 2", "set 1001 late"}, 12, "dialog 300 closed before this line"},
    };
    for (const Case& c : cases) {
        SmallDialog d;
        d.show();
        const HookResult r = RunOpenDialogBlock(300, Lines(c.body));
        ASSERT_TRUE(r.has_value()) << c.message;
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->line, c.line) << c.message;
        EXPECT_FALSE(r->retry);
    }
}

// A plug-in's dialog answers to its module's name only; the environment's to the bare id.
TEST(ScenarioDialog, APluginsDialogIsNamedByItsModule) {
    SmallDialog plugin;
    plugin.setProperty("q3vModule", "raq3v0p");
    plugin.show();
    const HookResult bare = RunOpenDialogBlock(300, Lines({"set 1001 x"}));
    ASSERT_TRUE(bare.has_value());
    EXPECT_TRUE(bare->retry);
    // With a module given, the message names the dialog as module/id.
    const HookResult other = RunOpenModuleDialogBlock("ccq3v0p", 300, Lines({"set 1001 x"}));
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->message, "dialog ccq3v0p/300 is not open");
    EXPECT_FALSE(RunOpenModuleDialogBlock("raq3v0p", 300, Lines({"set 1001 mine"})).has_value());
    EXPECT_EQ(plugin.edit->text().toStdString(), "mine");
}

} // namespace
} // namespace q3v::ui::testing
