/*
 * Works out where a tool looks for a device file and returns the first candidate that opens.
 * device_search_order gives a tool's steps and limits, places() expands them into an ordered list
 * of folders, and find_device_file joins the file name to each and tries it. search_dirs returns
 * the folders of the same expansion, so the listed and the searched folders agree for the same
 * input and environment.
 */
#include "formats/device_search.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "formats/device_file.h"
#include "platform/env.h"
#include "platform/paths.h"

namespace q3v::formats {

namespace {

using S = SearchStep;

struct ToolOrder {
    DeviceTool tool;
    std::vector<SearchStep> steps;
    // In each limit 0 means no limit.
    size_t max_dirs, max_option_dirs, max_path_element;
};

// The driver's home folder is its own folder, so its "home" steps are the program's.
const ToolOrder kOrders[] = {
    {DeviceTool::Driver,
     {S::OptionDirs, S::ProgramDev, S::ProgramDir, S::AsGiven, S::PathEnv},
     0,
     1,
     0},
    {DeviceTool::Assembler,
     {S::OptionDirs, S::ProgramDev, S::ProgramDir, S::CurrentDir, S::PathEnv},
     9,
     8,
     0},
    {DeviceTool::Linker,
     {S::OptionDirs, S::ProgramDev, S::ProgramDir, S::CurrentDir, S::PathEnv, S::AsGiven},
     0,
     1,
     255},
    {DeviceTool::Preprocessor,
     {S::OptionDirs, S::ProgramDev, S::ProgramDir, S::CurrentDir, S::PathEnv},
     0,
     1,
     0},
    {DeviceTool::Librarian,
     {S::OptionDirs, S::ProgramDev, S::ProgramDir, S::CurrentDir, S::PathEnv, S::AsGiven},
     0,
     1,
     255},
    {DeviceTool::Converter,
     {S::OptionDirs, S::ProgramDev, S::ProgramDir, S::CurrentDir, S::PathEnv, S::AsGiven},
     0,
     1,
     0},
    {DeviceTool::Dump, {S::AsGiven}, 0, 0, 0},
    // The front end carries its own copy of the driver's search.
    {DeviceTool::FrontEnd,
     {S::OptionDirs, S::ProgramDev, S::ProgramDir, S::AsGiven, S::PathEnv},
     0,
     1,
     0},
};

// program folder + "../dev", collapsed lexically ("/opt/q3v/bin/" gives "/opt/q3v/dev").
std::string dev_beside(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    size_t slash = dir.rfind('/');
    // Here the last component cannot simply be replaced: for "/a/b/.." that would give "/a/b/dev",
    // while the folder meant is "/dev". These cases keep the "../dev" text for the file system to
    // resolve.
    if (dir.empty() || dir == "." || dir == ".." || dir == "/" ||
        dir.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, "..") == 0)
        return platform::join_path(dir, "../dev");
    if (slash == std::string::npos) return "dev";
    return dir.substr(0, slash + 1) + "dev";
}

bool opens_for_reading(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // Opening a directory for reading succeeds, so the type is checked as well; fstat asks about
    // the very file that was opened.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return ok;
}

} // namespace

SearchOrder device_search_order(DeviceTool tool) {
    SearchOrder o;
    for (const auto& t : kOrders) {
        if (t.tool != tool) continue;
        o.steps = t.steps;
        o.max_dirs = t.max_dirs;
        o.max_option_dirs = t.max_option_dirs;
        o.max_path_element = t.max_path_element;
    }
    return o;
}

namespace {

// The places in step order; an AsGiven step is an entry with `as_given` set.
struct Place {
    std::string dir;
    bool as_given = false;
};

std::vector<Place> places(const SearchOrder& order, const SearchInput& in) {
    std::vector<Place> out;
    size_t dirs = 0;
    auto add = [&](std::string d) {
        // The limit spans all folder steps, and later folders are dropped silently. With 8 option
        // folders the assembler's ninth place is the dev folder, so the program folder, the
        // current folder and PATH are not searched.
        if (order.max_dirs && dirs >= order.max_dirs) return;
        ++dirs;
        out.push_back({std::move(d), false});
    };
    std::string prog = in.program_dir.empty() ? platform::program_dir() : in.program_dir;
    for (SearchStep s : order.steps) {
        switch (s) {
        case S::OptionDirs: {
            size_t n = 0;
            for (const auto& d : in.option_dirs) {
                if (order.max_option_dirs && n++ >= order.max_option_dirs) break;
                add(d);
            }
            break;
        }
        case S::ProgramDev:
            add(dev_beside(prog));
            break;
        case S::ProgramDir:
            add(prog);
            break;
        case S::CurrentDir:
            add(".");
            break;
        case S::PathEnv: {
            const char* p = in.path_env ? in.path_env : std::getenv("PATH");
            if (!p) break;
            for (auto& d : platform::split_env_list(p)) {
                // A longer element is cut, not skipped: under a limit of 255, one of 300
                // characters is searched as its first 255.
                if (order.max_path_element && d.size() > order.max_path_element)
                    d.resize(order.max_path_element);
                add(std::move(d));
            }
            break;
        }
        case S::Provided:
            // No row of kOrders has this step, so it runs when a caller puts it in the order;
            // without a provider it adds nothing.
            if (order.provider)
                for (auto& d : order.provider())
                    add(std::move(d));
            break;
        case S::AsGiven:
            // Does not go through add(), so it is kept even when max_dirs is used up.
            out.push_back({{}, true});
            break;
        }
    }
    return out;
}

} // namespace

std::vector<std::string> search_dirs(const SearchOrder& order, const SearchInput& in) {
    std::vector<std::string> dirs;
    for (auto& p : places(order, in))
        if (!p.as_given) dirs.push_back(std::move(p.dir));
    return dirs;
}

SearchResult find_device_file(const SearchOrder& order, const SearchInput& in) {
    SearchResult res;
    for (auto& p : places(order, in)) {
        res.path = p.as_given ? in.name : platform::join_path(p.dir, in.name);
        res.candidates.push_back(res.path);
        if (opens_for_reading(res.path)) {
            res.found = true;
            res.dir = std::move(p.dir);
            return res;
        }
    }
    // Nothing opened: `path` keeps the last candidate tried, and `candidates` lists them all.
    return res;
}

} // namespace q3v::formats
