/*
 * Chooses a prompt's buttons and icon from its message id; a new message that asks a question
 * needs a case of its own, since an unlisted id offers nothing but OK.
 */
#include "ide/project/messages.h"
#include "ide/util/messages.h"

#include "ui/core/prompt.h"

namespace q3v::ide::msg {

unsigned PromptStyleOf(int id) {
    switch (id) {
    case kMsgSaveChanges:
        return ui::kMbYesNoCancel | ui::kMbIconExclamation;
    case kQ2401:
        return ui::kMbOkCancel | ui::kMbIconExclamation;
    case kQ2010:
    case kQ2402:
        return ui::kMbYesNo | ui::kMbIconQuestion;
    case kI3005:
        return ui::kMbOk | ui::kMbIconInformation;
    case kMsgOutOfMemory:
        return ui::kMbOk | ui::kMbIconStop;
    default:
        return ui::kMbOk | ui::kMbIconExclamation;
    }
}

} // namespace q3v::ide::msg
