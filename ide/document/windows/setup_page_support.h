// What the settings pages share: their message ids and texts, numeric edits with a spin
// beside them, the range check of a numeric edit, and the exchange of a page's table of
// fields.
#pragma once

#include "ui/qt/dialog.h"
#include "ui/qt/dialog_fields.h"
#include "ide/util/messages.h"

#include <string>

namespace q3v::ide {


// The settings pages' strings (messages and the file dialogs' texts), registered once.
void RegisterSetupPageStrings();

// Spin `spin` steps the number in edit `edit` from `low` to `high`: only its arrows show,
// the edit holds the number.
void AttachSpinToEdit(ui::Dialog& page, int spin, int edit, int low, int high);

// Exchanges the number of edit `id`; saving a text that is not a whole number from `low`
// to `high` shows the standard range message and fails the exchange at the edit.
void DdxNumberInRange(ui::DataExchange& dx, int id, int& value, int low, int high);

// A page's table of fields (Page::Fields()) moved between its members and its controls,
// the numbers with the range message.
template <class Page> void ExchangePageFields(ui::DataExchange& dx, Page& page) {
    ui::ExchangeFields(dx, page, Page::Fields(), DdxNumberInRange);
}

// A value that must be one of first..last, else `fallback`.
inline int InRangeOr(int value, int first, int last, int fallback) {
    return value < first || value > last ? fallback : value;
}

} // namespace q3v::ide
