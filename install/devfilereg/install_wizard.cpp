/*
 * Installs a product from a setup description in five steps: take the file, choose the parts,
 * choose the folder, confirm the summary, install. The pages pass data on through two shared
 * places, the sheet behind install_ and the process-wide object behind SetupInfo(). A page whose
 * OnSetActive answers false does not show, which is how the preset and unattended modes run
 * through the same code as the interactive one. The order of the steps matters: page 4 reads
 * SETUP.INF from the source folder set by page 1 with the destination set by page 3, and page 5
 * installs as soon as it becomes active.
 */
#include "install/devfilereg/install_wizard.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QPushButton>

#include "install/devfilereg/installer_messages.h"
#include "install/devfilereg/installer_strings.h"
#include "install/devfilereg/res/installer_templates.h"
#include "install/devfilereg/wizard_install.h"
#include "install/devfilereg/installer_options.h"
#include "platform/install_layout.h"
#include "ui/qt/file_dialog.h"

namespace q3v::install {

namespace {

// The setup files' pattern, matched without case.
constexpr const char* kSetupFilter =
    "Install Setting(\?\?\?setup.ini)|\?\?\?[sS][eE][tT][uU][pP].[iI][nN][iI]|All files(*.*)|*||";

// Really opens the file, so a missing file and one without read permission both answer false.
// After a false, errno still holds the reason from fopen, which CheckAndTake turns into text.
bool readable(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

} // namespace

EntryPlaces WizardPlaces(platform::RootKey root) {
    EntryPlaces places;
    places.root = root;
    places.windows_folder = WindowsFolder();
    places.system_folder = platform::installed_folder("lib");
    return places;
}

// The object is built on the first call and outlives each wizard, so a second wizard in the same
// process starts with what the first one left in it.
CSetupInfo& SetupInfo() {
    static CSetupInfo info;
    return info;
}

std::string SourceFolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    // The slash is kept so that a file name can be appended directly: "/media/SETUP.INI" gives
    // "/media/", and "/SETUP.INI" with its slash at index 0 gives "/".
    if (slash != std::string::npos)
        return path.substr(0, slash + 1);
    char cwd[4096];
    // getcwd fails when the path does not fit the buffer or the folder is gone; "./" still names
    // the current folder and keeps the closing slash.
    if (!::getcwd(cwd, sizeof cwd))
        return "./";
    std::string folder = cwd;
    // The root folder comes back as "/" and must not become "//"; other folders come without a
    // closing slash and get one.
    return folder.back() == '/' ? folder : folder + "/";
}

// Parts that are not selected are left out. With A going to /x and C to /y the text is the head, a
// blank line, A, an indented /x, a blank line, C and an indented /y; with nothing selected it is
// the head alone.
std::string SummaryText(const CSetupInfo& info) {
    std::string text = Text(kStrSummaryHead);
    for (const SetupProduct& p : info.parts)
        if (p.selected)
            text += "\n\n" + p.name + "\n    " + p.destination;
    return text;
}

// ---- page 1 ----

CPageSrc::CPageSrc(CInstall& sheet, int language)
    : ui::PropertyPage(WizardPageTemplate(kPageSrcTemplate, language)), install_(sheet) {
    OnNotify(kIdcSetupPath, ui::kEnChange, [this] { OnChangePath(); });
    OnNotify(kIdcSetupBrowse, ui::kBnClicked, [this] { OnBrowse(); });
}

bool CPageSrc::OnInitDialog() {
    // No drive letters here: the removable-disk search has nothing to look for.
    ShowItem(kIdcFdBrowse, false);
    return ui::PropertyPage::OnInitDialog();
}

// Ties the edit to m_path; UpdateData(true) in OnKillActive brings the typed text into the member.
void CPageSrc::DoDataExchange(ui::DataExchange& dx) { ui::DdxText(dx, kIdcSetupPath, m_path); }

bool CPageSrc::CheckAndTake(const std::string& path) {
    CSetupInfo& info = SetupInfo();
    // Leaving page 1 again for the same file keeps the parts chosen on page 2.
    std::vector<int> chosen;
    // The flags are copied out before ReadSetupIni is called on the shared object, because that
    // call fills the parts from the file again.
    if (path == taken_)
        for (const SetupProduct& p : info.parts)
            chosen.push_back(p.selected);
    // The file is opened first, so ReadSetupIni runs only on a file that can be read.
    if (!readable(path) || !info.ReadSetupIni(path)) {
        // The reasons the reading found, one a line, after the message.
        std::string why = readable(path) ? "" : "\n\n" + std::string(std::strerror(errno));
        // The first problem is set off by a blank line and the others follow directly: A and B
        // give "\n\nA\nB".
        for (size_t k = 0; k < info.problems().size(); ++k)
            why += (k == 0 ? "\n\n" : "\n") + info.problems()[k];
        ShowMessage(kMsgBadSetupFile, ui::kMbOk | ui::kMbIconExclamation, path + "\n", why);
        return false;
    }
    // For a new path chosen is empty, so the sizes differ and the selection from the file stands.
    // It also stands when the same file now lists another number of parts, as the old flags could
    // then belong to different ones.
    if (chosen.size() == info.part_count())
        for (unsigned k = 0; k < info.part_count(); ++k)
            info.parts[k].selected = chosen[k];
    // Recorded only after a good read, together with the source folder, so both name a file that
    // was accepted.
    taken_ = path;
    install_.source_folder = SourceFolderOf(path);
    return true;
}

// With a preset file the work of leaving the page is done on arrival: the path is taken and
// checked, and false skips the page.
bool CPageSrc::OnSetActive() {
    if (install_.preset()) {
        const std::string& preset = install_.preset_file;
        // "$/media/SETUP.INI" sets preset_kind and gives the path "/media/SETUP.INI"; the same
        // path without "$" leaves preset_kind false, which makes unattended() true. This has to
        // happen before the later pages ask unattended(). Index 0 exists because preset() means
        // that the text is not empty.
        install_.preset_kind = preset[0] == '$';
        m_path = install_.preset_kind ? preset.substr(1) : preset;
        // A preset file that cannot be read leaves nothing to install: the wizard ends.
        if (!CheckAndTake(m_path))
            install_.done(ui::kIdCancel);
        return false;
    }
    OnChangePath();
    return true;
}

// Any text at all enables Next; whether it names a usable file is checked when the page is left.
void CPageSrc::OnChangePath() {
    install_.SetWizardButtons(ItemText(kIdcSetupPath).empty() ? 0u : ui::kWizNext);
}

void CPageSrc::OnBrowse() {
    ui::FileDialog dlg(true, "", ItemText(kIdcSetupPath), 0, kSetupFilter, this);
    // OK without a path counts as a cancel, which also keeps front() from being called on an empty
    // list.
    if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty())
        return;
    m_path = dlg.Paths().front();
    // The edit must be set along with m_path, since OnKillActive reads the path back from the
    // edit.
    SetItemText(kIdcSetupPath, m_path);
    install_.SetWizardButtons(ui::kWizNext);
}

