// Putting a finished temporary file in place of its target, keeping the old version as a
// backup when asked (beside the target, or moved into the backup folder).
#pragma once

#include <cstdint>
#include <string>

namespace q3v::ide {

class MessageSink;
class SettingsReader;

// Results of CopyFileData.
inline constexpr int kCopyOk = 1;
inline constexpr int kCopyReadFailed = 300;
inline constexpr int kCopyWriteFailed = 310;

// The file operations the commit makes, so tests can make each one fail.
class FileOps {
  public:
    virtual ~FileOps() = default;
    virtual int Link(const char* from, const char* to);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
    // read(2) and write(2) of the copy.
    virtual long Read(int fd, void* buf, unsigned long n);
    virtual long Write(int fd, const void* buf, unsigned long n);
};
FileOps& RealFileOps();

// The backup name of a target: the extension is appended ("main.c" -> "main.c.bak"), so
// files that differ only in their extension keep separate backups.
std::string BackupName(const std::string& target, const std::string& ext);

struct CommitContext {
    MessageSink& messages;
    SettingsReader& settings;
    FileOps& ops = RealFileOps();
};

// The file a save of `path` writes: `path` itself, or, when it is a symbolic link, the file
// the link points to (followed through further links, made absolute against each link's
// folder; a dangling link names the file it would create). The link stays a link.
std::string SaveTarget(const std::string& path);

// 1 when temp is now the target (SaveTarget of `target`). The old target is linked to the backup name before temp
// is renamed over it, so the target name is never missing; on failure temp is removed and
// the target keeps its old content.
int CommitTempFile(CommitContext& ctx, const std::string& target, const std::string& temp,
                   bool makeBackup, const std::string& backupExt);
int MoveBackupToFolder(CommitContext& ctx, const std::string& backup);
int CopyFileData(FileOps& ops, int src, int dst, int64_t count, bool append);
// Modification and access times of src onto dst.
bool CopyFileTimes(const std::string& dst, const std::string& src);

} // namespace q3v::ide
