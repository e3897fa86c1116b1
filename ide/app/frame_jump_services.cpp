/*
 * Opens a file at a line, writes message lists, winds down a lost tool link and toggles the
 * product bar, working through interfaces the caller supplies. A jump goes to the external editor
 * if one is set; otherwise a text document hosts it, opened for the purpose when none exists. The
 * four jobs share no state.
 */
#include "ide/app/frame_jump_services.h"

#include "ide/app/external_editor.h"
#include "ui/core/string_table.h"

#include <strings.h>

namespace q3v::ide::app {

namespace {

bool IsBuildLog(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // The length test keeps the pointer from starting before a name shorter than four characters.
    return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".plg") == 0;
}

} // namespace

int OpenFileAtLine(FileAtLineHost& host, const std::string& path, int line, bool select) {
    if (host.UseExternalEditor()) return host.OpenInExternalEditor(path, line) ? 0 : kOpenFileAtLineFailed;
    host.CloseUnusedUntitled();
    CQuilloDoc* jumpHost = host.FirstTextDocument();
    bool opened = false;
    if (!jumpHost) {
        // Asked again after opening, since the opened document may have no text buffer.
        if (host.OpenHostDocument(path)) jumpHost = host.FirstTextDocument();
        if (!jumpHost) return kOpenFileAtLineFailed;
        opened = true;
    }
    host.SetJumpDocument(jumpHost);
    const int result = host.JumpToFileLine(*jumpHost, path, line, select);
    // Reset before the result is tested, so a failed jump leaves no jump document behind.
    host.SetJumpDocument(nullptr);
    if (result != 0) return kOpenFileAtLineFailed;
    CQuilloDoc* active = host.ActiveEditorDocument();
    if (opened && active && active != jumpHost && !IsBuildLog(host.DocumentPath(*active)))
        host.CloseWithoutAsking(*jumpHost);
    return 0;
}

bool OpenInExternalEditor(const std::string& program, const std::string& pattern, const std::string& path,
                          int line, const ExternalEditorRun& run) {
    const std::vector<std::string> argv = ExternalEditorVector(program, pattern, path, line);
    const bool started = run.start ? run.start(argv) : StartExternalEditor(argv);
    if (!started && run.report) run.report(kMsgExEditorFailedE1503, {program});
    return started;
}

void OutputMessageList(MessageListSink& sink, const std::vector<std::string>& texts, int messageId) {
    sink.ShowOutput();
    // Only this heading is marked for the build log; an id without text gives an empty line.
    sink.Write(std::string(ui::LoadString(messageId).value_or("")) + "\r\n", true);
    for (const std::string& text : texts) sink.Write("\t" + text + "\r\n", false);
}

void ToolLinkWatch::Tick() {
    if (inTick_) return;
    inTick_ = true;
    if (host_.ClientExists() && host_.Liveness() == -1) {
        // Stopped first, as ClientError may show a message box whose loop would deliver further
        // ticks.
        host_.StopWatchTimer();
        host_.ClientError(-1);
        host_.ClearMenusOffLock();
        host_.EnableMessageDisplay();
        host_.AllowFileDrop();
    }
    inTick_ = false;
}

bool OnProductBarCommand(ProductBar* bar, bool& shown, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    if (!bar) return false;
    if (phase == ui::CommandPhase::probe) return true;
    if (phase == ui::CommandPhase::update) {
        if (cmd_ui) cmd_ui->SetCheck(bar->IsShown() ? 1 : 0);
        return true;
    }
    // Derived from the bar itself, so an outdated shown value is corrected.
    shown = !bar->IsShown();
    bar->Show(shown);
    return true;
}

} // namespace q3v::ide::app
