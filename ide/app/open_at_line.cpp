#include "ide/app/open_at_line.h"
#include "ide/util/ascii_case.h"
#include "ide/util/messages.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/editor_host.h"

#include <cstring>
#include <strings.h>

namespace q3v::ide::app {

namespace {

std::string FileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

bool ReloadsWhenChanged(const std::string& path) {
    const std::string name = FileName(path);
    return EndsWithNoCase(name, ".plg") || EndsWithNoCase(name, ".revc") ||
           EndsWithNoCase(name, ".rsrt");
}

int OpenAtLine(OpenAtLineHost& host, const std::string& path, int line) {
    CQuilloDoc* source = host.TagSource();
    std::string target = path;
    CQuilloDoc* doc = host.FindTagJumpDocument(target, line);
    if (!doc) return kOpenAtLineFailed;
    CQuilloBuffer& b = *doc->GetBuffer();
    int64_t time = 0;
    if (ReloadsWhenChanged(path) && host.FileTime(path, time) && time > b.fileTime) {
        // The user's edits are only replaced when the user says so.
        const bool reload = !b.IsModified() ||
                            host.Ask(kMsgReloadChanged, {path}) == kIdYes;
        if (reload) host.ReloadFromDisk(*doc);
        doc->GetBuffer()->SetFileTime(time);
    }
    host.ActivateDocWindow(*doc);
    host.JumpToLineNumber(line, *doc);
    host.RestoreTagSource(source);
    if (host.LinkedSources(*doc)) host.ShowLineFileName(*doc);
    if (EndsWithNoCase(FileName(path), ".plg")) host.TagJumpFromCaret(*doc);
    return 0;
}

} // namespace q3v::ide::app
