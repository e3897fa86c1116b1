// The usage counters of one run and the operand adjustment that raises two of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q3v::panel::cc {

// Plain integers: a large design must not wrap a counter and lose its define or module.
struct UsageCounters {
    int m_nSegUses = 0;
    int m_nKeyUses = 0;
    int m_nSwitchUses = 0;
    int m_nLogicUses = 0;
    int m_nBuzzerUses = 0;
    int m_nAnalogUses = 0;
    int m_nCounterUses = 0;
    int m_nTimerUses = 0;
    int m_nPulseUses = 0;
    int m_nStepMotorUses = 0;
    int m_nLcdUses = 0;
    int m_nWebInUses = 0;
    int m_nWebOutUses = 0;

    bool WebUsed() const { return m_nWebInUses > 0 || m_nWebOutUses > 0; }
};

// One counter and its config.h define, written when the counter is above zero.
struct CounterRow {
    int UsageCounters::*counter;
    const char* define; // a format text with one %d
};
extern const std::vector<CounterRow> kCounterRows;

// "KEY" becomes "BUTTON" and "SW" becomes "SWITCH", each counting once per call; a port bit
// (leading P) gets a "(UCHAR)" cast.
std::string AdjustOperand(std::string_view text, UsageCounters& usage);

// Every occurrence of `from` replaced by `to`; answers whether there was one.
bool ReplaceAll(std::string& text, std::string_view from, std::string_view to);

} // namespace q3v::panel::cc
