// The frame's window closes and switches recorded through the installed key-record sink:
// the operation's keyword and options by their names in the macro's keyword table, a text
// argument in the macro's code page, a number after an option that takes one as its value.
#pragma once

#include "ide/app/child_frame_rules.h"

#include <functional>

namespace q3v::ide::app {

class KeySinkRecorder : public OperationRecorder {
public:
    // `lastCommand` answers the command the recorder took last.
    explicit KeySinkRecorder(std::function<unsigned()> lastCommand)
        : lastCommand_(std::move(lastCommand)) {}
    bool IsKeyRecording() override;
    unsigned LastRecordedCommand() override { return lastCommand_ ? lastCommand_() : 0; }
    void RecordOperation(const std::string& keyword, const std::string& text,
                         const std::vector<std::string>& options) override;

private:
    std::function<unsigned()> lastCommand_;
};

} // namespace q3v::ide::app