bool CPageSrc::OnKillActive() {
    if (!UpdateData(true))
        return false;
    return CheckAndTake(m_path);
}

// ---- page 2 ----

CPageKind::CPageKind(CInstall& sheet, int language)
    : ui::PropertyPage(WizardPageTemplate(kPageKindTemplate, language)), install_(sheet) {
    // k is captured by value, so each handler keeps the index of its own part; the control ids of
    // the buttons follow one another from kIdcFirstKind.
    for (int k = 0; k < kKindButtons; ++k)
        OnNotify(kIdcFirstKind + k, ui::kBnClicked, [this, k] { OnKindClicked(k); });
}

void CPageKind::SetKind(int id, bool radio) {
    QWidget* now = Item(id);
    // Both sides are booleans, so equality means that the control already has the wanted type and
    // can stay.
    if (!now || (qobject_cast<QRadioButton*>(now) != nullptr) == radio)
        return;
    QAbstractButton* b = radio ? static_cast<QAbstractButton*>(new QRadioButton)
                               : static_cast<QAbstractButton*>(new QCheckBox);
    if (auto* r = qobject_cast<QRadioButton*>(b))
        r->setAutoExclusive(false); // the page decides which parts exclude each other
    SubclassItem(id, b);
}

// A single part leaves nothing to choose, so the page skips itself and the selection stays as it
// was read.
bool CPageKind::OnSetActive() {
    CSetupInfo& info = SetupInfo();
    if (info.part_count() == 1)
        return false;
    // With a preset page 1 does not show, so there is nothing for Back to return to.
    install_.SetWizardButtons(install_.preset() ? ui::kWizNext : ui::kWizBack | ui::kWizNext);
    for (int k = 0; k < kKindButtons; ++k) {
        const int id = kIdcFirstKind + k;
        if (k >= static_cast<int>(info.part_count())) {
            ShowItem(id, false);
            continue;
        }
        const SetupProduct& part = info.parts[static_cast<size_t>(k)];
        // The type is settled before the text, the check and the visibility, because SetKind may
        // put a new widget under the id and those settings have to reach that one.
        SetKind(id, part.exclusive == 1);
        SetItemText(id, part.name);
        CheckButton(id, part.selected ? 1 : 0);
        ShowItem(id, true);
    }
    return true;
}

