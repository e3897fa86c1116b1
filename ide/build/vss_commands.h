// The SourceSafe commands of the editor in source-control mode: check-out, undo check-out,
// get latest version and check-in of the document's file, the status check when a file is
// read, and the check-in offered when windows or the environment close. The client `ss`
// (the "VssPath" setting) runs with an argument vector: the operation word, the file names
// and each option as one argument (a check-in comment is one argument whatever it holds), in
// the working folder of the file, with standard input /dev/null, and is waited for through
// ui::BusyPump until it ends or the user presses Esc. Each document keeps two marks: checked
// out by this user and under source control.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace q3v::ide {

inline constexpr unsigned kIdVssCheckIn = 32897;
inline constexpr unsigned kIdVssCheckOut = 32898;
inline constexpr unsigned kIdVssUndoCheckOut = 32899;
inline constexpr unsigned kIdVssSettings = 32900;
inline constexpr unsigned kIdVssGetLatest = 32906;

// The operations.
enum VssOperation : int {
    kVssCheckIn = 0,
    kVssCheckOut = 1,
    kVssUndoCheckOut = 2,
    kVssProject = 3,
    kVssWorkFolder = 4,
    kVssDir = 5,
    kVssStatus = 6,
    kVssGet = 7,
};
const char* VssCommandWord(int operation); // "checkin" ...
const char* VssTitle(int operation);       // "ﾁｪｯｸｲﾝ : " ...

// Message ids.
namespace vssmsg {
inline constexpr int kRefused = 2121;  // "%s": the first line ss wrote
inline constexpr int kSsFailed = 2123; // ss could not run or did not end
inline constexpr int kNetwork = 2124;
inline constexpr int kUndoModified = 2106; // Yes, No
inline constexpr int kCheckInOnClose = 2125;
inline constexpr int kCheckInAll = 2134; // Yes, No, Cancel
} // namespace vssmsg

inline constexpr const char kVssNotFoundText[] =
    "Visual Source Safeが見つかりません。 Visual Source SafeをSetupしてください。";

// Results of VssCheckInFile.
inline constexpr int kVssCheckInNone = 7;
inline constexpr int kVssCheckInCancelled = 2;
inline constexpr int kVssCheckInRun = 6;

// The settings ("VSS" key) and the application's values of the run.
struct VssSettings {
    std::string vssPath;
    std::string srcsafeIniPath;
    bool checkinOnClose = true;
};
struct VssValues {
    std::string project;
    std::string workingFolder; // without a trailing slash
    std::string userIniPath;
    std::string user;
};

// One run of the client: what it was given and how it ended.
struct VssRun {
    std::vector<std::string> argv;
    std::string folder;
    std::string title; // the status-bar title
};
// The run's vector: the client, the operation word, the files' names (without folder), then
// each option. The folder is the first file's folder.
VssRun MakeVssRun(const std::string& vssPath, int operation, const std::vector<std::string>& files,
                  const std::vector<std::string>& options);

// Runs and waits slice by slice (ui::BusyPause) until the client ends or `escaped` answers
// true (its group is then ended); the exit code, or -1 when it could not start or was ended.
int RunVssClient(const VssRun& run, const std::function<bool()>& escaped);

// The first line of a file (without its line end), empty when it cannot be read.
std::string ReadVssFirstLine(const std::string& path);

// The check-out mark from the first line of the status output: the part from the first
// colon, as long as the position of the last one, holds no '[' and the line holds the user's
// name, both compared without case.
bool VssStatusShowsCheckedOut(const std::string& line, const std::string& user);

// The check-in options.
std::vector<std::string> VssCheckInOptions(bool keepCheckedOut, const std::string& comment);

// The account's name of the user running the environment.
std::string VssAccountName();

// What the commands need of the windows. Documents are the window layer's objects.
using VssDoc = void*;
class VssHost {
  public:
    virtual ~VssHost() = default;
    virtual VssSettings Settings() = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    // A message by id with its arguments: the answer (6 Yes, 7 No, 2 Cancel, 1 OK).
    virtual int ShowMessage(int id, const std::vector<std::string>& args) = 0;
    // The user pressed Esc since the last question.
    virtual bool Escaped() = 0;
    virtual std::vector<VssDoc> OpenDocuments() = 0;
    virtual std::string DocumentPath(VssDoc doc) = 0;
    virtual bool DocumentModified(VssDoc doc) = 0;
    virtual void SaveDocument(VssDoc doc) = 0;
    // The view takes the file's read-only attribute again.
    virtual void UpdateReadOnlyState(VssDoc doc) = 0;
    virtual void ReloadFromDisk(VssDoc doc) = 0;
    // The check-in dialog: `paths` in, the ticked ones out; false on Cancel.
    virtual bool RunCheckInDialog(std::vector<std::string>& paths, bool& keep,
                                  std::string& comment) = 0;
    // A temporary folder for the output file.
    virtual std::string TempFolder() = 0;
    // A message box with this text and OK only (not from the string table).
    virtual void ShowText(const std::string& text) = 0;
};

class CVssCommands {
  public:
    explicit CVssCommands(VssHost& host) : host_(host) {}

    // Start-up in source-control mode: without a registered database kVssNotFoundText and 0;
    // else the user's name, then the project and the working folder from the first line of
    // operations 3 and 4. 0, or 100 without a user name.
    int Prepare();
    VssValues& Values() { return values_; }

    // The document marks.
    bool CheckedOut(VssDoc doc) const;
    bool UnderSourceControl(VssDoc doc) const;
    void Forget(VssDoc doc) { marks_.erase(doc); }

    // Enable rules.
    bool CanCheckOut(VssDoc doc); // also get latest
    bool CanCheckIn(VssDoc doc) const { return CheckedOut(doc); }

    void CheckOut(VssDoc doc);
    void UndoCheckOut(VssDoc doc);
    void GetLatest(VssDoc doc);
    // One document, or every checked-out one (null): kVssCheckIn*.
    int CheckIn(VssDoc doc);
    void CheckStatusOnOpen(VssDoc doc, const std::string& path);

    // One run of operation `operation` on `file` (or the file list when it is empty).
    int Run(int operation, const std::string& file, const std::vector<std::string>& options);
    // The runs so far (tests).
    const std::vector<VssRun>& Runs() const { return runs_; }

  private:
    struct Marks {
        bool checkedOut = false;
        bool underControl = false;
    };
    bool InWorkingFolder(const std::string& path) const;
    std::string OutputPath();
    void Failed();

    VssHost& host_;
    VssValues values_;
    std::map<VssDoc, Marks> marks_;
    std::vector<std::string> files_;
    std::vector<VssRun> runs_;
};

} // namespace q3v::ide
