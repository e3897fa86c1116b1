// One side of the two-process clipboard test.
//   put    copies document text (CP932 with a side table) through ui::QtClipboard
//   plain  writes plain text only, as another program would
//   get    pastes and prints: status, whether the private copy was taken, text and side in hex
// put and plain print "ready" once they own the clipboard and serve it until another
// program takes it over or 20 s pass.
#include "ui/qt/clipboard_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Hex(const std::string& s) {
    std::string out;
    char b[4];
    for (const unsigned char c : s) {
        std::snprintf(b, sizeof b, "%02X", c);
        out += b;
    }
    return out;
}

int Serve(QApplication& app) {
    std::puts("ready");
    std::fflush(stdout);
    QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, &app, [&app] { app.quit(); });
    QTimer::singleShot(20000, &app, [&app] { app.exit(2); });
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    q3v::ui::QtClipboard clip;
    if (mode == "put") {
        const std::string text = "\x93\xfa\x96\x7b\x8c\xea\r\n\xb1";
        const std::string side("\x00\x01side", 6);
        if (clip.SetText(text, side) != q3v::ui::ClipboardStatus::kOk) return 1;
        return Serve(app);
    }
    if (mode == "plain") {
        QApplication::clipboard()->setText(QString::fromUtf8("外部"));
        return Serve(app);
    }
    if (mode == "get") {
        q3v::ui::ClipboardText got;
        const auto status = clip.GetText(got);
        std::printf("status=%d ours=%d text=%s side=%s\n", static_cast<int>(status), got.ours ? 1 : 0,
                    Hex(got.cp932).c_str(), Hex(got.layered).c_str());
        return 0;
    }
    std::fprintf(stderr, "usage: q3vclippeer put|plain|get\n");
    return 64;
}
