// A document's lines as an outline text (UTF-8): two blanks per level below 1, '+' before
// an open title, '-' before a closed one, lines joined by '\n'. Scenarios compare it.
#pragma once

#include "ide/editor/doc_core.h"

#include <string>

namespace q3v::ide {

std::string OutlineText(CQuilloDocCore& doc);

} // namespace q3v::ide
