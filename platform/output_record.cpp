/*
 * Keeps a text list of files with their stat details for one owner and uses it to decide whether a
 * file may be deleted. The constructor derives the list's location from the owner and loads it;
 * begin() takes snapshots, the run writes its files, and end() compares the disk with the loaded
 * entries and the snapshots before saving. owns() and remove() stat the file again at each call.
 * Calling end() without begin() only drops entries that no longer match.
 */
#include "platform/output_record.h"

#include "platform/env.h"
#include "platform/locked_rewrite.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::platform {

namespace {

constexpr std::string_view kHead = "# q3v0 output record of ";

// FNV-1a of the owner's path: the record's file name.
std::string hashed_name(std::string_view owner) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : owner) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

bool make_dirs(const std::string& dir) {
    // For "/a/b" this creates "/a", then "/a/b". Starting at 1 skips the root, and a folder that
    // already exists is no error.
    for (size_t at = 1; at <= dir.size(); ++at) {
        if (at < dir.size() && dir[at] != '/')
            continue;
        std::string part = dir.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

} // namespace

std::string user_state_dir() {
    if (const char* x = std::getenv("XDG_STATE_HOME"); x && *x == '/')
        return std::string(x) + "/q3v0";
    return home_dir() + "/.local/state/q3v0";
}

OutputRecord::OutputRecord(std::string owner) : owner_(std::move(owner)) {
    file_ = user_state_dir() + "/outputs/" + hashed_name(owner_);
    load();
}

// Uses lstat, so a symbolic link, a folder or a missing file leaves exists false and the numbers
// zero, and such a path is never recorded.
OutputRecord::State OutputRecord::stat_of(const std::string& path) {
    State s;
    s.path = path;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        s.exists = true;
        s.dev = static_cast<uint64_t>(st.st_dev);
        s.ino = static_cast<uint64_t>(st.st_ino);
        s.size = static_cast<uint64_t>(st.st_size);
        s.mtime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    return s;
}

// Line 1 names the owner (a record of another owner with the same hash reads as empty);
// then "DEV INO SIZE MTIME PATH" a line. A line that does not read is dropped.
void OutputRecord::load() {
    recorded_.clear();
    std::ifstream in(file_, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != std::string(kHead) + owner_)
        return;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        State s;
        if (!(words >> s.dev >> s.ino >> s.size >> s.mtime))
            continue;
        // Takes just the one blank after the time, so that getline keeps a path containing spaces
        // whole.
        words.get();
        std::getline(words, s.path);
        if (s.path.empty() || s.path.front() != '/')
            continue;
        s.exists = true;
        // The key is a separate copy because s, and its path with it, is moved in the same call.
        std::string path = s.path;
        recorded_.insert_or_assign(std::move(path), std::move(s));
    }
}

bool OutputRecord::save() const {
    std::string text = std::string(kHead) + owner_ + "\n";
    for (const auto& [path, s] : recorded_)
        text += std::to_string(s.dev) + " " + std::to_string(s.ino) + " " +
                std::to_string(s.size) + " " + std::to_string(s.mtime) + " " + s.path + "\n";
    size_t slash = file_.rfind('/');
    if (!make_dirs(file_.substr(0, slash)))
        return false;
    return replace_file_locked(file_, text);
}

void OutputRecord::begin(const std::vector<std::string>& outputs) {
    before_.clear();
    // The record holds one entry a line, so a path with a newline could not be read back.
    for (const std::string& o : outputs)
        if (!o.empty() && o.find('\n') == std::string::npos)
            before_.push_back(stat_of(o));
}

bool OutputRecord::end() {
    std::unordered_map<std::string, State> kept;
    for (const auto& [path, r] : recorded_)
        if (r.same(stat_of(path)))
            kept.emplace(path, r);
    for (const State& b : before_) {
        State now = stat_of(b.path);
        // A file present at begin() and untouched since is not added here; if an earlier run
        // recorded it, the loop above has already kept it.
        if (now.exists && !now.same(b))
            kept.insert_or_assign(b.path, std::move(now));
    }
    before_.clear();
    recorded_ = std::move(kept);
    return save();
}

bool OutputRecord::owns(std::string_view path) const {
    const auto it = recorded_.find(std::string(path));
    return it != recorded_.end() && it->second.same(stat_of(it->first));
}

bool OutputRecord::remove(std::string_view path) {
    if (!owns(path))
        return true;
    std::string p(path);
    // A file that vanished after the owns() check counts as removed. The entry stays in memory
    // until end() finds it no longer matches.
    return ::unlink(p.c_str()) == 0 || errno == ENOENT;
}

} // namespace q3v::platform
