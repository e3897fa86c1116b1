// What the search engine needs from the environment: messages, the question that a
// command's key also answers, beeps, the editor settings, the active document, keyboard
// polling during long walks and the settings store. The main frame wires them to its
// services; tests use ScriptedSearchHost (ide/tools/testing).
#pragma once

#include "ide/util/command_ids.h"
#include "ide/util/messages.h"

#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

class CQuilloDocCore;
struct LINENODE;

// Message ids of the search and replace.
inline constexpr int kMsgFindCancelled = 2020;       // I3204
inline constexpr int kMsgReplacedCount = 2021;       // I3203
inline constexpr int kMsgReplaceWrap = 2030;         // Q2207
inline constexpr int kMsgReplaceCancel = 2077;       // Q2208
inline constexpr int kMsgWrapSourceTop = 2103;       // Q2202
inline constexpr int kMsgWrapSourceBottom = 2104;    // Q2203
// Details.
inline constexpr int kDetailReplaceTooLong = 1177;
inline constexpr int kDetailDeleteTooLarge = 1010;
inline constexpr int kDetailBreakTooLarge = 1015;
inline constexpr int kDetailBreakNoMemory = 60;
inline constexpr int kDetailNoWorkBuffer = 23;

// The commands whose keys continue a wrap question are kIdFindUp, kIdFindDown, kIdWordUp and
// kIdWordDown (ide/util/command_ids.h).
// The end code of the wrap question's Yes.
inline constexpr int kAnswerWrapYes = 10;

struct DialogRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const DialogRect&) const = default;
};

// A dialog whose place the engine remembers.
class PlacedDialog {
public:
    virtual ~PlacedDialog() = default;
    virtual DialogRect WindowRect() = 0;
    virtual void MoveTo(int left, int top, int width, int height) = 0;
};

class SearchHost {
public:
    virtual ~SearchHost() = default;
    // A message of the common message box with its detail and %s arguments; the button.
    virtual int ShowMessage(int id, int detail, const std::vector<std::string>& args) = 0;
    // The two-button question that the key of `keyCommand` also answers: 10 for Yes,
    // `keyCommand` when its key was pressed, anything else for No.
    virtual int AskWithKey(int id, const std::string& keyText, int keyCommand) = 0;
    virtual std::string GetShortcutText(int command) = 0;
    virtual void Beep() = 0;
    // An editor setting of "Quillo_Env".
    virtual int GetEnvInt(std::string_view key, int fallback) = 0;
    // The document of the active editor view, or null.
    virtual CQuilloDocCore* ActiveDocument() = 0;
    // Whether the document keeps its generated source divided into files.
    virtual bool KeepsSourceDivided(CQuilloDocCore& doc) = 0;
    // Handles pending input during a long walk, swallowing it; true when Esc was pressed
    // since the last ResetEscape. By default the window layer's Esc watch (ui/core).
    virtual bool PollEscape();
    virtual void ResetEscape();
    virtual void SetWaitCursor(bool on) = 0;
    // The selection was made visible; the view keeps it clear of open dialogs.
    virtual void KeepMatchVisible(CQuilloDocCore& doc) = 0;
    // The application's 10,240-byte work buffers; false when none is free.
    virtual bool BorrowWorkBuffer() = 0;
    virtual void ReturnWorkBuffer() = 0;
    // A replace changed the line (once for each replacement).
    virtual void LineReplaced(CQuilloDocCore& doc, LINENODE* line) = 0;
    // The desktop: the union of the screens' available areas.
    virtual DialogRect DesktopRect() = 0;
};

} // namespace q3v::ide
