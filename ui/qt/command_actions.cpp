#include "ui/qt/command_actions.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace q3v::ui {

CommandActions::CommandActions(CommandRouter& router, QObject* parent)
    : QObject(parent), router_(router) {}

CommandActions::~CommandActions() = default;

QAction* CommandActions::Action(unsigned id, const std::string& text) {
    QAction*& action = actions_[id];
    if (!action) {
        action = new QAction(this);
        action->setData(id);
        // No shortcut is ever bound: keys reach commands through the key handlers.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, id] { Triggered(id); });
    }
    if (!text.empty() && base_text_[id].empty()) {
        base_text_[id] = text;
        action->setText(QString::fromStdString(text));
    }
    return action;
}

QAction* CommandActions::Find(unsigned id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void CommandActions::Apply(QAction* action, unsigned id, const CmdUIState& state) {
    action->setEnabled(state.enabled);
    const bool checkable = state.check != 0 || state.radio || action->isCheckable();
    action->setCheckable(checkable);
    if (checkable)
        action->setChecked(state.check != 0);
    const std::string& text = state.text ? *state.text : base_text_[id];
    if (!text.empty() && action->text().toStdString() != text)
        action->setText(QString::fromStdString(text));
}

void CommandActions::Update(unsigned id) {
    if (QAction* action = Find(id))
        Apply(action, id, router_.Update(id));
}

void CommandActions::UpdateAll() {
    for (const auto& [id, action] : actions_)
        Apply(action, id, router_.Update(id));
}

void CommandActions::UpdateMenu(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        bool ok = false;
        const unsigned id = action->data().toUInt(&ok);
        if (ok && Find(id) == action)
            Apply(action, id, router_.Update(id));
    }
}

CommandResult CommandActions::Dispatch(unsigned id, CommandSource source) {
    const CommandResult result = router_.Execute(id, source);
    // The command may have changed what is enabled; its own action shows it at once.
    Update(id);
    return result;
}

void CommandActions::NoteMenuClosing() {
    // A menu closes just before its chosen action triggers, in the same event.
    menu_closing_ = true;
    QTimer::singleShot(0, this, [this] { menu_closing_ = false; });
}

void CommandActions::Triggered(unsigned id) {
    const CommandSource source = menu_closing_ ? CommandSource::menu : CommandSource::button;
    menu_closing_ = false;
    Dispatch(id, source);
}

} // namespace q3v::ui
