// Makefiles through the build engine's preparation: whatever the bytes, it ends (macro
// expansion is bounded) and either refuses or leaves classified lines whose kinds are known.
#include "ide/build/make_engine.h"
#include "ide/build/testing/engine_fakes.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static q3v::ide::testing::FakeWorkspace ws;
    static q3v::ide::testing::RecordingFrame frame;
    static q3v::ide::CMakeEngine engine(ws, frame);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (engine.PrepareText(text))
        for (const q3v::ide::MakeLine& l : engine.Lines()) {
            if (l.kind < 0 || l.kind > 3)
                std::abort();
            if (l.kind == 2)
                engine.IsTargetOutOfDate(l.text);
        }
    return 0;
}
