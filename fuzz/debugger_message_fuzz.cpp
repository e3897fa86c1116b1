// Messages from a debugger or the installer: any packet decodes or is refused, and a decoded
// one goes to the debugger link's handlers. A path it carries is cut at its first zero and
// never longer than an atom's 260 bytes; whatever reaches the open, the related-file and the
// error-list requests is such a path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ide/build/debugger_link.h"
#include "platform/bus.h"

namespace {

using namespace q3v::ide;

// Aborting is what makes the fuzzer keep the input as a failure. The search for a zero is needed
// because a std::string can carry one inside its length.
void CheckPath(const std::string& path) {
    if (path.size() > kAtomTextMax || path.find('\0') != std::string::npos) std::abort();
}

// Fixed answers with no state and no outside effect, so a run depends on the packet alone and can
// be repeated.
struct Platform : DebuggerLinkPlatform {
    // Whatever the name, the record gives window 7, and the next method calls every window live,
    // so a caller that asks for a partner window is told there is one.
    uint32_t ReadWindowRecord(std::string_view) override { return 7; }
    bool IsLiveWindow(uint32_t) override { return true; }
    int64_t Send(uint32_t, uint32_t, uint32_t, int64_t) override { return 0; }
    void BringToFront(uint32_t) override {}
    bool PublishText(std::string_view, std::string_view text) override {
        CheckPath(std::string(text));
        return true;
    }
    std::optional<std::string> ReadText(std::string_view) override { return std::nullopt; }
    bool PublishAnalysis(uint32_t, uint32_t) override { return true; }
    void RemoveRecord(std::string_view) override {}
    bool StartProgram(const std::vector<std::string>&) override { return false; }
    // The length's parity decides, so the input can reach both outcomes and a path gets the same
    // answer each time: "/p/x" exists, "/p/x1" does not.
    bool FileExists(const std::string& path) override { return path.size() % 2 == 0; }
};

// The document count is the only state that changes; the other answers are constant.
struct Host : DebuggerLinkHost {
    bool HasCurrentProject() override { return true; }
    bool IsWorkSpaceOpen() override { return true; }
    std::string CurPrjDir() override { return "/p"; }
    std::string CurPrjTarget() override { return "a.lmf"; }
    void GetCurPrjDebugger(std::string& n, std::string& o) override {
        n = "/opt/dbg";
        o.clear();
    }
    bool CurPrjDebCpuReset() override { return true; }
    bool CurPrjDebSymReset() override { return false; }
    std::vector<std::string> CurPrjSourceFiles() override { return {"a.c"}; }
    int CurPrjToolCount() override { return 1; }
    bool IsCurPrjOtherFamily() override { return true; }
    bool IsLibraryProject() override { return false; }
    bool IsToolDialogRunning() override { return false; }
    int EngineState() override { return 0; }
    std::string CurPrjRelatedFile5() override { return "/p/x"; }
    std::string InputType5Name() override { return "t"; }
    bool ReplaceRelatedFile(const std::string& p) override {
        CheckPath(p);
        return true;
    }
    void BuildThenDebug() override {}
    bool RunDebuggerSettings() override { return false; }
    int ShowMessage(int, const std::vector<std::string>&) override { return 6; }
    void OutputText(std::string_view) override {}
    int OpenFileAtLine(const std::string& p, int line) override {
        CheckPath(p);
        // Line numbers count from 1, so a zero or negative line taken from a message must not get
        // this far.
        if (line < 1) std::abort();
        ++documents;
        return 0;
    }
    int DocumentCount() override { return documents; }
    std::vector<std::string> NewestDocumentLines() override {
        // One complete error line, a lone parenthesis and a line with no error number, to give
        // whoever parses them both whole and broken shapes.
        return {"a.c(1): E0001: x", "(", "b(9): F"};
    }
    void MakeNewestDocumentOutput(int) override {}
    int documents = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view packet(reinterpret_cast<const char*>(data), size);
    std::optional<q3v::platform::BusMessage> m = q3v::platform::decode_bus_message(packet);
    if (!m) return 0;
    // Built anew for each packet, so no documents or link state carry over. The link is declared
    // last and so is destroyed before the two objects it was given.
    Platform platform;
    Host host;
    CDebuggerLink link(platform, host);
    // The message as sent, then once more in the debugger link's own range.
    link.OnMessage(m->msg, m->wparam, m->lparam, m->payload);
    // The remainder folds any message number into 15 consecutive ones: 47 becomes the base plus 2.
    // It goes to the same link, so it also meets the state the first message left.
    link.OnMessage(kDbgIsSrcPathReady + m->msg % 15, m->wparam, m->lparam, m->payload);
    link.OnActivateMainWindow();
    // Checks the decoder directly, even when no handler passed the text on; a refused payload is
    // fine.
    if (std::optional<std::string> text = DecodeAtomText(m->payload)) CheckPath(*text);
    return 0;
}
