/*
 * Runs a set of dialog pages as one window, either with tabs or as a wizard. A button press, a key
 * or a script call goes through PressButton() to a handler, which asks the pages' hooks and then
 * switches page, applies the pages or ends the sheet. Start() must run before a page is shown;
 * pages are created when first visited. Flags shared by these steps tell the sheet's own tab
 * changes from the user's, hold back button updates while a hook runs, and note that the sheet has
 * ended.
 */
#include "ui/qt/property_sheet.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

namespace q3v::ui {

namespace {

// The wizard flag says in which mode a button is shown; Cancel is the exception that
// UpdateButtons() shows in both.
struct ButtonSpec {
    int id;
    const char* text;
    bool wizard;
};

// The sheet's buttons in their row order.
constexpr ButtonSpec kButtons[] = {
    {kIdWizBack, "< 戻る(&B)", true},
    {kIdWizNext, "次へ(&N) >", true},
    {kIdWizFinish, "完了", true},
    {kIdOk, "OK", false},
    {kIdCancel, "キャンセル", false}, // both modes
    {kIdApplyNow, "適用(&A)", false},
};

} // namespace

// ---- PropertyPage ----

PropertyPage::PropertyPage(const DialogTemplate& tmpl) : Dialog(tmpl, nullptr) {
    // Makes the page a plain child widget instead of a window, so that it can sit inside the
    // sheet's stack.
    setWindowFlags(Qt::Widget);
}

PropertyPage::PropertyPage(const DialogTemplate& tmpl, const FontMetrics& metrics)
    : Dialog(tmpl, nullptr, metrics) {
    setWindowFlags(Qt::Widget);
}

// May be called before the page joins a sheet: the flag is kept and counts when the sheet next
// updates its Apply button.
void PropertyPage::SetModified(bool modified) {
    modified_ = modified;
    if (sheet_) sheet_->UpdateApply();
}

// By default applying means the same as OK on a plain dialog and is always accepted. An override
// that returns false stops ApplyAll() and keeps the sheet open.
bool PropertyPage::OnApply() {
    OnOK();
    return true;
}

void PropertyPage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event); // not Dialog's: the sheet is the one a script acts on
}

// Enter belongs to the page only if one of its own visible buttons is the default. Otherwise the
// ignored event travels up to the sheet.
void PropertyPage::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        const QList<QPushButton*> buttons = findChildren<QPushButton*>();
        if (std::none_of(buttons.begin(), buttons.end(),
                         [](QPushButton* b) { return b->isDefault() && b->isVisible(); })) {
            event->ignore(); // the sheet's default button takes it
            return;
        }
    }
    Dialog::keyPressEvent(event);
}

// A page does not close by itself: its accept and reject become the sheet's OK and Cancel. Without
// a sheet they do nothing.
void PropertyPage::accept() {
    if (sheet_) sheet_->accept();
}

void PropertyPage::reject() {
    if (sheet_) sheet_->reject();
}

// ---- PropertySheet ----

PropertySheet::PropertySheet(int id, const std::string& caption, QWidget* parent)
    : QDialog(parent), id_(id) {
    setObjectName(QStringLiteral("dialog%1").arg(id));
    setProperty("q3vTemplateId", id);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(QString::fromStdString(caption));
    Build();
}

PropertySheet::~PropertySheet() {
    // The pages are the caller's: the sheet must not delete them with its children.
    for (PropertyPage* page : pages_) {
        if (page->parent()) page->setParent(nullptr);
        // A page may outlive the sheet; with the pointer cleared, a later SetModified() or
        // accept() does not reach a destroyed object.
        page->sheet_ = nullptr;
    }
}

void PropertySheet::Build() {
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("id%1").arg(kIdTabControl));
    tabs_->setDrawBase(true);
    stack_ = new QStackedWidget(this);
    layout->addWidget(tabs_);
    layout->addWidget(stack_, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const ButtonSpec& spec : kButtons) {
        auto* b = new QPushButton(QString::fromUtf8(spec.text), this);
        b->setObjectName(QStringLiteral("id%1").arg(spec.id));
        b->setProperty("q3vId", spec.id);
        // QDialog would otherwise move the default to whichever button has the focus, while
        // UpdateButtons() chooses it here.
        b->setAutoDefault(false);
        b->setProperty("q3vWizard", spec.wizard);
        connect(b, &QPushButton::clicked, this, [this, id = spec.id] { PressButton(id); });
        row->addWidget(b);
        buttons_list_.push_back(b);
    }
    layout->addLayout(row);
    // A tab click is a request: the hooks decide whether the page changes.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        // The first tab added becomes current before the sheet starts: no page is shown yet.
        if (switching_ || !started_ || index == active_) return;
        // The tab bar has already moved when the signal arrives. After a refusal it is set back,
        // with switching_ on so that this move is not taken for another request.
        if (!SetActivePage(index)) {
            switching_ = true;
            tabs_->setCurrentIndex(active_);
            switching_ = false;
        }
    });
}

