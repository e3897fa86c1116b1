/*
 * Holds the table that ties each usage counter to its define, and the operand rewriting that
 * raises the key and switch counters. AdjustOperand relies on ReplaceAll's answer to count a call
 * once, however many names it replaced.
 */
#include "panel/compilers/cc/usage.h"

namespace q3v::panel::cc {

// In the order config.h lists them.
const std::vector<CounterRow> kCounterRows = {
    {&UsageCounters::m_nWebInUses, "#define\tWEBIN_USED\t\t(%d)"},
    {&UsageCounters::m_nWebOutUses, "#define\tWEBOUT_USED\t\t(%d)"},
    {&UsageCounters::m_nSegUses, "#define\tSEG_4_USED\t\t(%d)"},
    {&UsageCounters::m_nBuzzerUses, "#define\tBUZZ_USED\t\t(%d)"},
    {&UsageCounters::m_nAnalogUses, "#define\tANI_USED\t\t(%d)"},
    {&UsageCounters::m_nCounterUses, "#define\tCNT_USED\t\t(%d)"},
    {&UsageCounters::m_nKeyUses, "#define\tKEY_USED\t\t(%d)"},
    {&UsageCounters::m_nSwitchUses, "#define\tSW_USED\t\t(%d)"},
    {&UsageCounters::m_nLogicUses, "#define\tLGC_USED\t\t(%d)"},
    {&UsageCounters::m_nTimerUses, "#define\tTIM_USED\t\t(%d)"},
    {&UsageCounters::m_nPulseUses, "#define\tPULS_USED\t\t(%d)"},
    {&UsageCounters::m_nStepMotorUses, "#define\tSMOT_USED\t\t(%d)"},
    {&UsageCounters::m_nLcdUses, "#define\tLCD_USED\t\t(%d)"},
};

bool ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    bool found = false;
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos)) {
        text.replace(pos, from.size(), to);
        // Goes on behind the inserted text. "SWITCH" itself starts with "SW", so searching from
        // the same place would never end. For the same reason `from` must not be empty.
        pos += to.size();
        found = true;
    }
    return found;
}

std::string AdjustOperand(std::string_view text, UsageCounters& usage) {
    std::string adjusted(text);
    if (ReplaceAll(adjusted, "KEY", "BUTTON")) ++usage.m_nKeyUses;
    if (ReplaceAll(adjusted, "SW", "SWITCH")) ++usage.m_nSwitchUses;
    // Looks at the first character only, so in "F1,P1.0" the port gets no cast. The empty test
    // must come first, as front() needs a character.
    if (!adjusted.empty() && adjusted.front() == 'P') adjusted.insert(0, "(UCHAR)");
    return adjusted;
}

} // namespace q3v::panel::cc
