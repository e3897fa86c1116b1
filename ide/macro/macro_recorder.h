// CMacroRecorder: the key-operation recording of one main frame. Recordable handlers ask
// IsKeyRecording first, describe what they did in a KEYOPREC and hand it to RecordOperation;
// while a recording or macro plays, the same handlers read their parameters from the
// operation being played through the accessors. The list also takes the statements of a
// macro file (.qmc), and playback runs both alike. All texts inside are CP932 bytes.
#pragma once

#include "ide/macro/macro_containers.h"
#include "ide/util/command_ids.h"
#include "ide/macro/macro_host.h"
#include "ide/macro/macro_tokenizer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ide::macro {

inline constexpr uint16_t kMsgKeyDown = 0x100;
inline constexpr uint16_t kMsgChar = 0x102;
inline constexpr uint16_t kMsgCommand = 0x111;

// What a handler fills (start from a value-initialised record).
struct KEYOPREC {
    uint16_t message = 0;
    uint32_t value = 0;
    uint32_t count = 0; // kept by the recorder
    std::array<uint16_t, 17> codes{};
    std::array<uint32_t, 17> values{};
    // texts[i] for an argument of code 7; the recorder takes and releases texts[1..16].
    std::array<std::string, 17> texts{};
};

// An error of the parser or the interpreter: a message id and its detail number.
struct MacroError {
    int id = 0;
    int detail = 0;
    void Set(int message, int detailNumber) { id = message; detail = detailNumber; }
};

// Menu commands.

inline constexpr uint32_t kStepLimit = 0x200000;
inline constexpr size_t kMaxLineBytes = 255;
inline constexpr int kMaxBlockDepth = 63; // deeper nesting is refused at load

class CMacroRecorder {
public:
    explicit CMacroRecorder(MacroHost& host);
    virtual ~CMacroRecorder();
    CMacroRecorder(const CMacroRecorder&) = delete;
    CMacroRecorder& operator=(const CMacroRecorder&) = delete;

    // Recording.
    // flag 1 only for the records of undo and redo.
    void RecordOperation(KEYOPREC& rec, int flag = 0);
    void ToggleRecording();
    bool IsRecording() const { return m_recording != 0; }
    bool HasRecording() const { return !m_operations.empty(); }
    void ClearRecording();
    bool LastOperationIsNotArrowKey() const;

    // The command the frame is dispatching (stored before it routes a command).
    void SetCurrentCommand(uint16_t id) { m_currentCommand = id; }
    uint16_t GetCurrentCommand() const { return m_currentCommand; }

    // The operation being played.
    uint16_t GetPlayingCommand() const;
    bool HasOption(uint16_t id) const;
    bool GetNextStringArg(std::string& out);
    // 0 when there is none; `found` (when given) tells which.
    uint32_t GetNextNumberArg(bool* found = nullptr);
    // The operation being played cannot be carried out here: message E1618 with its line and
    // text, and playback ends after this step.
    void ReportUnplayable();

    // Playback.
    int Play();
    void RewindForPlay();
    int PlayStep();
    void SetIfState(uint16_t state);
    uint16_t GetIfState() const;

    // Macro files at the macro-file path.
    void SetMacroFilePath(const std::string& path) { m_macroFilePath = path; }
    const std::string& GetMacroFilePath() const { return m_macroFilePath; }
    int SaveMacroFile();
    int LoadMacroFile();
    // The parse of a file's bytes (UTF-8, or CP932 when they are not UTF-8); what
    // LoadMacroFile does after reading. The error is left in `error`, not shown.
    bool ParseMacroText(const std::string& bytes, MacroError& error, std::string& detailText,
                        int& errorLine);
    // The file's bytes for the list; false with the message id 2420 or 2074 in `error`.
    bool WriteMacroText(std::string& out, MacroError& error) const;

    // Registered macros, kept in "qmcreg.ini" of the macro folder.
    MacroRegList& GetRegisteredMacros() { return m_registered; }
    const MacroRegList& GetRegisteredMacros() const { return m_registered; }
    void ReadRegisteredMacros();
    // False when the file could not be written; the list stays as it is.
    bool WriteRegisteredMacros();
    // Loads the macro of the entry with this command and posts the play command.
    void RunRegisteredMacro(uint32_t command);

