#include "panel/compilers/cc/panelcc_args.h"

#include "panel/compilers/board/board_reader.h"

#include <filesystem>
#include <set>

namespace q3v::panel::cc {
namespace {

enum class Switch { Location, Output, Work, Columns, Rows, Clock, Board, English, Japanese };

struct SwitchRow {
    std::string_view prefix;
    Switch which;
    bool takes_value;
};

// Matched in this order by the argument's first characters.
constexpr SwitchRow kSwitches[] = {
    {"-o", Switch::Output, true},   {"-w", Switch::Work, true},      {"-x", Switch::Columns, true},
    {"-y", Switch::Rows, true},     {"-c", Switch::Clock, true},     {"-t", Switch::Board, true},
    {"-eng", Switch::English, false}, {"-jpn", Switch::Japanese, false},
};

// The location file and the six value switches.
constexpr std::size_t kRequiredArguments = 7;

constexpr const char* kFolderMissing = "The specified folder doesn't exist.";
constexpr const char* kSizeRange = "A specified size of the panel exceeds the range.";
constexpr const char* kClockRange = "The error is found in the specification of the clock.";
// The name goes into the tools' parameter files, which read '#' and ';' as the start of a
// comment and '"' as a quote, with no escape for any of them, and into files of lines.
constexpr std::string_view kUncarried = "#;\"\r\n";
constexpr const char* kNameUncarried =
    "The name of the location file holds a character the project files cannot carry (#, ;, \" or a line end).";
// The output folder is an entry of the project file, a file of lines.
constexpr const char* kFolderUncarried =
    "The name of the output folder holds a line end, which the project file cannot carry.";

// The message of a refused value; empty when it passes.
std::string take_value(Switch which, const std::string& value, ParsedArgs& r) {
    CcCompileArgs& a = r.args;
    const int number = board::leading_int(value);
    switch (which) {
    case Switch::Output:
    case Switch::Work:
    case Switch::Board: {
        if (!PathExists(value, true)) return kFolderMissing;
        if (which == Switch::Output && value.find_first_of("\r\n") != std::string::npos) return kFolderUncarried;
        std::string& folder = which == Switch::Output ? a.output_folder : which == Switch::Work ? a.work_folder : a.board_folder;
        folder = value;
        return {};
    }
    case Switch::Columns:
    case Switch::Rows:
        if (number < 1 || number > 100) return kSizeRange;
        (which == Switch::Columns ? a.columns : a.rows) = number;
        return {};
    case Switch::Clock:
        if (number < 1 || number > 3) return kClockRange;
        a.clock = number - 1;
        return {};
    case Switch::Location:
        if (!PathExists(value, false)) return kFolderMissing;
        a.location = value;
        a.location_name = LocationName(value);
        if (a.location_name.find_first_of(kUncarried) != std::string::npos) return kNameUncarried;
        return {};
    default:
        return {};
    }
}

} // namespace

const char* const kUsageText = "Usage: panelcc \"Locationfile\"\n"
                               "               -o \"Outputfolder\"\n"
                               "               -w \"Workfolder\"\n"
                               "               -t \"Targetfolder\"\n"
                               "               -x [1-99]\n"
                               "               -y [1-99]\n"
                               "               -c [1|2|3]\n";

bool PathExists(const std::string& path, bool folder) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return false;
    return std::filesystem::is_directory(status) == folder;
}

std::string LocationName(std::string_view location) {
    const auto slash = location.rfind('/');
    std::string_view name = slash == std::string_view::npos ? location : location.substr(slash + 1);
    for (std::size_t i = name.size() >= 4 ? name.size() - 3 : 0; i-- > 0;) {
        std::string part(name.substr(i, 4));
        for (char& c : part) c = char(c | 0x20);
        if (part == ".loc") return std::string(name.substr(0, i));
    }
    return {};
}

ParsedArgs ParseArguments(const std::vector<std::string>& argv) {
    ParsedArgs r;
    // A switch given twice takes its last value and counts once.
    std::set<Switch> accepted;
    bool waiting = false;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& arg = argv[i];
        SwitchRow row{"", Switch::Location, true};
        for (const auto& s : kSwitches)
            if (arg.starts_with(s.prefix)) {
                row = s;
                break;
            }
        if (!row.takes_value) {
            r.japanese = row.which == Switch::Japanese;
            continue;
        }
        std::string value = arg.substr(row.prefix.size());
        if (value.empty() && row.which != Switch::Location) {
            if (i + 1 >= argv.size()) {
                waiting = true;
                break;
            }
            value = argv[++i];
        }
        if (std::string message = take_value(row.which, value, r); !message.empty()) {
            r.outcome = ArgOutcome::Refused;
            r.message = std::move(message);
            return r;
        }
        accepted.insert(row.which);
    }
    r.outcome = !waiting && accepted.size() == kRequiredArguments ? ArgOutcome::Ready : ArgOutcome::Incomplete;
    return r;
}

} // namespace q3v::panel::cc
