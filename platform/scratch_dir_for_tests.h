// A scratch folder for unit tests, removed with everything in it at the end of the test.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::platform::testing {

class ScratchDir {
  public:
    ScratchDir() {
        std::string t = (std::filesystem::temp_directory_path() / "q3vtestXXXXXX").string();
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

// A private folder (mode 0700) whose path stays short, removed at the end of the test: for
// sockets, whose paths may not pass 107 bytes, and for texts of a fixed size that name files
// (a command of at most 260 bytes). It is made in /tmp wherever TMPDIR and the scratch
// folders lie; a system without a writable /tmp gets one in the temporary folder.
class ShortDir {
  public:
    ShortDir() {
        std::string t = "/tmp/q3vshortXXXXXX";
        if (!mkdtemp(t.data())) {
            t = (std::filesystem::temp_directory_path() / "q3vshortXXXXXX").string();
            if (!mkdtemp(t.data())) t.clear();
        }
        path_ = t;
    }
    ~ShortDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ShortDir(const ShortDir&) = delete;
    ShortDir& operator=(const ShortDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  private:
    std::string path_;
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
