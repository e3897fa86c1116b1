// A recording prompt presenter for tests whose files also hold the dialog classes (their
// headers and the prompt service's both name the button codes).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace q3v::ide::app::testing {

struct RecordedPrompt {
    int id = 0;
    unsigned style = 0;
    std::string text;
};

// Answers every prompt with `answer` and keeps it, while it lives.
class PromptRecording {
public:
    explicit PromptRecording(int answer = 1);
    ~PromptRecording();
    PromptRecording(const PromptRecording&) = delete;
    PromptRecording& operator=(const PromptRecording&) = delete;
    const std::vector<RecordedPrompt>& shown() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace q3v::ide::app::testing
