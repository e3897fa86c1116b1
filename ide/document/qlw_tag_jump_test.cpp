// The real chain: a layered document saved with its member sources, then a message line
// naming a member source jumps into the layered document through the member table the
// file holds.
#include "ide/document/qlw_format.h"
#include "ide/document/qlw_ini.h"
#include "ide/document/qlw_test_support.h"
#include "ide/editor/tag_jump.h"

namespace q3v::ide {
namespace {

using namespace testing;

// Joins the jump to the real member table and the real test for INI-style files, and answers the
// rest with fixed values. The host does not own the documents in docs, so a test must keep them
// alive as long as it jumps.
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
    // Nothing can be opened, so a jump succeeds only if its target is already in docs.
    CQuilloDocCore* OpenDocument(const std::string&, bool) override { return nullptr; }
    int SourceSplitMode(CQuilloDocCore& d) override {
        // The cast holds because the tests put only CQuilloDoc objects into docs.
        return static_cast<CQuilloDoc&>(d).singleSource ? 1 : 0;
    }
    bool IsIniLayeredFile(const std::string& path) override { return IsIniStyleDocument(path); }
    int GetMemberIndex(const std::string& l, const std::string& s) override {
        return GetQlwMemberIndex(l, s, &prompts);
    }
    int ChooseQlwFile(std::string&) override { return kQlwCancelled; }
    int AskWrap(int) override { return 11; }
    void ShowTagText(const std::string&) override {}
    void ActivateDocWindow(CQuilloDocCore&) override {}
    // Moves the caret and works out its visible line number again, so that the two agree.
    void ShowLine(CQuilloDocCore& d, LINENODE* l) override {
        d.GetBuffer()->SetCaretLine(l, false);
        d.GetBuffer()->caretLineNumber = d.VisibleLineNumber(l);
    }
    void RecordKeyword(int) override {}
    bool UseExternalEditor() override { return false; }
    void OpenFileAtLine(const std::string&, int) override {}
};

TEST(QlwTagJump, MessageLineOfAMemberSourceLandsInTheSavedDocument) {
    ScratchDir dir;
    QlwDocFixture f;
    f.Load("+|/* main.c */\n  |int a;\n  |int b;\n  |int c;\n+|/* util.c */\n  |int u;\n",
           dir / "prog.qlw");
    ASSERT_EQ(f.doc->SaveNativeFile(dir / "prog.qlw", nullptr, false), 1);
    // Members are counted from 0 in the order of their titles, so util.c, the second one, is 1. A
    // name that is not in the table gives -1.
    EXPECT_EQ(GetQlwMemberIndex(dir / "prog.qlw", dir / "util.c", nullptr), 1);
    EXPECT_EQ(GetQlwMemberIndex(dir / "prog.qlw", dir / "other.c", nullptr), -1);

    ChainHost host;
    CQuilloDoc msgs(f.prompts, f.prompts, f.host);
    LoadTree(msgs, "|util.c(3): error E0001: 'u'\n|main.c(4) warning\n");
    // The messages name no folder. The current folder is "/" and there is no project folder, so
    // the path given here is what ties them to the folder of the sources.
    msgs.GetBuffer()->SetPathName(dir / "out.txt");
    msgs.GetBuffer()->SetCaretLine(msgs.GetBuffer()->firstLine, false);
    host.docs = {&msgs, f.doc.get()};
    TagJump tj(host);
    ASSERT_TRUE(tj.OnTagJump(msgs)) << host.prompts.Shown();
    EXPECT_EQ(LineText(*f.doc, f.doc->GetBuffer()->caretLine), "int u;");
    // The message quotes 'u', and the caret goes to that name within "int u;", at column 4.
    EXPECT_EQ(f.doc->GetBuffer()->caretColumn, 4);
    // Needs the jump before it: the same TagJump goes on from that message line to the next one.
    ASSERT_TRUE(tj.OnNextTagJump(false));
    EXPECT_EQ(LineText(*f.doc, f.doc->GetBuffer()->caretLine), "int b;");
    EXPECT_EQ(host.prompts.Shown(), "");
}

// A generated source of an INI-style document: a member of its own, or the single source
// (whose line numbers are the document's).
TEST(QlwTagJump, GeneratedSourcesOfIniStyleDocuments) {
    namespace fs = std::filesystem;
    struct Case {
        const char* fixture;
        const char* source;  // the generated source named by the message line
        const char* message;
        const char* landed;  // the caret line's text afterwards
    } cases[] = {
        {"basic", "boot.asm", "boot.asm(4): error", "\tret"},
        {"single", "prog.asm", "prog.asm(4): error", "line"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        // Works on a copy, so that the test data stays as it is when the source is added.
        fs::copy(std::string(Q3V_DOCUMENT_TESTDATA) + "/ini/" + c.fixture, dir.path(),
                 fs::copy_options::recursive);
        // The first line names doc.qlw, which marks the source as generated from that document.
        WriteFile(dir / c.source, ";~doc.qlw\r\n; title\r\n\tnop\r\n\tret\r\n");
        QlwDocFixture f;
        ASSERT_TRUE(f.doc->ReadIniDocument(dir / "doc.qlw", nullptr, false, 0));
        // The host reports this path as the document's name, and the jump finds the open document
        // by it.
        f.doc->GetBuffer()->SetPathName(dir / "doc.qlw");
        // Every layer open, so that the caret can stand anywhere.
        for (LINENODE* l = f.doc->GetBuffer()->firstLine; l; l = GetNextLine(l, true))
            if (IsTitleLine(l)) AddLineFlags(l, LF_OPEN);
        // Opening layers brings more lines into view, so the count has to be made again before a
        // caret line number is worked out.
        f.doc->CountVisibleLines();

        ChainHost host;
        CQuilloDoc msgs(f.prompts, f.prompts, f.host);
        LoadTree(msgs, std::string("|") + c.message + "\n");
        msgs.GetBuffer()->SetPathName(dir / "out.txt");
        msgs.GetBuffer()->SetCaretLine(msgs.GetBuffer()->firstLine, false);
        host.docs = {&msgs, f.doc.get()};
        TagJump tj(host);
        ASSERT_TRUE(tj.OnTagJump(msgs)) << c.fixture << " " << host.prompts.Shown();
        EXPECT_EQ(LineText(*f.doc, f.doc->GetBuffer()->caretLine), c.landed) << c.fixture;
    }
}

} // namespace
} // namespace q3v::ide
