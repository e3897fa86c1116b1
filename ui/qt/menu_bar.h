// Menus built from a MenuModel: a menu bar (rebuilt whenever the model changes), and popups
// tracked where the caller says (TrackPopupMenu answers the command chosen).
//
// Items use the shared actions of CommandActions, so a command shows one state everywhere;
// an item's key text after the tab is shown in the shortcut column and binds no key. Each
// popup refreshes its items' state just before it opens. The window-list slot becomes the
// items of the frame's child windows (ids kFirstMdiChild + n, the active one checked).
// Highlighting an item shows its prompt through the status service.
#pragma once

#include "ui/core/menu_model.h"
#include "ui/qt/export.h"

#include <QObject>
#include <QPoint>

#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

namespace q3v::ui {

class CommandActions;

// Fills `menu` with the items of `source` (popups become sub-menus).
Q3V_UI_API void BuildMenu(QMenu* menu, const Menu& source, CommandActions& actions);

// Keeps a QMenuBar built from a model: rebuilt on every change of the model.
class Q3V_UI_API MenuBarBinding : public QObject {
    Q_OBJECT
public:
    MenuBarBinding(QMenuBar* bar, MenuModel& model, CommandActions& actions);
    ~MenuBarBinding() override;
    // Shows another model (a frame changes menus when the kind of its active document does).
    void SetModel(MenuModel& model);
    MenuModel& model() const { return *model_; }
    void Rebuild();
    // The top-level popup named `name` (MenuName of its text) as built, or nullptr.
    QMenu* Popup(const std::string& name) const;
    // Told when one of the bar's menus opens (true) and closes (false).
    void SetOpenWatch(std::function<void(bool open)> watch) { open_watch_ = std::move(watch); }

private:
    QMenuBar* bar_;
    MenuModel* model_;
    CommandActions& actions_;
    int observer_ = 0;
    std::function<void(bool)> open_watch_;
};

// Shows `source` as a popup at `global` and waits; answers the id of the command chosen, or
// 0 when the popup was closed without one. With `run` the chosen command runs through its
// shared action (as from any menu); without, nothing runs and the caller uses the id.
Q3V_UI_API unsigned TrackPopupMenu(const Menu& source, QPoint global, CommandActions& actions,
                                   QWidget* parent = nullptr, bool run = true);

} // namespace q3v::ui
