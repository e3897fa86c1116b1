// The decisions of the editor's file dialogs that need no window: the start folder, the
// layering rules' registry names, the name on a file-type change, the encoding a line-end
// code preselects, and what the properties dialog shows for a file.
#pragma once

#include "ide/util/windows/editor_file_dialogs.h"

class CRegistry;

#include <ctime>
#include <string>
#include <string_view>

namespace q3v::ide::util {

// The registry section of the layering rules and each rule's value name, in rule order;
// reading and writing both go through this one table.
inline constexpr const char* kLayerRuleSection = "LayerRule";
extern const std::array<const char*, kLayerRuleCount> kLayerRuleNames;
// Each rule a number, 1 when missing.
LayerRules ReadLayerRules(const CRegistry& registry);
void WriteLayerRules(CRegistry& registry, const LayerRules& rules);

// The folder a file dialog starts in; empty leaves the choice to the dialog.
std::string StartFolder(const FileDialogSettings& settings);

// The name in the Save As file-name field after a type change: the layered type gives it
// ".qlw"; another type turns a ".qlw" name back into the text extension (".txt" when none).
// The name with the extension of its last component replaced (or added).
std::string ChangeExt(const std::string& name, const std::string& ext);
bool IsQlwName(const std::string& name);
std::string NameForFileType(const std::string& name, bool layered, const std::string& text_ext);

// The encoding a line-end radio preselects: LF EUC, CR LF and CR Shift-JIS.
int EncodingForLineEnd(int line_end);

// The layered document a generated source file names on its first line after "~", up to
// and including ".qlw" (any case) or the end of `head` (the file's first bytes); empty when
// there is none or it is longer than 260 characters.
inline constexpr std::size_t kQlwHeadBytes = 520;
std::string QlwNameInHead(std::string_view head);

struct FileProperties {
    std::string name;
    std::string folder;
    std::string changed; // "%Y/%m/%d  %H:%M:%S" in local time, or string 5131
    std::string qlw;     // the layered document named in the file
    bool exists = false;
    bool read_only = false;
};
inline constexpr const char* kFileNotFoundText = "ファイルが見つかりません";
FileProperties ReadFileProperties(const std::string& path);
// The time text of a last change, in local time.
std::string FormatChangeTime(std::time_t t);

} // namespace q3v::ide::util