    // The macro folder and the macro file dialog.
    // The path of a file in the macro folder (neither checked nor created).
    std::string GetMacroFolderFile(const std::string& name) const;
    // The title text of the registration requests (UTF-8).
    void SetTitleText(const std::string& title) { m_titleText = title; }
    const std::string& GetTitleText() const { return m_titleText; }
    // 1 when a file was chosen (in the macro-file path), else the dialog's end code.
    int ChooseMacroFile(int request);
    // Commands 30502 (save), 30503 (load) and 30504 (load and play).
    int OnMacroFileCommand(uint32_t command);

    // Read access for tests and dumps.
    const std::vector<MACROOPREC>& Operations() const { return m_operations; }
    std::vector<MACROOPREC>& Operations() { return m_operations; }
    const std::vector<MACROVARREC>& Variables() const { return m_variables; }
    uint32_t PlayPosition() const { return m_playPosition; }
    uint16_t BlockDepth() const { return m_blockDepth; }
    MacroHost& Host() { return m_host; }

    // Interpreter (parse time when the playing flag is clear).
    bool ParseStatement(const std::string& line, uint16_t keyword, MACROOPREC& op,
                        MacroError& error, std::string& errorText);
    int RunVariableStatement(const std::string& statement, MacroError& error);
    bool EvalCondition(const std::string& text, MacroError& error);
    int32_t EvalNumber(const std::string& name, const std::string& right, MacroError& error);
    bool EvalTextExpression(std::string& out, const std::string& expression);
    bool EvalNumberOperand(int32_t& value, const std::string& text);
    bool EvalTextOperand(std::string& out, const std::string& text, bool expressionMode);
    bool EvalNumberFunction(uint16_t id, int32_t& value);
    bool EvalCharFunction(uint16_t id, std::string& out);
    // The variable's index, or -1.
    int FindVariable(const std::string& name) const;

    // One special step; sets `messageId` when an expression of it fails.
    void ExecuteOperation(const MACROOPREC& op, MacroError& error);

private:
    void AppendRecordedOperation(const KEYOPREC& rec);
    void ReportPlayError(const MACROOPREC& op, const MacroError& error);
    void PlayTextInput(const MACROOPREC& op);
    void PlayKey(const MACROOPREC& op, uint32_t code);
    void PlayCommand(const MACROOPREC& op, uint32_t code);
    bool PushBlock(uint32_t op, uint16_t keyword);
    bool PopBlock(uint32_t& op, uint16_t& keyword);
    bool ParseControl(const std::string& t, uint16_t keyword, MACROOPREC& op,
                      MacroError& error, std::string& errorText);
    const MACROOPREC* PlayingOperation() const;
    bool ParseLine(const std::string& line, int lineNumber, MacroError& error,
                   std::string& detailText);
    bool ParseArgument(uint16_t keyword, const std::string& token, bool afterEquals,
                       uint16_t descriptor, MACROOPREC& op, MacroError& error);
    void ShowLoadError(const MacroError& error, int line, const std::string& detailText);
    std::string FileText(const MACROOPREC& op) const;

    MacroHost& m_host;
    std::string m_macroFilePath;
    std::string m_titleText;
    uint16_t m_currentCommand = 0;
    uint8_t m_recording = 0;
    uint32_t m_playPosition = kNoPosition;
    KEYOPREC m_lastRecord;
    std::vector<MACROOPREC> m_operations;
    uint16_t m_argIndex = 0;
    uint32_t m_loopHead = kNoPosition;
    // Block depth of every running loop, restored when the loop is left.
    std::vector<std::pair<uint32_t, uint16_t>> m_loopDepths;
    MacroRegList m_registered;
    std::vector<MACROVARREC> m_variables;
    std::array<uint32_t, 20> m_groupFlags{};
    uint16_t m_lastArgKind = 0;
    bool m_bracePending = false;
    uint16_t m_pendingKeyword = 0;
    uint32_t m_pendingOperation = kNoPosition;
    uint16_t m_blockDepth = 0;
    std::array<uint16_t, 64> m_ifStates{};
    std::array<uint32_t, 65> m_blockOps{};
    std::array<uint16_t, 65> m_blockKeywords{};
    MacroTokenizer m_tokens;
    std::string m_textBuffer; // the text-input operation being recorded
    bool m_parsing = false;
};

} // namespace q3v::ide::macro
