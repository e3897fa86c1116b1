// The application's input-method composition flag (1 while an editor view is inside a
// composition), as controls that must not take keys meanwhile read it. The application
// object installs its source when it is built; without one no composition is in progress.
#pragma once

namespace q3v::ide::util {

class ImeState {
public:
    virtual ~ImeState();
    virtual bool Composing() const = 0;
};

// Installs `state` (nullptr: none) and answers the one it replaces.
ImeState* SetImeState(ImeState* state);
bool ImeComposing();

// A flag set by hand, installed for its lifetime (tests, and code that knows the state).
class FixedImeState : public ImeState {
public:
    explicit FixedImeState(bool composing = false);
    ~FixedImeState() override;
    FixedImeState(const FixedImeState&) = delete;
    FixedImeState& operator=(const FixedImeState&) = delete;

    bool Composing() const override { return composing_; }
    void set_composing(bool composing) { composing_ = composing; }

private:
    bool composing_;
    ImeState* previous_;
};

} // namespace q3v::ide::util
