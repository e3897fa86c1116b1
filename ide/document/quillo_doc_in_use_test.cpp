// The check for a document file held by another program: another process's lock makes it
// "in use" (F0210 once per stretch, then read-only); our own edit lock, a free file, a
// missing one and an untitled document do not.
#include "ide/document/testing/null_document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"
#include "platform/process_for_tests.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

struct InUse : ::testing::Test {
    testing::RecordingHost host;
    NullDocumentHost docHost;
    testing::ScratchDir dir;
    CQuilloDoc doc{host, host, docHost};
    std::string path = dir / "a.c";
    void SetUp() override {
        ASSERT_TRUE(testing::LoadTree(doc, "|x\n"));
        testing::WriteFile(path, "x\n");
        doc.GetBuffer()->pathName = path;
        doc.GetBuffer()->status &= ~(kStatusUntitled | kStatusReadOnly);
    }
};

TEST_F(InUse, AnotherProcesssLockRefusesOnceLoudlyThenQuietly) {
    platform::testing::LockHeldElsewhere other(path);
    ASSERT_TRUE(other.held());
    EXPECT_EQ(doc.CheckDocFileInUse(), 2);
    EXPECT_TRUE(doc.inUseChecked);
    EXPECT_TRUE(doc.GetBuffer()->IsReadOnly());
    EXPECT_EQ(host.Shown(), "2070/1980");
    EXPECT_EQ(doc.CheckDocFileInUse(), 2);
    EXPECT_EQ(host.Shown(), "2070/1980") << "told once while the other program holds it";

    // Freed, then taken again: a new stretch is told again.
    other.release();
    EXPECT_EQ(doc.CheckDocFileInUse(), 0);
    platform::testing::LockHeldElsewhere again(path);
    ASSERT_TRUE(again.held());
    EXPECT_EQ(doc.CheckDocFileInUse(), 2);
    EXPECT_EQ(host.Shown(), "2070/1980 2070/1980");
}

TEST_F(InUse, FreeOwnLockedMissingAndUntitledFilesAreNotInUse) {
    EXPECT_EQ(doc.CheckDocFileInUse(), 0);
    ASSERT_TRUE(doc.editLock.Acquire(path));
    EXPECT_EQ(doc.CheckDocFileInUse(), 0) << "our own edit lock";
    doc.editLock.Release();

    platform::testing::LockHeldElsewhere other(path);
    ASSERT_TRUE(other.held());
    doc.GetBuffer()->status |= kStatusUntitled;
    EXPECT_EQ(doc.CheckDocFileInUse(), 0) << "untitled";
    doc.GetBuffer()->status &= ~kStatusUntitled;
    doc.GetBuffer()->pathName = dir / "missing.c";
    EXPECT_EQ(doc.CheckDocFileInUse(), 0) << "missing";
    EXPECT_EQ(host.Shown(), "");
    EXPECT_FALSE(doc.GetBuffer()->IsReadOnly());
}

// The edit lock is taken only on a titled, writable, existing file that no other program
// holds; giving it back clears the mark and frees the file, except for a file gone meanwhile.
TEST_F(InUse, TheEditLockIsTakenAndGivenBackOnlyWhereItMayBe) {
    CQuilloBuffer& b = *doc.GetBuffer();
    doc.LockDocFile();
    EXPECT_TRUE(b.IsFileLocked());
    EXPECT_TRUE(EditLock::HeldElsewhere(path)) << "the file is locked for other programs";
    doc.UnlockDocFile();
    EXPECT_FALSE(b.IsFileLocked());
    EXPECT_FALSE(EditLock::HeldElsewhere(path)) << "undone to the saved state: free again";

    struct Case {
        const char* name;
        uint32_t status;
        bool missing;
    } cases[] = {{"untitled", kStatusUntitled, false},
                 {"read-only", kStatusReadOnly, false},
                 {"missing", 0, true}};
    for (const Case& c : cases) {
        b.status |= c.status;
        if (c.missing) b.pathName = dir / "missing.c";
        doc.LockDocFile();
        EXPECT_FALSE(b.IsFileLocked()) << c.name;
        EXPECT_FALSE(doc.editLock.Held()) << c.name;
        b.status &= ~c.status;
        b.pathName = path;
    }

    {
        platform::testing::LockHeldElsewhere other(path);
        ASSERT_TRUE(other.held());
        doc.LockDocFile();
        EXPECT_FALSE(b.IsFileLocked()) << "another program holds it, the check has run before";
        EXPECT_EQ(host.Shown(), "");
        doc.inUseChecked = false;
        doc.LockDocFile();
        EXPECT_FALSE(b.IsFileLocked()) << "another program holds it";
        EXPECT_EQ(host.Shown(), "2070/1980");
    }

    // A file removed while locked keeps the mark: the lock is not the editor's to give up.
    doc.inUseChecked = false;
    b.status &= ~kStatusReadOnly;
    doc.LockDocFile();
    ASSERT_TRUE(b.IsFileLocked());
    std::filesystem::remove(path);
    doc.UnlockDocFile();
    EXPECT_TRUE(b.IsFileLocked());
}

} // namespace
} // namespace q3v::ide
