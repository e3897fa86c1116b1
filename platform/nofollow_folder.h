// A folder that a run writes into, reached once by its path; every name in it is reached
// from the folder's descriptor (openat and its kin) and a symbolic link at such a name is
// never followed: a link in the way is refused, nothing is read or written through it.
//
// Files are written whole: to a temporary of the same folder (".q3vnf" + six letters and
// digits + ".tmp", created exclusively and registered for clean-up), renamed over the name
// once complete. A run killed meanwhile leaves the old file, or none, under the name; the
// temporaries such a run leaves behind are removed by remove_stale_temporaries() of a later
// run.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::platform {

enum class EntryKind { none, file, folder, link, other };

class NoFollowFolder {
  public:
    // Temporaries younger than this may belong to a run that is still writing.
    static constexpr std::chrono::seconds kStaleAge{600};

    NoFollowFolder() = default;
    NoFollowFolder(const NoFollowFolder&) = delete;
    NoFollowFolder& operator=(const NoFollowFolder&) = delete;
    NoFollowFolder(NoFollowFolder&& other) noexcept;
    NoFollowFolder& operator=(NoFollowFolder&& other) noexcept;
    ~NoFollowFolder();

    // Opens the folder `path`. Links on the way to it are followed: the caller named it.
    // False, errno kept.
    bool open(const std::string& path);
    // Opens the folder `name` of `parent`, made first when it is missing and `create` is set.
    // False with errno ELOOP when a symbolic link stands at the name, ENOTDIR for another file.
    bool open_in(const NoFollowFolder& parent, std::string_view name, bool create);

    bool is_open() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // The path it was opened by, for messages and for programs started in the folder.
    const std::string& path() const { return path_; }
    std::string path_of(std::string_view name) const;

    // What stands at the name (a link is a link, whatever it names); `other` for a name of
    // more than one component.
    EntryKind kind(std::string_view name) const;
    // The names in the folder in byte order, without "." and "..".
    std::vector<std::string> names() const;
    // A regular file's bytes; nullopt with errno ELOOP for a link, EISDIR for a folder.
    std::optional<std::string> read(std::string_view name) const;
    // Writes `bytes` as the whole file `name`. Refused before anything is written when a
    // symbolic link (ELOOP) or a folder (EISDIR) stands at the name, or when the file there
    // is one the run reads (EEXIST; run_files.h). On any failure the old file stays as it was
    // and the temporary is gone.
    bool write(std::string_view name, std::string_view bytes) const;
    // Copies the regular file `from` (links on the way to it followed: it is an input) as the
    // file `name`, as write() writes it. When the name already is that very file, nothing is
    // done. False, errno kept.
    bool copy_in(const std::string& from, std::string_view name) const;
    // Removes the regular file `name`; a link, a folder, a file the run reads or nothing at
    // the name is left alone. False when a regular file could not be removed.
    bool remove_file(std::string_view name) const;
    // Removes the temporaries of this kind older than `age` that belong to the user; every
    // other file stays.
    void remove_stale_temporaries(std::chrono::seconds age = kStaleAge) const;

  private:
    int fd_ = -1;
    std::string path_;
};

// The file `path` names, read or written as NoFollowFolder does: its folder reached by its
// path, its name not followed.
std::optional<std::string> read_file_nofollow(const std::string& path);
bool write_file_nofollow(const std::string& path, std::string_view bytes);

// The message for a link that was refused at `path`.
std::string link_in_the_way(std::string_view path);

// A regular file's bytes by path (links on the way followed); a FIFO or a device is not
// waited on: nullopt with errno EINVAL.
std::optional<std::string> read_regular_file(const std::string& path);

} // namespace q3v::platform
