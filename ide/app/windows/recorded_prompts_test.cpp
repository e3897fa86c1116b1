// The recording presenter of recorded_prompts_for_tests.h.
#include "ide/app/windows/recorded_prompts_for_tests.h"

#include "ui/core/prompt.h"

namespace q3v::ide::app::testing {

struct PromptRecording::Impl : ui::PromptPresenter {
    int answer = 1;
    std::vector<RecordedPrompt> shown;
    ui::PromptPresenter* previous = nullptr;
    // Returns without showing anything, so a test does not wait for a user.
    int Present(const ui::PromptRequest& r) override {
        shown.push_back({r.id, r.style, r.text});
        return answer;
    }
};

PromptRecording::PromptRecording(int answer) : impl_(std::make_unique<Impl>()) {
    impl_->answer = answer;
    impl_->previous = ui::SetPromptPresenter(impl_.get());
}

PromptRecording::~PromptRecording() {
    // Puts back the presenter that was replaced. Nested recordings must end in reverse order, or
    // the last one would reinstall a presenter that is already destroyed.
    ui::SetPromptPresenter(impl_->previous);
}

const std::vector<RecordedPrompt>& PromptRecording::shown() const {
    return impl_->shown;
}

} // namespace q3v::ide::app::testing
