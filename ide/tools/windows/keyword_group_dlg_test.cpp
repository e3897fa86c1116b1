#include "ide/tools/windows/keyword_group_dlg.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/testing/tree_fixture.h"
#include "ide/editor/testing/fake_host.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace q3v::ide::tools {
namespace {

struct Host : GroupingHost {
    testing::RecordingHost rec;
    PlainDocCore doc{rec, rec};
    PlainDocCore source{rec, rec};
    bool active = true;
    int runs = 0;
    CQuilloDocCore* SourceDocument() override { return active ? &doc : nullptr; }
    CQuilloDocCore* OpenGroupingWindow() override { return nullptr; }
    void CloseGroupingWindow(CQuilloDocCore&) override {}
    void SetWindowTitle(CQuilloDocCore&, const std::string&) override {}
    int AskDelete(bool*) override { return 7; }
    void ShowMessage(int) override {}
    bool DeleteLine(CQuilloDocCore&, LINENODE*) override { return false; }
};

// The enabled states of 1, 1267, 1020 (delete), 1017 (paragraph) and 1019 (colour) as "1 0 ...".
std::string States(CKeywordGroupDlg& d) {
    std::string s;
    for (int id : {1, kIdcToWindow, kIdcAfterDelete, kIdcParagraphOn, kIdcAfterColor})
        s += std::string(s.empty() ? "" : " ") + (d.Item(id)->isEnabled() ? "1" : "0");
    return s;
}

TEST(KeywordGroupDialog, OpensWithTheRunsSettingsAndHidesTheRegexBox) {
    CSearchEngine engine;
    Host host;
    ASSERT_TRUE(testing::LoadTree(host.doc, "|a\n"));
    engine.m_searchString = "foo";
    CKeywordGroupDlg d(engine, host);
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.windowTitle().toStdString(), "ｷｰﾜｰﾄﾞによるｸﾞﾙｰﾌﾟ化");
    EXPECT_FALSE(d.Item(kIdcGroupRegex)->isVisibleTo(&d));
    EXPECT_EQ(d.GetCheckedRadioButton(kIdcGroupAnd, kIdcGroupOr), kIdcGroupOr);
    EXPECT_EQ(d.GetCheckedRadioButton(kIdcParagraphOn, kIdcParagraphOff), kIdcParagraphOff);
    EXPECT_EQ(d.GetCheckedRadioButton(kIdcAfterColor, kIdcAfterNothing), kIdcAfterColor);
    EXPECT_EQ(d.IsButtonChecked(kIdcRestoreFirst), 1);
    EXPECT_EQ(d.IsButtonChecked(kIdcColorOnly), 0);
    EXPECT_EQ(d.IsButtonChecked(kIdcGroupMatchCase), 1);
    EXPECT_EQ(d.IsButtonChecked(kIdcGroupWidth), 1);
    EXPECT_EQ(d.ItemText(kIdcGroupText), "foo");
}

TEST(KeywordGroupDialog, EnablingRules) {
    struct Case {
        const char* what;
        bool readOnly, groupingWindow;
        const char* text;
        int after;      // radio id
        int paragraph;  // radio id
        int colorOnly;
        const char* states;
    } cases[] = {
        {"writable", false, false, "k", kIdcAfterColor, kIdcParagraphOff, 0, "1 1 1 1 1"},
        {"read-only: into itself off", true, false, "k", kIdcAfterColor, kIdcParagraphOff, 0, "0 1 0 1 1"},
        {"delete disables paragraphs", false, false, "k", kIdcAfterDelete, kIdcParagraphOff, 0, "1 1 1 0 1"},
        {"paragraphs disable delete", false, false, "k", kIdcAfterColor, kIdcParagraphOn, 0, "1 1 0 1 1"},
        {"colour only", false, false, "k", kIdcAfterColor, kIdcParagraphOff, 1, "1 1 0 1 0"},
        {"colour only, read-only", true, false, "k", kIdcAfterColor, kIdcParagraphOff, 1, "1 1 0 1 0"},
        {"empty box", false, false, "", kIdcAfterColor, kIdcParagraphOff, 0, "0 0 1 1 1"},
        {"grouping window of a read-only source", true, true, "k", kIdcAfterColor, kIdcParagraphOff, 0,
         "1 1 0 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSearchEngine engine;
        Host host;
        ASSERT_TRUE(testing::LoadTree(host.doc, "|a\n"));
        if (c.groupingWindow) {
            host.doc.GetBuffer()->groupSourceDoc = &host.source;
            if (c.readOnly) host.source.GetBuffer()->SetReadOnly(true);
        } else if (c.readOnly) {
            host.doc.GetBuffer()->SetReadOnly(true);
        }
        CKeywordGroupDlg d(engine, host);
        ASSERT_TRUE(d.Create());
        d.ItemAs<QComboBox>(kIdcGroupText)->setEditText(QString::fromUtf8(c.text));
        d.CheckRadioButton(kIdcAfterColor, kIdcAfterNothing, c.after);
        d.CheckRadioButton(kIdcParagraphOn, kIdcParagraphOff, c.paragraph);
        d.CheckButton(kIdcColorOnly, c.colorOnly);
        d.UpdateControls();
        EXPECT_EQ(States(d), c.states);
    }
    // Without an active editor view the text is not usable.
    CSearchEngine engine;
    Host host;
    host.active = false;
    engine.m_searchString = "k";
    CKeywordGroupDlg d(engine, host);
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(States(d).substr(0, 3), "0 0");
}

TEST(KeywordGroupDialog, StartingTakesTheChoicesAndKeepsTheFindOptions) {
    CSearchEngine engine;
    Host host;
    ASSERT_TRUE(testing::LoadTree(host.doc, "|x\n"));
    engine.m_MatchCase = 0;
    engine.m_Double = 0;
    CKeywordGroupDlg d(engine, host);
    ASSERT_TRUE(d.Create());
    d.ItemAs<QComboBox>(kIdcGroupText)->setEditText("none;here");
    d.CheckRadioButton(kIdcGroupAnd, kIdcGroupOr, kIdcGroupAnd);
    d.CheckRadioButton(kIdcAfterColor, kIdcAfterNothing, kIdcAfterNothing);
    d.CheckButton(kIdcGroupWidth, 0);
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_NE(d.result(), ui::kIdOk) << "nothing found leaves the dialog open";
    EXPECT_EQ(engine.m_searchString, "none;here");
    EXPECT_EQ(engine.m_grouping.andMode, 1);
    EXPECT_EQ(engine.m_grouping.afterAction, 2);
    EXPECT_EQ(engine.m_grouping.distinguishWidth, 0);
    EXPECT_EQ(engine.m_MatchCase, 0);
    EXPECT_EQ(engine.m_Double, 0);
    // The next opening shows the last grouping's settings.
    CKeywordGroupDlg again(engine, host);
    ASSERT_TRUE(again.Create());
    EXPECT_EQ(again.GetCheckedRadioButton(kIdcGroupAnd, kIdcGroupOr), kIdcGroupAnd);
    EXPECT_EQ(again.GetCheckedRadioButton(kIdcAfterColor, kIdcAfterNothing), kIdcAfterNothing);
}

} // namespace
} // namespace q3v::ide::tools
