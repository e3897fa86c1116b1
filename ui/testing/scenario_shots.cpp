#include "ui/testing/scenario_shots.h"

#include "ui/testing/scenario.h"
#include "ui/testing/scenario_input.h"
#include "ui/testing/shots.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace q3v::ui::testing {

namespace {

QString html_escape(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

// The time the index names: SOURCE_DATE_EPOCH when set, so that reruns match.
QString made_at() {
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    const QDateTime t = ok ? QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC)
                           : QDateTime::currentDateTimeUtc();
    return t.toString(Qt::ISODate);
}

std::vector<QWidget*> visible_windows() {
    std::vector<QWidget*> main, others, popups;
    QWidget* m = ScenarioMainWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Desktop) continue;
        if (w == m) main.push_back(w);
        else if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) popups.push_back(w);
        else others.push_back(w);
    }
    // Popups in the order they opened: a submenu over its menu.
    std::stable_sort(popups.begin(), popups.end(), [](QWidget* a, QWidget* b) {
        auto depth = [](QWidget* w) {
            int d = 0;
            for (auto* m = qobject_cast<QMenu*>(w); m; m = qobject_cast<QMenu*>(m->parentWidget()))
                ++d;
            return d;
        };
        return depth(a) < depth(b);
    });
    main.insert(main.end(), others.begin(), others.end());
    main.insert(main.end(), popups.begin(), popups.end());
    return main;
}

} // namespace

ShotBook::ShotBook(const QString& case_name) : case_(case_name), folder_(shot_folder(case_name)) {
    QDir dir(folder_);
    for (const QString& f : dir.entryList({"*.png", "index.html"}, QDir::Files)) dir.remove(f);
}

QImage ShotBook::Grab() {
    const std::vector<QWidget*> windows = visible_windows();
    // Painting reaches a real display after the event loop has run.
    WaitInStep([&windows] {
        for (QWidget* w : windows)
            if (w->windowHandle() && !w->windowHandle()->isExposed()) return false;
        return true;
    }, 2000);
    WaitInStep([] { return false; }, 150);
    QRect area;
    for (QWidget* w : windows) area |= w->frameGeometry();
    if (QGuiApplication::platformName() != "offscreen") {
        // The screen as it shows, cut to the program's windows.
        QScreen* s = QGuiApplication::primaryScreen();
        if (!s) return {};
        const QRect cut = area.isEmpty() ? s->geometry() : area.intersected(s->geometry());
        return s->grabWindow(0, cut.x(), cut.y(), cut.width(), cut.height()).toImage();
    }
    if (area.isEmpty()) return {};
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(QColor(0x40, 0x40, 0x48));
    QPainter p(&image);
    for (QWidget* w : windows) p.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
    return image;
}

bool ShotBook::Take(const std::string& name, int line, const std::string& step,
                    std::string* error) {
    const QImage image = Grab();
    const QString file = QStringLiteral("%1-%2").arg(entries_.size() + 1, 2, 10, QChar('0'))
                             .arg(QString::fromStdString(name));
    if (image.isNull() || !save_shot(case_, file, image)) {
        *error = "shot " + file.toStdString() + " could not be taken or written";
        return false;
    }
    entries_.push_back({file + ".png", line, step});
    write_index();
    return true;
}

void ShotBook::write_index() const {
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
        "<style>body{font-family:sans-serif} figure{margin:1em 0} img{border:1px solid #888;"
        "max-width:100%}</style></head>\n<body><h1>%1</h1>\n<p>%2, %3</p>\n")
                       .arg(case_.toHtmlEscaped(), made_at(),
                            QGuiApplication::platformName().toHtmlEscaped());
    for (const Entry& e : entries_)
        html += QStringLiteral("<figure><figcaption>%1 (line %2: <code>%3</code>)</figcaption>"
                               "<img src=\"%1\" alt=\"%1\"></figure>\n")
                    .arg(e.file.toHtmlEscaped()).arg(e.line).arg(html_escape(e.step));
    html += QStringLiteral("</body></html>\n");
    QFile f(folder_ + "/index.html");
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(html.toUtf8());
}

} // namespace q3v::ui::testing
