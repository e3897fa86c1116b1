/*
 * Tests each candidate name against a fixed chain of checks and turns the first failure into a row
 * of a per-checker message table. CheckFiles drives a run: it restores the name sets and the
 * table, calls CheckFile per name, and then accepts the name, rejects it or asks through
 * ShowCheckMessage. Accepted names enter the same lookup sets as the registered ones, so they
 * affect the candidates after them. The table rows also carry state: a ticked do-not-ask-again box
 * is kept in the row and answers later messages of the same kind until the next run resets the
 * table.
 */
#include "ide/project/add_file_check.h"

#include "ide/util/file_util.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"
#include "ide/util/messages.h"
#include "ide/project/messages.h"
#include "ide/project/project_paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace q3v::ide {

namespace {

using Row = CAddFileCheck::MessageRow;

// Rows 0..20 and the end row. Each plain rejection is followed by its several-candidates
// form, which asks whether to go on.
constexpr std::array<Row, 22> kMessageTable = {{
    {CAddFileCheck::kE1413, 0, 0, 0}, {CAddFileCheck::kE1414, 1, 1, 0},
    {msg::kE1027, 0, 0, 0}, {CAddFileCheck::kE1030, 1, 1, 0},
    {kMsgBadCharacters, 0, 0, 0}, {CAddFileCheck::kE1031, 1, 1, 0},
    {msg::kE1032, 0, 0, 0}, {CAddFileCheck::kE1033, 1, 1, 0},
    {CAddFileCheck::kE1415, 0, 0, 0}, {CAddFileCheck::kE1416, 1, 1, 0},
    {CAddFileCheck::kE1422, 0, 0, 0}, {CAddFileCheck::kE1423, 1, 1, 0},
    {CAddFileCheck::kQ2404, 1, 1, 0}, {CAddFileCheck::kE1420, 0, 0, 0},
    {CAddFileCheck::kE1426, 1, 1, 0}, {msg::kE1421, 0, 0, 0},
    {CAddFileCheck::kQ2403, 1, 1, 0}, {msg::kE1025, 0, 0, 0},
    {kMsgDiskWriteFailed, 0, 0, 0}, {kMsgFileNotFound, 0, 0, 0},
    {kMsgNameTooLong, 0, 0, 0}, {-1, 0, 0, 0},
}};

// The rejections that have a several-candidates form in the next row.
constexpr int kWithAskingForm[] = {CAddFileCheck::kE1413, msg::kE1027,
                                   kMsgBadCharacters, msg::kE1032,
                                   CAddFileCheck::kE1415, CAddFileCheck::kE1422,
                                   CAddFileCheck::kE1420};

// Shown as the argument of the bad-characters message in place of the file name, since that text
// lists what is not allowed.
constexpr std::string_view kForbiddenCharacters = "\\/:*?\"<>|";

// Lower-cased name without its extension, so main.asm and Main.c give the same key. Insert, erase
// and lookup in titles_ must all go through this function, or keys would stop matching.
std::string TitleKey(std::string_view name) {
    return LowerAscii(CFileUtil::GetFileTitle(name));
}

// A %s here takes the single argument of ShowCheckMessage. A new message needs an entry in both
// halves, the second under its id plus 10000: 2221 and 12221 for kE1413.
const ui::StringEntry kStrings[] = {
    {CAddFileCheck::kE1413, "E1413: %s\r\n\r\nｿｰｽ･ﾌｧｲﾙの拡張子が不正なため追加は行われません。"},
    {CAddFileCheck::kE1414, "E1414: %s\r\n\r\nｿｰｽ･ﾌｧｲﾙの拡張子が不正なため追加は行われません。\r\n\r\n"
                            "引き続きｿｰｽ･ﾌｧｲﾙの追加を続けますか?"},
    {CAddFileCheck::kE1030, "E1030: %s\r\n\r\nﾌｧｲﾙ名に半角ｽﾍﾟｰｽ文字は、使用できません。\r\n"
                            "ﾌｧｲﾙ名を変更後、再度追加してください。\r\n\r\n"
                            "引き続きｿｰｽ･ﾌｧｲﾙの追加を続けますか?"},
    {CAddFileCheck::kE1031, "E1031: ﾌｧｲﾙ名には次の文字は、使えません。\r\n            %s\r\n\r\n"
                            "引き続きｿｰｽ･ﾌｧｲﾙの追加を続けますか?"},
    {CAddFileCheck::kE1033, "E1033: %s\r\n\r\nﾈｯﾄﾜｰｸ･ﾊﾟｽは使用できません。\r\n\r\n"
                            "引き続きｿｰｽ･ﾌｧｲﾙの追加を続けますか?"},
    {CAddFileCheck::kE1415, "E1415: %s\r\n\r\n同名のﾌｧｲﾙがすでに設定されています。"},
    {CAddFileCheck::kE1416, "E1416: %s\r\n\r\n同名のﾌｧｲﾙがすでに設定されています。\r\n\r\n"
                            "引き続きｿｰｽ･ﾌｧｲﾙの追加を続けますか?"},
    {CAddFileCheck::kE1422, "E1422: %s\r\n\r\n拡張子を除いたﾌｧｲﾙ名で、同じﾌｧｲﾙ名がすでに設定されています。"},
    {CAddFileCheck::kE1423, "E1423: %s\r\n\r\n拡張子を除いたﾌｧｲﾙ名で、同じﾌｧｲﾙ名がすでに設定されています。\r\n\r\n"
                            "引き続きｿｰｽ･ﾌｧｲﾙの追加を続けますか?"},
    {CAddFileCheck::kQ2404, "Q2404: %s\r\n\r\nこのﾌｧｲﾙは、ｺﾝﾌｨｷﾞｭﾚｰﾀが自動的に生成したﾌｧｲﾙです。\r\n"
                            "このﾌｧｲﾙをﾌﾟﾛｼﾞｪｸﾄに追加しますか？"},
    {CAddFileCheck::kE1420, "E1420: %s\r\n\r\nこのﾌｧｲﾙはｽﾀｰﾄ･ｱｯﾌﾟ･ﾌｧｲﾙとしてすでに指定しています。"},
    {CAddFileCheck::kE1426, "E1426: %s\r\n\r\nこのﾌｧｲﾙはｽﾀｰﾄ･ｱｯﾌﾟ･ﾌｧｲﾙとしてすでに指定しています。\r\n\r\n"
                            "引き続きｿｰｽ･ﾌｧｲﾙの追加を続けますか?"},
    {CAddFileCheck::kQ2403, "Q2403: %s\r\n\r\nﾌｧｲﾙが見つかりません。新しく作成しますか?"},
    // In English (id + 10000).
    {CAddFileCheck::kE1413 + 10000, "E1413: %s\r\n\r\nThe source file's extension is not valid, so "
                                    "it is not added."},
    {CAddFileCheck::kE1414 + 10000, "E1414: %s\r\n\r\nThe source file's extension is not valid, so "
                                    "it is not added.\r\n\r\nGo on adding source files?"},
    {CAddFileCheck::kE1030 + 10000, "E1030: %s\r\n\r\nA file name cannot hold blanks.\r\n"
                                    "Rename the file, then add it again.\r\n\r\nGo on adding source files?"},
    {CAddFileCheck::kE1031 + 10000, "E1031: A file name cannot hold these characters:\r\n            "
                                    "%s\r\n\r\nGo on adding source files?"},
    {CAddFileCheck::kE1033 + 10000, "E1033: %s\r\n\r\nA network path cannot be used.\r\n\r\nGo on adding source files?"},
    {CAddFileCheck::kE1415 + 10000, "E1415: %s\r\n\r\nA file of the same name is already set."},
    {CAddFileCheck::kE1416 + 10000, "E1416: %s\r\n\r\nA file of the same name is already set.\r\n\r\nGo on adding source files?"},
    {CAddFileCheck::kE1422 + 10000, "E1422: %s\r\n\r\nA file of the same name without its "
                                    "extension is already set."},
    {CAddFileCheck::kE1423 + 10000, "E1423: %s\r\n\r\nA file of the same name without its "
                                    "extension is already set.\r\n\r\nGo on adding source files?"},
    {CAddFileCheck::kQ2404 + 10000, "Q2404: %s\r\n\r\nThe configurator generated this file.\r\n"
                                    "Add this file to the project?"},
    {CAddFileCheck::kE1420 + 10000, "E1420: %s\r\n\r\nThis file is already given as the "
                                    "start-up file."},
    {CAddFileCheck::kE1426 + 10000, "E1426: %s\r\n\r\nThis file is already given as the "
                                    "start-up file.\r\n\r\nGo on adding source files?"},
    {CAddFileCheck::kQ2403 + 10000, "Q2403: %s\r\n\r\nThe file was not found. Create it?"},
};

// The static initialiser runs the registration once per process, however many checkers are
// constructed.
void RegisterCheckStrings() {
    static const bool done = [] {
        ui::RegisterStrings(kStrings);
        msg::RegisterStrings();
        return true;
    }();
    (void)done;
}

} // namespace

