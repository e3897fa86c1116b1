// What the record tests share: reading a file whole, and a user data folder of their own.
#pragma once

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace q3v::panel::app::testing {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Points XDG_DATA_HOME at `data` while it lives, where the per-user board copies go.
class UserDataHome {
  public:
    explicit UserDataHome(const std::string& data) {
        const char* v = std::getenv("XDG_DATA_HOME");
        saved_ = v ? std::optional<std::string>(v) : std::nullopt;
        setenv("XDG_DATA_HOME", data.c_str(), 1);
    }
    ~UserDataHome() {
        if (saved_) setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
    }
    UserDataHome(const UserDataHome&) = delete;
    UserDataHome& operator=(const UserDataHome&) = delete;

  private:
    std::optional<std::string> saved_;
};

} // namespace q3v::panel::app::testing
