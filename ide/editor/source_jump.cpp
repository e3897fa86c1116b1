/*
 * Splits a document's line list into one block per member file in a single walk, then turns a line
 * number inside such a block into a document line.
 */
#include "ide/editor/source_jump.h"

#include "ide/editor/atom_table.h"
#include "ide/editor/line_functions.h"

#include <algorithm>
#include <strings.h>

namespace q3v::ide {

std::vector<MemberBlock> MemberBlocks(LINENODE* first) {
    std::vector<MemberBlock> blocks;
    MemberBlock* open = nullptr;
    int n = 0;
    for (LINENODE* l = first; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        if (l->level == 1) {
            // A level-1 line ends the running block even when it starts none, so lines under a
            // nameless or repeated title count for no block.
            open = nullptr;
            const std::string path = l->fileAtom ? LocalAtoms().GetAtomName(l->fileAtom) : std::string();
            const bool seen = std::any_of(blocks.begin(), blocks.end(), [&](const MemberBlock& b) {
                return strcasecmp(b.path.c_str(), path.c_str()) == 0;
            });
            if (!path.empty() && !seen) {
                blocks.push_back({path, n, 0});
                open = &blocks.back();
            }
        }
        if (open) ++open->lineCount;
    }
    return blocks;
}

int SourceJumpLine(const MemberBlock& block, int entered) {
    // With 10 lines before and 5 in the block, 1 and 2 give 11, and 99 is cut to 6 and gives 15,
    // the block's last line.
    const int n = std::clamp(entered, 1, block.lineCount + 1);
    return block.linesBefore + n - (n > 1 ? 1 : 0);
}

} // namespace q3v::ide
