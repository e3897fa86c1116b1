/*
 * Keeps device files registered as values of one registry key per series, where a value holds a
 * bare file name below the key's folder value or a full path. Registering, taking over entries
 * from the ini file, removing and moving a series folder all work on these keys and share helpers
 * for questions, copying and store errors. Where a file has to be copied, that happens before the
 * value naming it is written. A batch stops when the user declines a question, and what was done
 * up to then stays.
 */
#include "install/devreg/registration.h"

#include <sys/stat.h>
#include <unistd.h>

#include "install/devreg/device_identity.h"
#include "install/devreg/registration_names.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace q3v::install {

namespace reg = platform;

namespace {

// Without a message object the answer is Cancel, so an unattended batch stops at the first
// question.
bool ok_cancel(const RegistrationContext& ctx, int message, const std::string& path) {
    return ctx.messages ? ctx.messages->AskOkCancel(message, path) : false;
}

bool file_exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

// A write of the store failed: the user is told which key and why.
bool store_failed(const RegistrationContext& ctx, const std::string& key) {
    if (ctx.messages)
        ctx.messages->ShowStoreError(key, reg::registry_write_error());
    return false;
}

std::string default_dir(const RegistrationContext& ctx) {
    return platform::join_path(GetRootDir(ctx.root), "DEV");
}

// Copies one file of a batch; false when the batch stops. `registered` tells whether the
// device may be registered.
bool copy_into_series(const RegistrationContext& ctx, const std::string& name,
                      const std::string& from, const std::string& dir, int& answer,
                      bool& registered) {
    int result = CopyDeviceFile(ctx.overwrite, name, from, dir, answer);
    registered = false;
    // A failed copy that the user accepts returns true with `registered` false: the batch goes on,
    // but this device gets no value.
    if (result == kCopyFailed)
        return ok_cancel(ctx, kMsgCopyFailed, platform::join_path(dir, name));
    if (result == kCopyCancelled)
        return false;
    // Only a copy that neither failed nor was cancelled passes its answer on to the next file.
    answer = result;
    registered = true;
    return true;
}

} // namespace

bool EnsureSeriesKey(const RegistrationContext& ctx, const std::string& series_word) {
    std::string key = SeriesIdeKey(series_word);
    if (!reg::registry_create_key(ctx.root, key))
        return store_failed(ctx, key);
    if (!reg::registry_set(ctx.root, key, "Dev", series_word + std::string(kDeviceKeySuffix)))
        return store_failed(ctx, key);
    // Name is filled in only when absent, so a name changed by hand survives, while Dev is written
    // on each call. The word "AB" gives the name "AB Series".
    if (!reg::registry_get(ctx.root, key, "Name") &&
        !reg::registry_set(ctx.root, key, "Name", series_word + " Series"))
        return store_failed(ctx, key);
    return true;
}

// True means that the batch may go on, not that the device was registered: an unreadable file also
// gives true once the user accepts the message. `answer` and `ask` belong to the caller and carry
// over from one file to the next.
bool RegisterDeviceFile(const RegistrationContext& ctx, const std::string& folder,
                        const std::string& file_name, int& answer, int& ask) {
    CDeviceFileInfo info;
    std::string path = platform::join_path(folder, file_name);
    if (!ReadDeviceFileInfo(path, ctx.settings_file, info))
        return ok_cancel(ctx, kMsgNotDeviceFile, path);
    std::string key = SeriesDeviceKey(info.series_word);
    if (!reg::registry_create_key(ctx.root, key))
        return store_failed(ctx, key);
    std::string dir;
    // A folder already stored for the series wins. The default is used, and stored, only when the
    // key has none.
    if (auto d = reg::registry_get(ctx.root, key, kDirValue)) {
        dir = SlashPath(*d);
    } else {
        dir = default_dir(ctx);
        if (!reg::registry_set(ctx.root, key, kDirValue, dir))
            return store_failed(ctx, key);
    }
    bool registered = true;
    // A file that already lies in the series folder is registered where it is, without a copy.
    if (!SameFolder(dir, folder)) {
        if (ask == 1) {
            // Cleared before the question is put, so it comes once for as long as the caller keeps
            // the same variable.
            ask = 0;
            if (!ok_cancel(ctx, kMsgOutsideSeriesFolder, path))
                return false;
        }
        if (!copy_into_series(ctx, file_name, folder, dir, answer, registered))
            return false;
    }
    // The bare name is enough, because readers join it to the key's folder value.
    if (registered && !reg::registry_set(ctx.root, key, info.device_name, file_name))
        return store_failed(ctx, key);
    return EnsureSeriesKey(ctx, info.series_word);
}

