#include "ui/testing/shots.h"

#include <QDir>

namespace q3v::ui::testing {

QString shot_folder(const QString& test_case) {
    QString root = qEnvironmentVariable("Q3V_GUI_SHOTS");
    if (root.isEmpty()) root = QStringLiteral(Q3V_GUI_SHOTS_DEFAULT);
    const QString dir = root + "/" + test_case;
    QDir().mkpath(dir);
    return dir;
}

bool save_shot(const QString& test_case, const QString& name, const QImage& image) {
    return image.save(shot_folder(test_case) + "/" + name + ".png", "PNG");
}

} // namespace q3v::ui::testing