// A null page or one already in the sheet is ignored. The sheet does not own the page.
void PropertySheet::AddPage(PropertyPage* page) {
    if (!page || GetPageIndex(page) >= 0) return;
    page->sheet_ = this;
    pages_.push_back(page);
    tabs_->addTab(QString::fromStdString(page->dialog_template().caption));
    // Pages that are members of a derived sheet die before this sheet's destructor runs.
    connect(page, &QObject::destroyed, this, [this](QObject* gone) { ForgetPage(gone); });
}

// Works only before the sheet has started; after that the call does nothing.
void PropertySheet::RemovePage(int index) {
    PropertyPage* page = GetPage(index);
    if (!page || started_) return;
    disconnect(page, &QObject::destroyed, this, nullptr);
    if (page->parent() == stack_) page->setParent(nullptr);
    page->sheet_ = nullptr;
    ForgetPage(page);
}

// Compares plain object addresses, because a page announcing its destruction is no longer a whole
// PropertyPage. If page 0 of three goes while page 2 is active, active_ becomes 1; if the active
// page itself goes, it becomes -1.
void PropertySheet::ForgetPage(QObject* gone) {
    auto it = std::find_if(pages_.begin(), pages_.end(),
                           [gone](PropertyPage* p) { return static_cast<QObject*>(p) == gone; });
    if (it == pages_.end()) return;
    const int index = static_cast<int>(it - pages_.begin());
    pages_.erase(it);
    // Removing a tab can make another one current, which must not start a page change.
    switching_ = true;
    tabs_->removeTab(index);
    switching_ = false;
    if (active_ == index) active_ = -1;
    else if (active_ > index) --active_;
}

// An index out of range gives null. GetActivePage() relies on this while active_ is -1.
PropertyPage* PropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? pages_[index] : nullptr;
}

