// The flash writer's start at the end of a build, and the COM-port search over the serial
// devices of platform/serial. The board's own writer command (q3vflash on the evaluation
// boards) is completed with the port, the wait count, the device's parameter file and the HEX
// file and waited for; the user's writer program is started with the user's options and left
// to run.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace q3v::panel::app {

// Message ids of the writer.
enum WriterText : int {
    kWtWriteError = 59405,      // "Error on write to FLASH. code=%d"
    kWtNotSet = 59411,          // "Flash Memory Programmer was not setting."
    kWtTerminated = 59415,      // "Flash Memory Programmer terminated."
    kWtScanFailed = 59440,      // "COM-port scanning was not completed.\r\nPlease set ..."
};

// The still-active code a writer that has not ended reports.
inline constexpr int kStillActive = 259;

struct WriterSetup {
    std::string writer_command;   // the board's WRITER/CMD…; empty: the user's program
    std::string interface_name;   // the board's INTERFACE
    std::string board_folder, device, work_folder;
    int write_com = 0;            // 0: search
    int write_wait = 2;
    std::string writer;           // the user's program
    std::string writer_options;   // "%hex%" marks the HEX file
    std::string program_folder;   // for a bare program name
};

// The number of the first serial device whose description holds `match` (an empty match
// holds in every one), among the devices `service` stands for: "serenum" every USB serial
// device (description: its product, else its interface string, then the interface string),
// "HBX7PORT" the devices the store lists below Software\KAV Tools\SerialPorts\HBX7PORT (value
// name: the device's name, "ttyUSB0"; data: its description). 0 when none matches. At most
// 20 devices are looked at. A device the COM-number map names under COM<n> answers n.
int ScanComPorts(const std::string& service, const std::string& match);

// The words of the writer's command line for the HEX file (board or user mode), or the
// message that stops it (59411, 59440) in `stop`.
struct WriterCommand {
    std::vector<std::string> argv;
    bool board_mode = false;
    int stop = 0;
    std::string program;          // as named (the 59412 text)
};
WriterCommand MakeWriterCommand(const WriterSetup& setup, const std::string& hex_path);

// Starts the writer; `report` gets each message (with its line break). True when it started
// and, in board mode, ended with 0 within the wait (60 one-second questions,
// Q3V_WRITER_WAIT_S shortens it); a board writer still running then gives 59405 with 259
// and goes on running.
bool StartFlashWriter(const WriterSetup& setup, const std::string& hex_path, bool japanese,
                      const std::function<void(const std::string&)>& report);

} // namespace q3v::panel::app
