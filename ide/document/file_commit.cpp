/*
 * Puts a finished temporary file in the place of a target by renaming it over the target, with the
 * old content kept under a second name by a hard link when a backup is wanted. A save resolves
 * symbolic links, then prepares the backup or tests that the target may be replaced, then renames;
 * moving the backup to another folder comes last and no longer affects the result. The link,
 * rename, unlink, read and write steps go through the context's FileOps.
 */
#include "ide/document/file_commit.h"

#include "ide/document/doc_messages.h"
#include "ide/editor/editor_host.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace q3v::ide {

int FileOps::Link(const char* from, const char* to) { return ::link(from, to); }
int FileOps::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileOps::Unlink(const char* path) { return ::unlink(path); }
long FileOps::Read(int fd, void* buf, unsigned long n) { return ::read(fd, buf, n); }
long FileOps::Write(int fd, const void* buf, unsigned long n) { return ::write(fd, buf, n); }

FileOps& RealFileOps() {
    static FileOps ops;
    return ops;
}

// The dot is added only when the extension lacks one, so "bak" and ".bak" both turn "/s/x" into
// "/s/x.bak".
std::string BackupName(const std::string& target, const std::string& ext) {
    if (ext.empty()) return target + ".bak";
    return target + (ext[0] == '.' ? ext : "." + ext);
}

namespace {

bool exists(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

// Owner read and write, then remove.
void removeFile(FileOps& ops, const std::string& p) {
    struct stat st;
    if (::stat(p.c_str(), &st) == 0) ::chmod(p.c_str(), (st.st_mode & 07777) | S_IRUSR | S_IWUSR);
    ops.Unlink(p.c_str());
}

// No write permission bit, or no write access: read-only (the bits count for root too).
bool writable(const std::string& p) {
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) && ::access(p.c_str(), W_OK) == 0;
}

std::string baseName(const std::string& p) {
    const size_t s = p.rfind('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

} // namespace

// A negative count copies to the end of src; a positive one is an upper limit, and a shorter
// source still gives kCopyOk. Both descriptors are repositioned first, but dst is not truncated.
int CopyFileData(FileOps& ops, int src, int dst, int64_t count, bool append) {
    if (count == 0) return kCopyOk;
    std::vector<char> buf(kCopyChunk);
    ::lseek(src, 0, SEEK_SET);
    ::lseek(dst, 0, append ? SEEK_END : SEEK_SET);
    int64_t left = count;
    for (;;) {
        const size_t want = count < 0 || left > int64_t(buf.size()) ? buf.size() : size_t(left);
        const long got = ops.Read(src, buf.data(), want);
        if (got < 0) {
            if (errno == EINTR) continue;
            return kCopyReadFailed;
        }
        if (got == 0) break;
        for (long off = 0; off < got;) {
            const long w = ops.Write(dst, buf.data() + off, (unsigned long)(got - off));
            if (w < 0 && errno == EINTR) continue;
            // A write of zero bytes counts as a failure, since retrying it could loop forever.
            if (w <= 0) return kCopyWriteFailed;
            off += w;
        }
        if (size_t(got) < want) break;
        if (count >= 0 && (left -= got) <= 0) break;
    }
    return kCopyOk;
}

bool CopyFileTimes(const std::string& dst, const std::string& src) {
    struct stat st;
    if (::stat(src.c_str(), &st) != 0) return false;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    return ::utimensat(AT_FDCWD, dst.c_str(), times, 0) == 0;
}

int MoveBackupToFolder(CommitContext& ctx, const std::string& backup) {
    const int src = ::open(backup.c_str(), O_RDONLY | O_CLOEXEC);
    if (src < 0) return 0;
    std::string folder = ctx.settings.GetString("Quillo_Env", "BackupDir", "");
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string dest = folder + baseName(backup);
    struct stat st;
    // Owner write is added so that a later backup of the same name can open this file for writing:
    // 0444 becomes 0644.
    const mode_t mode = ::fstat(src, &st) == 0 ? (st.st_mode & 07777) | S_IWUSR : 0644;
    const int dst = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (dst < 0) {
        ::close(src);
        return 0;
    }
    // The times are taken before the copy reads the file (and moves its access time).
    const bool timed = ::fstat(src, &st) == 0;
    const int r = CopyFileData(ctx.ops, src, dst, -1, false);
    ::close(src);
    // Some file systems report a write error only at close, so the backup beside the target is
    // given up only after a successful close.
    const bool closed = ::close(dst) == 0;
    if (r == kCopyReadFailed)
        ctx.messages.ShowMessageBox(kMsgSourceOpenFailed, 0, {}, kMbIconError);
    if (r == kCopyWriteFailed || (r == kCopyOk && !closed)) {
        ctx.messages.ShowMessageBox(kMsgSourceWriteFailed, 0, {}, kMbIconError);
        ctx.ops.Unlink(dest.c_str());
        return 0;
    }
    if (r != kCopyOk) {
        ctx.ops.Unlink(dest.c_str());
        return 0;
    }
    // Set after the writes, which would otherwise move the modification time again.
    if (timed) {
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, dest.c_str(), times, 0);
    }
    removeFile(ctx.ops, backup);
    return 1;
}

std::string SaveTarget(const std::string& path) {
    std::string at = path;
    // A loop of links ends the walk; the save then fails on the name as given.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        // One byte more than the reported length shows a link that grew in between: for length 5
        // the buffer holds 6, and a result of 6 is rejected as possibly cut. A reported size of 0
        // falls back to 4096.
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(at.c_str(), link.data(), link.size());
        if (n <= 0 || size_t(n) >= link.size()) return path;
        link.resize(size_t(n));
        if (link.front() != '/') {
            const size_t slash = at.rfind('/');
            link = (slash == std::string::npos ? std::string() : at.substr(0, slash + 1)) + link;
        }
        at = link;
    }
    return path;
}

int CommitTempFile(CommitContext& ctx, const std::string& name, const std::string& temp,
                   bool makeBackup, const std::string& backupExt) {
    const std::string target = SaveTarget(name);
    const bool targetThere = exists(target);
    std::string backup;
    if (makeBackup && targetThere) {
        backup = BackupName(target, backupExt);
        // link() does not overwrite, so an older backup has to go first.
        if (exists(backup)) removeFile(ctx.ops, backup);
        // The old version gets its second name first; the rename below then replaces the
        // target in one step.
        if (ctx.ops.Link(target.c_str(), backup.c_str()) != 0) {
            removeFile(ctx.ops, temp);
            return 0;
        }
    } else if (!makeBackup && targetThere && !writable(target)) {
        // Rename needs write permission on the folder, not on the file, so a read-only target
        // would be replaced without this test. With a backup it is replaced, and its content lives
        // on under the backup name.
        removeFile(ctx.ops, temp);
        return 0;
    }
    if (ctx.ops.Rename(temp.c_str(), target.c_str()) != 0) {
        // Unlinked directly because target and backup are still the same file here: the chmod in
        // removeFile would change the target's mode as well.
        if (!backup.empty()) ctx.ops.Unlink(backup.c_str());
        removeFile(ctx.ops, temp);
        return 0;
    }
    if (!backup.empty() && ctx.settings.GetInt("Quillo_Env", "UseBackupPath", 0) &&
        !ctx.settings.GetString("Quillo_Env", "BackupDir", "").empty())
        MoveBackupToFolder(ctx, backup);
    return 1;
}

} // namespace q3v::ide
