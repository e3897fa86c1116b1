/*
 * Describes the version box as data, one template per language, and leaves showing it and handling
 * its button to ui::Dialog; the constructor only picks the template.
 */
#include "panel/app/windows/zentro_about.h"

#include "ui/qt/dialog_template.h"

namespace q3v::panel::app {

namespace {

const ui::DialogTemplate& AboutTemplate(bool japanese) {
    using ui::ControlKind;
    // Static, so the returned reference stays valid after the call. Both templates share the id,
    // the size and the control rectangles, and a change to the layout or the version text has to
    // be made in each.
    static const ui::DialogTemplate en{
        .id = 100, .caption = "Version", .cx = 180, .cy = 56,
        .controls = {
            {-1, ControlKind::Icon, "128", {7, 7, 20, 20}},
            {-1, ControlKind::Static, "Zentro Lumo Version 3.5", {36, 10, 136, 8}},
            {-1, ControlKind::Static, "Logic panel designer for the Q3V0 boards", {36, 22, 136, 8}},
            {1, ControlKind::DefButton, "OK", {65, 36, 50, 14}},
        }};
    static const ui::DialogTemplate ja{
        .id = 100, .caption = "バージョン情報", .cx = 180, .cy = 56,
        .controls = {
            {-1, ControlKind::Icon, "128", {7, 7, 20, 20}},
            {-1, ControlKind::Static, "Zentro Lumo Version 3.5", {36, 10, 136, 8}},
            {-1, ControlKind::Static, "Q3V0 ボード用ロジックパネルデザイナ", {36, 22, 136, 8}},
            {1, ControlKind::DefButton, "OK", {65, 36, 50, 14}},
        }};
    return japanese ? ja : en;
}

} // namespace

CAboutDlg::CAboutDlg(bool japanese, QWidget* parent) : ui::Dialog(AboutTemplate(japanese), parent) {}

} // namespace q3v::panel::app
