// The librarian's command language: reading and joining lines, the command word, the
// argument tokens and the syntax of each command.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "asm/utilities/librarian/messages.h"

namespace q3v::librarian {

inline constexpr size_t kLineMax = 1023;    // one physical line
inline constexpr size_t kCommandMax = 5126; // the joined command
inline constexpr size_t kNameMax = 255;     // last component of a file word

enum class CommandKind { Create, Add, Delete, Replace, Pick, List, Help, Exit };

// The command names in matching order; a word names the first of which it is a prefix.
struct CommandName {
    const char* name;
    CommandKind kind;
};
extern const CommandName kCommandNames[8];
std::optional<CommandKind> match_command(std::string_view word);

struct InputFile {
    std::string file;                 // as given, with the default extension
    std::string module;               // member name it gets: the file without its folder
    std::vector<std::string> modules; // "(...)" after it, each reduced to its member name
    bool has_list = false;
};

struct Command {
    CommandKind kind = CommandKind::Exit;
    std::string library;                   // after "." and the default extension
    std::vector<InputFile> inputs;         // CREATE, ADD, REPLACE
    std::vector<std::string> modules;      // DELETE, PICK, LIST: member names
    std::vector<std::string> module_words; // PICK: the words as written (files to write)
    bool publics = false;                  // LIST
    std::string output;                    // LIST -O, with the default extension; empty: none
};

// Reads physical lines from standard input: the prompt, the terminal/redirected rules,
// comment lines. The end of a redirected input reads as "e".
class LineReader {
  public:
    LineReader(FILE* in, FILE* out, bool terminal);
    // The next line that is not a comment, leading blanks skipped. False with `too_long`
    // set when the line did not fit (it was read up to its end and thrown away).
    bool next(std::string& line, bool& too_long);
    // The command input could not be read (an error, not its end).
    bool read_failed() const { return read_failed_; }

  private:
    bool read_raw(std::string& line, bool& too_long);
    FILE* in_;
    FILE* out_;
    bool terminal_;
    bool at_end_ = false;
    bool read_failed_ = false;
};

// Reads one command: joins continuation lines. E5116 on a line or command that is too long
// (after the rest of the command was read). Returns false after reporting.
bool read_command(LineReader& reader, Reporter& rep, std::string& buffer);

// Completes a file word: legality of its length and the default extension. nullopt: E5102.
std::optional<std::string> complete_name(std::string_view word, std::string_view ext);

// Parses a joined command. `current` is the current library name (updated when the command
// names one). Reports E5101, E5102 or E5107 and returns nullopt on failure.
std::optional<Command> parse_command(std::string_view buffer, std::string& current, Reporter& rep);

} // namespace q3v::librarian
