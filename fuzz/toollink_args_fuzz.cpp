// Tool-link argument texts from other members: any bytes decode into arguments of at most 255
// bytes and the reads end; arguments written by the writer read back as they were; every
// served command decodes the text and its reply stays inside the manager's buffer.
// Input: the command number (first byte, 0 to 22), the reply buffer's size (second byte),
// then the argument text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ide/build/toollink/divovuze_client.h"
#include "ide/build/toollink/testing/quiet_environment.h"
#include "ide/build/toollink/toollink_codec.h"

namespace tl = q3v::ide::toollink;

namespace {

// An environment whose texts are long enough to need cutting, checking what reaches it.
struct Env : tl::testing::QuietEnvironment {
    std::string path = "/" + std::string(400, 'p');
    bool OpenWorkSpace(const std::string&) override { return true; }
    std::string WorkSpaceFilePath() override { return path; }
    std::string CurrentProjectFilePath() override { return path; }
    void SetActiveProjectByPath(const std::string& p) override {
        if (p.size() > tl::kArgumentBytes) std::abort();
    }
    int ProjectCount() override { return 3; }
    std::string ProjectFilePath(int index) override {
        if (index < 0 || index >= 3) std::abort();
        return path;
    }
    bool StartBuild(int kind) override {
        if (kind != 2 && kind != 3) std::abort();
        return true;
    }
    void OpenFileAtLine(const std::string& p, int line) override {
        if (p.empty() || p.size() > tl::kArgumentBytes || line < 0) std::abort();
    }
    uint32_t MainWindowHandle() override { return 0xFFFFFFFFu; }
    bool DebuggerRunning() override { return true; }
    bool TerminateDebugger(int mode) override {
        if (mode < 0 || mode > 2) std::abort();
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int command = data[0] % 23;
    const size_t replySize = data[1];
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    text.resize(std::strlen(text.c_str())); // the manager hands over a C string

    // Every argument within its buffer; the reads end.
    std::vector<std::string> args;
    tl::ArgReader reader(text);
    while (std::optional<std::string> a = reader.Next()) {
        if (a->size() > tl::kArgumentBytes) std::abort();
        (void)tl::ParseNumber(*a);
        args.push_back(*a);
        if (args.size() > text.size() + 1) std::abort();
    }
    if (tl::ArgReader(text).Whole().size() > tl::kArgumentBytes) std::abort();

    // Written back quoted (up to an inner quote, which a quoted text cannot hold) and read
    // again: the same arguments.
    tl::ArgWriter writer(1u << 20);
    std::vector<std::string> expected;
    for (const std::string& a : args) {
        expected.push_back(a.substr(0, a.find('"')));
        writer.Quoted(a);
    }
    tl::ArgReader again(writer.Str());
    for (const std::string& e : expected) {
        std::optional<std::string> a = again.Next();
        if (!a || *a != e) std::abort();
    }

    // The served command with its reply cut to the buffer, nothing written past it.
    static Env env;
    static tl::CDivoVuzeClient client(env);
    constexpr size_t kGuard = 16;
    std::vector<char> reply(replySize + kGuard, 'Z');
    (void)client.Dispatch(command, text.c_str(), 1, replySize ? reply.data() : nullptr,
                          static_cast<intptr_t>(replySize));
    for (size_t i = replySize; i < reply.size(); ++i)
        if (reply[i] != 'Z') std::abort();
    if (replySize && reply[0] != 'Z' && std::memchr(reply.data(), '\0', replySize) == nullptr)
        std::abort();
    return 0;
}
