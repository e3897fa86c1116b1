// Test support of the compiler sheet's widget tests: a loaded plug-in on a scratch project,
// the sheet opened offscreen with scripted answers, and the check that a page's widgets show
// its computed state.
#pragma once

#include "plugins/compiler/options/cc_test_support.h"
#include "plugins/compiler/plugin_values.h"
#include "plugins/compiler/windows/cc_sheet.h"

#include "platform/scratch_dir_for_tests.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace q3v::ccq3v0p::testing {

// Stands in for the dialogs of the apply step, so that no test waits for a user. Each question
// gets a fixed answer, and warnings are kept in the order they come, for a test to count and
// compare.
class Answers : public SheetQuestions {
public:
    int AskScope(const std::string&) override { return kScopeOwn; }
    int AskApplyToSource(const std::string&) override { return 2; }
    // Reports success without creating a folder.
    bool EnsureFolder(const std::string&, int) override { return true; }
    void Warn(const std::string& text) override { warnings.push_back(text); }
    std::vector<std::string> warnings;
};

class CCSheet : public ::testing::Test {
protected:
    void SetUp() override {
        // toolDir below names this same scratch folder, so the empty file takes the compiler's
        // place there.
        dir.write("ccq3v0", "");
        dir.write("p.prj", "[Project]\r\nName=p\r\n");
        std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.path().c_str());
        std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
        std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
        std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", dir.path().c_str());
        ctx->languageId = 9;
        ctx->debugMode = 1;
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    }
    CProparty_Hq& Open() {
        // Expects that no sheet runner is set: the call then returns -1 without a dialog, and the
        // sheet is made directly below. A test that sets a runner must not use Open afterwards.
        EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), -1);
        // A second call replaces the sheet, so a reference from an earlier Open is no longer
        // valid.
        sheet = std::make_unique<CProparty_Hq>(plugin, *ctx);
        sheet->set_questions(&answers);
        sheet->Create();
        return *sheet;
    }
    // Every control of the page shows what the page state says.
    void ExpectShown(CCPageBase& page) {
        const PageState state = page.ComputeState();
        for (const auto& [id, c] : state) {
            QWidget* w = page.Item(id);
            // A state entry whose control is not on the page is skipped, not reported.
            if (!w)
                continue;
            EXPECT_EQ(w->isEnabled(), c.enabled) << id;
            // isHidden looks at the widget's own flag; isVisible would also be false whenever a
            // parent is not shown.
            EXPECT_EQ(!w->isHidden(), c.shown) << id;
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
                EXPECT_EQ(b->isChecked(), c.checked) << id;
            }
            if (auto* box = qobject_cast<QComboBox*>(w); box && !box->isEditable()) {
                // A fixed list is compared by index, while an editable box below is compared by
                // its text, which need not be in its list.
                EXPECT_EQ(box->currentIndex(), c.selected) << id;
            }
            if (auto* box = qobject_cast<QComboBox*>(w); box && box->isEditable()) {
                EXPECT_EQ(box->currentText().toStdString(), c.text) << id;
            }
            if (auto* spin = qobject_cast<QSpinBox*>(w); spin && c.selected >= 0) {
                EXPECT_EQ(spin->value(), c.selected) << id;
            }
            // An empty state text is not compared for a line edit.
            if (auto* line = qobject_cast<QLineEdit*>(w); line && !c.text.empty()) {
                EXPECT_EQ(line->text().toStdString(), c.text) << id;
            }
        }
        // at() throws when the entry is absent, so each page's state must hold the command line.
        EXPECT_EQ(page.ItemText(kIdcCommandLine), state.at(kIdcCommandLine).text);
    }
    void Click(CCPageBase& page, int id) {
        auto* b = qobject_cast<QAbstractButton*>(page.Item(id));
        ASSERT_TRUE(b) << id;
        // Qt ignores click() on a disabled button, so this check makes such a click fail visibly.
        // A failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(b->isEnabled()) << id;
        b->click();
    }

    q3v::platform::testing::ScratchDir dir;
    std::unique_ptr<QvToolContext> ctx = std::make_unique<QvToolContext>();
    CompilerPlugin plugin{CompilerValues()};
    // The sheet refers to plugin and ctx, so it is declared after them and destroyed before them.
    std::unique_ptr<CProparty_Hq> sheet;
    Answers answers;
};

} // namespace q3v::ccq3v0p::testing
