// CAddFileCheck: the checks a name passes before it becomes a source file of a project,
// shared by the add-source-files dialog and files dropped on the project window. Each
// candidate runs through thirteen tests in a fixed order; the names are sorted into
// accepted and rejected, the user is told (and, for several candidates, asked whether to go
// on) through the common message dialog, and a missing file can be created on request.
// Nothing in the workspace changes: the caller adds the accepted names.
//
// Registered names and titles are kept in hashed sets (lower case), so a run over n
// candidates against m registered names costs O(n + m).
#pragma once

#include "ide/util/messages.h"
#include "ide/project/messages.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace q3v::ide {

// What the message dialog answered: its end code (10 the first button, 11 the second,
// anything else the third or a close) and the state of its do-not-ask-again box.
struct AddFileCheckAnswer {
    int code = 0;
    bool dontAskAgain = false;
};

// Shows message `id` (a string id) with its formatted text; `offerCheck` shows the
// do-not-ask-again box.
using AddFileCheckDialog =
    std::function<AddFileCheckAnswer(int id, const std::string& text, bool offerCheck)>;

// The process's dialog (the environment's message dialog); without one every message is
// answered as closed.
AddFileCheckDialog& GetAddFileCheckDialog();

class CAddFileCheck {
  public:
    // One row of the message table.
    struct MessageRow {
        int32_t id = -1;
        int32_t offersChoice = 0;
        int32_t ask = 0;
        int32_t answer = 0;
    };

    // Answers of ShowCheckMessage.
    static constexpr int kGoOn = 1;
    static constexpr int kStop = 2;
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;
    // Options of CheckFiles / CheckFile.
    static constexpr uint32_t kOfferCreate = 1;
    static constexpr int kMaxSources = 2048;
    static constexpr size_t kMaxName = 260;

    // Message ids.
    static constexpr int kE1413 = 2221, kE1414 = 2222, kE1030 = 2282;
    static constexpr int kE1031 = 2159, kE1033 = 2283;
    static constexpr int kE1415 = 2223, kE1416 = 2224, kE1422 = 2260, kE1423 = 2261;
    static constexpr int kQ2404 = 2250, kE1420 = 2253, kE1426 = 2284;
    static constexpr int kQ2403 = 2228;

    CAddFileCheck(std::vector<std::string> registered, std::vector<std::string> osFiles,
                  std::vector<std::string> startupFiles, std::string extensions);
    // The dialog used instead of the process's (tests).
    void SetDialog(AddFileCheckDialog dialog) { dialog_ = std::move(dialog); }

    // Checks every candidate and replaces the two lists with the run's results.
    void CheckFiles(const std::vector<std::string>& candidates, std::vector<std::string>& accepted,
                    std::vector<std::string>& rejected, const uint32_t* options);
    // One candidate: true when accepted, else false with the failing row (null for an
    // empty name).
    bool CheckFile(std::string_view name, MessageRow*& row, uint32_t options);
    int ShowCheckMessage(MessageRow* row, const std::string& argument);
    bool CreateMissingFile(const std::string& name);

    MessageRow* FindMessageRow(int id);
    bool HasSourceExtension(std::string_view name) const;
    bool IsRegistered(std::string_view name) const;
    bool IsTitleRegistered(std::string_view name) const;
    bool IsOsFile(std::string_view name) const;
    bool IsStartupFile(std::string_view name) const;
    bool IsListFull() const;

    const std::vector<std::string>& Accepted() const { return accepted_; }
    const std::vector<std::string>& Rejected() const { return rejected_; }

  private:
    void InitMessageTable();
    void Accept(std::string name);

    std::string extensions_; // upper case
    std::vector<std::string> registered_;
    std::vector<std::string> osFiles_;
    std::vector<std::string> startupFiles_;
    std::vector<std::string> rejected_;
    std::vector<std::string> accepted_;
    std::vector<MessageRow> messages_;
    // Lower-case full names and titles of the registered and accepted names.
    std::unordered_set<std::string> names_;
    std::unordered_set<std::string> titles_;
    std::unordered_set<std::string> osNames_;
    std::unordered_set<std::string> startupNames_;
    AddFileCheckDialog dialog_;
};

} // namespace q3v::ide
