/*
 * Tests QtClipboard against the real application clipboard, and DropTarget with drag and drop
 * events built by hand. The clipboard tests write through one side, QtClipboard or plain Qt, and
 * read through the other, so they check the formats as well as the round trip. The drop tests feed
 * text/uri-list data to DroppedFiles directly and then through a widget's events. Clipboard
 * contents are shared by the process, so the order of steps within a test matters.
 */
#include "ui/qt/clipboard_qt.h"
#include "ui/qt/drop_target.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

const std::string kNihongo = "\x93\xfa\x96\x7b\x8c\xea"; // 日本語 in CP932

TEST(QtClipboard, RoundTripCarriesTheExactBytesAndPlainUtf8) {
    QtClipboard clip;
    // The length is given because the first byte is zero; without it the string would be empty.
    // The layered bytes must come back whole, all 6 of them.
    const std::string side("\x00\x07side", 6);
    ASSERT_EQ(clip.SetText("x\r\n" + kNihongo, side), ClipboardStatus::kOk);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    // Reads Qt's clipboard directly, so the UTF-8 text is checked as another program would see it,
    // not through GetText.
    EXPECT_EQ(mime->text(), QString::fromUtf8("x\r\n日本語"));
    EXPECT_TRUE(mime->hasFormat(kLayeredMime));
    ClipboardText got;
    ASSERT_EQ(clip.GetText(got), ClipboardStatus::kOk);
    EXPECT_TRUE(got.ours);
    EXPECT_EQ(got.cp932, "x\r\n" + kNihongo);
    EXPECT_EQ(got.layered, side);
}

TEST(QtClipboard, ForeignAndMalformedContents) {
    QtClipboard clip;
    ClipboardText got;
    // A foreign writer's plain text.
    QApplication::clipboard()->setText(QString::fromUtf8("日本"));
    ASSERT_EQ(clip.GetText(got), ClipboardStatus::kOk);
    EXPECT_FALSE(got.ours);
    // Two characters of two bytes each: 日本 is the first 4 of the 6 bytes in kNihongo.
    EXPECT_EQ(got.cp932, kNihongo.substr(0, 4));
    // A private entry that is not ours.
    auto* mime = new QMimeData;
    mime->setText(QString::fromUtf8("日本語"));
    // The private format is present, but these 5 bytes are not accepted as the program's own. The
    // paste must fall back to the plain text and report ours as false.
    mime->setData(kLayeredMime, QByteArray("Q3VL\x01", 5));
    QApplication::clipboard()->setMimeData(mime);
    ASSERT_EQ(clip.GetText(got), ClipboardStatus::kOk);
    EXPECT_FALSE(got.ours);
    EXPECT_EQ(got.cp932, kNihongo);
    // Nothing that is text, and text without a CP932 form.
    QApplication::clipboard()->clear();
    EXPECT_EQ(clip.GetText(got), ClipboardStatus::kNoText);
    QApplication::clipboard()->setText(QString::fromUtf8("\U0001F600"));
    EXPECT_EQ(clip.GetText(got), ClipboardStatus::kNotConvertible);
    // 0x81 is a CP932 lead byte with no trail byte after it. The failed SetText must leave the
    // clipboard alone, so the emoji set just before is still there in the next check.
    EXPECT_EQ(clip.SetText("\x81", ""), ClipboardStatus::kNotConvertible);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("\U0001F600"));
    // A clipboard the platform does not have cannot be opened.
    if (!QApplication::clipboard()->supportsSelection()) {
        QtClipboard selection(QClipboard::Selection);
        EXPECT_EQ(selection.GetText(got), ClipboardStatus::kCannotOpen);
        EXPECT_EQ(selection.SetText("a", ""), ClipboardStatus::kCannotOpen);
    }
}

// Builds drag data from raw text/uri-list bytes, with one CRLF-ended URL per line. The caller owns
// the result.
QMimeData* UriList(const QByteArray& list) {
    auto* mime = new QMimeData;
    mime->setData("text/uri-list", list);
    return mime;
}

TEST(DropTarget, FilesArriveAbsoluteInDropOrderAndOtherUrlsAreLeftOut) {
    std::unique_ptr<QMimeData> mime(UriList("file:///tmp/b.c\r\nhttp://example.invalid/x\r\n"
                                            "file:///tmp/a%20b.h\r\nfile:///work/z.qlw\r\n"));
    // The http entry is dropped, %20 becomes a space, and the rest keep the order of the list
    // rather than being sorted.
    EXPECT_EQ(DroppedFiles(*mime), (std::vector<std::string>{"/tmp/b.c", "/tmp/a b.h", "/work/z.qlw"}));
    std::unique_ptr<QMimeData> none(UriList("http://example.invalid/\r\n"));
    EXPECT_TRUE(DroppedFiles(*none).empty());
    // A path given as plain text is not a dropped file; only URLs count.
    QMimeData text;
    text.setText("/tmp/a.c");
    EXPECT_TRUE(DroppedFiles(text).empty());
}

TEST(DropTarget, ADropReachesTheHandlerOnlyWithFiles) {
    QWidget w;
    std::vector<std::vector<std::string>> drops;
    new DropTarget(&w, [&](const std::vector<std::string>& f) { drops.push_back(f); });
    EXPECT_TRUE(w.acceptDrops());
    std::unique_ptr<QMimeData> files(UriList("file:///a/1\r\nfile:///a/2\r\nfile:///a/3\r\n"));
    std::unique_ptr<QMimeData> web(UriList("https://example.invalid/\r\n"));
    for (QMimeData* m : {files.get(), web.get()}) {
        // A drop goes to the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, m, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &enter);
        // Acceptance is decided on entry: the drag with files is taken, the one with only a web
        // address is not.
        EXPECT_EQ(enter.isAccepted(), m == files.get());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, m, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &drop);
        EXPECT_EQ(drop.isAccepted(), m == files.get());
    }
    // Two drops were sent but the handler ran once, with all three files in a single call.
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], (std::vector<std::string>{"/a/1", "/a/2", "/a/3"}));
}

} // namespace
} // namespace q3v::ui
