// The command line's files and switches, and the full path a named file takes.
#include "ide/app/command_line.h"

#include "ide/util/file_util.h"
#include "platform/open_file.h"

#include <strings.h>

namespace q3v::ide::app {

// The last-parameter flag goes unused by ParseParam, so each parameter is handled by its own text
// and the files stored before it.
void CQuilloCommandLineInfo::ParseCommandLine(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" has size 1, so it counts as a file name and a switch is never empty once its
        // dash is removed.
        const bool isSwitch = a.size() > 1 && a[0] == '-';
        ParseParam(isSwitch ? std::string_view(a).substr(1) : std::string_view(a), isSwitch,
                   i + 1 == args.size());
    }
}

void CQuilloCommandLineInfo::ParseParam(std::string_view param, bool isSwitch, bool) {
    // Any switch beginning with L ends here, so it can't become a file entry. It sets the last
    // file's line while that is still 0: after "main.c", "-l5" stores 5 and a later "-L9" is
    // dropped. Before the first file it has no effect.
    if (isSwitch && !param.empty() && (param[0] == 'L' || param[0] == 'l')) {
        if (!files_.empty() && files_.back().line == 0)
            files_.back().line = ParseUInt(param.substr(1));
        return;
    }
    if (isSwitch && param == "VSS") {
        vss_ = true;
        return;
    }
    // Other switches land here too, stored without their dash.
    CommandLineFile f;
    f.name = std::string(param);
    files_.push_back(std::move(f));
}

std::string CQuilloCommandLineInfo::GetFileName(int index) const {
    return index >= 0 && index < FileCount() ? files_[size_t(index)].name : std::string();
}

uint32_t CQuilloCommandLineInfo::GetLineNumber(int index) const {
    return index >= 0 && index < FileCount() ? files_[size_t(index)].line : 0;
}

uint32_t ParseUInt(std::string_view text) {
    uint32_t v = 0;
    // Nine digits give at most 999,999,999, which fits in 32 bits, so the value can't overflow.
    for (size_t i = 0; i < text.size() && i < 9 && text[i] >= '0' && text[i] <= '9'; ++i)
        v = v * 10 + uint32_t(text[i] - '0');
    return v;
}

std::string ExpandCommandLinePath(const std::string& path, const std::string& currentFolder) {
    if (path.empty()) return path;
    std::string full = path;
    if (!(path.size() >= 2 && CFileUtil::IsFullPath(path)) && !currentFolder.empty())
        full = CFileUtil::AppendPath(currentFolder, path);
    full = CFileUtil::NormalizePath(full);
    // When the lookup finds nothing, the normalised path is returned.
    if (auto stored = platform::find_nocase(full)) return *stored;
    return full;
}

bool IsWorkspaceOrProjectFile(std::string_view path) {
    std::string ext;
    if (!CFileUtil::GetExtension(path, ext)) return false;
    return strcasecmp(ext.c_str(), ".prw") == 0 || strcasecmp(ext.c_str(), ".prj") == 0;
}

} // namespace q3v::ide::app
