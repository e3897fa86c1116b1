#include "board_folder.h"

#include "platform/env.h"

#include <filesystem>

namespace q3v::panel::app {

namespace fs = std::filesystem;

std::string UserBoardFolder(const std::string& board) {
    auto data = platform::get_env("XDG_DATA_HOME");
    std::string base;
    if (data && !data->empty() && data->front() == '/') base = *data;
    else if (auto home = platform::get_env("HOME"); home && !home->empty()) base = *home + "/.local/share";
    else return {};
    return base + "/q3v0/zentro/TARGET/" + board;
}

std::string FindBoardFolder(const std::string& programFolder, const std::string& target) {
    // The name comes from the settings and the INI file: it must not lead anywhere else.
    if (target.empty() || target == "." || target == ".." || target.find('/') != std::string::npos ||
        target.find('\0') != std::string::npos)
        return {};
    std::error_code ec;
    if (const std::string mine = UserBoardFolder(target); !mine.empty() && fs::is_directory(mine, ec))
        return mine;
    std::string beside = programFolder;
    if (!beside.empty() && beside.back() != '/') beside += '/';
    beside += "TARGET/" + target;
    return fs::is_directory(beside, ec) ? beside : std::string();
}

} // namespace q3v::panel::app
