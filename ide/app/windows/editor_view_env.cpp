/*
 * Answers what editor views ask about their surroundings: screen resolution, colours, recent-file
 * fonts, neighbouring panes, the clipboard and the wait cursor. A view's child window is found
 * through the function given at construction; when that finds none, the calls that need it do
 * nothing or return null. Colours are copied afresh from the application's settings on each
 * request. The file check is posted to the dispatcher and refers to its view by pointer, so
 * ForgetView() has to run before the view is destroyed.
 */
#include "ide/app/windows/editor_view_env.h"

#include "ide/app/quillo_app.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/picture_dialogs.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/document/auto_layer.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/picture_item.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/util/windows/default_beep.h"
#include "ui/core/clipboard.h"
#include "ui/core/command.h"
#include "ui/core/dispatcher.h"
#include "ui/core/shell.h"
#include "ui/qt/file_dialog.h"
#include "ui/qt/resources.h"

#include <QApplication>
#include <QImageReader>
#include <QScreen>

#include <cstdlib>
#include <unistd.h>

namespace q3v::ide::app {

namespace {

// Gives 96 when there is no primary screen, so callers never have to deal with a missing one. Qt
// may report a fractional value, which is rounded: 95.6 becomes 96.
int ScreenDpi(bool horizontal) {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 96;
    return qRound(horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY());
}

} // namespace

namespace {

// The picture of an item as a temporary PNG file handed to the desktop's program.
void OpenPictureOnDesktop(CPictureItem& item, CQuilloView&) {
    // An empty TMPDIR counts as unset; otherwise the path would begin at the root directory.
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/q3vpicXXXXXX.png";
    // Fills in the six X characters inside the string itself, so path names the created file
    // afterwards. The 4 is the length of ".png", the suffix that is left alone, and must change
    // with it.
    const int fd = ::mkstemps(path.data(), 4);
    if (fd < 0) return;
    const bool written = ::write(fd, item.m_png.data(), item.m_png.size()) == ssize_t(item.m_png.size());
    ::close(fd);
    // The file exists by now even if the write failed or was short, so it is recorded in either
    // case; only a completely written one is opened.
    AddTempObjectFile(path);
    if (written) ui::ShellOpenFile(path, "");
}

} // namespace

CEditorViewEnv::CEditorViewEnv(SettingsReader& settings, CQuilloApp& app, const CMainFrame& frame,
                               std::function<CChildFrame*(const CQuilloView&)> childOf)
    : settings_(settings), app_(app), frame_(frame), childOf_(std::move(childOf)),
      fonts_(ScreenDpi(false)) {
    // The hook is static and so shared by all picture items. The function uses nothing of this
    // environment, so it does not matter which one set it last.
    CPictureItem::s_primaryVerb = OpenPictureOnDesktop;
}

bool CEditorViewEnv::IsOverwriteMode() { return frame_.IsOverwriteMode(); }

std::string CEditorViewEnv::OpeningFile() const {
    return openingPath.empty() ? app_.m_openingPath : openingPath;
}

bool CEditorViewEnv::IsClosingWindow(const CQuilloDoc& doc) { return doc.closing; }

void CEditorViewEnv::SetFrameIcon(CQuilloView& view, int id) {
    if (CChildFrame* child = childOf_(view)) child->setWindowIcon(ui::Resources::IconSet(id));
}

// Records without a path are left out; the others keep their order.
std::vector<RecentFontRecord> CEditorViewEnv::RecentFiles() {
    std::vector<RecentFontRecord> records;
    for (const RecentFileState& r : app_.m_recentFileStates.Records())
        if (!r.path.empty()) records.push_back({r.path, r.fontName, int(r.fontSize)});
    return records;
}

int CEditorViewEnv::ScreenDpiX() {
    return ScreenDpi(true);
}

int CEditorViewEnv::ScreenDpiY() {
    return ScreenDpi(false);
}

int CEditorViewEnv::UntitledNumber() {
    return app_.m_untitledNumber;
}

CQuilloView* CEditorViewEnv::FirstPane(const CQuilloView& view) {
    CChildFrame* child = childOf_(view);
    return child ? child->FirstPaneView() : nullptr;
}

ui::View* CEditorViewEnv::ActiveFrameView() {
    ui::CommandRouter* router = ui::GetCommandRouter();
    return router ? router->GetActiveView() : nullptr;
}

void CEditorViewEnv::UpdatePaneScrollBars(CQuilloView& view) {
    CChildFrame* child = childOf_(view);
    // Testing child in the loop condition makes a view without a child window run no rounds at
    // all.
    for (int r = 0; child && r < 2; ++r)
        if (QuilloViewWindow* p = child->Pane(r)) p->View().UpdateVScrollBar();
}

// Refills one member and returns a reference to it, so a reference kept from an earlier call shows
// the new colours too. The error and warning colours of the settings are not copied here.
ViewColors& CEditorViewEnv::Colors() {
    const TextColours& c = app_.m_set.colours;
    colors_.charColor = c.CharColor;
    colors_.bkColor = c.BkColor;
    colors_.underlineColor = c.UnderlineColor;
    colors_.crlfColor = c.CrlfColor;
    colors_.readOnlyColor = c.ReadOnlyColor;
    return colors_;
}

// Qt keeps override cursors on a stack, so each call needs its own EndWaitCursor(); with nested
// pairs the former cursor returns only after the last one.
void CEditorViewEnv::BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CEditorViewEnv::EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}

