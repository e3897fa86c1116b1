// A scratch folder and small file helpers for the document tests.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace q3v::ide::testing {

class ScratchDir {
  public:
    ScratchDir() {
        std::string t = (std::filesystem::temp_directory_path() / "q3vdocXXXXXX").string();
        // mkdtemp fills in the six X characters in place, which is why it gets the writable buffer
        // of t, and creates the folder under that unique name.
        path_ = mkdtemp(t.data());
    }
    ~ScratchDir() {
        // Permissions come first: a test may have taken write access from the folder, and its
        // entries might then not be removable. The error_code overloads keep a failure from
        // throwing out of the destructor.
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }
    // Names in the folder, sorted, space-separated.
    std::string List() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string s;
        for (const auto& n : names) s += (s.empty() ? "" : " ") + n;
        return s;
    }

  private:
    std::string path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // The marker lets a comparison tell an absent file from an empty one, which gives "".
    if (!f) return "<missing>";
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace q3v::ide::testing