void CPageKind::OnKindClicked(int part) {
    CSetupInfo& info = SetupInfo();
    if (part >= static_cast<int>(info.part_count()))
        return;
    // The click has turned the button over already; an exclusive part turns the others off.
    if (info.parts[static_cast<size_t>(part)].exclusive == 1 &&
        IsButtonChecked(kIdcFirstKind + part) == 1) {
        // Only the other exclusive parts are cleared. If parts 0 to 2 are exclusive and part 0 is
        // checked, a click on part 1 clears part 0 and leaves a checked part 4 alone.
        for (int k = 0; k < static_cast<int>(info.part_count()); ++k)
            if (k != part && info.parts[static_cast<size_t>(k)].exclusive == 1)
                CheckButton(kIdcFirstKind + k, 0);
    }
    // Counted after the exclusion above, so the buttons follow what is finally checked; with
    // nothing checked Next is off.
    int checked = 0;
    for (int k = 0; k < static_cast<int>(info.part_count()); ++k)
        checked += IsButtonChecked(kIdcFirstKind + k) == 1;
    unsigned buttons = checked > 0 ? ui::kWizNext : 0u;
    if (!install_.preset())
        buttons |= ui::kWizBack;
    install_.SetWizardButtons(buttons);
}

bool CPageKind::OnKillActive() {
    CSetupInfo& info = SetupInfo();
    // The loop stops at the number of buttons as well, so a part without a button keeps the
    // selection it was read with.
    for (unsigned k = 0; k < info.part_count() && k < kKindButtons; ++k)
        info.SetSelected(k, IsButtonChecked(kIdcFirstKind + static_cast<int>(k)) == 1);
    return true;
}

// ---- page 3 ----

CPageDest::CPageDest(CInstall& sheet, int language)
    : ui::PropertyPage(WizardPageTemplate(kPageDestTemplate, language)), install_(sheet) {
    OnNotify(kIdcDestFolder, ui::kEnChange, [this] { UpdateButtons(); });
}

void CPageDest::DoDataExchange(ui::DataExchange& dx) { ui::DdxText(dx, kIdcDestFolder, m_folder); }

bool CPageDest::OnSetActive() {
    // The default is taken only while the folder is empty, so a folder the user typed survives
    // Back and Next.
    if (m_folder.empty()) {
        m_folder = SetupInfo().GetDefaultDeviceFolder(install_.context.places.root);
        install_.destination_folder = m_folder;
    }
    if (install_.unattended()) {
        // Stored here too, since page 4 reads destination_folder even when this page does not
        // show.
        install_.destination_folder = m_folder;
        return false;
    }
    SetItemText(kIdcDestFolder, m_folder);
    SetItemText(kIdcDeleteFile, "");
    UpdateButtons();
    return true;
}

void CPageDest::UpdateButtons() {
    unsigned buttons = ItemText(kIdcDestFolder).empty() ? 0u : ui::kWizNext;
    // Back is missing only when both earlier pages skip themselves: page 1 because of the preset
    // and page 2 because there is one part.
    if (!(install_.preset() && SetupInfo().part_count() == 1))
        buttons |= ui::kWizBack;
    install_.SetWizardButtons(buttons);
}

bool CPageDest::OnKillActive() {
    if (!UpdateData(true))
        return false;
    install_.destination_folder = m_folder;
    return true;
}

// ---- page 4 ----

CPageStart::CPageStart(CInstall& sheet, int language)
    : ui::PropertyPage(WizardPageTemplate(kPageStartTemplate, language)), install_(sheet) {
    OnNotify(kIdcSummary, ui::kEnSetFocus, [this] { OnSetFocusSummary(); });
}

