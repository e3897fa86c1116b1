// The files a program's runs wrote, so that only those are ever deleted as its outputs.
//
// A record belongs to one owner (a project file, a design) and lives in the user's state
// folder ($XDG_STATE_HOME/q3v0/outputs, else ~/.local/state/q3v0/outputs), never beside the
// owner: a project that came from elsewhere cannot bring a record with it. Each entry is a
// file's full path with its device, inode, size and modification time as the run left it. A
// run notes its expected outputs before it starts (begin) and records, when it ends (end),
// those that are new or changed since; a recorded file may be deleted only while it is still
// that file, so a file the program did not make, or one changed since, is never deleted.
#pragma once

#include "platform/open_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace q3v::platform {

// The user's state folder of the tool set (no trailing '/').
std::string user_state_dir();

class OutputRecord {
  public:
    // The record of `owner` (an absolute path), read from its file when there is one.
    explicit OutputRecord(std::string owner);

    const std::string& owner() const { return owner_; }
    const std::string& file() const { return file_; }

    // The outputs a run is about to write (full paths); their state now is kept.
    void begin(const std::vector<std::string>& outputs);
    // Records the outputs of begin() that the run created or changed, keeps the recorded
    // ones that are still as recorded, and saves the record. False when it cannot be saved.
    bool end();
    // The file is recorded and still the file the run left.
    bool owns(std::string_view path) const;
    // Deletes the file when owns() says so. True when nothing of ours is left at the name
    // (deleted, missing, or not ours and so left alone); false when the delete failed.
    bool remove(std::string_view path);

  private:
    struct State {
        std::string path;
        bool exists = false;
        uint64_t dev = 0, ino = 0, size = 0;
        int64_t mtime = 0; // nanoseconds
        bool same(const State& o) const {
            return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size &&
                   mtime == o.mtime;
        }
    };
    static State stat_of(const std::string& path);
    void load();
    bool save() const;

    std::string owner_;
    std::string file_;
    std::unordered_map<std::string, State> recorded_; // by path
    std::vector<State> before_;
};

} // namespace q3v::platform
