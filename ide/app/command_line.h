// The environment's command line: file names, each optionally followed by a line switch
// (-L<n> or -l<n>), and -VSS when version control started it. Switches start with '-'
// only; "/l5" is a path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide::app {

struct CommandLineFile {
    virtual ~CommandLineFile() = default;
    std::string name; // the parameter as given
    uint32_t line = 0; // 0: none
};

class CQuilloCommandLineInfo {
public:
    // The parameters after the program name.
    void ParseCommandLine(const std::vector<std::string>& args);
    // One parameter; `isSwitch` when it began with '-', which is already removed.
    void ParseParam(std::string_view param, bool isSwitch, bool isLast);

    std::string GetFileName(int index) const;
    uint32_t GetLineNumber(int index) const;
    int FileCount() const { return static_cast<int>(files_.size()); }
    const std::vector<CommandLineFile>& Files() const { return files_; }
    bool StartedFromVersionControl() const { return vss_; }

private:
    std::vector<CommandLineFile> files_;
    bool vss_ = false;
};

// The decimal value of the leading digits, at most 9 of them; no digits give 0.
uint32_t ParseUInt(std::string_view text);

// A full path against `currentFolder` (the environment's own), taking the name as the
// folder stores it when the exact name is missing and one name matches ignoring case.
std::string ExpandCommandLinePath(const std::string& path, const std::string& currentFolder);

// ".prw" or ".prj", ignoring case.
bool IsWorkspaceOrProjectFile(std::string_view path);

} // namespace q3v::ide::app
