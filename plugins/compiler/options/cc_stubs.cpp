/*
 * Gives the option helpers fixed results: empty strings or lists, false from the file and
 * source-set calls, and 1 from MakeCommandLine. QuotePathIfBlank is the exception and returns a
 * copy of its path. Nothing is written to output parameters, so a caller's string or vector keeps
 * what it held before the call. QuotePathIfBlank and JoinQuoted also have bodies in cc_text.cpp,
 * so one program cannot link both.
 */
#include "plugins/compiler/options/cc_command_line.h"
#include "plugins/compiler/options/cc_option_set_list.h"
#include "plugins/compiler/options/cc_startup.h"
#include "plugins/compiler/options/cc_storage.h"
#include "plugins/compiler/options/cc_text.h"

namespace q3v::ccq3v0p {

int MakeCommandLine(const plugin::COptionSet&, std::string&, std::string_view, bool,
                    const plugin::COptionSet*) {
    return 1;
}
std::string StartupObjectName(const plugin::COptionSet&, std::string_view) {
    return {};
}
std::array<std::string, 3> LibraryNames(const plugin::COptionSet&, bool) {
    return {};
}
std::string CompilerLibraryFolder(std::string_view, std::string_view) {
    return {};
}
// No quotes are added here, even for a path that holds a blank.
std::string QuotePathIfBlank(std::string_view path) {
    return std::string(path);
}
plugin::StringList SplitQuoted(std::string_view, char) {
    return {};
}
std::string JoinQuoted(const plugin::StringList&, std::string_view) {
    return {};
}
std::string OptionFileSection(const plugin::OptionModule&, std::string_view) {
    return {};
}
bool WriteOptionFile(const CCOptionSet&, const std::string&, std::string_view) {
    return false;
}
bool ReadOptionFile(CCOptionSet&, const std::string&, std::string_view) {
    return false;
}
std::string ReadAssemblerOptionText(const std::string&, std::string_view, int) {
    return {};
}
bool CollectSourceSets(const plugin::COptionSetList&, std::string_view,
                       const std::vector<std::string>&, std::vector<std::string>&) {
    return false;
}

} // namespace q3v::ccq3v0p
