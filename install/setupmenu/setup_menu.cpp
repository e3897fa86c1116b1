#include "install/setupmenu/setup_menu.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>

#include <filesystem>
#include <map>

#include "install/setupmenu/setup_form.h"
#include "platform/process.h"
#include "ui/core/busy_pump.h"
#include "ui/core/prompt.h"
#include "ui/core/shell.h"

namespace q3v::setupmenu {

namespace {

int Say(int id, const std::string& text, unsigned style) {
    ui::PromptRequest request;
    request.id = id;
    request.style = style;
    request.text = text;
    ui::PromptPresenter* p = ui::GetPromptPresenter();
    return p ? p->Present(request) : ui::kIdNone;
}

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

CSetupMenu::CSetupMenu(std::string folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      folder_(std::move(folder)) {
    setObjectName("SetupMenu");
    setWindowTitle(Q(kFormCaption));
    setFixedSize(Pixels(kFormWidth), Pixels(kFormHeight));
    std::map<std::string, QWidget*> parents;
    int next_check = 0;
    for (const FormControl& c : SetupForm()) {
        QWidget* owner = c.parent ? parents.at(c.parent) : this;
        QWidget* w = nullptr;
        switch (c.kind) {
        case FormKind::label: {
            auto* label = new QLabel(Q(c.text), owner);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = label;
            break;
        }
        case FormKind::frame:
            w = new QGroupBox(Q(c.text), owner);
            parents[c.name] = w;
            break;
        case FormKind::check:
            w = checks_.at(next_check++) = new QCheckBox(owner);
            connect(static_cast<QCheckBox*>(w), &QCheckBox::clicked, this,
                    [this] { UpdateRunButton(); });
            break;
        case FormKind::button:
            w = new QPushButton(Q(c.text), owner);
            break;
        }
        w->setObjectName(c.name);
        w->setGeometry(Pixels(c.left), Pixels(c.top), Pixels(c.width), Pixels(c.height));
    }
    run_ = findChild<QPushButton*>("CmdBtn_0");
    readme_ = findChild<QPushButton*>("cmdReadMe");
    close_ = findChild<QPushButton*>("CloseBtn");
    connect(run_, &QPushButton::clicked, this, [this] { RunInstallers(); });
    connect(readme_, &QPushButton::clicked, this, [this] { ShowReadme(); });
    connect(close_, &QPushButton::clicked, this, [this] { CloseMenu(); });
}

bool CSetupMenu::LoadCommandList() {
    auto list = setupmenu::LoadCommandList(folder_);
    if (!list) {
        Say(kMsgNoCommandList,
            "コマンドリストを読み込めません。\n" + (std::filesystem::path(folder_) / "cmdlist").string(),
            ui::kMbOk | ui::kMbIconStop);
        return false;
    }
    list_ = std::move(*list);
    for (int i = 0; i < kCheckBoxes; ++i) {
        const bool used = !list_.captions[i].empty();
        checks_[i]->setText(QString::fromStdString(list_.captions[i]));
        checks_[i]->setChecked(used);
        checks_[i]->setHidden(!used);
    }
    run_->setEnabled(true);
    return true;
}

void CSetupMenu::UpdateRunButton() {
    bool any = false;
    for (int i = 0; i < kCheckBoxes; ++i)
        any = any || (Shown(i) && checks_[i]->isChecked());
    run_->setEnabled(any);
}

bool CSetupMenu::RunOne(int i) {
    platform::ProcessOptions options;
    options.argv = CommandArguments(list_, i, folder_);
    options.working_folder = folder_;
    auto child = options.argv.empty() ? std::nullopt : platform::ChildProcess::start(options);
    if (!child) {
        Say(kMsgCannotStart, "次のコマンドを実行できません。\n" + list_.commands[i],
            ui::kMbOk | ui::kMbIconStop);
        return false;
    }
    // WaitForProcessEnd: one waitpid poll a slice, the window's events handled between.
    ui::BusyWaitUntil([&] { return child->wait_for(std::chrono::milliseconds(0)).has_value(); });
    return true;
}

void CSetupMenu::RunInstallers() {
    run_->setEnabled(false);
    close_->setEnabled(false);
    running_ = true;
    for (int i = 0; i < kCheckBoxes; ++i) {
        if (!Shown(i) || !checks_[i]->isChecked())
            continue;
        if (!RunOne(i)) {
            running_ = false;
            failed_ = true;
            close();
            return;
        }
    }
    Say(kMsgCompleted, kCompletedText, ui::kMbOk);
    running_ = false;
    run_->setEnabled(true);
    close_->setEnabled(true);
}

void CSetupMenu::ShowReadme() {
    ui::ShellOpenFile((std::filesystem::path(folder_) / "readme.html").string(), folder_);
}

void CSetupMenu::CloseMenu() { close(); }

void CSetupMenu::closeEvent(QCloseEvent* event) {
    // The window waits inside a run for an installer; it closes once the run is over.
    if (running_) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

} // namespace q3v::setupmenu
