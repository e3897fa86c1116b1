/*
 * Builds the flash writer's command line and runs it. MakeWriterCommand turns a setup into words
 * or a stop message; for a board command without a port it calls ScanComPorts, once for each
 * service until one answers. StartFlashWriter reports a stop and starts nothing, or starts the
 * program and waits for it in board mode only. Its true therefore means "ended with 0" for a board
 * writer, but merely "started" for the user's program.
 */
#include "panel/app/flash_writer.h"

#include "panel/app/build_thread.h"
#include "platform/command_words.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/serial/serial_devices.h"
#include "ui/core/prompt.h"

#include <cerrno>
#include <cstdlib>

namespace q3v::panel::app {

namespace {

constexpr int kMaxScanned = 20;

// A word "/C", "/C3", "/c12" (the letter in either case, digits only after it).
bool IsSwitchWord(const std::string& word, char letter) {
    if (word.size() < 2 || word[0] != '/' || (word[1] != letter && word[1] != letter + ('a' - 'A'))) return false;
    // A bare "/C" passes, as nothing is left to search from position 2; "/Cards" fails at its "a".
    return word.find_first_not_of("0123456789", 2) == std::string::npos;
}

bool HasSwitch(const std::vector<std::string>& words, char letter) {
    for (const std::string& w : words)
        if (IsSwitchWord(w, letter)) return true;
    return false;
}

// The COM number the map gives the device: a store value COM<n> naming its path, else its
// place in the enumeration.
int ComNumberOf(const platform::SerialDevice& device) {
    using namespace platform;
    if (auto values = registry_values(RootKey::current_user, kSerialPortsKey)) {
        for (const RegistryValue& v : *values) {
            if (v.name.size() < 4 || v.name.compare(0, 3, "COM") != 0) continue;
            // Only digits may follow, so atoi below reads the whole rest: "COM12" gives 12. The
            // first entry that names the device wins.
            if (v.name.find_first_not_of("0123456789", 3) != std::string::npos) continue;
            if (v.data == device.path || v.data == "/dev/" + device.name) return std::atoi(v.name.c_str() + 3);
        }
    }
    return device.com;
}

} // namespace

int ScanComPorts(const std::string& service, const std::string& match) {
    using namespace platform;
    const bool serenum = service == "serenum";
    const std::string listKey = std::string(kSerialPortsKey) + "\\" + service;
    int looked = 0;
    for (const SerialDevice& d : enumerate_serial_devices()) {
        std::string desc, friendly;
        if (serenum) {
            if (d.product.empty() && d.manufacturer.empty()) continue;
            desc = d.product.empty() ? d.interface : d.product;
            friendly = d.interface;
        } else {
            const auto listed = registry_get(RootKey::current_user, listKey, d.name);
            if (!listed) continue;
            desc = *listed;
        }
        // Devices skipped above do not count towards the limit; the twenty-first that does count
        // ends the search without being compared.
        if (++looked > kMaxScanned) break;
        if (desc.find(match) != std::string::npos || friendly.find(match) != std::string::npos) {
            const int com = ComNumberOf(d);
            // A matching device without a positive number cannot fill a /C switch, so the search
            // goes on to the next one.
            if (com > 0) return com;
        }
    }
    return 0;
}

WriterCommand MakeWriterCommand(const WriterSetup& s, const std::string& hex_path) {
    WriterCommand c;
    if (!s.writer_command.empty()) {
        c.board_mode = true;
        c.program = s.writer_command;
        c.argv = platform::split_command_words(s.writer_command);
        // Keeps a first word in place even when the split yields none, because front() is used at
        // the end.
        if (c.argv.empty()) c.argv.emplace_back();
        // A port switch in the command itself comes first, even a bare "/C": neither the setting
        // nor the search is then used. Otherwise write_com counts, and only 0 starts the search.
        if (!HasSwitch(c.argv, 'C')) {
            int port = s.write_com;
            if (port == 0) port = ScanComPorts("serenum", s.interface_name);
            if (port == 0) port = ScanComPorts("HBX7PORT", s.interface_name);
            if (port == 0) {
                // The words are incomplete from here on, so a caller has to look at stop before it
                // uses argv.
                c.stop = kWtScanFailed;
                return c;
            }
            c.argv.push_back("/C" + std::to_string(port));
        }
        if (!HasSwitch(c.argv, 'W')) c.argv.push_back("/W" + std::to_string(s.write_wait));
        if (!s.device.empty()) {
            // The switch and its file are two separate words, so blanks in the board folder do not
            // split the path.
            c.argv.push_back("/P");
            c.argv.push_back(s.board_folder + "/" + s.device + ".prm");
        }
        c.argv.push_back(hex_path);
    } else {
        if (s.writer.empty()) {
            c.stop = kWtNotSet;
            return c;
        }
        c.program = s.writer;
        c.argv.push_back(s.writer);
        // The options are passed as they are split; the marker stands for the HEX file, and
        // options without it get the HEX file after them.
        std::vector<std::string> options = platform::split_command_words(s.writer_options);
        bool marked = false;
        for (std::string& o : options) {
            // Only the first marker is replaced; a later one is passed on as it stands. Since the
            // options are already split, a HEX path with blanks stays within one word.
            if (marked) continue;
            if (const size_t at = o.find("%hex%"); at != std::string::npos) {
                o.replace(at, 5, hex_path);
                marked = true;
            }
        }
        c.argv.insert(c.argv.end(), options.begin(), options.end());
        if (!marked) c.argv.push_back(hex_path);
    }
    // Only argv gets the resolved path; program keeps the name as given, for the error text.
    c.argv.front() = ResolveProgram(c.argv.front(), s.program_folder);
    return c;
}

bool StartFlashWriter(const WriterSetup& setup, const std::string& hex_path, bool japanese,
                      const std::function<void(const std::string&)>& report) {
    const auto say = [&](int id, const std::vector<std::string>& args) {
        report(ui::FormatMessageText(BuildMessageText(id, japanese), args) + "\r\n");
    };
    const WriterCommand c = MakeWriterCommand(setup, hex_path);
    if (c.stop) {
        say(c.stop, {});
        return false;
    }
    platform::ProcessOptions options;
    options.argv = c.argv;
    options.working_folder = setup.work_folder;
    auto child = platform::ChildProcess::start(options);
    if (!child) {
        say(kBtCommandError, {c.program, std::to_string(errno ? errno : ENOENT)});
        return false;
    }
    if (!c.board_mode) {
        // Nobody asks for this program's end, so its exit code is not reported.
        child->detach();
        return true;
    }
    int code = kStillActive;
    const auto questions = SecondsFromEnv("Q3V_WRITER_WAIT_S", std::chrono::seconds(60)).count();
    for (long i = 0; i < questions; ++i) {
        // An ended writer stops the questions early. If none brings an answer, code is still 259
        // and the writer counts as running.
        if (auto status = child->wait_for(std::chrono::seconds(1))) {
            code = *status;
            break;
        }
    }
    if (code == 0) {
        say(kWtTerminated, {});
        return true;
    }
    if (code == kStillActive) child->detach();
    say(kWtWriteError, {std::to_string(code)});
    return false;
}

} // namespace q3v::panel::app
