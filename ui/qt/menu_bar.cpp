/*
 * Turns Menu trees into Qt menus, both for a menu bar and for popups tracked at a point. Fill
 * walks the items of one menu and descends into popups; BuildMenu adds the signal connections that
 * refresh, close and prompt for a menu filled with shared actions. MenuBarBinding observes its
 * model and rebuilds the whole bar on a change, so menus obtained from it last only until the next
 * rebuild. TrackPopupMenu builds a temporary menu, and the id stored in an action's data is what
 * it answers.
 */
#include "ui/qt/menu_bar.h"

#include "ui/core/services.h"
#include "ui/qt/command_actions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace q3v::ui {

namespace {

// The window list's items are the frame's, not shared commands: each popup makes its own.
void AddWindowList(QMenu* menu, const MenuModel& model, CommandActions& actions, bool run) {
    for (const MenuModel::ExpandedItem& w : model.WindowListItems()) {
        QAction* a = menu->addAction(QString::fromStdString(w.text));
        a->setData(w.id);
        a->setCheckable(true);
        a->setChecked(w.checked);
        // Copied because the handler runs long after this loop's `w` is gone.
        const unsigned id = w.id;
        // Without `run` the item still carries its id as data, which is what TrackPopupMenu reads.
        if (run)
            QObject::connect(a, &QAction::triggered, &actions,
                         [&actions, id] { actions.Dispatch(id, CommandSource::menu); });
    }
}

// A popup that only answers the choice gets actions of its own, set from the update pass,
// so that choosing runs nothing.
QAction* OwnAction(QMenu* menu, unsigned id, const std::string& text, CommandActions& actions) {
    const CmdUIState state = actions.router().Update(id);
    QAction* a = menu->addAction(QString::fromStdString(state.text ? *state.text : text));
    a->setData(id);
    a->setEnabled(state.enabled);
    // A radio item is checkable even while its check is 0, so it can be shown as the unchosen one
    // of a group. Any nonzero check, 2 as well as 1, shows as checked.
    a->setCheckable(state.check != 0 || state.radio);
    a->setChecked(state.check != 0);
    return a;
}

// With `shared`, items are the actions of CommandActions and choosing one runs it; without, they
// belong to this menu and are inert. The flag is passed down, so a whole tree is of one sort.
void Fill(QMenu* menu, const Menu& source, CommandActions& actions, bool shared) {
    for (const MenuItem& item : source.items()) {
        switch (item.kind) {
        case MenuItem::Kind::separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::command:
            if (shared)
                menu->addAction(actions.Action(item.id, item.text));
            else
                OwnAction(menu, item.id, item.text, actions);
            break;
        case MenuItem::Kind::popup: {
            QMenu* sub = menu->addMenu(QString::fromStdString(item.text));
            sub->setEnabled(!item.greyed);
            // Through BuildMenu a sub-menu gets its own refresh, closing and prompt connections;
            // the inert sort needs none, as its state was set when it was filled.
            if (shared)
                BuildMenu(sub, *item.popup, actions);
            else
                Fill(sub, *item.popup, actions, false);
            break;
        }
        case MenuItem::Kind::window_list:
            // A menu without a model leaves the slot empty.
            if (source.model())
                AddWindowList(menu, *source.model(), actions, shared);
            break;
        }
    }
}

} // namespace

void BuildMenu(QMenu* menu, const Menu& source, CommandActions& actions) {
    Fill(menu, source, actions, true);
    // The menu is the context object as well as the sender, so the connection ends with it.
    // `actions` is held by reference and has to outlive the menu.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &actions] { actions.UpdateMenu(menu); });
    QObject::connect(menu, &QMenu::aboutToHide, &actions, [&actions] { actions.NoteMenuClosing(); });
    QObject::connect(menu, &QMenu::hovered, menu, [](QAction* a) {
        bool ok = false;
        const unsigned id = a->data().toUInt(&ok);
        // An action without a numeric id, such as a separator, leaves `ok` false, and an action
        // that opens a sub-menu is passed over too.
        if (ok && !a->menu())
            ShowStatusPrompt(id);
    });
}

// The bar becomes the QObject parent, so the binding is deleted along with it at the latest.
MenuBarBinding::MenuBarBinding(QMenuBar* bar, MenuModel& model, CommandActions& actions)
    : QObject(bar), bar_(bar), model_(&model), actions_(actions) {
    observer_ = model_->AddObserver([this] { Rebuild(); });
    Rebuild();
}

MenuBarBinding::~MenuBarBinding() {
    // The observer captures `this`, so it must be gone before the binding is. The current model
    // therefore has to be alive here.
    model_->RemoveObserver(observer_);
}

void MenuBarBinding::SetModel(MenuModel& model) {
    // The observer number belongs to the old model, so it is given back before model_ is
    // repointed.
    model_->RemoveObserver(observer_);
    model_ = &model;
    observer_ = model_->AddObserver([this] { Rebuild(); });
    Rebuild();
}

void MenuBarBinding::Rebuild() {
    // The old menus may be the sender of the change (a command run from them): delete later.
    for (QAction* a : bar_->actions()) {
        // Shared command actions are just taken off the bar, as other menus may show them; the
        // popups are what gets deleted. The loop runs over a copy of the action list, so removing
        // is fine.
        bar_->removeAction(a);
        if (QMenu* m = a->menu())
            m->deleteLater();
    }
    for (const MenuItem& item : model_->root().items()) {
        switch (item.kind) {
        case MenuItem::Kind::popup: {
            QMenu* menu = new QMenu(QString::fromStdString(item.text), bar_);
            menu->setEnabled(!item.greyed);
            // open_watch_ is looked up when the signal comes, so a watch set after the build is
            // heard too. Being connected before BuildMenu's handlers, it is told of the opening
            // before the items are refreshed.
            connect(menu, &QMenu::aboutToShow, this, [this] { if (open_watch_) open_watch_(true); });
            connect(menu, &QMenu::aboutToHide, this, [this] { if (open_watch_) open_watch_(false); });
            BuildMenu(menu, *item.popup, actions_);
            bar_->addMenu(menu);
            break;
        }
        case MenuItem::Kind::command:
            bar_->addAction(actions_.Action(item.id, item.text));
            break;
        case MenuItem::Kind::separator:
            bar_->addSeparator();
            break;
        case MenuItem::Kind::window_list:
            break; // only inside a popup
        }
    }
}

QMenu* MenuBarBinding::Popup(const std::string& name) const {
    for (QAction* a : bar_->actions())
        if (QMenu* m = a->menu(); m && !a->isSeparator() && MenuName(a->text().toStdString()) == name)
            return m;
    return nullptr;
}

unsigned TrackPopupMenu(const Menu& source, QPoint global, CommandActions& actions,
                        QWidget* parent, bool run) {
    QMenu menu(parent);
    if (run)
        BuildMenu(&menu, source, actions);
    else
        Fill(&menu, source, actions, false);
    // exec blocks until the popup closes and answers the chosen action, also one from a sub-menu,
    // or null.
    QAction* chosen = menu.exec(global);
    if (!chosen)
        return 0;
    bool ok = false;
    const unsigned id = chosen->data().toUInt(&ok);
    return ok ? id : 0;
}

} // namespace q3v::ui
