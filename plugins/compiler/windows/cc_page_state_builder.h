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
    // A page of groups chosen by combo box `group_combo`: every other control but the
    // command line is shown only when it is in group `group`.
    PageState FinishGroups(const std::string& command_line, int group_combo,
                           bool (*in_group)(int id, int group), int group) {
        PageState state = Finish(command_line);
        for (auto& [id, control] : state)
            if (id != group_combo && id != kIdcCommandLine)
                control.shown = in_group(id, group);
        return state;
    }

private:
    const CCOptionSet& edit_;
    PageState state_;
};

} // namespace q3v::ccq3v0p
