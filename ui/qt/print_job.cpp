/*
 * Runs a client's job either onto a printer or into preview pictures, calling the same client
 * methods for both. The client draws in hundredths of an inch with y growing upwards, and a
 * flipping surface negates y on the way to the painter. A printed job uses one context for all its
 * pages inside RunPrintLoop; the preview makes a new context per page and keeps the resulting
 * picture. The preview carries one PrintInfo from page to page, so pages must first be visited in
 * order.
 */
#include "ui/qt/print_job.h"

#include "ui/core/prompt.h"
#include "ui/qt/print_surface.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace q3v::ui {

// --- printers ---

QStringList PrinterNames() {
    // A system printer with the same name as the PDF entry is dropped first, so the name occurs
    // once, at the end.
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.removeAll(QString::fromLatin1(kPdfPrinterName));
    names.append(QString::fromLatin1(kPdfPrinterName));
    return names;
}

QString DefaultPrinterName() {
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? QString::fromLatin1(kPdfPrinterName) : name;
}

// The PDF name is tested before the system's list, so it never selects a system printer. A name
// the list lacks, such as that of a printer since removed, falls through to the PDF branch.
void SetUpPrinter(QPrinter& printer, const QString& name, const QString& pdf_path) {
    const bool system = name != QLatin1String(kPdfPrinterName) &&
                        QPrinterInfo::availablePrinterNames().contains(name);
    if (system) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
        return;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf_path);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

