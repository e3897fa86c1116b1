// Which converter writes a macro line's text in each code section, and the group head that
// decides how continuation lines of the process section are read.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "panel/compilers/cc/code_section.h"
#include "panel/compilers/cc/converters.h"

namespace q3v::panel::cc {

struct Route {
    Converter converter = Converter::None;
    Channel channel = Channel::None;
    std::string_view kind_word; // the converter's kind word for the line's macro, if any
};

// One row of a section's routing table: the first choice whose condition holds wins; a row
// whose choices all fail writes nothing. Macros without a row go to the part-line emitter.
enum class When { Always, LineHas, HeadIs };
struct RouteChoice {
    When when;
    std::string_view what; // the text the line must hold, or the head it must follow
    Converter converter;
    Channel channel = Channel::None;
};
struct RouteRow {
    std::vector<std::string_view> macros;
    std::vector<RouteChoice> choices;
    bool sets_head = false; // the macro becomes the group head (process section only)
};

const std::vector<RouteRow>& RoutingTable(CodeSection section);

// The line as the router sees it: leading white space removed, a ";" comment cut off unless
// the macro is "LCD" or "LCD2" (their texts may hold ";"); nullopt for empty and comment lines.
std::optional<std::string> PrepareMacroLine(std::string_view raw);

class MacroRouter {
  public:
    // `line` is a prepared line; its macro name is its first token.
    Route RouteLine(CodeSection section, std::string_view line);

    const std::string& GroupHead() const { return m_strGroupHead; }

  private:
    std::string m_strGroupHead; // never cleared: a continuation belongs to the last head
};

} // namespace q3v::panel::cc
