// The debugger link's side in the program, offscreen: the error list a debugger hands over
// becomes an output document (tag jumps as from the output window, read-only without the
// mark, the caret on its first error line of an existing file) and an ordinary file does not.
#include "ide/app/windows/debugger_link_host.h"

#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/program_frame_for_tests.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/view/quillo_view.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

struct DebuggerLinkInProgram : ::testing::Test, testing::ProgramFrame {
    ide::testing::ScratchDir dir;
    std::unique_ptr<COrvexDebuggerLink> link;

    static void SetUpTestSuite() { RegisterStrings(); }
    void SetUp() override {
        Join();
        link = std::make_unique<COrvexDebuggerLink>(editors, workspace, *build, std::string());
    }
    void TearDown() override {
        link.reset();
        QApplication::processEvents();
    }
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string p = dir / name;
        ide::testing::WriteFile(p, bytes);
        return p;
    }
    CQuilloDoc* Newest() {
        return editors.App().m_docList.empty() ? nullptr : editors.App().m_docList.back();
    }
    bool OutputView(CQuilloDoc* doc) {
        const auto* view = doc ? dynamic_cast<const CQuilloView*>(doc->GetFirstView()) : nullptr;
        return view && build->IsOutputView(*view);
    }
};

TEST_F(DebuggerLinkInProgram, ErrorListBecomesAnOutputDocumentAndAPlainFileDoesNot) {
    testing::PromptRecording prompts;
    File("util.c", "int x;\n");
    const std::string list = File("errs.txt", "debugger error list\n"
                                              "gone.c(4): E0301: Syntax error\n"
                                              "util.c(5): E0301: Syntax error\n");
    const std::string plain = File("plain.txt", "text\n");
    EXPECT_EQ(link->Link().OnMessage(kDbgOpenErrorList, 0, 0, list + '\0'), 0);
    CQuilloDoc* doc = Newest();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetBuffer()->pathName, list);
    EXPECT_TRUE(doc->outputDocument);
    EXPECT_TRUE(OutputView(doc));
    EXPECT_EQ(doc->GetBuffer()->caretLineNumber, 3);
    // Read-only as the output window is, though the file itself is writable; no mark.
    EXPECT_TRUE(doc->GetBuffer()->IsReadOnly());
    EXPECT_EQ(doc->GetTitle(), list);

    // An ordinary document in the same state shows the mark and is no output view.
    ASSERT_EQ(build->OpenFileAtLine(plain, 1, false), 0);
    CQuilloDoc* other = Newest();
    ASSERT_NE(other, doc);
    other->GetBuffer()->SetReadOnly(false);
    other->UpdateTitle();
    EXPECT_FALSE(other->outputDocument);
    EXPECT_FALSE(OutputView(other));
    EXPECT_EQ(other->GetTitle(), plain + " (Read Only)");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DebuggerLinkInProgram, ErrorListThatOpensNothingMarksNoDocument) {
    testing::PromptRecording prompts;
    const std::string plain = File("plain.txt", "text\n");
    ASSERT_EQ(build->OpenFileAtLine(plain, 1, false), 0);
    // The list is the file already open: no new document, so nothing becomes an output one.
    EXPECT_EQ(link->Link().OnMessage(kDbgOpenErrorList, 0, 0, plain + '\0'), 0);
    ASSERT_EQ(editors.App().m_docList.size(), 1u);
    EXPECT_FALSE(Newest()->outputDocument);
    EXPECT_FALSE(OutputView(Newest()));
}

} // namespace
} // namespace q3v::ide::app
