// The operations that change the device registration: registering device files, taking
// devices over from KAVDEV.INI, unregistering them and moving a series to another folder.
#pragma once

#include <string>
#include <vector>

#include "install/devreg/versioned_copy.h"
#include "platform/registry.h"

namespace q3v::install {

// Message numbers of the registration (the Japanese text; the English one is 10000 higher).
enum RegistrationMessage : int {
    kMsgCannotDelete = 4,
    kMsgSourceMissing = 6,
    kMsgCopyFailed = 7,
    kMsgNotDeviceFile = 9,
    kMsgOutsideSeriesFolder = 10,
    kMsgMoveFailed = 12,
    kMsgStoreNotWritten = 15,
};

// The questions of the operations: OK/Cancel with the path concerned, or a notice.
class MessagePrompt {
  public:
    virtual ~MessagePrompt() = default;
    // True for OK.
    virtual bool AskOkCancel(int message, const std::string& path) = 0;
    virtual void Show(int message) = 0;
    // A key of the store that could not be written, and why (message 15).
    virtual void ShowStoreError(const std::string& key, const std::string& reason) {
        (void)key;
        (void)reason;
    }
};

struct RegistrationContext {
    platform::RootKey root = platform::RootKey::local_machine;
    std::string settings_file; // devfilereg.ini: the series table
    std::string kavdev_ini;    // the older store, only read
    MessagePrompt* messages = nullptr;
    OverwritePrompt* overwrite = nullptr;
};

// True: go on with the next file; false: stop the batch. `answer` starts at 0, `ask` at 1.
bool RegisterDeviceFile(const RegistrationContext& ctx, const std::string& folder,
                        const std::string& file_name, int& answer, int& ask);
bool EnsureSeriesKey(const RegistrationContext& ctx, const std::string& series_word);
void MigrateIniDevices(const RegistrationContext& ctx, const std::vector<std::string>& entries);
void UnregisterDevices(const RegistrationContext& ctx, const std::vector<std::string>& entries,
                       bool delete_files);
// `series` is a series word or "All".
void ChangeRegisteredDirectory(const RegistrationContext& ctx, const std::string& series,
                               const std::string& new_folder);

} // namespace q3v::install
