// A dialog's fields as one table: a row per member, naming its control, how the control
// shows the value, the range of a number and, for a value kept under a name (a settings
// value), that name. One walk moves the whole table between the members and the controls
// (DoDataExchange); another hands each named value to whoever keeps the values.
//
//   class CSearchPage : public ui::PropertyPage {
//   public:
//       static std::span<const ui::Field<CSearchPage>> Fields() {
//           static const ui::Field<CSearchPage> rows[] = {
//               ui::CheckField(1001, &CSearchPage::Wrap, "Wrap"),
//               ui::NumberField(1002, &CSearchPage::Depth, 1, 9, "Depth"),
//           };
//           return rows;
//       }
//       int Wrap = 1, Depth = 3;
//   protected:
//       // RangeMessage: the program's exchange of a number with a range (a RangedExchange).
//       void DoDataExchange(ui::DataExchange& dx) override {
//           ui::ExchangeFields(dx, *this, Fields(), RangeMessage);
//       }
//   };
#pragma once

#include "ui/qt/dialog.h"

#include <span>
#include <string>
#include <variant>

namespace q3v::ui {

// How a field's control shows its value.
enum class FieldControl {
    None,   // no control: the owner's own code shows the value (a list, a group of buttons)
    Check,  // check state 0, 1 or 2 of a check box
    Radio,  // index of the checked button of the radio group that starts at the id
    Text,   // text of an edit
    Number, // whole number of an edit, from `low` to `high`
};

template <class Owner> struct Field {
    int id = 0; // the control; 0 with FieldControl::None
    FieldControl control = FieldControl::None;
    std::variant<int Owner::*, std::string Owner::*> member;
    const char* key = nullptr; // the name the value is kept under; null: kept by code
    int low = 0, high = 0;
};

template <class Owner>
constexpr Field<Owner> CheckField(int id, int Owner::*member, const char* key = nullptr) {
    return {id, FieldControl::Check, member, key};
}
template <class Owner>
constexpr Field<Owner> RadioField(int id, int Owner::*member, const char* key = nullptr) {
    return {id, FieldControl::Radio, member, key};
}
template <class Owner>
constexpr Field<Owner> TextField(int id, std::string Owner::*member, const char* key = nullptr) {
    return {id, FieldControl::Text, member, key};
}
template <class Owner>
constexpr Field<Owner> NumberField(int id, int Owner::*member, int low, int high,
                                   const char* key = nullptr) {
    return {id, FieldControl::Number, member, key, low, high};
}
// A kept value the owner's code shows.
template <class Owner, class Value>
constexpr Field<Owner> KeptField(Value Owner::*member, const char* key) {
    return {0, FieldControl::None, member, key};
}

// The exchange of a number with a range: saving a text outside it tells the user and fails
// the exchange at the control.
using RangedExchange = void (*)(DataExchange& dx, int id, int& value, int low, int high);

// Every row with a control, in table order, as the single Ddx calls would.
template <class Owner>
void ExchangeFields(DataExchange& dx, Owner& owner, std::span<const Field<Owner>> fields,
                    RangedExchange ranged) {
    for (const Field<Owner>& f : fields) {
        if (const auto* number = std::get_if<int Owner::*>(&f.member)) {
            int& value = owner.**number;
            switch (f.control) {
            case FieldControl::Check: DdxCheck(dx, f.id, value); break;
            case FieldControl::Radio: DdxRadio(dx, f.id, value); break;
            case FieldControl::Number: ranged(dx, f.id, value, f.low, f.high); break;
            case FieldControl::Text:
            case FieldControl::None: break;
            }
        } else if (f.control == FieldControl::Text) {
            DdxText(dx, f.id, owner.*std::get<std::string Owner::*>(f.member));
        }
    }
}

// `visit(key, value)` for every row with a key, `value` the member (int& or std::string&).
template <class Owner, class Visit>
void ForEachKeptField(Owner& owner, std::span<const Field<Owner>> fields, Visit&& visit) {
    for (const Field<Owner>& f : fields)
        if (f.key) std::visit([&](auto member) { visit(f.key, owner.*member); }, f.member);
}

} // namespace q3v::ui
