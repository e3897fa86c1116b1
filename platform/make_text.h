// Text that goes into a generated makefile: names and values as the environment's makefile
// reader takes them back, byte for byte. Every writer of makefile lines (the workspace and
// the plug-ins' rules) goes through this one function.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace q3v::platform {

enum class MakeText {
    command, // a command line's text: only a line end breaks it
    value,   // a macro value, a folder: '#' would start a comment
    name,    // a source, include or output name in a rule, a macro and a parameter file
};

// The text with every '$' written "$$", and in a name every blank or tab after a backslash
// ("sum\ one.c"), so make takes the name as one word. nullopt when it holds what the syntax
// has no escape for: CR or LF anywhere; outside a command '#' (the rest of the line would be a
// comment); in a name also ';' (the tools' parameter files end a line's words there).
std::optional<std::string> make_escape(std::string_view text, MakeText kind = MakeText::name);

// make_escape's '$' doubling alone, for a text already checked.
std::string make_dollars(std::string_view text);
// The name a makefile line means: "$$" read as one '$', a backslash before a blank or tab
// dropped (the reverse of make_escape for a name).
std::string make_unescape(std::string_view text);

} // namespace q3v::platform