void MigrateIniDevices(const RegistrationContext& ctx, const std::vector<std::string>& entries) {
    int answer = 0;
    for (const std::string& entry : entries) {
        std::string series, device;
        if (!ParseEntryText(entry, series, device))
            continue;
        std::string section = series + std::string(kDeviceKeySuffix);
        // A device that the section lacks reads as "non" and then goes through the same
        // missing-file test as a real name.
        std::string value = platform::profile_get_string(ctx.kavdev_ini, section, device, "non");
        std::string ini_dir = SlashPath(platform::profile_get_string(ctx.kavdev_ini, section, "Dir", ""));
        bool full = IsFullPathValue(value);
        std::string source = DeviceValuePath(ini_dir, value);
        if (!file_exists(source)) {
            if (!ok_cancel(ctx, kMsgSourceMissing, source))
                return;
            continue;
        }
        std::string key = SeriesDeviceKey(series);
        // A store write that fails in this loop skips the entry alone; a failure inside
        // EnsureSeriesKey ends the batch.
        if (!reg::registry_create_key(ctx.root, key))
            continue;
        std::string dir;
        if (auto d = reg::registry_get(ctx.root, key, kDirValue)) {
            dir = SlashPath(*d);
        } else {
            dir = default_dir(ctx);
            if (!reg::registry_set(ctx.root, key, kDirValue, dir))
                continue;
        }
        // A full path keeps working from anywhere, so its file stays put. A bare name is looked up
        // in the series folder, so the file is brought there first unless both folders are the
        // same.
        if (!full && !SameFolder(ini_dir, dir)) {
            bool registered = true;
            if (!copy_into_series(ctx, value, ini_dir, dir, answer, registered))
                return;
            if (!registered)
                continue;
        }
        if (!reg::registry_set(ctx.root, key, device, value))
            continue;
        if (!EnsureSeriesKey(ctx, series))
            return;
    }
}

void UnregisterDevices(const RegistrationContext& ctx, const std::vector<std::string>& entries,
                       bool delete_files) {
    for (const std::string& entry : entries) {
        std::string series, device;
        if (!ParseEntryText(entry, series, device))
            continue;
        std::string key = SeriesDeviceKey(series);
        if (!reg::registry_key_exists(ctx.root, key))
            return;
        // The file goes first, while the value that names it can still be read.
        if (delete_files) {
            auto value = reg::registry_get(ctx.root, key, device);
            auto dir = reg::registry_get(ctx.root, key, kDirValue);
            // Without both readings the file is unknown, so nothing is deleted.
            if (value && !value->empty() && (dir || IsFullPathValue(*value))) {
                // The folder can be absent here only when the value is a full path.
                std::string path = DeviceValuePath(dir.value_or(""), *value);
                // After a failed delete, OK goes on to remove the value all the same; Cancel keeps
                // the value and ends the batch.
                if (::unlink(path.c_str()) != 0 && !ok_cancel(ctx, kMsgCannotDelete, path))
                    return;
            }
        }
        if (!reg::registry_delete_value(ctx.root, key, device)) {
            store_failed(ctx, key);
            return;
        }
    }
}