void CEditorViewEnv::Beep() { util::DefaultBeep(); }

// The document's views may be of other kinds or have no completion object; both are passed over.
void CEditorViewEnv::CloseCompletionPopups(CQuilloDoc& doc) {
    for (ui::View* v : doc.views())
        if (auto* qv = dynamic_cast<CQuilloView*>(v); qv && qv->m_pCompletion)
            qv->m_pCompletion->CloseAll();
}

// The posted call holds a bare pointer to the view, which is the reason for ForgetView(). Without
// a dispatcher no check takes place.
void CEditorViewEnv::PostFileCheck(CQuilloView& view) {
    if (ui::Dispatcher* d = ui::GetDispatcher())
        d->Post(&view, [v = &view] { v->OnCheckFileChanged(); });
}

void CEditorViewEnv::ForgetView(CQuilloView& view) {
    if (ui::Dispatcher* d = ui::GetDispatcher()) d->ForgetWindow(&view);
}

void CEditorViewEnv::ReloadFromDisk(CQuilloDoc& doc) { doc.ReloadFromDisk(); }


bool CEditorViewEnv::ChoosePictureFile(CQuilloView& view, std::string& png) {
    (void)view;
    std::string patterns;
    // Joins the formats with semicolons: "bmp" and "png" give "*.bmp;*.png". The result is used
    // twice in the filter, once to be read by the user and once as the pattern itself.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns += (patterns.empty() ? "*." : ";*.") + format.toStdString();
    const std::string filter = "ﾋﾟｸﾁｬ (" + patterns + ")|" + patterns + "|すべてのﾌｧｲﾙ (*.*)|*.*||";
    ui::FileDialog dialog(true, "", "", ui::kOfnFileMustExist | ui::kOfnPathMustExist | ui::kOfnHideReadOnly,
                          filter, QApplication::activeWindow());
    // On cancel, png keeps what it held before; from here on true means only that a file was
    // chosen, not that it could be read.
    if (dialog.DoModal() != kIdOk || dialog.Paths().empty()) return false;
    // A file that is no picture gives no bytes: the command tells it.
    png.clear();
    ReadPictureAsPng(dialog.Paths().front(), png);
    return true;
}

bool CEditorViewEnv::CanPasteObject() {
    std::string png;
    ui::Clipboard* cb = ui::GetClipboard();
    return cb && cb->GetPicture(png);
}

// Looks for both kinds of content before the dialog opens, so that it knows what it can offer.
// Without a clipboard both are false and the dialog still appears.
int CEditorViewEnv::RunPasteSpecial(CQuilloView& view) {
    (void)view;
    ui::Clipboard* cb = ui::GetClipboard();
    std::string png;
    ui::ClipboardText text;
    const bool picture = cb && cb->GetPicture(png);
    const bool hasText = cb && cb->GetText(text) == ui::ClipboardStatus::kOk;
    PasteSpecialDlg dialog(picture, hasText, QApplication::activeWindow());
    dialog.exec();
    return dialog.Choice();
}

void CEditorViewEnv::CloseActiveDocument() {
    if (ui::CommandRouter* router = ui::GetCommandRouter())
        router->Execute(kIdFileClose, ui::CommandSource::menu);
}

void CEditorViewEnv::AutoLayerLines(CQuilloDoc& doc) {
    AutoLayerByStoredRules(doc, nullptr, false, true);
}

} // namespace q3v::ide::app
