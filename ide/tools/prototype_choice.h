// The first state of the prototype dialog: which target is chosen and which choices may be
// taken, from the kind of document and its layers.
#pragma once

#include <string>

namespace q3v::ide {

class CQuilloDocCore;

enum class PrototypeTarget { caretLayer, everyLayer, fileHead, newWindow, header };

struct PrototypeChoiceState {
    PrototypeTarget target = PrototypeTarget::fileHead;
    bool caretLayerEnabled = false; // 1347
    bool everyLayerEnabled = false; // 1346
    bool fileHeadEnabled = false;   // 1348
    bool headerEnabled = false;     // 1341 (1342, the new window, is always enabled)
    bool headerNameEnabled = false; // 1013, its browse button and label
    bool includeEnabled = false;    // 1001
    bool proposeHeaderName = false; // the header name is to be proposed
    std::string headerName;         // the existing header layer's file
    bool readOnlyLayerFound = false;
    bool writableSourceFound = false;
};

// `singleFile`: the document keeps one source in all its layers; `embedsAssembler`: an
// older document embedding an assembler source.
PrototypeChoiceState InitialPrototypeChoice(CQuilloDocCore& doc, bool singleFile,
                                            bool embedsAssembler);

} // namespace q3v::ide
