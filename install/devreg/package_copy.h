// Copying a product's files from its disks into their folders on a worker thread, with the
// package file list (the .dfu the product's uninstaller reads) written as the files land.
#pragma once

#include <atomic>
#include <string>

#include "install/devreg/setup_info.h"
#include "install/devreg/versioned_copy.h"

namespace q3v::install {

// What the copy tells the window that shows its progress; called on the worker thread, so
// an implementation hands each call over to its own thread. The text is the call's own copy.
class CopyProgressSink {
  public:
    virtual ~CopyProgressSink() = default;
    // `index` counts the files from 0; -1 ends the copy.
    virtual void Progress(int index, std::string text) = 0;
};

// The change-disk question (caption 307, text 308 and the disk's label); true for OK.
// Called on the worker thread.
class DiskPrompt {
  public:
    virtual ~DiskPrompt() = default;
    virtual bool AskForDisk(const std::string& label) = 0;
};

// The copy result: empty when every file was copied, "*" when interrupted, else the path
// that failed.
inline constexpr std::string_view kCopyInterrupted = "*";

struct PackageCopy {
    CSetupInfo& info;
    std::string source_folder;
    OverwritePrompt* overwrite = nullptr;
    DiskPrompt* disks = nullptr;
    CopyProgressSink* progress = nullptr;
    std::atomic<int> cancel{0}; // set by the window's Cancel; seen before the next file
    std::string result;
    // Why the file that `result` names could not be copied (the system's reason), when known.
    std::string reason;
};

// The package file list's path: device root + "/setup/" + product name + ".dfu".
std::string PackageListPath(const CSetupInfo& info);
// Writes key = value into a section of the package file list; false on failure.
bool WritePackageLine(const CSetupInfo& info, std::string_view section, std::string_view key,
                      std::string_view value);

// The copy itself (the worker's routine); fills `copy.result` and returns it.
std::string CopyAllFiles(PackageCopy& copy);
// Sets the package file list path, runs CopyAllFiles on a worker thread, reports its end
// (-1) to the progress sink and returns the result once the worker has finished.
std::string CopyPackageFiles(PackageCopy& copy);

} // namespace q3v::install
