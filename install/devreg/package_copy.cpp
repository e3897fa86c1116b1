/*
 * Copies a product's files disk by disk and leaves the outcome in the PackageCopy the caller
 * passes in. CopyPackageFiles sets the path of the file list and starts a worker; CopyAllFiles
 * then puts the uninstaller in place, finds each disk, checks that its files are present and
 * copies them in list order. When an uninstaller is named, the files are also recorded in the
 * list, so its path must be set before CopyAllFiles runs.
 */
#include "install/devreg/package_copy.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <thread>

#include "install/devreg/registration_names.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace q3v::install {

namespace {

bool exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

bool is_folder(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Upper case for the display, trail bytes of double-byte characters left alone.
std::string display_upper(std::string s) {
    for (size_t i = 0; i < s.size(); ++i) {
        auto b = static_cast<uint8_t>(s[i]);
        // A trail byte can lie in the range a to z: the pair 83 61 stays as it is, while a single
        // 61 becomes 41.
        if (platform::is_cp932_lead(b) && i + 1 < s.size())
            ++i;
        else if (b >= 'a' && b <= 'z')
            s[i] = static_cast<char>(b - 'a' + 'A');
    }
    return s;
}

// The folder that holds the disk's tag file, asking for the disk until it is there.
bool find_disk(PackageCopy& copy, const SourceDisk& disk, std::string& folder) {
    // Tries the source folder itself, then the disk's own folder below it, and starts over after
    // each OK. Without a prompt a missing disk ends the copy at once.
    while (true) {
        if (exists(platform::join_path(copy.source_folder, disk.tag_file))) {
            folder = copy.source_folder;
            return true;
        }
        std::string below = platform::join_path(copy.source_folder, SlashPath(disk.folder));
        if (!disk.folder.empty() && exists(platform::join_path(below, disk.tag_file))) {
            folder = below;
            return true;
        }
        if (!copy.disks || !copy.disks->AskForDisk(disk.label)) {
            copy.cancel.store(1);
            return false;
        }
    }
}

std::string setup_folder(const CSetupInfo& info) {
    return platform::join_path(info.device_root, "setup");
}

// Returns the uninstaller's source path when the setup folder is missing or the copy fails, else
// an empty string.
std::string copy_uninstaller(PackageCopy& copy) {
    const CSetupInfo& info = copy.info;
    std::string relative = SlashPath(info.uninstaller);
    std::string source = platform::join_path(copy.source_folder, relative);
    // The setup folder must be there already: the device root is the tools' installation.
    if (!is_folder(setup_folder(info)))
        return source;
    std::string name(platform::split_path(relative).name);
    std::string from(platform::split_path(source).folder);
    // No prompt is passed, so the answer is given up front as kAlways.
    CopyOutcome out = CopyDeviceFileEx(nullptr, name, from, setup_folder(info), kAlways);
    return out.answer == kCopyFailed ? source : "";
}

} // namespace

std::string PackageListPath(const CSetupInfo& info) {
    return platform::join_path(setup_folder(info), info.product_name + ".dfu");
}

bool WritePackageLine(const CSetupInfo& info, std::string_view section, std::string_view key,
                      std::string_view value) {
    // An empty list path gives false without a write.
    return !info.package_list_path.empty() &&
           platform::profile_write_string(info.package_list_path, section, key, value);
}

std::string CopyAllFiles(PackageCopy& copy) {
    CSetupInfo& info = copy.info;
    bool listed = !info.uninstaller.empty();
    // Each way out passes through here, so copy.result and the returned string always agree.
    auto finish = [&](std::string result) {
        copy.result = std::move(result);
        return copy.result;
    };
    if (listed) {
        std::string failed = copy_uninstaller(copy);
        if (!failed.empty()) {
            copy.reason = !exists(failed)                   ? std::strerror(ENOENT)
                          : !is_folder(setup_folder(info)) ? "no folder " + setup_folder(info)
                                                            : "";
            return finish(failed);
        }
    }
    copy.cancel.store(0);
    copy.reason.clear();
    // The answer of one copy is handed to the next, across disks too, so a standing reply holds
    // for the rest of the package.
    int answer = kAskEachFile;
    int index = 0;
    // Going by disk keeps the files of one disk together, whatever their order in the list. An
    // entry needs a number from 0 to disk_count - 1 to be reached.
    for (unsigned d = 0; d < info.disk_count; ++d) {
        std::string disk_folder;
        bool found = false;
        for (const CopyFileEntry& e : info.files) {
            if (e.disk != static_cast<int>(d))
                continue;
            // The flag is looked at between files, so a copy under way runs to its end.
            if (copy.cancel.load())
                return finish(std::string(kCopyInterrupted));
            // The disk is looked for at its first file, so a disk that no file names is not asked
            // for.
            if (!found) {
                if (!find_disk(copy, info.disks[d], disk_folder))
                    return finish(std::string(kCopyInterrupted));
                found = true;
                // Every file of the disk is there before the first of them is copied, so a
                // disk that lacks one changes nothing.
                for (const CopyFileEntry& f : info.files) {
                    if (f.disk != static_cast<int>(d))
                        continue;
                    const std::string path = platform::join_path(disk_folder, SlashPath(f.source));
                    if (!exists(path)) {
                        copy.reason = std::strerror(ENOENT);
                        return finish(path);
                    }
                }
            }
            std::string source = SlashPath(e.source);
            auto parts = platform::split_path(source);
            std::string name(parts.name);
            std::string source_folder = platform::join_path(disk_folder, parts.folder);
            std::string installed = platform::join_path(
                e.destination, e.install_name.empty() ? name : e.install_name);
            // A target is given only for a file that changes its name. With destination /k/bin,
            // source a.exe and install name b.exe, both paths are /k/bin/b.exe; without an install
            // name, installed is /k/bin/a.exe and target is empty.
            std::string target = e.install_name.empty() ? "" : installed;
            std::string text = platform::join_path(source_folder, name) + "\n" + installed;
            info.set_progress_text(display_upper(text));
            if (copy.progress)
                copy.progress->Progress(index, info.progress_text());
            ++index;
            // Cleared so that an error left by an earlier call is not reported as the reason for
            // this one.
            errno = 0;
            CopyOutcome out = CopyDeviceFileEx(copy.overwrite, name, source_folder, e.destination,
                                               answer, target);
            if (out.answer == kCopyFailed) {
                copy.reason = errno ? std::strerror(errno) : "";
                // A failed copy is named by its installed path, a file missing from the disk by
                // its source path.
                return finish(installed);
            }
            if (out.answer == kCopyCancelled)
                return finish(std::string(kCopyInterrupted));
            answer = out.answer;
            // The line is written after the copy, so the list does not name files that were not
            // reached. If the write fails, the result is the path of the list itself.
            if (listed && !WritePackageLine(info, "Files", installed, "1"))
                return finish(info.package_list_path);
        }
    }
    return finish("");
}

std::string CopyPackageFiles(PackageCopy& copy) {
    copy.info.package_list_path = PackageListPath(copy.info);
    std::thread worker([&copy] {
        CopyAllFiles(copy);
        if (copy.progress)
            copy.progress->Progress(-1, "");
    });
    // The calling thread waits here for the whole copy. A sink or prompt that in turn waited for
    // this thread would never return.
    worker.join();
    return copy.result;
}

} // namespace q3v::install