int PropertySheet::GetPageIndex(const PropertyPage* page) const {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

PropertyPage* PropertySheet::GetActivePage() const {
    return GetPage(active_);
}

// Runs a page hook with button updates held back. Hooks can nest, as when one changes the page, so
// a depth is counted and the update comes when the outermost hook returns. A hook that calls
// SetWizardButtons() twice therefore causes one update, with the last flags.
template <typename F> auto PropertySheet::InHook(F hook) -> decltype(hook()) {
    struct Depth {
        PropertySheet* s;
        explicit Depth(PropertySheet* sheet) : s(sheet) { ++s->hook_depth_; }
        ~Depth() {
            if (--s->hook_depth_ == 0) s->UpdateButtons();
        }
    } depth(this);
    return hook();
}

void PropertySheet::SetWizardButtons(unsigned flags) {
    buttons_ = flags;
    if (hook_depth_ == 0) UpdateButtons();
}

// Sets the state of the whole row from the mode and the flags. In a wizard, Next and Finish
// exclude each other: with kWizBack | kWizFinish, Back and Finish are enabled, Next is hidden and
// Finish is the default. kWizDisabledFinish alone shows Finish greyed.
void PropertySheet::UpdateButtons() {
    for (QPushButton* b : buttons_list_) {
        const int id = b->property("q3vId").toInt();
        const bool wizard_button = b->property("q3vWizard").toBool();
        bool visible = id == kIdCancel || wizard_button == wizard_;
        bool enabled = true;
        if (wizard_) {
            const bool finish = buttons_ & (kWizFinish | kWizDisabledFinish);
            if (id == kIdWizBack) enabled = buttons_ & kWizBack;
            if (id == kIdWizNext) {
                visible = !finish;
                enabled = buttons_ & kWizNext;
            }
            if (id == kIdWizFinish) {
                visible = finish;
                enabled = buttons_ & kWizFinish;
            }
        }
        // An embedded sheet shows no buttons. As PressButton() refuses hidden ones, accept() and
        // reject() then have no effect.
        b->setVisible(visible && !embedded_);
        b->setEnabled(enabled);
        if (wizard_ ? (id == kIdWizNext && visible) || (id == kIdWizFinish && visible)
                    : id == kIdOk)
            b->setDefault(true);
        else
            b->setDefault(false);
    }
    tabs_->setVisible(!wizard_);
    UpdateApply();
}

void PropertySheet::UpdateApply() {
    if (QPushButton* apply = Button(kIdApplyNow))
        apply->setEnabled(std::any_of(pages_.begin(), pages_.end(),
                                      [](const PropertyPage* p) { return p->modified(); }));
}

QPushButton* PropertySheet::Button(int id) const {
    for (QPushButton* b : buttons_list_)
        if (b->property("q3vId").toInt() == id) return b;
    return nullptr;
}

void PropertySheet::CreatePage(PropertyPage* page) {
    if (page->created_) return;
    // Set before Create(), so that a page whose OnInitDialog calls back into the sheet is not
    // created a second time.
    page->created_ = true;
    stack_->addWidget(page);
    page->Create(); // OnInitDialog, then shown inside the stack
}

bool PropertySheet::SetActivePage(int index) { return Switch(index, 0); }

// Direction is 0 for a direct choice and +1 or -1 for a wizard step. The old page must agree to
// leave before the new one is created and asked. If no page accepts, active_ is unchanged, though
// the old page's OnKillActive() has already run. Choosing the active page again succeeds without
// calling hooks.
bool PropertySheet::Switch(int index, int direction) {
    PropertyPage* next = GetPage(index);
    if (!next) return false;
    if (index == active_) return true;
    if (PropertyPage* current = GetActivePage())
        if (!InHook([current] { return current->OnKillActive(); })) return false;
    for (;;) {
        CreatePage(next);
        if (InHook([next] { return next->OnSetActive(); })) break;
        // A wizard page skips itself by refusing: the step goes on in its direction, unless
        // the refusing page ended the sheet.
        index += direction;
        next = direction == 0 || ended_ ? nullptr : GetPage(index);
        // The search ends past either end or back at the active page. If page 2 steps Next to page
        // 0, and pages 0 and 1 both refuse, index reaches 2 again and nothing changes.
        if (!next || index == active_) return false;
    }
    // Set only after the page has accepted, so during OnSetActive() the active page is still the
    // old one.
    active_ = index;
    stack_->setCurrentWidget(next);
    switching_ = true;
    tabs_->setCurrentIndex(index);
    switching_ = false;
    return true;
}

// Runs once however the sheet is opened. The stack takes the largest width and height among the
// pages, so it need not grow when another page is shown.
void PropertySheet::Start() {
    if (started_) return;
    started_ = true;
    int largest_w = 0, largest_h = 0;
    for (PropertyPage* page : pages_) {
        largest_w = std::max(largest_w, page->width());
        largest_h = std::max(largest_h, page->height());
    }
    stack_->setMinimumSize(largest_w, largest_h);
    UpdateButtons();
    // A start index of 5 with three pages becomes 2; with no pages it is 0 and Switch() finds
    // nothing. In a wizard a first page that refuses is skipped forwards.
    Switch(std::clamp(start_, 0, std::max(0, GetPageCount() - 1)), wizard_ ? 1 : 0);
}

int PropertySheet::DoModal() {
    ended_ = false;
    Start();
    // A page that ended the sheet while it started leaves nothing to show.
    if (ended_) return ended_result_;
    return exec();
}

// The result is kept because a page can end the sheet before exec() runs, and DoModal() then
// returns it. The ended mark also stops Switch() from trying further pages.
void PropertySheet::done(int result) {
    ended_ = true;
    ended_result_ = result;
    QDialog::done(result);
}

void PropertySheet::SetEmbedded(bool embedded) {
    embedded_ = embedded;
    // Changing a window's flags hides it, so a sheet already on screen must be shown again
    // afterwards.
    setWindowFlags(embedded ? Qt::Widget : Qt::Dialog);
    if (embedded && layout()) layout()->setContentsMargins(0, 0, 0, 0);
    UpdateButtons();
}

void PropertySheet::Create() {
    Start();
    show();
}

void PropertySheet::showEvent(QShowEvent* event) {
    // Covers a sheet opened by a bare show(), so that its first page exists before it appears.
    Start();
    QDialog::showEvent(event);
    if (!opened_) {
        opened_ = true;
        // Waits for the event loop, so the script meets a sheet that is already shown, also under
        // exec(). The timer is dropped if the sheet is destroyed first.
        QTimer::singleShot(0, this, [this] { RunDialogScript(*this); });
    }
}

bool PropertySheet::PressButton(int id) {
    QPushButton* b = Button(id);
    // isHidden() tells a button hidden on purpose from one whose window is not shown yet, so
    // buttons also work before the sheet appears.
    if (!b || !b->isEnabled() || b->isHidden()) return false;
    switch (id) {
    case kIdOk: OnOKButton(); break;
    case kIdCancel: OnCancelButton(); break;
    case kIdApplyNow: OnApplyNow(); break;
    case kIdWizBack: OnWizardStep(false); break;
    case kIdWizNext: OnWizardStep(true); break;
    case kIdWizFinish: OnFinishButton(); break;
    default: return false;
    }
    return true;
}

// The active page must agree to be left first, then the created pages are applied in order. Pages
// never visited are passed over, as they hold no input.
bool PropertySheet::ApplyAll() {
    if (PropertyPage* current = GetActivePage())
        if (!InHook([current] { return current->OnKillActive(); })) return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        PropertyPage* page = pages_[i];
        if (!page->created_) continue;
        if (!InHook([page] { return page->OnApply(); })) {
            // Brings up the page that refused. Pages before it are already applied and stay so;
            // those after it are not asked.
            SetActivePage(i);
            return false;
        }
        page->modified_ = false;
    }
    UpdateApply();
    return true;
}

