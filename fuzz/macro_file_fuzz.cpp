// Macro files: any bytes either load into at most 64 operations whose links stay inside the
// list, or fail and leave the recording empty. A loaded list that saves reads back to the
// same file, and playing it on a fake frame ends.
#include "ide/macro/macro_recorder.h"
#include "ide/macro/testing/fake_macro_host.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::ide::macro;
    testing::FakeMacroHost host;
    CMacroRecorder rec(host);
    MacroError error;
    std::string detail;
    int line = 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!rec.ParseMacroText(bytes, error, detail, line)) {
        if (!rec.Operations().empty() || error.id == 0 || line <= 0) std::abort();
        return 0;
    }
    const auto& ops = rec.Operations();
    if (ops.size() > kMaxOperations) std::abort();
    for (const MACROOPREC& op : ops)
        for (const MACROARGREC& arg : op.Arguments)
            if (arg.Link != kNoPosition && arg.Link >= ops.size()) std::abort();
    std::string first;
    if (rec.WriteMacroText(first, error)) {
        CMacroRecorder again(host);
        std::string second;
        if (!again.ParseMacroText(first, error, detail, line)) std::abort();
        if (!again.WriteMacroText(second, error) || second != first) std::abort();
    }
    host.escapeAfterPolls = 5000;
    rec.Play();
    if (host.playing || host.stop) std::abort();
    return 0;
}
