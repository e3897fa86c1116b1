/*
 * Copies one file over another only when the overwrite answer allows it, and hands back the answer
 * to carry into the next file. CopyDeviceFileEx reads an existing target first, then the source,
 * lets decide settle the matter, makes the folders and writes the copy. The carried answer travels
 * through parameters and return values, while the dialog's last choices live in one process-wide
 * object that decide reads before a question and updates after a confirmed one.
 */
#include "install/devreg/versioned_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/output_file.h"
#include "platform/paths.h"

namespace q3v::install {

RememberedChoices& RememberedOverwriteChoices() {
    static RememberedChoices choices;
    return choices;
}

namespace {

// The whole file and its status, read from one open descriptor.
bool read_whole(const std::string& path, std::vector<uint8_t>& bytes, struct stat& status) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Opening a folder read-only succeeds, so the file type is checked here; a folder in the
    // target's place therefore ends as kCopyFailed.
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (ok) {
        bytes.resize(static_cast<size_t>(status.st_size));
        size_t done = 0;
        while (ok && done < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            // A read of 0 before the expected size means the file shrank after fstat, which counts
            // as a failure and not as a shorter file.
            if (n <= 0)
                ok = false;
            else
                done += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return ok;
}

// A link that points nowhere also counts as existing, since lstat does not follow it; the later
// open then fails, and the copy with it.
bool exists(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

// The final name with the source's bytes, time stamps and permissions.
bool write_copy(const std::string& path, const std::vector<uint8_t>& bytes,
                const struct stat& source) {
    platform::OutputFile out;
    if (!out.open(path))
        return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) != bytes.size())
        return false;
    // The buffered bytes must reach the file before futimens, or their later write would set a new
    // modification time.
    if (std::fflush(out.stream()) != 0)
        return false;
    int fd = fileno(out.stream());
    struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (::futimens(fd, times) != 0 || ::fchmod(fd, source.st_mode & 07777) != 0)
        return false;
    return out.commit();
}

// The carried answer after the dialog, and whether to copy.
struct Decision {
    int answer;
    bool copy;
};

Decision decide(OverwritePrompt* prompt, int answer, const std::string& target,
                const FileVersionInfo& source, const FileVersionInfo& existing) {
    bool newer = IsNewerVersion(source, existing);
    switch (answer) {
    case kNewerOnly:
        return {kNewerOnly, newer};
    case kAlways:
        return {kAlways, true};
    case kNever:
        return {kNever, false};
    default:
        break;
    }
    RememberedChoices& remembered = RememberedOverwriteChoices();
    OverwriteQuestion question{target, source, existing, newer, remembered.overwrite.load(),
                               remembered.remaining.load()};
    OverwriteReply reply = prompt ? prompt->Ask(question) : OverwriteReply{};
    // Cancel returns before the stores, so the remembered choices stay as they were.
    if (!reply.ok)
        return {kCopyCancelled, false};
    remembered.overwrite.store(reply.overwrite_choice);
    remembered.remaining.store(reply.remaining_choice);
    Decision d{kNewerOnly, newer};
    if (reply.overwrite_choice == 1)
        d = {kAlways, true};
    else if (reply.overwrite_choice == 2)
        d = {kNever, false};
    // The choice holds for this file but is not carried on: never with ask again gives {0, false},
    // so this file stays and the next one is asked about.
    if (reply.remaining_choice == 0)
        d.answer = kAskEachFile;
    return d;
}

} // namespace

CopyOutcome CopyDeviceFileEx(OverwritePrompt* prompt, const std::string& file_name,
                             const std::string& source_folder,
                             const std::string& destination_folder, int answer,
                             const std::string& target_path) {
    std::string source_path = platform::join_path(source_folder, file_name);
    std::string target =
        target_path.empty() ? platform::join_path(destination_folder, file_name) : target_path;

    bool target_exists = exists(target);
    FileVersionInfo existing;
    if (target_exists) {
        std::vector<uint8_t> bytes;
        struct stat status{};
        if (!read_whole(target, bytes, status))
            return {kCopyFailed, false};
        ReadFileVersion(bytes, status, existing);
    }

    std::vector<uint8_t> bytes;
    struct stat source_status{};
    if (!read_whole(source_path, bytes, source_status))
        return {kCopyFailed, false};
    FileVersionInfo source;
    ReadFileVersion(bytes, source_status, source);

    int result = answer;
    // With no target there is nothing to decide: the file is copied even under kNever, and the
    // carried answer goes back unchanged.
    if (target_exists) {
        Decision d = decide(prompt, answer, target, source, existing);
        if (!d.copy)
            return {d.answer, false};
        result = d.answer;
    }

    std::string folder(platform::split_path(target).folder);
    if (!folder.empty() && !CreateFolderChain(folder))
        return {kCopyFailed, false};
    if (!write_copy(target, bytes, source_status))
        return {kCopyFailed, false};
    return {result, true};
}

bool CreateFolderChain(const std::string& folder) {
    if (folder.empty())
        return false;
    std::string path = folder;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // The closing slash lets the loop see the last level too, and the search from 1 skips the
    // root: /a/b/ gives the levels /a and /a/b.
    if (path.back() != '/')
        path += '/';
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        std::string level = path.substr(0, at);
        if (level.empty() || level.back() == '/')
            continue;
        struct stat st{};
        if (::stat(level.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return false;
            continue;
        }
        // Another process may make the level between stat and mkdir, which serves as well as
        // making it here.
        if (::mkdir(level.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

} // namespace q3v::install
