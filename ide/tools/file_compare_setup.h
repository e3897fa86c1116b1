// What the two file compare dialogs do, without their windows: the setup dialog's file
// boxes, options and first search, and the navigator's steps. The Qt dialogs hold one of
// these and mirror its state in their controls.
#pragma once

#include "ide/tools/file_compare.h"

#include <string>
#include <vector>

namespace q3v::ide {

// Control ids of the setup dialog and the navigator that the models answer with.
inline constexpr int kIdCompareNext = 1;
inline constexpr int kIdComparePrevious = 1268;

class FileCompareSetupModel {
  public:
    FileCompareSetupModel(CFileCompare& engine, FileCompareHost& host)
        : m_engine(engine), m_host(host) {}

    // Settings read, boxes filled and preselected, buttons updated.
    void Init();
    // Next (direction 1) or Previous (0): true when the dialog closes.
    bool Run(int direction);
    void Cancel();
    // A browsed file: an entry of the same text is selected, else the path is added to
    // both boxes and selected in the box whose button was pressed. An empty path does
    // nothing.
    void Browse(bool sourceBox, const std::string& path, int readOnly, int encoding, int layering);
    // A box's selection (-1 none) or its typed text changed.
    void Select(bool sourceBox, int index);
    void EditText(bool sourceBox, std::string text);
    void UpdateButtons();

    // The entries of both boxes: the open documents first, then the browsed paths.
    std::vector<std::string> entries;
    int sourceSelection = -1, targetSelection = -1;
    std::string sourceText, targetText;
    bool include = true, compareLevels = true, sideBySide = true;
    bool startAtFirst = true;
    bool nextEnabled = false, previousEnabled = false;
    int browseReadOnly = 0, browseEncoding = 0, browseLayering = 0;

  private:
    CompareDocId DocumentOf(int selection, const std::string& text);
    int EntryOf(CompareDocId id) const;

    CFileCompare& m_engine;
    FileCompareHost& m_host;
    // The documents the first entries stand for, as they were listed.
    std::vector<CompareDocId> m_docs;
};

class FileCompareNavigatorModel {
  public:
    FileCompareNavigatorModel(CFileCompare& engine, FileCompareHost& host)
        : m_engine(engine), m_host(host) {}

    void Init();
    // The id of the button that takes the focus; the caret-line underline switched on.
    int Shown();
    void Destroyed();
    // Next (1) or Previous (0).
    void Step(int direction);
    // "Details" and a repeated compare command: back to the setup dialog.
    void Restart();
    void Cancel();
    // Activated: whether Next and Previous stay enabled.
    bool Activated();

  private:
    CFileCompare& m_engine;
    FileCompareHost& m_host;
    bool m_savedUnderline = false;
};

} // namespace q3v::ide
