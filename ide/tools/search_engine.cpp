/*
 * Covers the engine's set-up and tear-down, the option snapshot and the recent-string lists.
 * PrepareSearchString ties the lists to a search: it fills the search buffer from m_searchString,
 * then calls the history methods, which update their lists through AddToHistory. The
 * "SearchStrQLW" setting decides whether the active document's own list takes part.
 */
#include "ide/tools/search_engine.h"

#include "ide/editor/doc_core.h"
#include "ui/core/esc_watch.h"

#include <algorithm>

namespace q3v::ide {

bool SearchHost::PollEscape() { return ui::PollEsc(); }
void SearchHost::ResetEscape() { ui::ResetEsc(); }

CSearchEngine::CSearchEngine(SearchHost* host) : m_host(host) {
    m_raw.reserve(kLineTextBytes + 10);
    m_line.reserve(kLineTextBytes + 3);
    // One entry more than the 5119 text bytes, for the offset after the last character.
    m_colMap.reserve(kLineTextBytes + 1);
    if (m_host) LoadSettings();
}

CSearchEngine::~CSearchEngine() {
    if (m_host) SaveSettings();
}

void CSearchEngine::TakeOptions() {
    m_wSpecial = m_Special;
    m_wDouble = m_Double;
    m_wMatchCase = m_MatchCase;
    m_wWholeWord = m_WholeWord;
    m_wDirection = m_Direction;
}

// `text` must not refer to an element of `list`, because the erase would shift or destroy it
// before the insert reads it. With ten entries and a new string, the tenth is dropped first, so
// the list stays at ten.
void CSearchEngine::AddToHistory(std::vector<std::string>& list, const std::string& text,
                                 bool append) {
    if (text.empty()) return;
    const size_t n = std::min(list.size(), kHistoryLimit);
    for (size_t i = 0; i < n; ++i) {
        if (list[i] == text) {
            list.erase(list.begin() + long(i));
            list.insert(list.begin(), text);
            return;
        }
    }
    if (list.size() >= kHistoryLimit) list.pop_back();
    if (append) list.push_back(text);
    else list.insert(list.begin(), text);
}

std::vector<std::string>& CSearchEngine::GetSearchHistory() {
    if (m_host && m_host->GetEnvInt("SearchStrQLW", 0)) {
        if (CQuilloDocCore* doc = m_host->ActiveDocument()) return doc->GetBuffer()->findHistory;
    }
    return m_searchHistory;
}

void CSearchEngine::AddSearchHistory(bool toDocument, bool append) {
    if (toDocument && m_host) {
        if (CQuilloDocCore* doc = m_host->ActiveDocument())
            AddToHistory(doc->GetBuffer()->findHistory, m_searchString, append);
    }
    AddToHistory(m_searchHistory, m_searchString, append);
}

void CSearchEngine::AddReplaceHistory(bool append) {
    AddToHistory(m_replaceHistory, m_replaceString, append);
}

void CSearchEngine::CopyHistoriesToDocument(CQuilloDocCore& doc) {
    if (!m_host || !m_host->GetEnvInt("SearchStrQLW", 0)) return;
    auto first10 = [](const std::vector<std::string>& v) {
        return std::vector<std::string>(v.begin(), v.begin() + long(std::min(v.size(), kHistoryLimit)));
    };
    doc.GetBuffer()->findHistory = first10(m_searchHistory);
    doc.GetBuffer()->replaceHistory = first10(m_fileNameHistory);
}

// The history receives the full m_searchString, while the returned length is that of the cut
// buffer: a 250-byte string gives at most 200, an empty one 0.
int CSearchEngine::PrepareSearchString(bool addReplace) {
    m_searchBuf = CutToBuffer(m_searchString);
    AddSearchHistory(m_host && m_host->GetEnvInt("SearchStrQLW", 0), false);
    if (addReplace) AddReplaceHistory(false);
    return int(m_searchBuf.size());
}

} // namespace q3v::ide
