// Which form a file is stored in, and the reader of each form and open mode.
#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/document/quillo_doc.h"
#include "ide/util/file_util.h"
#include "platform/profile.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace q3v::ide::app {

namespace {

bool SameText(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// A file no reader takes.
int Unreadable(CQuilloApp& app, CQuilloDoc&, ProgressBar*, const std::string&, int) {
    app.Messages().ShowMessageBox(kMsgFileBroken, 0, {}, 0);
    return 0;
}

int ReadIni(CQuilloApp&, CQuilloDoc& doc, ProgressBar* bar, const std::string& path,
            int caretLine) {
    return doc.ReadIniDocument(path, bar, false, caretLine) ? 1 : 0;
}

int ReadIniAppended(CQuilloApp&, CQuilloDoc& doc, ProgressBar* bar, const std::string& path,
                    int) {
    return doc.ReadIniDocumentMode2(path, bar) ? 1 : 0;
}

int ReadPlainText(CQuilloApp& app, CQuilloDoc& doc, ProgressBar* bar, const std::string& path,
                  int caretLine) {
    return app.ReadTextFile(doc, bar, path, caretLine);
}

int ReadNative(CQuilloApp&, CQuilloDoc& doc, ProgressBar* bar, const std::string& path,
               int caretLine) {
    return doc.ReadNativeFile(path, bar, false, caretLine) ? 1 : 0;
}

int ReadNativeAppended(CQuilloApp&, CQuilloDoc& doc, ProgressBar* bar, const std::string& path,
                       int) {
    return doc.ReadNativeFileMode2(path, bar) ? 1 : 0;
}

int ReadSourceAsLayer(CQuilloApp&, CQuilloDoc& doc, ProgressBar* bar, const std::string& path,
                      int) {
    return doc.ReadSourceFileAsLayer(bar, path);
}

// Not const: tests put readers of their own in place.
FormReader kReaders[] = {
    {FileForm::iniLayered, 1, "CQuilloDoc::ReadIniDocument", ReadIni},
    {FileForm::iniLayered, 2, "CQuilloDoc::ReadIniDocumentMode2", ReadIniAppended},
    {FileForm::nativeLayered, 1, "CQuilloDoc::ReadNativeFile", ReadNative},
    {FileForm::nativeLayered, 2, "CQuilloDoc::ReadNativeFileMode2", ReadNativeAppended},
    {FileForm::plainText, 1, "CQuilloApp::ReadTextFile", ReadPlainText},
    {FileForm::plainText, 2, "CQuilloApp::ReadSourceFileAsLayer", ReadSourceAsLayer},
    {FileForm::refused, 1, "", Unreadable},
};

constexpr size_t kIniIdBytes = 20;
constexpr size_t kPeekBytes = 10;

} // namespace

FormReaderFn CQuilloApp::ReplaceReaderForTest(FileForm form, int mode, FormReaderFn read) {
    for (FormReader& r : kReaders) {
        if (r.form != form || r.mode != mode) continue;
        FormReaderFn was = r.read;
        r.read = read;
        return was;
    }
    return nullptr;
}

const FormReader& CQuilloApp::ReaderFor(FileForm form, int mode) {
    const int m = mode == 2 ? 2 : 1;
    for (const FormReader& r : kReaders)
        if (r.form == form && r.mode == m) return r;
    return kReaders[std::size(kReaders) - 1];
}

FileForm CQuilloApp::DecideFileForm(const std::string& path) {
    std::string ext;
    if (!CFileUtil::GetExtension(path, ext)) ext.clear();
    const std::string backup = EnvString("BkFileExt_QLW", ".bkl");
    const bool isQlw = SameText(ext, ".qlw");
    const bool isBackup = SameText(ext, backup.c_str());
    const bool isTmp = SameText(ext, ".TMP");
    if (!isQlw && !isBackup && !isTmp) return FileForm::plainText;
    if (isBackup) m_messages.ShowMessageBox(kMsgOpenBackup, 0, {}, kMbIconInformation);

    char id[kIniIdBytes] = {};
    platform::profile_get_string(path, "QLW", "ID", "", id, sizeof id);
    if (strcasecmp(id, "QLW") == 0 || strcasecmp(id, "QLW3") == 0) return FileForm::iniLayered;

    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_messages.ShowMessageBox(kMsgFileNotFound, 0, {path}, 0);
        return FileForm::refused;
    }
    unsigned char head[kPeekBytes];
    ssize_t got = 0;
    while (got < ssize_t(sizeof head)) {
        const ssize_t n = ::read(fd, head + got, sizeof head - got);
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    if (got >= 4 && head[0] == 'Q' && head[1] == 'L' && head[2] == 'W' &&
        (head[3] == 4 || head[3] == 5))
        return FileForm::nativeLayered;
    if (isTmp) return FileForm::plainText;
    m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, 0);
    return FileForm::refused;
}

} // namespace q3v::ide::app
