// The error lists written at the end of the output pass from the collected-message file:
// the message list (-E: one line per message) and the source error list (-SE: the source
// with each message under its line), with one list of the same kind beside it for every
// other file that a message names.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::lo {
namespace errlist {

// One line of the collected-message file: columns 1-10 the file's position in the symbol
// file, 11-20 the line, then the text as the console showed it.
struct Message {
    std::uint32_t file = 0; // 0: no position
    std::uint32_t line = 0; // 0: no position
    std::string text;       // from column 21, with its line end
    bool positioned() const { return file != 0 && line != 0; }
};
inline constexpr std::size_t kTextColumn = 20;
// false for a line shorter than the two position columns. Columns that are not numbers
// give a message without position.
bool parse_message(std::string_view line, Message& out);

// The messages grouped by file in the order in which the files first occur, each file's
// messages sorted by line and, on one line, in the order in which they were raised.
struct FileMessages {
    std::uint32_t file = 0;
    std::vector<Message> messages;
};
struct MessageIndex {
    std::vector<FileMessages> files;
    std::vector<std::string> unplaced; // texts of the messages without position
};
class IndexBuilder {
  public:
    void add(Message m);
    MessageIndex finish();

  private:
    MessageIndex index_;
    std::vector<std::pair<std::uint32_t, std::size_t>> seen_; // file -> slot, sorted by file
};

// The name of the list for an include file: the -SE list's folder and the file's own name
// with "er" added after ".h" or ".c", else its extension replaced by ".er". A name already
// taken by another list of this compilation gets "_2", "_3", ... before its extension.
std::string per_file_name(const std::string& se_path, const std::string& file,
                          std::set<std::string>& used);

// Reads one whole line (any length) into line; false at the end of the file.
bool read_line(std::FILE* f, std::string& line);

} // namespace errlist

void err_merge(core::CommData& block, std::FILE* collected);
void err_list(core::CommData& block, std::FILE* collected);

} // namespace q3v::lo
