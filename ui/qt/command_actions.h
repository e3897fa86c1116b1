// One QAction per command id, shared by every menu and tool bar that shows the command.
//
// Triggering an action dispatches its command through the CommandRouter, and every
// dispatch runs the update pass first: a command that its update handler disables never
// runs, whether it comes from a menu, a tool button, a key or a macro. The actions' state
// (enabled, checked, text) is refreshed before a menu opens (menus built by menu_bar.h do
// that), on idle for tool bars (WinApp calls UpdateAll), and before every dispatch.
//
// A tool bar asks Action(id) for the button's action; a key handler, a macro player or a
// scenario calls Dispatch(id, source).
#pragma once

#include "ui/core/command.h"
#include "ui/qt/export.h"

#include <QObject>

#include <map>
#include <string>

class QAction;
class QMenu;

namespace q3v::ui {

class Q3V_UI_API CommandActions : public QObject {
    Q_OBJECT
public:
    explicit CommandActions(CommandRouter& router, QObject* parent = nullptr);
    ~CommandActions() override;

    CommandRouter& router() const { return router_; }

    // The action of `id`, made on first use. `text` (a menu text, "label\tkey"), when given,
    // becomes the action's text: the menu built last shows its own.
    QAction* Action(unsigned id, const std::string& text = {});
    QAction* Find(unsigned id) const;

    // Refreshes the action of `id` from the update pass (an action not made yet is skipped);
    // UpdateAll does every action (the idle pass).
    void Update(unsigned id);
    void UpdateAll();
    // Refreshes the actions of the items of `menu` (before it opens).
    void UpdateMenu(QMenu* menu);

    // Runs `id` from `source` through the router: the update pass first, nothing when it
    // disables the command. The action's state is refreshed either way.
    CommandResult Dispatch(unsigned id, CommandSource source);

    // The menus built from the model tell this so that an action triggered from a menu
    // dispatches as CommandSource::menu (a tool button's as CommandSource::button).
    void NoteMenuClosing();

    size_t size() const { return actions_.size(); }

private:
    struct Entry {
        QAction* action = nullptr;
        std::string base_text;  // the menu's text
        std::string shown_text; // the text last given to the action
    };
    void Apply(Entry& entry, const CmdUIState& state);
    void Triggered(unsigned id);

    CommandRouter& router_;
    std::map<unsigned, Entry> actions_;
    bool menu_closing_ = false;
};

} // namespace q3v::ui
