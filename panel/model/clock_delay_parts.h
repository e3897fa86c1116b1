// The clock (CLK: a square wave of period 2T on its right connector) and the delay (DLY: its
// left input repeated on its right output after a set time). Both count the simulation
// clock in 10-ms units and edit their time in the time dialog.
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CClockPart : public CPanelPart {
public:
    explicit CClockPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    void UpdateCaption() override;
    int EditProperties() override;
    int Simulate(int time) override;

private:
    int off_time_ = 0, on_time_ = 0, period_ = 0;
};

class CDelayPart : public CPanelPart {
public:
    explicit CDelayPart(const std::string& text);
    std::string GetRightLabel(int row) const override;
    void UpdateCaption() override;
    int EditProperties() override;
    int Simulate(int time) override;

private:
    int last_input_ = 0, off_time_ = 0, on_time_ = 0;
};

// The time dialog's text for a time token: "%02d%02d%02d.%03d" (hours, minutes, seconds,
// milliseconds).
std::string TimeDialogText(const std::string& token);
// The token for the dialog's result "HHMMSS.cc"; `clock` rounds the hundredths of times
// from 5 to 19 minutes down to a multiple of 5, the delay rounds them always.
std::string TimeTokenFromDialog(const std::string& result, bool clock);

} // namespace q3v::panel
