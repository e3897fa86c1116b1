// The build worker: one std::thread per build runs the design check and the location copy,
// the panel compiler, the board's build commands, the HEX step, the ROM figure, the write
// question (answered on the UI thread) and the flash writer. Everything the worker needs is
// copied from the document, the board record and the settings record when the build starts
// (on the UI thread), so the worker reads no object of the UI thread while it runs; it talks
// back only through posts and one send of ui::Dispatcher.
#pragma once

#include "panel/app/build_runner.h"
#include "panel/app/flash_writer.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace q3v::panel::app {

// Message ids of a build (their texts are in the designer's string table).
enum BuildText : int {
    kBtBuildCompleted = 59406,  // "Build Completed.\r\nStart to write to Flash memory."
    kBtHexNotCreated = 59408,
    kBtCommandError = 59412,    // "Command execution error.\r\n(%s,%d)"
    kBtWriterStarted = 59414,
    kBtPass1 = 59416,
    kBtPass2 = 59417,
    kBtPass3 = 59418,
    kBtErrorFound = 59419,
    kBtStarted = 59420,
    kBtTerminated = 59421,
    kBtStopped = 59422,
    kBtWriterCanceled = 59423,
    kBtRomSize = 59147,         // "Use ROM size %dbyte"
};
// The text of a build or writer message in the interface language; empty for an unknown id.
std::string BuildMessageText(int id, bool japanese);

// Everything a build reads, taken when it starts.
struct BuildSetup {
    std::string location_file;      // the design's file
    std::string location_text;      // what the design writes as its location file
    bool design_ok = true;          // the design check's verdict
    std::string design_report;      // its report text
    std::string work_folder;
    std::string board_folder;
    std::string device;
    bool build_needed = true;
    bool japanese = false;
    bool language_from_command_line = false;
    int columns = 16, rows = 40;
    int system_clock = 0;
    std::string panel_compiler;     // the board's COMPILER/PANEL
    std::vector<std::string> build_commands;
    std::string project_folder;     // settings: Folders\Project
    std::string program_folder;     // beside the designer (bare program names), ends with '/'
    WriterSetup writer;
};

// The figure of a link map's first "byte(s) real data" line, read as hexadecimal up to its
// first 'H' ("  1A2BH byte(s) real data" gives 6699); nullopt without such a line.
std::optional<long> RomFigureFromMap(const std::string& map_text);

// The program a command word names: a word with '/' as it stands; a bare name beside the
// designer when it is there, else the bare name (looked up on PATH when started).
std::string ResolveProgram(const std::string& word, const std::string& program_folder);

// A positive whole number of seconds from the environment variable, else `fallback`.
std::chrono::seconds SecondsFromEnv(const char* name, std::chrono::seconds fallback);
// How long a compiler or build command may run (Q3V_BUILD_LIMIT_S, default 10 minutes).
std::chrono::milliseconds ChildLimit();

struct ChildRun {
    bool started = false;
    int error = 0;          // errno when it did not start, ETIMEDOUT when it was ended
    bool timed_out = false;
    int exit_code = 0;      // as platform::exit_status
};
// Runs `argv` in `folder` and waits (at most `limit`; then its group gets SIGTERM and,
// 2 s later, SIGKILL). Its standard output and error go to `output_file` when that is not
// empty, else to /dev/null; its standard input is /dev/null.
ChildRun RunChild(const std::vector<std::string>& argv, const std::string& folder,
                  const std::string& output_file, std::chrono::milliseconds limit);

class CBuildThread : public BuildRunner {
  public:
    CBuildThread();
    // Joins the thread: a worker object is never deleted while its thread runs.
    ~CBuildThread() override;

    // Takes the setup from the request, the application's records and the design, then
    // starts the thread.
    void Start(const BuildRequest& request) override;
    // Starts the thread on a setup made by the caller (tests).
    void StartWith(const BuildRequest& request, BuildSetup setup);
    void Join();

    // The pause after "The compilation started." (one second; tests shorten it).
    void SetStartPause(std::chrono::milliseconds pause) { m_startPause = pause; }
    const BuildSetup& Setup() const { return m_setup; }

    // The steps, run on the worker (public for tests that run them on their own thread).
    int RunBuild();
    bool RunDesignCheck();
    bool RunPanelCompiler();
    bool RunBoardCommands();
    void ReportProgress(const std::string& text);
    static bool PathExists(const std::string& path, bool folder);

    // Derived names (valid after pass 2 began).
    const std::string& OutputFolder() const { return m_outputFolder; }
    const std::string& BaseName() const { return m_baseName; }
    std::string HexPath() const;
    const std::string& OutputText() const { return m_output; }

  private:
    void Report(int id, const std::vector<std::string>& args = {});
    void ShowErrorFile(bool build_err);
    bool AskToWrite();
    void Post(std::function<void()> call);

    BuildSetup m_setup;
    std::thread m_thread;
    std::chrono::milliseconds m_startPause{1000};
    std::string m_output;
    std::string m_locationCopy, m_outputFolder, m_baseName;
};

} // namespace q3v::panel::app
