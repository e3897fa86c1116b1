// The helper every page-state function builds its state with: the page's ShowCheck,
// ShowRadio, ShowChoice and EnableItem over a state instead of the controls.
#pragma once

#include "plugins/compiler/windows/cc_page_state.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace q3v::ccq3v0p {

class StateBuilder {
public:
    explicit StateBuilder(const CCOptionSet& edit) : edit_(edit) {}

    int Check(int control, int item) {
        const int v = edit_.GetValue(item);
        state_[control].checked = v == 1;
        return v;
    }
    void Radio(int item, std::initializer_list<int> buttons) {
        const int shown = CodeToControl(item, edit_.GetValue(item));
        for (int b : buttons)
            state_[b].checked = b == shown;
    }
    void Choice(int control, int item) {
        state_[control].selected = CodeToControl(item, edit_.GetValue(item));
    }
    void Enable(std::initializer_list<int> controls, bool on) {
        for (int c : controls)
            state_[c].enabled = on;
    }
    ControlState& operator[](int control) { return state_[control]; }
    PageState Finish(const std::string& command_line) {
        state_[kIdcCommandLine].text = command_line;
        return std::move(state_);
    }

private:
    const CCOptionSet& edit_;
    PageState state_;
};

} // namespace q3v::ccq3v0p
