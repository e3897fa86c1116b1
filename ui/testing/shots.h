// Screenshots of tests: build/gui-shots/<case>/<NN-name>.png, looked at by a person and never
// compared.
#pragma once

#include <QImage>
#include <QString>

namespace q3v::ui::testing {

// The folder of a case's shots ($Q3V_GUI_SHOTS, else the build tree's gui-shots), created.
QString shot_folder(const QString& test_case);
// Writes the image as <folder>/<name>.png; false when it cannot be written.
bool save_shot(const QString& test_case, const QString& name, const QImage& image);

} // namespace q3v::ui::testing
