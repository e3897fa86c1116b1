// PanelAppServices from a small text file, for tests and q3vpanel. One item a line:
//   port IDS [alias=A] [name=N] [pu=P]     target port(s)
//   uart CH FIELD VALUE CHOICE...          UART record field (SPEED PARITY DATABIT STARTBIT STOPBIT)
//   exclude ID | clock ID | device NAME | pwm LOW HIGH
//   entry inout|process ID LIMIT MEMSIZE LOCATION-TEXT...   a catalogue entry
//   attr ID name|alias|title|help|in|out|chattering VALUE   an attribute of entry ID ("in"
//                                       and "out" take ROW:NAME, the connector label of row
//                                       ROW - 1)
//   attr ID port IDS [alias=A] [name=N] [pu=P]   own port(s) of entry ID
// '#' starts a comment line. SaveBoardXml only counts its calls.
#pragma once

#include "panel/model/app_services.h"
#include "panel/model/panel_cell.h"

#include <string>

namespace q3v::panel {

class FixtureServices : public PanelAppServices {
public:
    // False with `error` set when a line is not understood.
    bool Load(const std::string& text, std::string& error);

    CPortTable& TargetPorts() override { return ports_; }
    UartRecord& Uart(int channel) override { return channel == 6 ? uart6_ : uart0_; }
    std::string DeviceName() const override { return device_; }
    std::vector<std::string> ExcludedPorts() const override { return excluded_; }
    std::vector<std::string> ClockPorts() const override { return clock_; }
    int PwmLow() const override { return pwm_low_; }
    int PwmHigh() const override { return pwm_high_; }
    std::vector<CPanelCell*> Entries(Catalogue which) const override {
        std::vector<CPanelCell*> out;
        for (const auto& e : which == Catalogue::inout ? inout_ : process_) out.push_back(e.get());
        return out;
    }
    void SaveBoardXml() override { ++saves_; }
    CPanelBoard* OpenBoard() override { return board_; }
    void SetOpenBoard(CPanelBoard* board) { board_ = board; }
    int saves() const { return saves_; }

private:
    CPortTable ports_;
    UartRecord uart0_, uart6_;
    std::string device_;
    std::vector<std::string> excluded_, clock_;
    int pwm_low_ = 10, pwm_high_ = 81920;
    std::vector<std::unique_ptr<CPanelCell>> inout_, process_;
    int saves_ = 0;
    CPanelBoard* board_ = nullptr;
};

// Test part "PRB" (tools and tests only, registered with RegisterProbePart):
//   PRB <area I|O|P>,<layout>,<required tokens>[,<port>][,...]
// Input probes hold the R bytes a test sets; process probes copy L[k] to R[k] and U to D
// and count their Simulate calls; output probes keep what they are given.
void RegisterProbePart();

} // namespace q3v::panel
