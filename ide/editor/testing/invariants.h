// The line tree's invariants, checked after every step of the editor's tests.
#pragma once

#include "ide/editor/doc_core.h"

#include <string>
#include <vector>

namespace q3v::ide::testing {

// Empty when the tree is sound: sibling back links, a first child's back link to its title,
// child level = title level + 1, title bit => first child, levels 1..127, a text chunk on
// every line, and the stored visible count equal to a recount.
std::vector<std::string> CheckTree(CQuilloDocCore& doc);
// The same as one text ("" when sound), for EXPECT_EQ.
std::string TreeFaults(CQuilloDocCore& doc);

// Pool accounting: records and chunks handed out (not on a free list).
int LinesInUse(CQuilloDocCore& doc);
int ChunksInUse(CQuilloDocCore& doc);
// Lines and chunks reachable from the tree.
int LinesInTree(CQuilloDocCore& doc);
int ChunksInTree(CQuilloDocCore& doc);

} // namespace q3v::ide::testing
