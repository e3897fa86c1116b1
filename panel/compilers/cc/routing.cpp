/*
 * Picks the converter and channel for a macro line by looking up its first token in the section's
 * table and taking the first choice whose condition holds. PrepareMacroLine comes first and drops
 * lines without a macro. RouteLine depends on the group head left by earlier lines, so the lines
 * of the process section must go through one MacroRouter in their source order.
 */
#include "panel/compilers/cc/routing.h"

#include <algorithm>

#include "panel/compilers/cc/fields.h"

namespace q3v::panel::cc {

namespace {
// The first row naming the macro wins, so a second row for it would have no effect. The pointer
// stays valid because the tables are static.
const RouteRow* FindRow(CodeSection section, std::string_view name) {
    for (const auto& row : RoutingTable(section))
        if (std::find(row.macros.begin(), row.macros.end(), name) != row.macros.end()) return &row;
    return nullptr;
}

bool Holds(const RouteChoice& choice, std::string_view line, const std::string& head) {
    switch (choice.when) {
    case When::Always:
        return true;
    case When::LineHas:
        return line.find(choice.what) != std::string_view::npos;
    case When::HeadIs:
        return head == choice.what;
    }
    return false;
}
} // namespace

std::optional<std::string> PrepareMacroLine(std::string_view raw) {
    std::string line(TrimLeading(raw));
    if (line.empty() || line.front() == ';') return std::nullopt;
    const std::string name = FirstToken(line);
    if (name != "LCD" && name != "LCD2") {
        const auto comment = line.find(';');
        if (comment != std::string::npos) line.erase(comment);
    }
    return line;
}

Route MacroRouter::RouteLine(CodeSection section, std::string_view line) {
    const std::string name = FirstToken(line);
    const RouteRow* row = FindRow(section, name);
    // A macro without a row goes to PartLine, whereas a row whose choices all fail keeps the
    // default Converter::None.
    if (!row) return {Converter::PartLine, Channel::None, {}};
    Route route;
    for (const auto& choice : row->choices) {
        if (!Holds(choice, line, m_strGroupHead)) continue;
        route.converter = choice.converter;
        route.channel = choice.channel;
        if (const auto* conv = FindConverter(choice.converter, name, choice.channel))
            route.kind_word = conv->kind_word;
        break;
    }
    // Set after the choices were tested, so a line is judged by the head before it and not by
    // itself.
    if (section == SECT_PROC && row->sets_head) m_strGroupHead = name;
    return route;
}

} // namespace q3v::panel::cc
