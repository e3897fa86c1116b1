/*
 * Turns the user's choices in two dialogs into flags, a document pair and searches on one shared
 * comparison engine. The setup model lists the open documents, resolves both selections to ids and
 * runs the first search; the navigator model then steps on through the same pair. They hand over
 * through the engine's fields, chiefly the pair, the last direction and m_startAtCaret. Init must
 * come before Run, since a selection is an index into the lists Init builds.
 */
#include "ide/tools/file_compare_setup.h"

namespace q3v::ide {

namespace {

constexpr const char* kSettingInclude = "Include";
constexpr const char* kSettingLevels = "CompIndent";
constexpr const char* kSettingSide = "Side";

} // namespace

int FileCompareSetupModel::EntryOf(CompareDocId id) const {
    for (size_t i = 0; i < m_docs.size(); ++i)
        if (m_docs[i] == id) return static_cast<int>(i);
    return -1;
}

void FileCompareSetupModel::Init() {
    include = m_host.GetCompareSetting(kSettingInclude, 1) != 0;
    compareLevels = m_host.GetCompareSetting(kSettingLevels, 1) != 0;
    sideBySide = m_host.GetCompareSetting(kSettingSide, 1) != 0;
    browseReadOnly = browseEncoding = browseLayering = 0;
    startAtFirst = !m_engine.m_startAtCaret;

    // Ids and names are taken from one listing, so index i means the same document in m_docs and
    // in entries.
    m_docs = m_host.OpenDocuments();
    entries.clear();
    for (CompareDocId id : m_docs)
        entries.push_back(m_host.DisplayName(id));
    const int count = static_cast<int>(entries.size());
    const int first = count ? 0 : -1;

    // A document the engine still names wins over the active view, so reopening the dialog brings
    // back the earlier pair.
    int source = first;
    if (m_engine.m_sourceDoc && EntryOf(m_engine.m_sourceDoc) >= 0)
        source = EntryOf(m_engine.m_sourceDoc);
    else if (const CompareDocId active = m_host.ActiveViewDocument(); EntryOf(active) >= 0)
        source = EntryOf(active);
    int target = first;
    if (m_engine.m_targetDoc && EntryOf(m_engine.m_targetDoc) >= 0)
        target = EntryOf(m_engine.m_targetDoc);
    // Two boxes must not start on one document. With three documents and both boxes on 2, the
    // target becomes 0; with both on 0 it becomes 1; a single document leaves the target empty.
    if (source == target && target >= 0) target = count == 1 ? -1 : (target == 0 ? 1 : 0);
    Select(true, source);
    Select(false, target);
}

void FileCompareSetupModel::Select(bool sourceBox, int index) {
    if (index >= static_cast<int>(entries.size())) index = -1;
    (sourceBox ? sourceSelection : targetSelection) = index;
    (sourceBox ? sourceText : targetText) = index >= 0 ? entries[index] : std::string();
    UpdateButtons();
}

void FileCompareSetupModel::EditText(bool sourceBox, std::string text) {
    (sourceBox ? sourceText : targetText) = std::move(text);
    UpdateButtons();
}

void FileCompareSetupModel::UpdateButtons() {
    nextEnabled = previousEnabled = !sourceText.empty() && !targetText.empty();
    // Nothing lies before the first lines, so Previous needs a start at the carets. Call this
    // again after changing startAtFirst.
    if (startAtFirst) previousEnabled = false;
}

// With two listed documents, selections 0 and 1 are looked up by id, while 2 is the first browsed
// path and is opened here.
CompareDocId FileCompareSetupModel::DocumentOf(int selection, const std::string& text) {
    if (selection < 0 || selection >= static_cast<int>(entries.size())) return 0;
    if (selection < static_cast<int>(m_docs.size())) {
        // A document that closed meanwhile stands for nothing.
        const CompareDocId id = m_docs[selection];
        return m_host.Document(id) ? id : 0;
    }
    if (text.empty()) return 0;
    return m_host.OpenCompareFile(entries[selection], browseReadOnly, browseEncoding,
                                  browseLayering);
}

bool FileCompareSetupModel::Run(int direction) {
    m_host.SetWaitCursor(true);
    // Run has several early returns; the destructor switches the wait cursor off on each of them.
    struct Restore {
        FileCompareHost& host;
        ~Restore() { host.SetWaitCursor(false); }
    } restore{m_host};

    // The flags are set before the documents are resolved and stay set when Run returns false;
    // Cancel clears m_active.
    m_engine.m_active = true;
    m_engine.m_compareLevels = compareLevels;
    m_engine.m_includeClosed = include;
    m_engine.m_sideBySide = sideBySide;
    m_engine.m_lastDirection = direction ? 1 : 0;

    const CompareDocId source = DocumentOf(sourceSelection, sourceText);
    if (!source) return false;
    const CompareDocId target = DocumentOf(targetSelection, targetText);
    if (!target) return false;

    // CheckIdentical and the searches work on the engine's pair, so it is stored first. A document
    // that fails to resolve leaves the saved settings as they were.
    m_engine.SetDocuments(source, target);
    m_host.SetCompareSetting(kSettingInclude, include ? 1 : 0);
    m_host.SetCompareSetting(kSettingLevels, compareLevels ? 1 : 0);
    m_host.SetCompareSetting(kSettingSide, sideBySide ? 1 : 0);
    m_engine.m_startAtCaret = false;

    if (m_engine.CheckIdentical(include)) return false;
    if (sideBySide) m_engine.ArrangeSideBySide();
    bool found;
    if (startAtFirst) {
        LINENODE *a = nullptr, *b = nullptr;
        m_engine.GetFirstLines(&a, &b);
        found = m_engine.Search(direction, a, b);
    } else {
        found = m_engine.SearchFromCaret(direction);
    }
    if (found) m_engine.ShowDifference();
    return true;
}

void FileCompareSetupModel::Cancel() {
    m_engine.m_active = false;
    m_engine.SetDocuments(0, 0);
}

void FileCompareSetupModel::Browse(bool sourceBox, const std::string& path, int readOnly,
                                   int encoding, int layering) {
    browseReadOnly = readOnly;
    browseEncoding = encoding;
    browseLayering = layering;
    if (path.empty()) return;
    int index = -1;
    for (size_t i = 0; i < entries.size() && index < 0; ++i)
        if (entries[i] == path) index = static_cast<int>(i);
    if (index < 0) {
        // Only entries grows. An index at or beyond m_docs.size() is how DocumentOf knows a path
        // that has yet to be opened.
        entries.push_back(path);
        index = static_cast<int>(entries.size()) - 1;
    }
    Select(sourceBox, index);
}

void FileCompareNavigatorModel::Init() {
    m_engine.m_startAtCaret = false;
    m_host.InvalidateAllViews();
}

int FileCompareNavigatorModel::Shown() {
    // The user's setting is saved before it is overridden; Destroyed puts it back, so the two
    // calls must come in pairs.
    m_savedUnderline = m_host.GetCaretUnderline();
    m_host.SetCaretUnderline(true);
    return m_engine.m_lastDirection == 0 ? kIdComparePrevious : kIdCompareNext;
}

void FileCompareNavigatorModel::Destroyed() {
    m_host.SetCaretUnderline(m_savedUnderline);
    m_host.InvalidateAllViews();
}

void FileCompareNavigatorModel::Step(int direction) {
    if (m_engine.DocumentsLost()) return;
    // Stored before the search, so Shown can focus the button last used even when nothing was
    // found.
    m_engine.m_lastDirection = direction ? 1 : 0;
    if (m_engine.m_sideBySide && !m_engine.ArrangeSideBySide()) return;
    if (m_engine.SearchNext(direction)) m_engine.ShowDifference();
}

void FileCompareNavigatorModel::Restart() {
    // Must precede Start: the setup model's Init reads this flag to choose a caret start.
    m_engine.m_startAtCaret = true;
    m_host.DestroyNavigator();
    m_engine.Start();
}

void FileCompareNavigatorModel::Cancel() {
    // Unlike the setup dialog's Cancel, this keeps the pair, so the next setup preselects it.
    m_engine.m_active = false;
    m_engine.m_startAtCaret = false;
    m_host.DestroyNavigator();
}

bool FileCompareNavigatorModel::Activated() {
    return !m_engine.DocumentsLost();
}

} // namespace q3v::ide
