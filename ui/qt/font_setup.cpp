/*
 * One table drives both the name lookup and the substitutions registered with Qt, so the two
 * agree. The Japanese translator is a child of the application object, which is where the switch
 * to English finds it again.
 */
#include "ui/qt/font_setup.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace q3v::ui {

namespace {

struct Substitution {
    const char* from;
    const char* to;
};

constexpr Substitution kSubstitutions[] = {
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS Gothic", "IPAGothic"},
    {"MS PGothic", "IPAPGothic"},
};

} // namespace

QString SubstituteFontFamily(const QString& family) {
    for (const Substitution& s : kSubstitutions)
        if (family == QString::fromUtf8(s.from)) return QString::fromUtf8(s.to);
    return family;
}

bool SetUpJapaneseUi(QCoreApplication& app) {
    // Registered before the translation is loaded, so the substitutions stay in force even when
    // the result is false.
    for (const Substitution& s : kSubstitutions)
        QFont::insertSubstitution(QString::fromUtf8(s.from), QString::fromUtf8(s.to));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Japanese), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void UseEnglishToolkitTexts(QCoreApplication& app) {
    // Takes every translator below the application object, not just the one installed above.
    for (QTranslator* t : app.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace q3v::ui
