// The member files of a multi-file document as the source-file jump sees them: each level-1
// line that names a source file starts that file's block (the line and everything nested in
// it); lines are counted through closed layers.
#pragma once

#include <string>
#include <vector>

namespace q3v::ide {

struct LINENODE;

struct MemberBlock {
    std::string path;    // as the title line's file name holds it
    int linesBefore = 0; // document lines before the block's first line
    int lineCount = 0;   // lines of the block
};

// The blocks in document order; a path met again keeps its first block.
std::vector<MemberBlock> MemberBlocks(LINENODE* first);

// The 1-based document line that line `entered` of the member file reaches: the file's
// first line is its marker line, so 1 and 2 both reach the block's first line; the number
// is limited to the block's line count plus one.
int SourceJumpLine(const MemberBlock& block, int entered);

} // namespace q3v::ide
