// The one copy routine every installed file goes through: an existing file is replaced only
// after its version was compared and the carried answer, or the user, allowed it.
#pragma once

#include <atomic>
#include <string>

#include "install/devreg/file_version.h"

namespace q3v::install {

// The carried overwrite answer of a batch, and the two results that only come back.
enum OverwriteAnswer : int {
    kAskEachFile = 0,
    kNewerOnly = 1,
    kAlways = 2,
    kNever = 3,
    kCopyFailed = -1,
    kCopyCancelled = -2,
};

// The question put to the user when a file exists (the overwrite dialog answers it).
struct OverwriteQuestion {
    std::string existing_path;
    FileVersionInfo source;
    FileVersionInfo existing;
    bool source_newer = false;
    int overwrite_choice = 0; // preselected: 0 newer only, 1 always, 2 never
    int remaining_choice = 0; // preselected: 0 ask every file, 1 same setting
};

struct OverwriteReply {
    bool ok = false; // false: Cancel
    int overwrite_choice = 0;
    int remaining_choice = 0;
};

class OverwritePrompt {
  public:
    virtual ~OverwritePrompt() = default;
    virtual OverwriteReply Ask(const OverwriteQuestion& question) = 0;
};

// The dialog's last choices, kept for the run and shared by every batch.
struct RememberedChoices {
    std::atomic<int> overwrite{0};
    std::atomic<int> remaining{0};
};
RememberedChoices& RememberedOverwriteChoices();

struct CopyOutcome {
    int answer = 0;      // the new carried answer, or kCopyFailed / kCopyCancelled
    bool copied = false; // the file was written
};

// Copies source folder + file name to destination folder + file name, or to `target_path`
// when one is given (a file installed under another name). The new file is written as a
// temporary beside the target and renamed over it, so a failure leaves the old file; the
// copy keeps the source's modification time and permissions. Without a prompt an existing
// file with the answer 0 counts as a Cancel.
CopyOutcome CopyDeviceFileEx(OverwritePrompt* prompt, const std::string& file_name,
                             const std::string& source_folder,
                             const std::string& destination_folder, int answer,
                             const std::string& target_path = "");
inline int CopyDeviceFile(OverwritePrompt* prompt, const std::string& file_name,
                          const std::string& source_folder, const std::string& destination_folder,
                          int answer, const std::string& target_path = "") {
    return CopyDeviceFileEx(prompt, file_name, source_folder, destination_folder, answer,
                            target_path)
        .answer;
}

// True when every level of the folder exists or was created; names keep their case.
bool CreateFolderChain(const std::string& folder);

} // namespace q3v::install
