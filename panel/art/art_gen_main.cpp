// The art generator, run at build time: draws every picture of the art table into
// OUT/bitmap/<id>.png, OUT/icon/<id>.png and OUT/cursor/<id>.png and writes OUT/panel_art.qrc
// that embeds them under ":/q3v/".
#include "panel/art/art_draw.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace q3v::panel::art;

namespace {

// The name serves both as the folder on disk and as part of the resource path, so the two cannot
// drift apart.
const char* Folder(ArtKind kind) {
    switch (kind) {
    case ArtKind::bitmap: return "bitmap";
    case ArtKind::icon: return "icon";
    case ArtKind::cursor: return "cursor";
    }
    // Reached only by a value outside the enumerators; it gives the function a result on that path
    // too.
    return "bitmap";
}

} // namespace

// Returns 2 for wrong usage, 1 for a failed picture or file and 0 on success, so a build step can
// stop on failure.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: panel_art_gen OUT-FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QString qrc = "<RCC>\n  <qresource prefix=\"/q3v\">\n";
    for (const ArtEntry& e : ArtTable()) {
        std::string error;
        QImage image = DrawArt(e, error);
        if (image.isNull()) {
            std::fprintf(stderr, "panel_art_gen: %s\n", error.c_str());
            return 1;
        }
        // Relative to the folder of the .qrc file, as resource entries are. Bitmap 201 becomes
        // bitmap/201.png and is later found as :/q3v/bitmap/201.png.
        const QString name = QStringLiteral("%1/%2.png").arg(Folder(e.kind)).arg(e.id);
        // Does no harm when the folder exists. If it cannot be made, the save below fails and
        // reports it.
        QDir().mkpath(out + "/" + Folder(e.kind));
        if (!image.save(out + "/" + name, "PNG")) {
            std::fprintf(stderr, "panel_art_gen: cannot write %s\n", qPrintable(name));
            return 1;
        }
        qrc += "    <file>" + name + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    // Written last, so a run that fails on a picture leaves no new list naming files that were not
    // made.
    QFile file(out + "/panel_art.qrc");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    // The temporary stream flushes into the file when it is destroyed at the end of this
    // statement, while the file is still open.
    QTextStream(&file) << qrc;
    return 0;
}
