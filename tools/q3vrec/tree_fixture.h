// Front-end records from text, for the code generator's fixtures: symbol, type, member,
// vector, section and parameter records of $11 and the statement and expression nodes of
// $12, each named and linked by name.
//
//   # comment
//   typ  int    kind=int
//   typ  pc     kind=pointer|const ref=@char
//   sym  x      name="x" cls=object storage=0 type=@int init=@v
//   enode v     op=value left=@five
//   enode five  op=int-constant value=5 type=@int
//   snode d     kind=declaration file="a.c" line=3 a=@x
//   root  d
//
// A line is a record kind, the record's name and its fields by the names of the shared
// record layouts; `text NAME "..."` and `double NAME 1.5` store a text or an 8-byte double
// in $11. A value is one or more terms joined by "|": a number, @NAME (the position of a
// record or text), a quoted text (stored in $11, its position), or a kind name where the
// field takes one (type kinds, statement kinds, expression operators, symbol classes).
// `root NAME` sets word 1 of $12 (0 when absent). `q3vrec build` replaces a line
// `include FILE` by the file beside the fixture (shared type records, say).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::q3vrec {

struct TreeImages {
    std::vector<std::uint8_t> sym;  // $11
    std::vector<std::uint8_t> node; // $12
};

// Whether the text is a tree fixture: a line names a record kind of these other than "sym"
// (which the record text form has too).
bool is_tree_fixture(std::string_view text);
// Builds both images; false with "FILE(LINE) : error: TEXT" in err at the first fault.
bool build_tree(std::string_view text, std::string_view file, TreeImages& out, std::string& err);

} // namespace q3v::q3vrec
