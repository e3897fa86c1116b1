// The X smoke case: a real window on the xcb platform (under Xvfb) with Japanese text,
// grabbed from the screen into a PNG that a person looks at. Proves the X packages, the
// platform plug-in and the fonts together.
#include "ui/testing/fonts.h"
#include "ui/testing/shots.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "smoke: platform is %s, not xcb\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    if (const QString missing = q3v::ui::testing::missing_japanese_fonts(); !missing.isEmpty()) {
        std::fprintf(stderr, "smoke: %s\n", qPrintable(missing));
        return 1;
    }
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("Q3V0 ｽﾓｰｸ"));
    auto* layout = new QVBoxLayout(&window);
    auto* fixed = new QLabel(QString::fromUtf8("IPAゴシック: ﾌｫﾙﾀﾞの選択 日本語テキスト"));
    fixed->setFont(QFont("IPAGothic", 14));
    auto* proportional = new QLabel(QString::fromUtf8("IPAPゴシック: 設定を保存できません。"));
    proportional->setFont(QFont("IPAPGothic", 14));
    layout->addWidget(fixed);
    layout->addWidget(proportional);
    window.resize(480, 120);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 5000)) {
        std::fprintf(stderr, "smoke: the window was never exposed\n");
        return 1;
    }
    QTest::qWait(200); // let the first paint reach the screen
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    if (shot.isNull() || !q3v::ui::testing::save_shot("smoke", "01-window", shot)) {
        std::fprintf(stderr, "smoke: no screenshot\n");
        return 1;
    }
    std::printf("smoke: %s/01-window.png (%dx%d)\n", qPrintable(q3v::ui::testing::shot_folder("smoke")),
                shot.width(), shot.height());
    return 0;
}
