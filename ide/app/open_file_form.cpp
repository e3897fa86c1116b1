// Which form a file is stored in, and the reader of each form and open mode.
#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/document/quillo_doc.h"
#include "ide/util/file_util.h"

#include <strings.h>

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
    if (SameText(ext, backup.c_str()))
        m_messages.ShowMessageBox(kMsgOpenBackup, 0, {}, kMbIconInformation);
    switch (DecideDocumentFileForm(path, backup)) {
    case DocumentFileForm::plainText: return FileForm::plainText;
    case DocumentFileForm::iniLayered: return FileForm::iniLayered;
    case DocumentFileForm::nativeLayered: return FileForm::nativeLayered;
    case DocumentFileForm::unopenable:
        m_messages.ShowMessageBox(kMsgFileNotFound, 0, {path}, 0);
        return FileForm::refused;
    case DocumentFileForm::notLayered: break;
    }
    m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, 0);
    return FileForm::refused;
}

} // namespace q3v::ide::app
