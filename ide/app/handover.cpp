// The sending side of the hand-over and the single-instance check of a start.
#include "ide/app/handover.h"

namespace q3v::ide::app {

std::string EncodeHandOver(const HandOverFile& file) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[size_t(i)] = char((file.line >> (8 * i)) & 0xFF);
    return out + file.path;
}

std::optional<HandOverFile> DecodeHandOver(std::string_view payload) {
    if (payload.size() < 5) return std::nullopt;
    HandOverFile f;
    for (int i = 0; i < 4; ++i)
        f.line |= uint32_t(static_cast<unsigned char>(payload[size_t(i)])) << (8 * i);
    f.path = std::string(payload.substr(4));
    if (f.path.find('\0') != std::string::npos) return std::nullopt;
    return f;
}

std::vector<HandOverFile> FilesToHandOver(const CQuilloCommandLineInfo& cmd,
                                          const std::string& currentFolder) {
    std::vector<HandOverFile> out;
    bool workspaceSent = false;
    for (const CommandLineFile& f : cmd.Files()) {
        const std::string path = ExpandCommandLinePath(f.name, currentFolder);
        if (IsWorkspaceOrProjectFile(path)) {
            if (workspaceSent) continue;
            workspaceSent = true;
        }
        out.push_back({f.line, path});
    }
    return out;
}

void HandOverCommandLineFiles(InstanceLink& link, const CQuilloCommandLineInfo& cmd,
                              const std::string& currentFolder) {
    for (const HandOverFile& f : FilesToHandOver(cmd, currentFolder))
        link.Send(kMsgFileInfo, 0, 0, EncodeHandOver(f));
    link.Send(kMsgFileInfo, 0, 0, {});
}

// A lock held by another start whose endpoint does not answer yet (it is still starting)
// or no longer (it is ending): wait for one of the two to change, up to 10 s, so that two
// full instances do not overwrite each other's settings.
InstanceCheck CheckSingleInstance(InstanceLink& link, const CQuilloCommandLineInfo& cmd,
                                  const std::string& currentFolder) {
    std::string why;
    if (!link.Usable(why)) return InstanceCheck::alone;
    const int64_t start = link.NowMs();
    for (;;) {
        if (link.TryLock()) return InstanceCheck::first;
        if (link.Connect()) {
            HandOverCommandLineFiles(link, cmd, currentFolder);
            link.Disconnect();
            return InstanceCheck::handedOver;
        }
        if (link.NowMs() - start >= kConnectRetryMs) return InstanceCheck::alone;
        link.SleepMs(kConnectPauseMs);
    }
}

} // namespace q3v::ide::app
