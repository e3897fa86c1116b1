#include "ui/qt/command_actions.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace q3v::ui {

CommandActions::CommandActions(CommandRouter& router, QObject* parent)
    : QObject(parent), router_(router) {}

CommandActions::~CommandActions() = default;

QAction* CommandActions::Action(unsigned id, const std::string& text) {
    Entry& e = actions_[id];
    if (!e.action) {
        e.action = new QAction(this);
        e.action->setData(id);
        // No shortcut is ever bound: keys reach commands through the key handlers.
        e.action->setShortcutContext(Qt::WidgetShortcut);
        connect(e.action, &QAction::triggered, this, [this, id] { Triggered(id); });
    }
    // A rebuilt menu brings its item's text (its key texts may have changed).
    if (!text.empty() && text != e.base_text) {
        e.base_text = text;
        e.shown_text = text;
        e.action->setText(QString::fromStdString(text));
    }
    return e.action;
}

QAction* CommandActions::Find(unsigned id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second.action;
}

void CommandActions::Apply(Entry& e, const CmdUIState& state) {
    QAction* action = e.action;
    action->setEnabled(state.enabled);
    const bool checkable = state.check != 0 || state.radio || action->isCheckable();
    action->setCheckable(checkable);
    if (checkable)
        action->setChecked(state.check != 0);
    // Compared with the text last given, not the action's: the idle pass stays cheap.
    const std::string& text = state.text ? *state.text : e.base_text;
    if (!text.empty() && text != e.shown_text) {
        e.shown_text = text;
        action->setText(QString::fromStdString(text));
    }
}

void CommandActions::Update(unsigned id) {
    auto it = actions_.find(id);
    if (it != actions_.end())
        Apply(it->second, router_.Update(id));
}

void CommandActions::UpdateAll() {
    for (auto& [id, e] : actions_)
        Apply(e, router_.Update(id));
}

void CommandActions::UpdateMenu(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        bool ok = false;
        const unsigned id = action->data().toUInt(&ok);
        auto it = ok ? actions_.find(id) : actions_.end();
        if (it != actions_.end() && it->second.action == action)
            Apply(it->second, router_.Update(id));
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
