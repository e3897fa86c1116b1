// The wiring between places: which panel or cell drives a place's bottom or right side,
// the names of the signals in the generated files, and the jumper pairs.
#pragma once

#include "panel/compilers/translator/board_model.h"

#include <string>
#include <unordered_map>

namespace q3v::panel::translator {

// The place code of the panel or cell that drives the bottom (`bottom`) or right side of
// `code`; 0 for no source, -1 when the place has no such signal.
int TraceSource(const BoardModel& board, int code, bool bottom);

// The name of a traced place code s > 0: "fON", "fOFF", "F%02d%02d" or "I_%02d".
std::string signal_name(const BoardModel& board, int code);
// A cell's own flag "F%02d%02d".
std::string cell_flag(int x, int y);
std::string input_flag(int row);

// The inputs of a cell: its up and left signals; `ok` false when a set source has no signal.
struct CellInput {
    std::string name;  // empty: nothing connected
    bool missing = false;
};
CellInput trace_input(const BoardModel& board, int source, bool bottom);

// The jumper cells by number, built once so a board with many jumpers stays linear.
// The pass runs column by column, each from the top.
bool runs_before(const CellRecord& a, const CellRecord& b);
// Assembler route: a jumper-out that runs before its jumper-in shows the signal the jumper-in
// had in the pass before, as the panel simulation does; the one jumper-in of such a number
// keeps its signal in the flag jumper_flag(number) for them.
bool jumper_kept(const BoardModel& board, const CellRecord& jumper_in);
std::string jumper_flag(int number);
// The C route's name of that flag: five characters, as the C generator declares flags.
std::string c_jumper_flag(int number);

class Jumpers {
  public:
    explicit Jumpers(const BoardModel& board);
    // Place code of the first "JPO" with the number, or -1.
    int find_out(int number) const;
    // The "JPI" with the number when exactly one exists, else nullptr.
    const CellRecord* find_in(int number) const;

  private:
    std::unordered_map<int, int> out_;
    std::unordered_map<int, const CellRecord*> in_;
    std::unordered_map<int, int> in_count_;
};

} // namespace q3v::panel::translator
