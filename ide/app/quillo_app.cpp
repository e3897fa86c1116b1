// The application's list of open editor documents, their Untitled numbers and the search
// for a file that is already open.
#include "ide/app/quillo_app.h"

#include "ide/app/messages.h"
#include "ide/document/quillo_doc.h"
#include "ide/util/file_util.h"
#include "ide/util/registry_keys.h"

#include <algorithm>
#include <strings.h>

namespace q3v::ide::app {

namespace {

constexpr int kLastUntitledNumber = 99;
constexpr int kOutputViewKind = 2;

// A further copy points at the document it was copied from; a primary document has null here.
bool IsFurtherCopy(CQuilloDoc* doc) {
    return doc->GetBuffer()->primaryDoc != nullptr;
}

std::string FileNameOf(const std::string& path) {
    std::string name;
    CFileUtil::SplitPath(path, nullptr, &name);
    return name;
}

} // namespace

// The three services are kept as references, so they must outlive this object.
CQuilloApp::CQuilloApp(MessageSink& messages, SettingsReader& settings, OpenServices& services)
    : m_messages(messages), m_settings(settings), m_services(services) {}

CQuilloApp::~CQuilloApp() = default;

int CQuilloApp::EnvInt(const char* key, int fallback) {
    return m_settings.GetInt("Quillo_Env", key, fallback);
}

std::string CQuilloApp::EnvString(const char* key, const char* fallback) {
    return m_settings.GetString("Quillo_Env", key, fallback);
}

// A second call for the same document changes nothing. The two lists grow together, so an index
// means the same document in both, and the counter goes up before use, which keeps 0 free to mean
// "not open".
void CQuilloApp::RegisterDocument(CQuilloDoc& doc) {
    if (std::find(m_docList.begin(), m_docList.end(), &doc) == m_docList.end()) {
        m_docList.push_back(&doc);
        m_docIds.push_back(++m_lastDocId);
    }
}

void CQuilloApp::UnregisterDocument(CQuilloDoc& doc) {
    const auto it = std::find(m_docList.begin(), m_docList.end(), &doc);
    if (it != m_docList.end()) {
        // The position is taken before the erase, which invalidates the iterator. The id at the
        // same position has to go too, or the later documents would answer to their neighbours'
        // ids.
        const auto at = it - m_docList.begin();
        m_docList.erase(it);
        if (size_t(at) < m_docIds.size()) m_docIds.erase(m_docIds.begin() + at);
    }
    // Runs even for a document that was never registered.
    ForgetOutputWindow(&doc);
}

uint64_t CQuilloApp::DocumentId(const CQuilloDoc* doc) const {
    for (size_t i = 0; i < m_docList.size() && i < m_docIds.size(); ++i)
        if (m_docList[i] == doc) return m_docIds[i];
    return 0;
}

CQuilloDoc* CQuilloApp::DocumentById(uint64_t id) const {
    // An id of 0 ends the loop before its first step, so it finds nothing.
    for (size_t i = 0; id && i < m_docList.size() && i < m_docIds.size(); ++i)
        if (m_docIds[i] == id) return m_docList[i];
    return nullptr;
}

void CQuilloApp::NextUntitledNumber() {
    // Numbers run from 1 to 99 and start over: 98 gives 99, and 99 gives 1.
    m_untitledNumber = m_untitledNumber >= kLastUntitledNumber ? 1 : m_untitledNumber + 1;
}

void CQuilloApp::UpdateAllTitles() {
    for (size_t i = 0; i < m_docList.size() && i < kMaxDocuments; ++i)
        m_docList[i]->UpdateTitle("", 12);
}

// One pass only: a document further down the list may take a number that an earlier one
// already held, as the numbering has always done.
void CQuilloApp::GetFreeUntitledNumber() {
    NextUntitledNumber();
    // With 3 and 2 open in that order and the counter moved from 1 to 2, the 3 is passed over,
    // then the 2 pushes the counter to 3, and the pass ends there.
    for (CQuilloDoc* doc : m_docList)
        if (doc->GetBuffer()->untitledNumber == m_untitledNumber) NextUntitledNumber();
}

// Acts only when the single open document is an unmodified Untitled 1 and the active view is not
// of the output kind.
void CQuilloApp::CloseUnusedUntitled() {
    if (m_docList.size() != 1) return;
    CQuilloDoc& doc = *m_docList.front();
    const CQuilloBuffer& b = *doc.GetBuffer();
    if (!b.IsUntitled() || b.IsModified() || b.untitledNumber != 1) return;
    if (m_services.GetActiveViewKind() == kOutputViewKind) return;
    m_services.CloseDocumentWindow(doc, false, false);
    m_services.DiscardDocument(doc);
}

// Further copies are skipped, so a match is the primary document, whose copyCount is the one to
// raise.
CQuilloDoc* CQuilloApp::FindOpenFile(const std::string& path) {
    for (CQuilloDoc* doc : m_docList)
        if (!IsFurtherCopy(doc) && CFileUtil::IsSamePath(doc->GetBuffer()->pathName, path))
            return doc;
    return nullptr;
}

// noQuestion silences only the question about a modified match; an unmodified one is asked about
// either way. *found is written only with result 3.
int CQuilloApp::ActivateOpenFile(const std::string& path, CQuilloDoc** found,
                                 unsigned char noQuestion) {
    CQuilloDoc* match = FindOpenFile(path);
    if (!match) return 0;
    const std::string name = FileNameOf(path);
    if (!match->GetBuffer()->IsModified()) {
        if (m_messages.ShowMessageBox(kMsgOpenReadOnly, 0, {name}, 0) != kIdOk) {
            m_services.ActivateDocWindow(*match);
            return 2;
        }
    } else if (!noQuestion) {
        switch (m_messages.ShowMessageBox(kMsgAskOpenReadOnly, 0, {name}, 0)) {
        case kIdNo:
            // The window closes before its document is discarded. match must not be used after
            // that, so this branch returns at once and leaves *found alone.
            m_services.CloseDocumentWindow(*match, false, false);
            m_services.DiscardDocument(*match);
            return 1;
        case kIdYes: m_readOnlyCopy = 1; break;
        default: m_services.ActivateDocWindow(*match); return 2;
        }
    } else {
        m_readOnlyCopy = 1;
    }
    // Only the paths that answer 3 get here. The copy is counted on the primary before the caller
    // has opened it.
    ++match->GetBuffer()->copyCount;
    if (found) *found = match;
    return 3;
}

int CQuilloApp::ActivateOpenFileEx(const char* path, CQuilloDoc** found) {
    // Under source control the open document is brought forward without a question, modified or
    // not, and no further copy is offered.
    if (m_services.SourceControlOn()) {
        CQuilloDoc* match = FindOpenFile(path);
        if (!match) return 0;
        m_services.ActivateDocWindow(*match);
        if (found) *found = match;
        return 2;
    }
    return ActivateOpenFile(path, found, 0);
}

// Compares the path text without regard to case and does not resolve it: "/W/a.C" matches
// "/w/A.c", but "/w/./A.c" does not. No question is asked.
bool CQuilloApp::ActivateOpenFileByName(const char* path, CQuilloDoc** found) {
    for (CQuilloDoc* doc : m_docList) {
        if (IsFurtherCopy(doc) || strcasecmp(doc->GetBuffer()->pathName.c_str(), path) != 0)
            continue;
        m_services.ActivateDocWindow(*doc);
        if (found) *found = doc;
        return true;
    }
    return false;
}

} // namespace q3v::ide::app
