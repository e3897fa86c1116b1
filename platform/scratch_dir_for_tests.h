// A scratch folder for unit tests, removed with everything in it at the end of the test.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace q3v::platform::testing {

class ScratchDir {
  public:
    ScratchDir() {
        std::string t = (std::filesystem::temp_directory_path() / "q3vtestXXXXXX").string();
        if (mkdtemp(t.data())) path_ = t;
    }
    // A folder below parent (mode 0700, as mkdtemp makes it); none when it cannot be made.
    explicit ScratchDir(const std::string& parent) {
        std::string t = parent + "/q3vtestXXXXXX";
        if (mkdtemp(t.data())) path_ = t;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

    // Writes a file below the folder and returns its path.
    std::string write(std::string_view name, std::string_view data) const {
        const std::string p = *this / name;
        std::ofstream(p, std::ios::binary).write(data.data(), std::streamsize(data.size()));
        return p;
    }
    // The names in the folder, sorted.
    std::string listing() const {
        std::string r;
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const auto& n : names)
            r += n + "\n";
        return r;
    }

  private:
    std::string path_;
};

// A scratch folder whose path stays short: for sockets, whose paths may not pass 107 bytes,
// and for paths that go through texts of a fixed size (a 260-byte command, a 255-character
// edit). It is made in /tmp wherever TMPDIR lies; a system without a writable /tmp gets one in
// the temporary folder.
class ShortDir : public ScratchDir {
  public:
    ShortDir() : ScratchDir(Parent()) {}

  private:
    static std::string Parent() {
        return ::access("/tmp", W_OK | X_OK) == 0 ? std::string("/tmp")
                                                  : std::filesystem::temp_directory_path().string();
    }
};

// Sets an environment variable for the scope and restores it afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_, old_;
    bool had_ = false;
};

} // namespace q3v::platform::testing
