// Pass 2 of the list converter: the assemble list copied line by line, with addresses,
// object bytes and symbol values of the recognised lines rewritten from the load module.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "asm/utilities/listconv/messages.h"
#include "asm/utilities/listconv/modules.h"

namespace q3v::listconv {

// Lines of the list: LF, CR LF or CR end a line; a form feed inside a line ends it and starts
// the next; a line holds at most 2046 characters.
class ListReader {
  public:
    static constexpr size_t kMaxLine = 2046;
    explicit ListReader(std::FILE* f) : f_(f) {}
    bool next(std::string& line);
    bool rewind(); // false when the stream cannot seek
    bool error() const { return std::ferror(f_) != 0; }
    // Whether the line last read was followed by a line end (or a form feed).
    bool ended() const { return ended_; }

  private:
    std::FILE* f_;
    bool pending_ff_ = false;
    bool ended_ = false;
};

// Checks the first page header (F6110, F6101), returns to the start (F6904) and writes the
// converted list to `out`. One progress dot per segment switch. `list_name` names the list
// in messages.
void convert_list(ListReader& in, std::FILE* out, const Program& program, Reporter& rep,
                  const std::string& list_name);

} // namespace q3v::listconv
