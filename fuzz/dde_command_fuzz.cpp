// Execute texts from other programs: any text parses to a kind 0..4 with arguments no longer
// than a command may hold, and the application object takes it without a crash.
#include "ide/app/dde_command.h"
#include "ide/app/quillo_app.h"
#include "ide/app/testing/file_command_host_fake.h"
#include "ide/app/testing/open_recorder.h"
#include "ide/editor/editor_host.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace q3v::ide;
using namespace q3v::ide::app;

struct Functions : DdeServices {
    void BringMainWindowToFront() override {}
    void RestoreMainWindowIfMinimised() override {}
    std::vector<FunctionEntry> CollectFunctions(CQuilloDoc&) override { return {{"main", 1}}; }
    void RebuildFunctionList(CQuilloDoc&) override {}
    void ShowFunctionLine(CQuilloDoc&, LINENODE*) override {}
    void OpenOwnLayer(CQuilloDoc&, LINENODE*) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DdeCommand cmd = ParseDdeCommand(text);
    if (cmd.kind < kDdeUnknown || cmd.kind > kDdeWriteQlw) std::abort();
    if (cmd.a.size() > kDdeMaxText || cmd.b.size() > kDdeMaxText || cmd.c.size() > kDdeMaxText)
        std::abort();
    if (cmd.kind == kDdeUnknown && !(cmd.a.empty() && cmd.b.empty() && cmd.c.empty()))
        std::abort();

    static QuietHost host;
    static testing::CallLog log;
    static testing::RecordingServices services(log);
    // No Open dialog, no documents.
    static testing::FakeFileCommandHost windows;
    static Functions functions;
    static CQuilloApp app(host, host, services);
    app.SetFileCommandHost(&windows);
    app.SetDdeServices(&functions);
    log.calls.clear();
    // Only opens: a write command would create files wherever the text says.
    if (cmd.kind != kDdeWriteQlw) app.OnDDECommand(text);
    return 0;
}
