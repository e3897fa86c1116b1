// A property-dialog runner for the family tests: answers each dialog with a queued result
// and list, and keeps every request it was given.
#pragma once

#include "panel/model/app_services.h"

#include <deque>
#include <string>
#include <vector>

namespace q3v::panel {

class ScriptedDialogs : public PropertyDialogRunner {
public:
    ScriptedDialogs() : previous_(SetPropertyDialogRunner(this)) {}
    ~ScriptedDialogs() override { SetPropertyDialogRunner(previous_); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // 1 OK with `tokens` as the dialog's list, 2 Cancel.
    void Answer(int result, std::vector<std::string> tokens = {}) { queue_.push_back({result, std::move(tokens)}); }
    int Run(const std::string&, const std::string&, std::vector<std::string>&) override { return 2; }
    int RunDialog(DialogRequest& request) override {
        requests.push_back(request);
        if (queue_.empty()) return 2;
        auto [result, tokens] = queue_.front();
        queue_.pop_front();
        if (result == 1) request.tokens = tokens;
        return result;
    }
    std::vector<DialogRequest> requests;

private:
    std::deque<std::pair<int, std::vector<std::string>>> queue_;
    PropertyDialogRunner* previous_;
};

} // namespace q3v::panel
