/*
 * Runs the commit and the copy against real files in scratch folders and compares file contents,
 * return codes and shown messages. One test crosses the backup settings, target states and
 * injected faults and works out the expected result from the inputs; the others check backup
 * names, kept times and copy results with fixed values. Faults come from a FileOps subclass whose
 * flags turn single operations into errors.
 */
#include "ide/document/file_commit.h"
#include "ide/document/test_files.h"
#include "ide/editor/testing/fake_host.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

// File operations that fail on request.
struct FailingOps : FileOps {
    // With all flags off the object behaves like FileOps. Unlink has no flag, so cleanup after an
    // injected failure is real.
    bool link = false, rename = false, write = false, read = false;
    int Link(const char* a, const char* b) override {
        if (link) return errno = EPERM, -1;
        return FileOps::Link(a, b);
    }
    int Rename(const char* a, const char* b) override {
        if (rename) return errno = EIO, -1;
        return FileOps::Rename(a, b);
    }
    long Read(int fd, void* buf, unsigned long n) override {
        // The comma expression sets errno and returns -1. The code must not be EINTR, which
        // CopyFileData would retry without end while the flag stays set.
        if (read) return errno = EIO, -1;
        return FileOps::Read(fd, buf, n);
    }
    long Write(int fd, const void* buf, unsigned long n) override {
        if (write) return errno = ENOSPC, -1;
        return FileOps::Write(fd, buf, n);
    }
};

enum Target { kPresent, kMissing, kReadOnly };
enum Fault { kNone, kLinkFails, kRenameFails, kCopyFails };

// Covers 2 * 2 * 3 * 4 = 48 combinations, each in a fresh folder so that no files carry over.
TEST(Commit, Matrix) {
    for (int backup = 0; backup < 2; ++backup)
        for (int useFolder = 0; useFolder < 2; ++useFolder)
            for (Target target : {kPresent, kMissing, kReadOnly})
                for (Fault fault : {kNone, kLinkFails, kRenameFails, kCopyFails}) {
                    SCOPED_TRACE("backup " + std::to_string(backup) + " folder " +
                                 std::to_string(useFolder) + " target " + std::to_string(target) +
                                 " fault " + std::to_string(fault));
                    testing::ScratchDir dir;
                    ::mkdir((dir / "bk").c_str(), 0755);
                    testing::RecordingHost host;
                    host.ints["UseBackupPath"] = useFolder;
                    host.strings["BackupDir"] = dir / "bk";
                    FailingOps ops;
                    ops.link = fault == kLinkFails;
                    ops.rename = fault == kRenameFails;
                    ops.write = fault == kCopyFails;
                    const std::string t = dir / "main.c";
                    const std::string tmp = dir / "Orv1.tmp";
                    if (target != kMissing) testing::WriteFile(t, "old");
                    if (target == kReadOnly) ::chmod(t.c_str(), 0444);
                    // An older backup is there in every case, so its removal or survival can be
                    // seen.
                    testing::WriteFile(dir / "main.c.bak", "older");
                    testing::WriteFile(tmp, "new");
                    CommitContext ctx{host, host, ops};
                    const int r = CommitTempFile(ctx, t, tmp, backup, ".bak");

                    const bool targetThere = target != kMissing;
                    const bool linkUsed = backup && targetThere;
                    // A link fault counts only when a link is attempted, and a read-only target is
                    // refused only without a backup. A copy fault never makes the commit fail,
                    // because the copy runs after the rename.
                    const bool fails = (linkUsed && fault == kLinkFails) ||
                                       (!backup && target == kReadOnly) || fault == kRenameFails;
                    EXPECT_EQ(r, fails ? 0 : 1);
                    // The target is never missing once it was there.
                    EXPECT_EQ(testing::ReadFile(t),
                              fails ? (targetThere ? "old" : "<missing>") : "new");
                    EXPECT_EQ(testing::ReadFile(tmp), "<missing>");
                    const bool movedToFolder =
                        !fails && linkUsed && useFolder && fault != kCopyFails;
                    // The older backup survives only when no link is attempted. Otherwise it is
                    // removed before the link, so a failed link or rename leaves nothing; "old"
                    // stands here when the commit succeeds without a move to the folder, as with
                    // backup 1, folder 1 and a failing copy.
                    std::string besideBackup = "older";
                    if (linkUsed && fault != kLinkFails) besideBackup = "<missing>";
                    if (linkUsed && !fails && !movedToFolder) besideBackup = "old";
                    if (linkUsed && fault == kLinkFails) besideBackup = "<missing>";
                    EXPECT_EQ(testing::ReadFile(dir / "main.c.bak"), besideBackup);
                    EXPECT_EQ(testing::ReadFile(dir / "bk/main.c.bak"),
                              movedToFolder ? "old" : "<missing>");
                    EXPECT_EQ(host.Shown(),
                              linkUsed && useFolder && fault == kCopyFails && !fails ? "2048/0"
                                                                                     : "");
                }
}