// Returned by reference so that the program can assign its dialog here. It stays an empty function
// until then, which ShowCheckMessage tests for.
AddFileCheckDialog& GetAddFileCheckDialog() {
    static AddFileCheckDialog dialog;
    return dialog;
}

// The extension list must have a blank before and after each entry, as in " C ASM H ", because
// HasSourceExtension searches for the extension with its blanks.
CAddFileCheck::CAddFileCheck(std::vector<std::string> registered, std::vector<std::string> osFiles,
                             std::vector<std::string> startupFiles, std::string extensions)
    : extensions_(UpperAscii(extensions)), registered_(std::move(registered)),
      osFiles_(std::move(osFiles)), startupFiles_(std::move(startupFiles)) {
    RegisterCheckStrings();
    InitMessageTable();
    // Leaves room for the accepted names as well as the registered ones, to avoid rehashing in the
    // middle of a run: 100 registered names reserve 216 places.
    names_.reserve(registered_.size() * 2 + 16);
    titles_.reserve(registered_.size() * 2 + 16);
    for (const std::string& r : registered_) {
        names_.insert(LowerAscii(r));
        titles_.insert(TitleKey(r));
    }
    // OS and start-up files are matched by full name only, so no title keys are built for them.
    for (const std::string& o : osFiles_)
        osNames_.insert(LowerAscii(o));
    for (const std::string& s : startupFiles_)
        startupNames_.insert(LowerAscii(s));
}

