// The sending side of the hand-over and the single-instance check of a start.
#include "ide/app/handover.h"

namespace q3v::ide::app {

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
        link.Send(platform::kFileInfoMessage, 0, 0, platform::encode_hand_over(f));
    link.Send(platform::kFileInfoMessage, 0, 0, {});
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