void PropertySheet::OnOKButton() {
    if (ApplyAll()) done(kIdOk);
}

void PropertySheet::OnApplyNow() {
    ApplyAll();
}

void PropertySheet::OnCancelButton() {
    // Cancelling does not ask OnKillActive(), so a page with unfinished input cannot hold the
    // sheet open.
    for (PropertyPage* page : pages_)
        if (page->created_) InHook([page] { page->OnCancel(); });
    done(kIdCancel);
}

int PropertySheet::PageIndexById(int template_id) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (pages_[i]->template_id() == template_id) return i;
    return -1;
}

// The hook's answer picks the target: -1 stays, 0 goes to the neighbour, and another value is a
// page's template id. From page 1, Next with 0 leads to page 2. An unknown id, or Back on page 0,
// gives -1 as target and is ignored.
void PropertySheet::OnWizardStep(bool next) {
    PropertyPage* current = GetActivePage();
    if (!current) return;
    const int answer =
        InHook([current, next] { return next ? current->OnWizardNext() : current->OnWizardBack(); });
    if (answer == -1) return;
    const int target = answer == 0 ? active_ + (next ? 1 : -1) : PageIndexById(answer);
    if (target < 0 || target >= GetPageCount()) return;
    Switch(target, next ? 1 : -1);
}

void PropertySheet::OnFinishButton() {
    PropertyPage* current = GetActivePage();
    if (!current || !InHook([current] { return current->OnWizardFinish(); })) return;
    // The finish hook comes before the usual apply round; a refusal in either keeps the wizard
    // open.
    if (ApplyAll()) done(kIdWizFinish);
}

void PropertySheet::accept() {
    int id = kIdOk;
    // Enter presses whichever of Next and Finish the row is showing.
    if (wizard_) id = Button(kIdWizFinish)->isHidden() ? kIdWizNext : kIdWizFinish;
    PressButton(id);
}

void PropertySheet::reject() {
    PressButton(kIdCancel);
}

// ---- script access ----

PropertyPage* PropertySheet::PageWith(int id) const {
    // Pages may use the same item id, so the active one is tried first. Items on a page not yet
    // created are not found.
    PropertyPage* active = GetActivePage();
    if (active && active->HasItem(id)) return active;
    for (PropertyPage* page : pages_)
        if (page->created_ && page->HasItem(id)) return page;
    return nullptr;
}

bool PropertySheet::HasItem(int id) const {
    if (id == kIdTabControl) return !wizard_;
    if (QPushButton* b = Button(id)) return !b->isHidden();
    return PageWith(id) != nullptr;
}

bool PropertySheet::SetItemText(int id, const std::string& text) {
    PropertyPage* page = PageWith(id);
    return page && page->SetItemText(id, text);
}

std::string PropertySheet::GetItemText(int id) const {
    if (QPushButton* b = Button(id)) return b->text().toStdString();
    PropertyPage* page = PageWith(id);
    return page ? page->GetItemText(id) : std::string();
}

bool PropertySheet::SetCheck(int id, int state) {
    PropertyPage* page = PageWith(id);
    return page && page->SetCheck(id, state);
}

bool PropertySheet::Select(int id, int index) {
    // A script changes tabs the way a click does, so the pages' hooks can refuse. A wizard has no
    // tabs to select.
    if (id == kIdTabControl) return !wizard_ && SetActivePage(index);
    PropertyPage* page = PageWith(id);
    return page && page->Select(id, index);
}

bool PropertySheet::Press(int id) {
    // The sheet's own buttons take precedence over items on the pages; a hidden or disabled one
    // answers false.
    if (Button(id)) return PressButton(id);
    PropertyPage* page = PageWith(id);
    return page && page->Press(id);
}

} // namespace q3v::ui
