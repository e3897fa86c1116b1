#include "ide/project/messages.h"

#include "ui/core/prompt.h"

namespace q3v::ide::msg {

unsigned PromptStyleOf(int id) {
    switch (id) {
    case kQ2000:
        return ui::kMbYesNoCancel | ui::kMbIconExclamation;
    case kQ2401:
        return ui::kMbOkCancel | ui::kMbIconExclamation;
    case kQ2010:
    case kQ2402:
        return ui::kMbYesNo | ui::kMbIconQuestion;
    case kI3005:
        return ui::kMbOk | ui::kMbIconInformation;
    case kF0001:
        return ui::kMbOk | ui::kMbIconStop;
    default:
        return ui::kMbOk | ui::kMbIconExclamation;
    }
}

} // namespace q3v::ide::msg