TEST(Commit, BackupNamesAppendTheExtension) {
    EXPECT_EQ(BackupName("/s/main.c", ".bak"), "/s/main.c.bak");
    EXPECT_EQ(BackupName("/s/main.h", ".bak"), "/s/main.h.bak");
    EXPECT_EQ(BackupName("/s/doc.qlw", ".bkl"), "/s/doc.qlw.bkl");
    EXPECT_EQ(BackupName("/s/x", "bak"), "/s/x.bak");
}

TEST(Commit, FolderBackupKeepsTimes) {
    testing::ScratchDir dir;
    ::mkdir((dir / "bk").c_str(), 0755);
    testing::RecordingHost host;
    host.ints["UseBackupPath"] = 1;
    host.strings["BackupDir"] = dir / "bk";
    testing::WriteFile(dir / "a.c", "old");
    // The two times differ, so swapping them would be noticed.
    const struct timespec times[2] = {{1000000, 0}, {2000000, 0}};
    ::utimensat(AT_FDCWD, (dir / "a.c").c_str(), times, 0);
    testing::WriteFile(dir / "t", "new");
    CommitContext ctx{host, host};
    ASSERT_EQ(CommitTempFile(ctx, dir / "a.c", dir / "t", true, ".bak"), 1);
    struct stat st;
    ASSERT_EQ(::stat((dir / "bk/a.c.bak").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 2000000);
    EXPECT_EQ(st.st_atime, 1000000);
    // Neither the temporary file nor the backup beside the target is left.
    EXPECT_EQ(dir.List(), "a.c bk");
}

TEST(Commit, CopyResults) {
    testing::ScratchDir dir;
    testing::WriteFile(dir / "s", std::string(200000, 'q'));
    testing::WriteFile(dir / "e", "");
    const int s = ::open((dir / "s").c_str(), O_RDONLY);
    const int e = ::open((dir / "e").c_str(), O_RDONLY);
    const int d = ::open((dir / "d").c_str(), O_RDWR | O_CREAT, 0644);
    FailingOps ops;
    EXPECT_EQ(CopyFileData(ops, e, d, -1, false), kCopyOk);
    // A count of 0 returns before any read or write, so the file stays empty.
    EXPECT_EQ(CopyFileData(ops, s, d, 0, false), kCopyOk);
    EXPECT_EQ(testing::ReadFile(dir / "d"), "");
    EXPECT_EQ(CopyFileData(ops, s, d, 10, false), kCopyOk);
    EXPECT_EQ(CopyFileData(ops, s, d, 5, true), kCopyOk);
    EXPECT_EQ(testing::ReadFile(dir / "d"), std::string(15, 'q'));
    // Copying starts at offset 0 again and overwrites the 15 bytes, so the size is 200000 and not
    // 200015.
    EXPECT_EQ(CopyFileData(ops, s, d, -1, false), kCopyOk);
    EXPECT_EQ(testing::ReadFile(dir / "d").size(), 200000u);
    ops.read = true;
    EXPECT_EQ(CopyFileData(ops, s, d, -1, false), kCopyReadFailed);
    // Switched off again, since a failing read would return before any write is tried.
    ops.read = false;
    ops.write = true;
    EXPECT_EQ(CopyFileData(ops, s, d, -1, false), kCopyWriteFailed);
    ::close(s);
    ::close(e);
    ::close(d);
}

} // namespace
} // namespace q3v::ide
