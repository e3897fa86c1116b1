// The real chain: a layered document saved with its member sources, then a message line
// naming a member source jumps into the layered document through the member table the
// file holds.
#include "ide/document/qlw_format.h"
#include "ide/document/qlw_test_support.h"
#include "ide/editor/tag_jump.h"

namespace q3v::ide {
namespace {

using namespace testing;

struct ChainHost : TagJumpHost {
    RecordingHost prompts;
    std::vector<CQuilloDocCore*> docs;
    MessageSink& Messages() override { return prompts; }
    SettingsReader& Settings() override { return prompts; }
    std::vector<CQuilloDocCore*> OpenDocuments() override { return docs; }
    std::string DocumentName(CQuilloDocCore& d) override { return d.GetBuffer()->pathName; }
    bool IsOutputWindow(CQuilloDocCore*) override { return false; }
    std::string CurrentProjectFolder() override { return {}; }
    std::string CurrentFolder() override { return "/"; }
    CQuilloDocCore* OpenDocument(const std::string&, bool) override { return nullptr; }
    int SourceSplitMode(CQuilloDocCore& d) override {
        return static_cast<CQuilloDoc&>(d).singleSource ? 1 : 0;
    }
    int GetMemberIndex(const std::string& l, const std::string& s) override {
        return GetQlwMemberIndex(l, s, &prompts);
    }
    int ChooseQlwFile(std::string&) override { return kQlwCancelled; }
    int AskWrap(int) override { return 11; }
    void ShowTagText(const std::string&) override {}
    void ActivateDocWindow(CQuilloDocCore&) override {}
    void ShowLine(CQuilloDocCore& d, LINENODE* l) override {
        d.GetBuffer()->SetCaretLine(l, false);
        d.GetBuffer()->caretLineNumber = d.VisibleLineNumber(l);
    }
    void RecordKeyword(int) override {}
};

TEST(QlwTagJump, MessageLineOfAMemberSourceLandsInTheSavedDocument) {
    ScratchDir dir;
    QlwDocFixture f;
    f.Load("+|/* main.c */\n  |int a;\n  |int b;\n  |int c;\n+|/* util.c */\n  |int u;\n",
           dir / "prog.qlw");
    ASSERT_EQ(f.doc->SaveNativeFile(dir / "prog.qlw", nullptr, false), 1);
    EXPECT_EQ(GetQlwMemberIndex(dir / "prog.qlw", dir / "util.c", nullptr), 1);
    EXPECT_EQ(GetQlwMemberIndex(dir / "prog.qlw", dir / "other.c", nullptr), -1);

    ChainHost host;
    CQuilloDoc msgs(f.prompts, f.prompts, f.host);
    LoadTree(msgs, "|util.c(3): error E0001: 'u'\n|main.c(4) warning\n");
    msgs.GetBuffer()->SetPathName(dir / "out.txt");
    msgs.GetBuffer()->SetCaretLine(msgs.GetBuffer()->firstLine, false);
    host.docs = {&msgs, f.doc.get()};
    TagJump tj(host);
    ASSERT_TRUE(tj.OnTagJump(msgs)) << host.prompts.Shown();
    EXPECT_EQ(LineText(*f.doc, f.doc->GetBuffer()->caretLine), "int u;");
    EXPECT_EQ(f.doc->GetBuffer()->caretColumn, 4);
    ASSERT_TRUE(tj.OnNextTagJump(false));
    EXPECT_EQ(LineText(*f.doc, f.doc->GetBuffer()->caretLine), "int b;");
    EXPECT_EQ(host.prompts.Shown(), "");
}

} // namespace
} // namespace q3v::ide
