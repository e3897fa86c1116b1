#include "ide/editor/completion_popups.h"

#include "ui/core/keys.h"

#include <algorithm>

namespace q3v::ide {

int CompletionSettings::MinCharsFrom(int stored) {
    if (stored == 0) return 5;
    return std::clamp(stored, 1, 30);
}

void CompletionController::CloseList() {
    if (m_listShown) m_list.Close();
    m_listShown = false;
}

void CompletionController::CloseHint() {
    if (m_hintShown) m_hint.Close();
    m_hintShown = false;
    m_open = m_close = 0;
    m_show = m_place = {};
}

void CompletionController::CloseAll() {
    CloseList();
    CloseHint();
}

void CompletionController::OnChar(unsigned ch) {
    if (!settings.on || !m_editor.CanComplete()) return;
    if ((ch == '\t' || ch == ' ') && m_listShown) {
        CloseAll();
        return;
    }
    if (ch == '\r' || ch == '\b') {
        if (m_hintShown) {
            PlaceHint();
            return;
        }
        if (ch == '\r') return;
    }
    std::string text;
    if (!m_editor.CaretLineCode(text)) return;
    const CaretPlace caret = m_editor.Caret();
    const int col = std::min(caret.column, int(text.size()));
    const char before = col > 0 ? text[size_t(col - 1)] : 0;
    if (before == '(') {
        CloseList();
        OnParen('(', 1);
        std::string word;
        ExtractWordBefore(col - 1, text, &word, true);
        if (word.empty()) word = m_editor.LastWordAbove();
        if (candidates && !word.empty() && candidates->FindExact(word) > 0 && !m_hintShown)
            ShowHint();
        return;
    }
    if (before == ')') {
        OnParen(')', 1);
        return;
    }
    if (m_hintShown) {
        PlaceHint();
        return;
    }
    if (!settings.functions && !settings.reserved) return;
    // The word ending at the caret (none when a separator stands before it).
    std::string word;
    const int start = ExtractWordBefore(col, text, &word, false);
    if (start + int(word.size()) != col) word.clear();
    if (int(word.size()) < settings.minChars) {
        CloseList();
        return;
    }
    m_word = word;
    m_wordStart = start;
    std::vector<std::string> items;
    if (settings.functions && candidates) items = candidates->NamesBeginningWith(word);
    if (settings.reserved)
        for (const std::string& w : KeywordCandidates(reservedWords, word)) items.push_back(w);
    if (items.empty()) {
        CloseList();
        return;
    }
    if (!(items.size() == 1 && m_listShown) && ch == '\b' && m_listShown) CloseList();
    ShowList(items);
    if (m_listShown && m_list.Items().empty()) CloseList();
}

void CompletionController::ShowList(const std::vector<std::string>& found) {
    if (!m_listShown) {
        if (found.empty() || !m_list.Open()) return;
        std::vector<std::string> items = found;
        std::sort(items.begin(), items.end());
        items.erase(std::unique(items.begin(), items.end()), items.end());
        m_listShown = true;
        m_list.SetItems(items);
        m_list.Select(0);
        m_list.PlaceAtCaret();
        return;
    }
    if (found.empty()) {
        m_list.Select(-1);
        return;
    }
    std::vector<std::string> kept;
    for (const std::string& item : m_list.Items())
        if (item.compare(0, m_word.size(), m_word) == 0) kept.push_back(item);
    m_list.SetItems(kept);
    m_list.Select(kept.empty() ? -1 : 0);
}

bool CompletionController::OnListKeyDown(unsigned vk) {
    if (!m_listShown || m_list.Selected() < 0) return true;
    const int sel = m_list.Selected();
    const int count = int(m_list.Items().size());
    switch (vk) {
    case ui::kVkUp:
        if (sel > 0) m_list.Select(sel - 1);
        return false;
    case ui::kVkDown:
        if (sel < count - 1) m_list.Select(sel + 1);
        return false;
    case ui::kVkLeft:
    case ui::kVkRight: CloseList(); return true;
    default: return true;
    }
}

bool CompletionController::OnEnter() {
    if (!m_listShown) return true;
    if (m_list.Selected() >= 0) {
        InsertSelection();
        return false;
    }
    CloseList();
    return true;
}

void CompletionController::InsertSelection() {
    if (!m_listShown || !m_editor.CanComplete()) return;
    const std::vector<std::string> items = m_list.Items();
    const int sel = m_list.Selected();
    if (sel < 0 || sel >= int(items.size())) return;
    const std::string& name = items[size_t(sel)];
    const int typed = std::max(0, m_editor.Caret().column - m_wordStart);
    const std::string rest = size_t(typed) < name.size() ? name.substr(size_t(typed)) : "";
    if (const int err = m_editor.InsertAtCaret(rest)) {
        m_editor.ShowMessage(err);
        CloseList();
        return;
    }
    m_editor.MoveCaretToColumn(m_wordStart + int(name.size()));
    CloseList();
}

void CompletionController::ShowHint() {
    if (m_hintShown || !candidates || candidates->matches.empty()) return;
    if (!m_hint.Open()) return;
    m_hintShown = true;
    m_open = 1;
    m_close = 0;
    m_show = m_place = m_editor.Caret();
    m_hint.EnableSpin(candidates->matches.size() > 1);
    m_hint.SetText(candidates->prototypes[size_t(candidates->matches[0])]);
    m_current = 1;
    PlaceHint();
}

void CompletionController::PlaceHint() {
    m_place = m_editor.Caret();
    m_hint.PlaceAtCaret();
}

void CompletionController::OnParen(char c, int step) {
    if (!m_hintShown) return;
    if (c == '(') m_open += step;
    else if (c == ')') m_close += step;
    if (m_open == m_close) CloseHint();
}

void CompletionController::StepPrototype(int delta) {
    if (!m_hintShown || !candidates || candidates->matches.empty()) return;
    const int n = int(candidates->matches.size());
    m_current = ((m_current - 1 + delta) % n + n) % n + 1;
    m_hint.SetText(candidates->prototypes[size_t(candidates->matches[size_t(m_current - 1)])]);
    PlaceHint();
}

bool CompletionController::OnHintKeyDown(unsigned vk) {
    if (!m_hintShown || !candidates || candidates->matches.empty()) return true;
    const CaretPlace caret = m_editor.Caret();
    const bool one = candidates->matches.size() == 1;
    switch (vk) {
    case ui::kVkLeft:
        if (caret.line == m_show.line && caret.column <= m_show.column) CloseHint();
        return true;
    case ui::kVkRight:
        if (caret.line == m_place.line + 3) CloseHint();
        return true;
    case ui::kVkUp:
        if (one) {
            if (caret.line == m_show.line) CloseHint();
            return true;
        }
        StepPrototype(-1);
        return false;
    case ui::kVkDown:
        if (one) {
            if (caret.line == m_place.line + 2) CloseHint();
            return true;
        }
        StepPrototype(1);
        return false;
    default: return true;
    }
}

} // namespace q3v::ide