namespace {

// Two existing files are compared by device and inode, which sees through links and different
// spellings of a folder. If either is missing, as a destination often is before a move, the full
// paths are compared as text.
bool same_file(const std::string& a, const std::string& b) {
    struct stat sa{}, sb{};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    auto fa = platform::full_path(a), fb = platform::full_path(b);
    return fa && fb && *fa == *fb;
}

// Done lets the caller switch the key to the new folder, Stopped ends this key but not the ones
// after it, and Cancelled ends the whole run.
enum class KeyEnd { Done, Stopped, Cancelled };

// Moves the files of one series device key; the value changes are collected in `batch`.
KeyEnd move_key_files(const RegistrationContext& ctx, const std::string& key,
                      const std::string& old_dir, const std::string& new_folder, int& answer,
                      reg::RegistryBatch& batch, std::vector<std::pair<std::string, std::string>>& moved) {
    auto values = reg::registry_values(ctx.root, key);
    if (!values)
        return KeyEnd::Done;
    for (const reg::RegistryValue& v : *values) {
        // The folder value itself and values that are not strings name no device file.
        if (v.name == kDirValue || v.type != reg::ValueType::sz)
            continue;
        bool full = IsFullPathValue(v.data);
        std::string source = DeviceValuePath(old_dir, v.data);
        std::string name(platform::split_path(source).name);
        std::string source_folder(platform::split_path(source).folder);
        std::string destination = platform::join_path(new_folder, name);
        // Without this test a file already in the new folder could be copied onto itself and then
        // unlinked.
        if (same_file(source, destination)) {
            if (full)
                batch.set(key, v.name, name);
            continue;
        }
        CopyOutcome out = CopyDeviceFileEx(ctx.overwrite, name, source_folder, new_folder, answer);
        if (out.answer == kCopyFailed) {
            if (ctx.messages)
                ctx.messages->Show(kMsgMoveFailed);
            return KeyEnd::Stopped;
        }
        if (out.answer == kCopyCancelled)
            return KeyEnd::Cancelled;
        answer = out.answer;
        if (!out.copied)
            continue; // the file stays where it is, and so does its value
        ::unlink(source.c_str());
        // A full path shrinks to a bare name: /old/a.dev moved to /new is stored as a.dev, which
        // is found there once the folder value is /new.
        if (full)
            batch.set(key, v.name, name);
        // The full new path is noted for the case that a later file keeps this key from reaching
        // Done.
        moved.emplace_back(v.name, destination);
    }
    return KeyEnd::Done;
}

} // namespace

void ChangeRegisteredDirectory(const RegistrationContext& ctx, const std::string& series,
                               const std::string& new_folder) {
    std::vector<std::string> keys;
    // "All" takes each subkey whose name contains the device suffix; other text is taken as one
    // series word.
    if (series == "All") {
        for (const std::string& k : reg::registry_subkeys(ctx.root, kDeviceRegistryKey))
            if (k.find(kDeviceKeySuffix) != std::string::npos)
                keys.push_back(std::string(kDeviceRegistryKey) + "\\" + k);
    } else {
        keys.push_back(SeriesDeviceKey(series));
    }
    // One answer spans all keys, so a standing reply given for one series also holds for the next.
    int answer = 0;
    for (const std::string& key : keys) {
        if (!reg::registry_key_exists(ctx.root, key))
            continue;
        reg::RegistryBatch batch(ctx.root);
        std::vector<std::pair<std::string, std::string>> moved;
        KeyEnd end = KeyEnd::Done;
        // A key without a folder value has no old place to move from: no file is touched, the end
        // stays Done and the new folder is simply stored.
        if (auto old_dir = reg::registry_get(ctx.root, key, kDirValue))
            end = move_key_files(ctx, key, SlashPath(*old_dir), new_folder, answer, batch, moved);
        if (end == KeyEnd::Done) {
            batch.set(key, kDirValue, new_folder);
        } else {
            // Dir stays: the files that moved are found by their full paths.
            for (const auto& [device, path] : moved)
                batch.set(key, device, path);
        }
        // Committed whatever the outcome, since files moved so far are already gone from their old
        // place and their values must follow them.
        batch.commit();
        if (end == KeyEnd::Cancelled)
            break;
    }
}

} // namespace q3v::install
