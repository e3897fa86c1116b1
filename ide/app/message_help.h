// Help on a tool message in the output window: F1 on a line a tool printed opens the topic
// of that message instead of the general help. The number comes from the word under the
// caret ("E0301" gives 301), the help file from the tool's name on the line ("CCQ3V0" gives
// "ccq3v0p.chm" in the help folder), the topic is "message.html" at the number's four-digit
// anchor. Projects of the other chip family use "zcc.chm" there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide::app {

// A help file and the page inside it.
struct MessageHelpTopic {
    std::string helpFile; // "<helpDir>/ccq3v0p.chm"
    std::string page;     // "message.html#0301"
    bool operator==(const MessageHelpTopic&) const = default;
    // "file::/page", the help service's topic form.
    std::string Topic() const { return helpFile + "::/" + page; }
};

// The topic for the caret at byte `column` of `line` (CP932 bytes of the output window);
// nullopt when the line is no compiler or assembler message or the word under the caret
// carries no number after its first character.
std::optional<MessageHelpTopic> ToolMessageHelpTopic(std::string_view line, int column,
                                                     const std::string& helpDir);

// The same for the other family: nullopt also when the line holds one of the names the
// project's tools report as their own.
std::optional<MessageHelpTopic> ZccMessageHelpTopic(std::string_view line, int column,
                                                    const std::string& helpDir,
                                                    const std::vector<std::string>& ownToolNames);

} // namespace q3v::ide::app
