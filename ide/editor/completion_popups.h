// The behaviour of the completion list and the argument hint while the user types: which
// keys open, filter, step and close them and what Enter inserts. The pop-up windows and the
// editor are interfaces, so the rules run (and are tested) without a window.
#pragma once

#include "ide/editor/completion_candidates.h"

#include <string>
#include <vector>

namespace q3v::ide {

// The list pop-up (kept sorted, without duplicates, by whoever shows it).
class CompletionListWindow {
  public:
    virtual ~CompletionListWindow() = default;
    // Creates and shows it without taking the focus; false when it cannot.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual void SetItems(const std::vector<std::string>& items) = 0;
    virtual std::vector<std::string> Items() const = 0;
    virtual int Selected() const = 0; // -1: none
    virtual void Select(int index) = 0;
    virtual void PlaceAtCaret() = 0;
};

class ArgHintWindow {
  public:
    virtual ~ArgHintWindow() = default;
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual void SetText(const std::string& prototype) = 0;
    virtual void EnableSpin(bool on) = 0;
    virtual void PlaceAtCaret() = 0;
};

struct CaretPlace {
    int line = 0; // the caret line's number
    int column = 0;
};

// The editor side.
class CompletionEditor {
  public:
    virtual ~CompletionEditor() = default;
    // The document and caret line are writable and no line range is selected.
    virtual bool CanComplete() = 0;
    // The caret line's code text (comments blanked); false when it is not code.
    virtual bool CaretLineCode(std::string& text) = 0;
    // The last word of the nearest code line above the caret line (empty: none).
    virtual std::string LastWordAbove() = 0;
    virtual CaretPlace Caret() = 0;
    // Inserts at the caret as one edit with its undo record; 0, or the message to show.
    virtual int InsertAtCaret(const std::string& text) = 0;
    virtual void ShowMessage(int id) = 0;
    virtual void MoveCaretToColumn(int column) = 0;
};

struct CompletionSettings {
    bool on = true;        // "InTellisence"
    bool functions = true; // "ItsDispFncList"
    bool reserved = true;  // "PasteReserveWord"
    int minChars = 5;      // "InTellisenceChar", already brought into 1..30
    // The stored value as the list uses it: 0 reads as 5, below 0 as 1, above 30 as 30.
    static int MinCharsFrom(int stored);
};

class CompletionController {
  public:
    CompletionController(CompletionEditor& editor, CompletionListWindow& list, ArgHintWindow& hint)
        : m_editor(editor), m_list(list), m_hint(hint) {}

    CompletionSettings settings;
    CandidateSet* candidates = nullptr; // the document's or the workspace's set
    std::vector<std::string> reservedWords;

    // After the view inserted a character (Enter 13, Backspace 8 included).
    void OnChar(unsigned ch);
    // Before the view handles a key: false when the key is consumed.
    bool OnListKeyDown(unsigned vk);
    bool OnHintKeyDown(unsigned vk);
    // Enter before the view handles it: false when it was used (the view drops it).
    bool OnEnter();
    // A parenthesis typed (step +1) or deleted (step -1) while the hint shows.
    void OnParen(char c, int step);
    // The spin (or Up and Down) steps through the prototypes.
    void StepPrototype(int delta);
    void CloseAll();
    void CloseList();
    void CloseHint();
    // The selected item completes the word.
    void InsertSelection();

    bool ListShown() const { return m_listShown; }
    bool HintShown() const { return m_hintShown; }
    int CurrentPrototype() const { return m_current; }
    int OpenParens() const { return m_open; }
    int CloseParens() const { return m_close; }
    const std::string& Word() const { return m_word; }

  private:
    void ShowList(const std::vector<std::string>& items);
    void ShowHint();
    void PlaceHint();
    CompletionEditor& m_editor;
    CompletionListWindow& m_list;
    ArgHintWindow& m_hint;
    bool m_listShown = false;
    bool m_hintShown = false;
    std::string m_word;
    int m_wordStart = 0;
    int m_current = 0;
    int m_open = 0, m_close = 0;
    CaretPlace m_show, m_place;
};

} // namespace q3v::ide
