#include "ide/util/ime_state.h"

#include "ui/core/service_slot.h"

namespace q3v::ide::util {

namespace {
q3v::ui::ServiceSlot<ImeState> g_state;
}

ImeState::~ImeState() = default;

ImeState* SetImeState(ImeState* state) {
    return g_state.set(state);
}

bool ImeComposing() {
    const ImeState* s = g_state.get();
    return s && s->Composing();
}

FixedImeState::FixedImeState(bool composing)
    : composing_(composing), previous_(SetImeState(this)) {}

FixedImeState::~FixedImeState() {
    SetImeState(previous_);
}

} // namespace q3v::ide::util
