// One run of the prototype generation: the chosen target written with the prototypes of the
// document, after the questions that guard the document's undo records and earlier blocks.
#pragma once

#include "ide/editor/completion_candidates.h"
#include "ide/tools/prototype_block.h"
#include "ide/tools/prototype_choice.h"

#include <functional>
#include <string>

namespace q3v::ide {

class CQuilloDocCore;

struct PrototypeRunServices {
    // A question that may be switched off (Q2102, Q2103, Q2104); true for Yes.
    std::function<bool(int message)> confirm;
    // File > New: the new document, or null.
    std::function<CQuilloDocCore*()> newDocument;
};

struct PrototypeRunRequest {
    PrototypeTarget target = PrototypeTarget::fileHead;
    std::string headerPath;       // the full header path (header target)
    LINENODE* headerLayer = nullptr; // the header layer an earlier run wrote
    bool includeLines = false;
    bool readOnlyLayerFound = false;
};

// Writes the prototypes of `set` as asked. False when nothing was written (a No to a
// question, or a write refused); what was written before a No stays.
bool RunPrototypeGeneration(CQuilloDocCore& doc, const PrototypeRunRequest& request,
                            const CandidateSet& set, const PrototypeRunServices& services);

} // namespace q3v::ide