PrinterDescription DescribePrinter(const QString& name) {
    PrinterDescription d;
    if (name == QLatin1String(kPdfPrinterName)) {
        d.state = QStringLiteral("準備完了");
        d.kind = QStringLiteral("PDF");
        d.place = QStringLiteral("ﾌｧｲﾙ");
        return d;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    d.state = info.isNull() ? QStringLiteral("ｴﾗｰ") : QStringLiteral("準備完了");
    d.kind = info.makeAndModel();
    d.place = info.location();
    d.comment = info.description();
    return d;
}

// --- the context ---

namespace {

class QtPrintFont : public PrintFont {
public:
    // font_ is built from the member face_, since the parameter has been moved from by then. This
    // relies on face_ being declared before font_: members are initialised in declaration order.
    QtPrintFont(std::string face, int tenths)
        : face_(std::move(face)), tenths_(tenths),
          font_(PainterPrintDC::PointFont(QString::fromStdString(face_), tenths)) {}
    std::string Face() const override { return face_; }
    int Tenths() const override { return tenths_; }
    const QFont& font() const { return font_; }

private:
    std::string face_;
    int tenths_;
    QFont font_;
};

QString Utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Negating y swaps the upper and lower edges, so min and max put them back in order: {20, -30, 40,
// -50} becomes {20, 30, 40, 50}.
Rect Flipped(const Rect& r) {
    return Rect{std::min(r.left, r.right), std::min(-r.top, -r.bottom), std::max(r.left, r.right),
                std::max(-r.top, -r.bottom)};
}

} // namespace

// The client's y grows upwards; the painter's down.
class PainterPrintDC::Flip : public DrawSurface {
public:
    explicit Flip(DrawSurface& inner) : inner_(inner) {}
    void SetTextColor(const Color& c) override { inner_.SetTextColor(c); }
    void SetBackColor(const Color& c) override { inner_.SetBackColor(c); }
    void DrawText(int x, int y, std::string_view utf8) override { inner_.DrawText(x, -y, utf8); }
    void FillRect(const Rect& r, const Color& c) override { inner_.FillRect(Flipped(r), c); }
    bool DrawBitmap(int x, int y, int id, int width, int height) override {
        return inner_.DrawBitmap(x, -y, id, width, height);
    }
    void DrawFocusRect(const Rect& r) override { inner_.DrawFocusRect(Flipped(r)); }
    void DrawLine(int x1, int y1, int x2, int y2, const Color& c) override {
        inner_.DrawLine(x1, -y1, x2, -y2, c);
    }
    void DrawTextBox(const Rect& r, std::string_view utf8, unsigned flags) override {
        inner_.DrawTextBox(Flipped(r), utf8, flags);
    }
    bool DrawPicture(const Rect& r, std::string_view png) override {
        return inner_.DrawPicture(Flipped(r), png);
    }

private:
    DrawSurface& inner_;
};

PainterPrintDC::PainterPrintDC(QPainter& painter, Rect page, bool printing)
    : painter_(painter), page_(page), printing_(printing),
      surface_(std::make_unique<PainterSurface>(painter)),
      flip_(std::make_unique<Flip>(*surface_)) {
    // A painter that is not active takes no font; the measuring methods then use the default font,
    // so text can still be laid out.
    if (painter_.isActive()) painter_.setFont(DefaultFont());
}

// Defined here because Flip is complete only in this file, and unique_ptr needs the complete type
// to delete it.
PainterPrintDC::~PainterPrintDC() = default;

bool PainterPrintDC::HasOutput() const { return painter_.isActive(); }

DrawSurface& PainterPrintDC::Surface() { return *flip_; }

// 100 tenths give 100 * 100 / 720 = 13.9, rounded to 14 units. The floor of 1 is there because Qt
// refuses a pixel size of 0, which 3 tenths would round to.
QFont PainterPrintDC::PointFont(const QString& face, int tenths) {
    QFont f(face);
    f.setStyleHint(QFont::TypeWriter);
    // Unhinted glyphs advance the same at every resolution: what is measured here is what a
    // page of any printer or zoom draws.
    f.setHintingPreference(QFont::PreferNoHinting);
    // A point is 1/72 inch; the context's unit 1/100.
    f.setPixelSize(std::max(1, int(std::lround(tenths * 100.0 / 720.0))));
    return f;
}

QFont PainterPrintDC::DefaultFont() {
    return PointFont(QApplication::font().family(), 100);
}

std::unique_ptr<PrintFont> PainterPrintDC::CreatePointFont(std::string_view face, int tenths) {
    if (tenths < 1) return nullptr;
    return std::make_unique<QtPrintFont>(std::string(face), tenths);
}

// Returns the earlier selection so that a caller can put it back; null stands for the default
// font, both as argument and as result. The context does not own the font. A PrintFont of another
// class also selects the default, since the cast finds no QFont in it.
const PrintFont* PainterPrintDC::SelectFont(const PrintFont* font) {
    const PrintFont* old = selected_;
    selected_ = font;
    const auto* qt = dynamic_cast<const QtPrintFont*>(font);
    if (painter_.isActive()) painter_.setFont(qt ? qt->font() : DefaultFont());
    return old;
}

// Height is the sum of the rounded parts, so ascent + descent == height holds exactly: 11.4 and
// 2.4 give 11 + 2 = 13, where rounding their sum would give 14.
bool PainterPrintDC::GetTextMetrics(PrintTextMetrics& m) const {
    const QFontMetricsF fm(painter_.isActive() ? painter_.font() : DefaultFont());
    m.ascent = int(std::lround(fm.ascent()));
    m.descent = int(std::lround(fm.descent()));
    m.height = m.ascent + m.descent;
    m.externalLeading = int(std::lround(std::max<qreal>(0, fm.leading())));
    // The half-width cell: the advance of a digit (faces made for columns give all
    // half-width glyphs that advance).
    m.aveCharWidth = int(std::lround(fm.horizontalAdvance(QLatin1Char('0'))));
    return m.height > 0;
}

int PainterPrintDC::TextWidth(std::string_view utf8) const {
    const QFontMetricsF fm(painter_.isActive() ? painter_.font() : DefaultFont());
    return int(std::lround(fm.horizontalAdvance(Utf8(utf8))));
}

// --- the job ---

namespace {

// With SOURCE_DATE_EPOCH set, a PDF's creation date is that moment (UTC), so that the same
// job writes the same file. The date keeps its length: nothing else moves.
void StampPdfDate(const QString& path) {
    // A value of 1700000000 gives the stamp 20231114221320; text that is not a number counts as 0.
    // Without the variable, a readable file or a date in it, nothing is changed.
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || !*epoch || path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return;
    QByteArray bytes = file.readAll();
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = bytes.indexOf(key);
    if (at < 0 || at + key.size() + 14 > bytes.size()) return;
    const QByteArray stamp = QDateTime::fromSecsSinceEpoch(QByteArray(epoch).toLongLong(), Qt::UTC)
                                 .toString(QStringLiteral("yyyyMMddHHmmss"))
                                 .toLatin1();
    // A PDF's cross-reference table holds byte offsets, so a stamp of another length would shift
    // what follows and break them.
    if (stamp.size() != 14) return;
    bytes.replace(at + key.size(), 14, stamp);
    file.seek(0);
    file.write(bytes);
}

} // namespace

bool RunPrintJob(QPrinter& printer, PrintClient& client, int* pages,
                 const std::function<bool(int page)>& progress) {
    bool ok = false;
    {
        // This scope closes the context and then the surface, so the PDF is finished before its
        // date is rewritten below.
        PrintSurface surface(printer);
        if (!surface.ok()) return false;
        PainterPrintDC dc(surface.painter(), surface.PageRect(), true);
        ok = RunPrintJobOn(surface, dc, client, pages, progress);
    }
    if (printer.outputFormat() == QPrinter::PdfFormat) StampPdfDate(printer.outputFileName());
    return ok;
}

bool RunPrintJobOn(PrintSurface& surface, PrintDC& dc, PrintClient& client, int* pages,
                   const std::function<bool(int page)>& progress) {
    if (!surface.ok()) return false;
    PrintInfo info;
    bool failed = false;
    const int printed = RunPrintLoop(client, dc, info, [&](int page) {
        // Page N is about to start, so page N - 1 is reported as printed. An answer of false ends
        // the loop without setting failed, so a job stopped this way is not reported as a printer
        // failure.
        if (progress && !progress(page - 1)) return false;
        if (!surface.NewPage()) {
            failed = true;
            return false;
        }
        // A font selected on the page before does not carry over to the new one.
        dc.SelectFont(nullptr);
        return true;
    });
    // No later page start reports the last page, so it is told here; the answer is ignored.
    if (progress) progress(printed);
    if (pages) *pages = printed;
    // End stands first so that the painter is closed even after a failed page; with the operands
    // swapped, a failure would skip it.
    return surface.End() && !failed;
}

// --- the preview ---

namespace {

// Pixels per inch of the preview at a zoom step.
int PreviewDpi(int zoom) {
    // The table's indexes run from 0 to 6, and kMaxZoom has to stay the last one: if it were
    // larger, zooming in would stay enabled while the clamp kept giving 200.
    static const int kDpi[] = {36, 54, 72, 96, 120, 150, 200};
    return kDpi[std::clamp(zoom, 0, int(std::size(kDpi)) - 1)];
}
constexpr int kMaxZoom = 6;

QPushButton* Button(QWidget* parent, QHBoxLayout* row, int id, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("id%1").arg(id));
    // Otherwise Enter could press one of these buttons, as push buttons in a dialog are
    // auto-default.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

} // namespace

PrintPreviewWnd::PrintPreviewWnd(QPrinter& printer, PrintClient& client, QWidget* parent)
    : QDialog(parent),
      NamedDialogAccess(this, kPrintPreviewTemplate,
                        {{kIdPreviewClose, "id58112"},
                         {kIdPreviewNumPage, "id58113"},
                         {kIdPreviewNext, "id58114"},
                         {kIdPreviewPrev, "id58115"},
                         {kIdPreviewPrint, "id58116"},
                         {kIdPreviewZoomIn, "id58117"},
                         {kIdPreviewZoomOut, "id58118"}}),
      printer_(printer), client_(client), scratch_(8, 8, QImage::Format_RGB32) {
    setWindowTitle(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);
    QPushButton* print = Button(this, bar, kIdPreviewPrint, QStringLiteral("印刷(&P)..."));
    next_ = Button(this, bar, kIdPreviewNext, QStringLiteral("次ﾍﾟｰｼﾞ(&N)"));
    prev_ = Button(this, bar, kIdPreviewPrev, QStringLiteral("前ﾍﾟｰｼﾞ(&V)"));
    num_ = Button(this, bar, kIdPreviewNumPage, QStringLiteral("2ﾍﾟｰｼﾞ(&T)"));
    zoom_in_ = Button(this, bar, kIdPreviewZoomIn, QStringLiteral("拡大(&I)"));
    zoom_out_ = Button(this, bar, kIdPreviewZoomOut, QStringLiteral("縮小(&O)"));
    QPushButton* close = Button(this, bar, kIdPreviewClose, QStringLiteral("閉じる(&C)"));
    status_ = new QLabel(this);
    bar->addWidget(status_, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("preview-pages"));
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setSpacing(16);
    for (QLabel*& l : pages_) {
        l = new QLabel(holder);
        l->setAlignment(Qt::AlignCenter);
        // The paper's edge is the label's frame, outside the page's picture.
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(l);
    }
    pages_[0]->setObjectName(QStringLiteral("preview-page-1"));
    pages_[1]->setObjectName(QStringLiteral("preview-page-2"));
    scroll->setWidget(holder);
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    layout->addWidget(scroll, 1);
    resize(900, 760);

    // This window does not print: it records the wish and closes, and the caller has to read
    // printRequested after DoModal.
    connect(print, &QPushButton::clicked, this, [this] {
        printRequested = true;
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(next_, &QPushButton::clicked, this, &PrintPreviewWnd::NextPage);
    connect(prev_, &QPushButton::clicked, this, &PrintPreviewWnd::PrevPage);
    connect(num_, &QPushButton::clicked, this, &PrintPreviewWnd::ToggleTwoPages);
    connect(zoom_in_, &QPushButton::clicked, this, [this] { Zoom(1); });
    connect(zoom_out_, &QPushButton::clicked, this, [this] { Zoom(-1); });
    // finished is emitted on accept and on reject, so the client's job ends when the window
    // closes, not only when it is destroyed.
    connect(this, &QDialog::finished, this, [this] { Finish(); });

    // The job begins on a scratch context; every page gets a context of its own.
    scratch_painter_ = std::make_unique<QPainter>(&scratch_);
    // The 8 by 8 image only gives this context an active painter to measure with; its page
    // rectangle is that of the printer's page, for clients that lay out by it.
    const QRectF area = printer_.pageRect(QPrinter::Inch);
    scratch_dc_ = std::make_unique<PainterPrintDC>(
        *scratch_painter_,
        Rect{0, 0, int(std::lround(area.width() * 100)), int(std::lround(area.height() * 100))},
        false);
    info_.preview = true;
    // This must come before Refresh, which already draws page 1 through the client, and after the
    // preview flag is set.
    client_.OnBeginPrinting(*scratch_dc_, info_);
    Refresh();
}

PrintPreviewWnd::~PrintPreviewWnd() { Finish(); }

// Reached from the finished signal and from the destructor; the flag lets OnEndPrinting run once.
// The destructor's body runs before members are destroyed, so scratch_dc_ still exists.
void PrintPreviewWnd::Finish() {
    if (finished_) return;
    finished_ = true;
    client_.OnEndPrinting(*scratch_dc_, info_);
}

int PrintPreviewWnd::DoModal() { return exec() == QDialog::Accepted ? kIdOk : kIdCancel; }

void PrintPreviewWnd::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RunScriptOnShow();
}

// Returns a null image when the client clears its continue flag in OnPrepareDC. Drawing page 3 of
// 3 leaves userData null or reaches maxPage, so last_page_ becomes 3 without page 4 being tried.
QImage PrintPreviewWnd::Render(int page) {
    const int dpi = PreviewDpi(zoom_);
    const QRectF paper = printer_.paperRect(QPrinter::Inch);
    const QRectF area = printer_.pageRect(QPrinter::Inch);
    QImage image(int(std::lround(paper.width() * dpi)), int(std::lround(paper.height() * dpi)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The shift comes before the scale, so it counts in pixels: at 72 dpi a margin of 0.25 inch
    // moves the origin by 18 pixels, and one unit then covers 0.72 pixel.
    painter.translate((area.left() - paper.left()) * dpi, (area.top() - paper.top()) * dpi);
    painter.scale(dpi / 100.0, dpi / 100.0);
    PainterPrintDC dc(painter,
                      Rect{0, 0, int(std::lround(area.width() * 100)),
                           int(std::lround(area.height() * 100))},
                      false);
    info_.currentPage = page;
    client_.OnPrepareDC(dc, info_);
    if (!info_.continuePrinting) return {};
    client_.OnPrint(dc, info_);
    ++drawn_;
    // The page after the last one has no start.
    if (!info_.userData || (info_.maxPage != PrintInfo::kMaxPageUnknown && info_.maxPage <= page))
        last_page_ = last_page_ ? std::min(last_page_, page) : page;
    painter.end();
    return image;
}

// Asking may draw: a page not yet known is rendered to find out, and its picture stays in the
// cache.
bool PrintPreviewWnd::HasPage(int page) {
    if (page < 1) return false;
    if (last_page_ && page > last_page_) return false;
    return !PagePicture(page).isNull();
}

// A null cache entry is a page visited before but not yet drawn at this zoom, so cache_.size()
// counts the pages visited. Only a page beyond that needs its predecessors: with one page visited,
// a request for page 4 draws 2 and 3 first.
QImage PrintPreviewWnd::PagePicture(int page) {
    if (page < 1 || (last_page_ && page > last_page_)) return {};
    if (size_t(page) <= cache_.size() && !cache_[size_t(page - 1)].isNull())
        return cache_[size_t(page - 1)];
    // Pages are laid out in order: the ones before it first.
    for (int p = int(cache_.size()) + 1; p < page; ++p)
        if (PagePicture(p).isNull()) return {};
    QImage image = Render(page);
    if (image.isNull()) {
        // The client refused this page, so the one before is the last: after a refused page 4,
        // later requests for it return early.
        if (!last_page_ || last_page_ >= page) last_page_ = page - 1;
        return {};
    }
    if (cache_.size() < size_t(page)) cache_.resize(size_t(page));
    cache_[size_t(page - 1)] = image;
    return image;
}

void PrintPreviewWnd::GoToPage(int page) {
    if (!HasPage(page)) return;
    page_ = page;
    Refresh();
}

void PrintPreviewWnd::NextPage() { GoToPage(page_ + (two_ ? 2 : 1)); }

void PrintPreviewWnd::PrevPage() { GoToPage(std::max(1, page_ - (two_ ? 2 : 1))); }

void PrintPreviewWnd::ToggleTwoPages() {
    two_ = !two_;
    Refresh();
}

void PrintPreviewWnd::Zoom(int steps) {
    const int z = std::clamp(zoom_ + steps, 0, kMaxZoom);
    if (z == zoom_) return;
    zoom_ = z;
    // Only the pages shown are drawn again, each from its saved start.
    std::vector<QImage> old;
    old.swap(cache_);
    // The length is kept on purpose: with an empty cache, PagePicture would draw every page before
    // the current one again.
    cache_.resize(old.size());
    Refresh();
}

// Setting the next button may draw a page ahead: page_ + 1 in one-page view, page_ + 2 in two-page
// view, where that page starts the next pair. A last page without a partner is shown alone.
void PrintPreviewWnd::Refresh() {
    const QImage first = PagePicture(page_);
    pages_[0]->setPixmap(QPixmap::fromImage(first));
    const bool second = two_ && HasPage(page_ + 1);
    pages_[1]->setVisible(second);
    if (second) pages_[1]->setPixmap(QPixmap::fromImage(PagePicture(page_ + 1)));
    status_->setText(second ? QStringLiteral("ﾍﾟｰｼﾞ %1 - %2").arg(page_).arg(page_ + 1)
                            : QStringLiteral("ﾍﾟｰｼﾞ %1").arg(page_));
    next_->setEnabled(HasPage(page_ + (two_ ? 2 : 1)));
    prev_->setEnabled(page_ > 1);
    num_->setText(two_ ? QStringLiteral("1ﾍﾟｰｼﾞ(&O)") : QStringLiteral("2ﾍﾟｰｼﾞ(&T)"));
    zoom_in_->setEnabled(zoom_ < kMaxZoom);
    zoom_out_->setEnabled(zoom_ > 0);
}

} // namespace q3v::ui
