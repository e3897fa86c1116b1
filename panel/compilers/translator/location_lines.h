// The lines of a location file and its sections. A line ends at CR or LF, so CR LF gives an
// empty line, which is skipped; lines are kept whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q3v::panel::translator {

enum class Section { None, Input, Process, Output };

std::vector<std::string> split_location_lines(std::string_view bytes);

// What one line is to the reader: a comment, a section switch (whose log text is given),
// a line of the current section, or a line before the first section (ignored).
struct LineRole {
    enum Kind { Comment, Switch, Content, Ignored } kind = Ignored;
    Section section = Section::None;  // the section after this line
    const char* log_text = nullptr;   // for a switch
};

class SectionTracker {
  public:
    LineRole classify(std::string_view line);
    Section current() const { return current_; }

  private:
    Section current_ = Section::None;
};

} // namespace q3v::panel::translator
