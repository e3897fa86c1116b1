#include "ide/app/message_help.h"
#include "ide/util/ascii_case.h"

#include "ide/app/command_line.h"
#include "ide/editor/char_class.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace q3v::ide::app {

namespace {

constexpr size_t kProgramWordMax = 259;

// The number of the message word under the caret: the digits after its first character.
uint32_t MessageNumberAt(std::string_view line, int column) {
    WordRun run;
    if (column < 0 || !FindWordAt(line, column, kWordAt, run) || run.end - run.start < 2) return 0;
    return ParseUInt(line.substr(static_cast<size_t>(run.start) + 1,
                                 static_cast<size_t>(run.end - run.start) - 1));
}

std::string Page(uint32_t number) {
    char anchor[16];
    std::snprintf(anchor, sizeof anchor, "%04u", number);
    return std::string("message.html#") + anchor;
}

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace

std::optional<MessageHelpTopic> ToolMessageHelpTopic(std::string_view line, int column,
                                                     const std::string& helpDir) {
    const uint32_t number = MessageNumberAt(line, column);
    if (number == 0) return std::nullopt;
    size_t at = line.find("CCQ3");
    if (at == std::string_view::npos) at = line.find("RAQ3");
    if (at == std::string_view::npos) return std::nullopt;
    std::string word(line.substr(at, std::min(line.find(' ', at), line.size()) - at));
    if (word.size() > kProgramWordMax) word.resize(kProgramWordMax);
    return MessageHelpTopic{InFolder(helpDir, LowerAscii(word) + "p.chm"), Page(number)};
}

std::optional<MessageHelpTopic> ZccMessageHelpTopic(std::string_view line, int column,
                                                    const std::string& helpDir,
                                                    const std::vector<std::string>& ownToolNames) {
    for (const std::string& name : ownToolNames)
        if (!name.empty() && line.find(name) != std::string_view::npos) return std::nullopt;
    const uint32_t number = MessageNumberAt(line, column);
    if (number == 0) return std::nullopt;
    return MessageHelpTopic{InFolder(helpDir, "zcc.chm"), Page(number)};
}

} // namespace q3v::ide::app