// Copies the constant table into rows that can be written. Doing so again drops the remembered
// answers and puts back the offersChoice values that CheckFiles overwrites.
void CAddFileCheck::InitMessageTable() {
    messages_.assign(kMessageTable.begin(), kMessageTable.end());
}

// The result points into messages_, so a change to the row lasts for the rest of the run. The
// search ends at the row with id -1, so asking for -1 gives null.
CAddFileCheck::MessageRow* CAddFileCheck::FindMessageRow(int id) {
    for (MessageRow& row : messages_) {
        if (row.id == -1)
            break;
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

bool CAddFileCheck::HasSourceExtension(std::string_view name) const {
    std::string ext;
    if (!CFileUtil::GetExtension(UpperAscii(name), ext))
        return false;
    // Replaces the dot with a blank and adds one at the end, so that only whole entries match. For
    // "main.c", ".C" becomes " C " and is found in " C ASM H "; ".AS" becomes " AS " and is not
    // found inside " ASM ".
    ext[0] = ' ';
    ext += ' ';
    return extensions_.find(ext) != std::string::npos;
}

bool CAddFileCheck::IsRegistered(std::string_view name) const {
    return names_.contains(LowerAscii(name));
}

bool CAddFileCheck::IsTitleRegistered(std::string_view name) const {
    return titles_.contains(TitleKey(name));
}

bool CAddFileCheck::IsOsFile(std::string_view name) const {
    return osNames_.contains(LowerAscii(name));
}

bool CAddFileCheck::IsStartupFile(std::string_view name) const {
    return startupNames_.contains(LowerAscii(name));
}

// Counts the names accepted so far in this run too: with 2047 registered, one accepted name makes
// 2048 and the next candidate is refused.
bool CAddFileCheck::IsListFull() const {
    return registered_.size() + accepted_.size() >= static_cast<size_t>(kMaxSources);
}

// The order of the chain decides which message the user sees when a name has several faults.
// Existence comes last, so creation is offered only for a name that passed everything else.
// Nothing is shown or stored here; the caller acts on the row.
bool CAddFileCheck::CheckFile(std::string_view name, MessageRow*& row, uint32_t options) {
    row = nullptr;
    if (name.empty())
        return false;
    int failed = 0;
    // The limit itself is already too long: 259 characters pass, 260 do not.
    if (name.size() >= kMaxName)
        failed = kMsgNameTooLong;
    else if (!HasSourceExtension(name))
        failed = kE1413;
    else if (const int blanks = CFileUtil::CheckSpaceInPath(name); blanks < 0 || (blanks & 2))
        failed = msg::kE1027;
    else if (!CFileUtil::IsValidFileName(name))
        failed = kMsgBadCharacters;
    else if (CFileUtil::IsNetworkPath(name))
        failed = msg::kE1032;
    else if (IsRegistered(name))
        failed = kE1415;
    else if (IsTitleRegistered(name))
        failed = kE1422;
    else if (IsOsFile(name))
        failed = kQ2404;
    else if (IsStartupFile(name))
        failed = kE1420;
    else if (IsListFull())
        failed = msg::kE1421;
    else if (!CFileUtil::IsFileExist(name))
        failed = (options & kOfferCreate) ? kQ2403 : kMsgFileNotFound;
    if (failed == 0)
        return true;
    // Each id assigned above has a row in kMessageTable. A new id without one would come back as
    // null, and CheckFiles would skip the name silently, as it does an empty one.
    row = FindMessageRow(failed);
    return false;
}

// Both keys are taken before the name is moved into the list. Once they are in, a repeat of the
// name in the same run fails as kE1415 and another extension of it as kE1422.
void CAddFileCheck::Accept(std::string name) {
    names_.insert(LowerAscii(name));
    titles_.insert(TitleKey(name));
    accepted_.push_back(std::move(name));
}

// Works on the member lists and writes the output lists only at the end. A name can end up in
// neither list: an empty one, one the user declined to create or add, and those left over when a
// run stops.
void CAddFileCheck::CheckFiles(const std::vector<std::string>& candidates,
                               std::vector<std::string>& accepted,
                               std::vector<std::string>& rejected, const uint32_t* options) {
    // What the user told the checker not to ask again holds for this run only, and what
    // this run accepted is not registered for the next.
    for (const std::string& a : accepted_) {
        // Must run before accepted_ is cleared, since that list tells which keys to remove. The
        // registered keys are inserted after the erasing, so the run starts with exactly those in
        // both sets.
        names_.erase(LowerAscii(a));
        titles_.erase(TitleKey(a));
    }
    for (const std::string& r : registered_) {
        names_.insert(LowerAscii(r));
        titles_.insert(TitleKey(r));
    }
    accepted_.clear();
    rejected_.clear();
    InitMessageTable();
    // Null options mean no flags, so a missing file is reported as not found instead of being
    // offered for creation.
    const uint32_t opts = options ? *options : 0;
    // Counts all candidates, valid or not. Two names with only one failure still give the asking
    // form of the message.
    const size_t n = candidates.size();
    for (const std::string& name : candidates) {
        MessageRow* row = nullptr;
        if (CheckFile(name, row, opts)) {
            Accept(name);
            continue;
        }
        if (!row)
            continue;
        if (row->id == kQ2403) {
            // With a single candidate there is nothing further to ask about, so the box is hidden
            // and the answer is not remembered.
            row->offersChoice = n > 1 ? 1 : 0;
            const int answer = ShowCheckMessage(row, name);
            if (answer == kStop)
                break;
            // No falls through to the next candidate without recording the name. If creation
            // fails, CreateMissingFile has already told the user, so the name is only listed as
            // rejected.
            if (answer == kYes) {
                if (CreateMissingFile(name))
                    Accept(name);
                else
                    rejected_.push_back(name);
            }
            continue;
        }
        if (row->id == kQ2404) {
            row->offersChoice = n > 1 ? 1 : 0;
            // This message yields only yes or no, so closing it leaves the file out but does not
            // end the run.
            if (ShowCheckMessage(row, name) == kYes)
                Accept(name);
            continue;
        }
        // Recorded before the message is shown, so the name whose message ends the run is still
        // reported as rejected.
        rejected_.push_back(name);
        const std::string argument = row->id == kMsgBadCharacters ? std::string(kForbiddenCharacters) : name;
        // Moves from the plain row to its asking form, for example from kE1413 to kE1414. This
        // relies on the two being neighbours in kMessageTable; an id listed in kWithAskingForm
        // without such a neighbour would show an unrelated message.
        if (n > 1 && std::find(std::begin(kWithAskingForm), std::end(kWithAskingForm), row->id) !=
                         std::end(kWithAskingForm))
            ++row;
        if (ShowCheckMessage(row, argument) == kStop)
            break;
    }
    accepted = accepted_;
    rejected = rejected_;
}

// Turns the dialog's end code into one of the k answers, whose meaning depends on the row. A null
// row counts as stop.
int CAddFileCheck::ShowCheckMessage(MessageRow* row, const std::string& argument) {
    if (!row)
        return kStop;
    // After kE1414 is answered with code 10 and the box ticked, the row holds ask 0 and answer
    // kGoOn, so the next bad extension returns 1 here without a dialog.
    if (row->offersChoice && row->ask == 0)
        return row->answer;
    const std::string format = ui::StringText(row->id);
    // An empty argument shows the text as it is, for messages that have nothing to fill in.
    const std::string text = argument.empty() ? format : ui::FormatMessageText(format, {argument});
    const AddFileCheckDialog& dialog = dialog_ ? dialog_ : GetAddFileCheckDialog();
    // Without a dialog the reply has code 0: a question to go on or to create gives stop, kQ2404
    // gives no, and a plain message goes on.
    const AddFileCheckAnswer reply =
        dialog ? dialog(row->id, text, row->offersChoice != 0) : AddFileCheckAnswer{};
    int answer;
    // The special ids come before the offersChoice test because their meaning does not depend on
    // it: kE1421 stops although it is a plain row, and kQ2403 tells no from close even for one
    // candidate.
    if (row->id == kQ2403)
        answer = reply.code == 10 ? kYes : reply.code == 11 ? kNo : kStop;
    else if (row->id == msg::kE1421)
        answer = kStop;
    else if (row->id == kQ2404)
        answer = reply.code == 10 ? kYes : kNo;
    else if (row->offersChoice)
        answer = reply.code == 10 ? kGoOn : kStop;
    else
        answer = kGoOn;
    // Rows without the box never store an answer, so they are shown each time.
    if (row->offersChoice) {
        row->ask = reply.dontAskAgain ? 0 : 1;
        row->answer = answer;
    }
    return answer;
}

// Creates an empty file, with its folder if that is missing. A failure is shown here and reported
// as false, and the caller then rejects the name.
bool CAddFileCheck::CreateMissingFile(const std::string& name) {
    std::string folder, file;
    CFileUtil::SplitPath(name, &folder, &file);
    if (!folder.empty() && !CFileUtil::IsFolder(folder) && !CFileUtil::CreateFolder(folder)) {
        ShowCheckMessage(FindMessageRow(msg::kE1025), folder);
        return false;
    }
    const std::string path = CFileUtil::ResolvePath(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // LOCK_NB makes a lock held elsewhere fail at once instead of blocking the user interface. The
    // open result is tested first, so flock never gets a negative descriptor.
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0)
            ::close(fd);
        // The reply is ignored, as this row is plain and can only give kGoOn.
        ShowCheckMessage(FindMessageRow(kMsgDiskWriteFailed), {});
        return false;
    }
    ::close(fd);
    return true;
}

} // namespace q3v::ide