bool CPageStart::OnSetActive() {
    install_.SetWizardButtons(ui::kWizBack | ui::kWizNext);
    CSetupInfo& info = SetupInfo();
    const std::string inf = install_.source_folder + "SETUP.INF";
    // Read on each arrival, because Back may have led to another folder or another file. A
    // negative answer means that the reading failed.
    if (info.ReadSetupInf(inf, install_.destination_folder) < 0) {
        const auto& problems = info.problems();
        ShowMessage(kMsgFailedToRead, ui::kMbOk | ui::kMbIconExclamation, "",
                    inf + (problems.empty() ? "" : "\n\n" + problems.back()));
        // done() ends the sheet as cancelled, and the false keeps the page from showing.
        install_.done(ui::kIdCancel);
        return false;
    }
    // Tested after the reading, so an unattended run also reads SETUP.INF and stops when that
    // fails.
    if (install_.unattended())
        return false;
    m_summary = SummaryText(info);
    SetItemText(kIdcSummary, m_summary);
    return true;
}

void CPageStart::OnSetFocusSummary() {
    if (auto* edit = ItemAs<QPlainTextEdit>(kIdcSummary)) {
        QTextCursor c = edit->textCursor();
        // Moving without keeping the anchor also drops a selection, so the summary shows from its
        // top with nothing marked.
        c.movePosition(QTextCursor::Start);
        edit->setTextCursor(c);
        edit->ensureCursorVisible();
    }
}

// ---- page 5 ----

CPageFinish::CPageFinish(CInstall& sheet, int language)
    : ui::PropertyPage(WizardPageTemplate(kPageFinishTemplate, language)), install_(sheet) {}

bool CPageFinish::OnSetActive() {
    // The installation runs inside the page change; the page gets its text and buttons only after
    // it has come to an end.
    install_.outcome = RunInstallation(install_);
    const InstallOutcome outcome = install_.outcome;
    // Whatever is neither success nor interrupted shows the error text, the value none included.
    const int text = outcome == InstallOutcome::success ? kStrCompleted
                     : outcome == InstallOutcome::interrupted ? kStrInterrupted
                                                              : kStrErrors;
    SetItemText(kIdcVersionLabel, Text(text));
    if (outcome != InstallOutcome::success)
        if (QPushButton* finish = install_.Button(ui::kIdWizFinish))
            finish->setText(QString::fromStdString(Text(kStrExit)));
    install_.SetWizardButtons(ui::kWizFinish);
    // An unattended run closes itself only after a success; otherwise the page stays open so that
    // its outcome can be read.
    if (install_.unattended() && outcome == InstallOutcome::success)
        install_.done(ui::kIdOk);
    return true;
}

// ---- the sheet ----

CInstall::CInstall(const std::string& root, const std::string& caption, const std::string& preset,
                   QWidget* parent, int first_page, const WizardContext& ctx)
    : ui::PropertySheet(kWizardSheetId, caption, parent), page_src(*this, ctx.language),
      page_kind(*this, ctx.language), page_dest(*this, ctx.language),
      page_start(*this, ctx.language), page_finish(*this, ctx.language), device_root(root),
      preset_file(preset), context(ctx) {
    // Set before a page becomes active, so the shared object no longer carries the root of an
    // earlier wizard.
    SetupInfo().device_root = root;
    if (ctx.language == kEnglish) {
        constexpr std::pair<int, const char*> kEnglishButtons[] = {
            {ui::kIdWizBack, "< &Back"}, {ui::kIdWizNext, "&Next >"},
            {ui::kIdWizFinish, "Finish"}, {ui::kIdCancel, "Cancel"}};
        for (const auto& [id, text] : kEnglishButtons)
            if (QPushButton* b = Button(id))
                b->setText(text);
    }
    // The order of this list sets the page indices that first_page and GetActiveIndex() count in:
    // 0 is the setup file, 4 the installation.
    for (ui::PropertyPage* p : std::initializer_list<ui::PropertyPage*>{
             &page_src, &page_kind, &page_dest, &page_start, &page_finish})
        AddPage(p);
    SetStartPage(first_page);
}

CInstall::~CInstall() = default;

int CInstall::Run() {
    SetWizardMode(true);
    return DoModal();
}

} // namespace q3v::install
