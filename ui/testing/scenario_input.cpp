#include "ui/testing/scenario_input.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QCursor>
#include <QMouseEvent>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include <variant>

namespace q3v::ui::testing {

namespace {

int g_waiting = 0;

HookResult failed(std::string message) { return HookError{std::move(message)}; }

QWidget* find_in(QWidget* root, const QString& name) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->objectName() == name) return root;
    for (QWidget* w : root->findChildren<QWidget*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

QAction* find_item(const QList<QAction*>& actions, const std::string& text) {
    for (QAction* a : actions)
        if (!a->isSeparator() && a->isVisible() && MenuItemText(a->text()) == text) return a;
    return nullptr;
}

QMenuBar* menu_bar(QWidget* main) {
    if (auto* mw = qobject_cast<QMainWindow*>(main))
        if (auto* bar = qobject_cast<QMenuBar*>(mw->menuWidget())) return bar;
    return main ? main->findChild<QMenuBar*>() : nullptr;
}

// Qt's key code of a typed character, and whether a US keyboard needs Shift for it.
Qt::Key key_of(char32_t c, bool& shift) {
    shift = false;
    if (c == '\n') return Qt::Key_Return;
    if (c == '\t') return Qt::Key_Tab;
    if (c >= 'a' && c <= 'z') return static_cast<Qt::Key>(Qt::Key_A + (c - 'a'));
    if (c >= 'A' && c <= 'Z') {
        shift = true;
        return static_cast<Qt::Key>(c);
    }
    if (c >= 0x20 && c < 0x7f) return static_cast<Qt::Key>(c);
    return Qt::Key_unknown;
}

// Holds the runner's next step back while a step runs the event loop for itself.
struct Hold {
    Hold() { ++g_waiting; }
    ~Hold() { --g_waiting; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

} // namespace

bool WaitInStep(const std::function<bool()>& done, int ms) {
    Hold hold;
    QDeadlineTimer deadline(ms);
    bool held = done();
    while (!held && !deadline.hasExpired()) {
        QTest::qWait(10);
        held = done();
    }
    return held;
}

bool WaitingInStep() { return g_waiting > 0; }

QWidget* ActiveWindow() {
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    if (QWidget* a = QApplication::activeWindow()) return a;
    return ScenarioMainWindow();
}

QWidget* KeyTarget() {
    if (QWidget* p = QApplication::activePopupWidget()) return p->focusWidget() ? p->focusWidget() : p;
    QWidget* focus = QApplication::focusWidget();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (focus && (focus == modal || modal->isAncestorOf(focus))) return focus;
        // A dialog just opened that the window system has not activated yet: its own focus
        // child (its first edit field) takes the keys, as it will once it is active.
        return modal->focusWidget() ? modal->focusWidget() : modal;
    }
    if (focus) return focus;
    return ActiveWindow();
}

// A dialog just opened that neither the window system has activated nor has a focus child
// yet would swallow the keys (the field it gives the keyboard to on activation does not have
// it yet): the key step waits for it.
HookResult KeysNotTakenYet() {
    if (QApplication::activePopupWidget()) return std::nullopt;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->isActiveWindow() || modal->focusWidget()) return std::nullopt;
    return HookError{"the dialog has not taken the keyboard", 0, true};
}

HookResult SendKeys(const KeyStep& step) {
    if (HookResult waiting = KeysNotTakenYet()) return waiting;
    for (size_t i = 0; i < step.strokes.size(); ++i) {
        // A key that posts its work (a menu shortcut's command, a caret move the program
        // posts to itself) has it done before the next key, as a user's keys wait in the
        // queue behind it; the keys are sent directly, past the queue.
        if (i > 0) QCoreApplication::sendPostedEvents();
        const auto& s = step.strokes[i];
        QWidget* target = KeyTarget();
        if (!target) return failed("no window takes keys");
        QTest::keyClick(target, static_cast<Qt::Key>(s.key),
                        Qt::KeyboardModifiers::fromInt(static_cast<int>(s.mods)));
    }
    return std::nullopt;
}

std::string WithWorkFolder(std::string text) {
    for (const auto& [mark, folder] : {std::pair{std::string("@W@"), QDir::currentPath()},
                                       std::pair{std::string("@TMP@"), QDir::tempPath()}}) {
        const std::string path = folder.toStdString();
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            text.replace(at, mark.size(), path);
            at += path.size();
        }
    }
    return text;
}

HookResult TypeText(const std::string& text) {
    if (HookResult waiting = KeysNotTakenYet()) return waiting;
    const QString qs = QString::fromStdString(WithWorkFolder(text));
    for (char32_t c : qs.toUcs4()) {
        QWidget* target = KeyTarget();
        if (!target) return failed("no window takes keys");
        bool shift = false;
        const Qt::Key key = key_of(c, shift);
        QString t = key == Qt::Key_Return ? QStringLiteral("\r") : QString::fromUcs4(&c, 1);
        QTest::sendKeyEvent(QTest::Click, target, key, t,
                            shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return std::nullopt;
}

QWidget* FindWidget(const std::string& name) {
    const QString n = QString::fromStdString(name);
    for (QWidget* root : {QApplication::activePopupWidget(), QApplication::activeModalWidget(),
                          QApplication::activeWindow(), ScenarioMainWindow()})
        if (QWidget* w = find_in(root, n)) return w;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (QWidget* w = find_in(top, n)) return w;
    return nullptr;
}

namespace {

// The widget a mouse event at a position of the named widget goes to, and the position there
// (the centre when none is given): a list or any other scroll area takes its mouse events on
// its viewport, as the window system would deliver them.
struct MouseTarget {
    QWidget* widget = nullptr;
    QPoint at;
};
std::variant<MouseTarget, HookResult> FindMouseTarget(const std::string& name, const QPoint* given) {
    QWidget* w = FindWidget(name);
    if (!w) return failed("no visible widget \"" + name + "\"");
    if (!w->isEnabled()) return failed("widget \"" + name + "\" is disabled");
    const QPoint at = given ? *given : w->rect().center();
    if (given && !w->rect().contains(at)) return failed("position outside \"" + name + "\"");
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w); area && area->viewport()->geometry().contains(at))
        return MouseTarget{area->viewport(), at - area->viewport()->pos()};
    return MouseTarget{w, at};
}

} // namespace

HookResult Click(const ClickStep& step) {
    const QPoint given(step.x, step.y);
    auto found = FindMouseTarget(step.target, step.at ? &given : nullptr);
    if (auto* error = std::get_if<HookResult>(&found)) return *error;
    const auto [target, p] = std::get<MouseTarget>(found);
    if (step.activate && !target->window()->isActiveWindow()) {
        QWidget* top = target->window();
        top->activateWindow();
        if (!WaitInStep([top] { return top->isActiveWindow(); }, 2000))
            return failed("the window of \"" + step.target + "\" did not become active");
    }
    switch (step.button) {
    case ClickStep::Button::Left: QTest::mouseClick(target, Qt::LeftButton, {}, p); break;
    case ClickStep::Button::Right: QTest::mouseClick(target, Qt::RightButton, {}, p); break;
    case ClickStep::Button::Double: QTest::mouseDClick(target, Qt::LeftButton, {}, p); break;
    }
    return std::nullopt;
}

namespace {

// While a scenario holds the button, the pointer is the scenario's: the window system's own
// pointer events (the motion that moving the pointer to the step's position causes, without
// the held button and keys) would end or change the drag under way.
class HeldPointer : public QObject {
public:
    bool held = false;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (held && event->spontaneous()) {
            switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick: return true;
            default: break;
            }
        }
        return QObject::eventFilter(target, event);
    }
};

HeldPointer& Pointer() {
    static HeldPointer* pointer = [] {
        auto* p = new HeldPointer;
        p->setParent(qApp);
        qApp->installEventFilter(p);
        return p;
    }();
    return *pointer;
}

} // namespace

HookResult Mouse(const MouseStep& step) {
    // The left button stays down from a press to its release, as a hand on the mouse holds it;
    // the moves between carry it, so a drag reaches the widget as the window system sends one.
    bool& held = Pointer().held;
    const QPoint given(step.x, step.y);
    auto found = FindMouseTarget(step.target, &given);
    if (auto* error = std::get_if<HookResult>(&found)) return *error;
    const auto [target, p] = std::get<MouseTarget>(found);
    const auto mods = static_cast<Qt::KeyboardModifiers>(step.mods);
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons = held ? Qt::LeftButton : Qt::NoButton;
    switch (step.kind) {
    case MouseStep::Kind::Press:
        if (held) return failed("the button is already down");
        type = QEvent::MouseButtonPress;
        button = Qt::LeftButton;
        buttons = Qt::LeftButton;
        held = true;
        break;
    case MouseStep::Kind::Move: break;
    case MouseStep::Kind::Release:
        if (!held) return failed("the button is not down");
        type = QEvent::MouseButtonRelease;
        button = Qt::LeftButton;
        buttons = Qt::NoButton;
        held = false;
        break;
    }
    QCursor::setPos(target->mapToGlobal(p));
    QMouseEvent event(type, QPointF(p), QPointF(target->mapToGlobal(p)), button, buttons, mods);
    QApplication::sendEvent(target, &event);
    return std::nullopt;
}

HookResult TriggerCommandAction(int id) {
    QList<QAction*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QAction* a : top->findChildren<QAction*>())
            if (a->property("q3vCommandId").toInt() == id && !found.contains(a)) found.push_back(a);
    if (found.isEmpty()) return failed("no command " + std::to_string(id));
    for (QAction* a : found) {
        if (!a->isEnabled()) continue;
        a->trigger();
        return std::nullopt;
    }
    return failed("command " + std::to_string(id) + " is disabled");
}

std::string MenuItemText(const QString& text) {
    QString t = text.section('\t', 0, 0);
    static const QRegularExpression suffix(QStringLiteral("\\(&.\\)$"));
    t.remove(suffix);
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove('&');
    t.replace(QChar(1), QChar('&'));
    return t.trimmed().toStdString();
}

HookResult OpenMenuPath(const std::vector<std::string>& path) {
    QMenuBar* bar = menu_bar(ScenarioMainWindow());
    if (!bar) return failed("the main window has no menu bar");
    QAction* item = find_item(bar->actions(), path.front());
    if (!item || !item->menu()) return failed("no menu \"" + path.front() + "\"");
    if (!item->isEnabled()) return failed("menu \"" + path.front() + "\" is disabled");
    QMenu* menu = item->menu();
    QPoint leaf;
    {
        // Opening the popups runs the event loop; no step may start in there.
        Hold hold;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
        for (size_t i = 1; i < path.size(); ++i) {
            if (!WaitInStep([menu] { return menu->isVisible(); }, 2000))
                return failed("menu \"" + path[i - 1] + "\" did not open");
            item = find_item(menu->actions(), path[i]);
            if (!item) return failed("no item \"" + path[i] + "\" in menu \"" + path[i - 1] + "\"");
            if (!item->isEnabled()) return failed("menu item \"" + path[i] + "\" is disabled");
            const QPoint centre = menu->actionGeometry(item).center();
            if (!item->menu()) {
                leaf = centre;
                break;
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
            QMenu* parent = menu;
            menu = item->menu();
            // Styles differ in when a submenu opens; the keyboard opens it in all of them.
            if (!WaitInStep([menu] { return menu->isVisible(); }, 1000))
                QTest::keyClick(parent, Qt::Key_Right);
        }
        if (leaf.isNull() && !WaitInStep([menu] { return menu->isVisible(); }, 2000))
            return failed("menu \"" + path.back() + "\" did not open");
    }
    // The item's command runs here; a modal dialog it opens returns only when it closes,
    // and the next steps are what close it.
    if (!leaf.isNull()) QTest::mouseClick(menu, Qt::LeftButton, {}, leaf);
    return std::nullopt;
}

std::vector<StatusPane> StatusBarPanes(QWidget* main) {
    std::vector<StatusPane> panes;
    QStatusBar* bar = nullptr;
    if (auto* mw = qobject_cast<QMainWindow*>(main)) bar = mw->findChild<QStatusBar*>();
    if (!bar) return panes;
    for (QLabel* l : bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        panes.push_back({l->property("q3vPaneId").toInt(), l->text().toStdString()});
    if (panes.empty()) panes.push_back({0, bar->currentMessage().toStdString()});
    return panes;
}

std::string WindowTitleText(const QWidget* window) {
    if (!window) return {};
    QString t = window->windowTitle();
    t.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
    return t.toStdString();
}

QMessageBox* FindMessageBox(int id) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(top);
        if (box && box->isVisible()) {
            const QVariant v = box->property("q3vMessageId");
            if (v.isValid() && v.toInt() == id) return box;
        }
    }
    return nullptr;
}

std::string MessageBoxIconName(const QMessageBox& box) {
    switch (box.icon()) {
    case QMessageBox::Information: return "information";
    case QMessageBox::Warning: return "warning";
    case QMessageBox::Critical: return "critical";
    case QMessageBox::Question: return "question";
    default: return "no icon";
    }
}

std::string MessageBoxButtons(const QMessageBox& box) {
    static constexpr std::string_view names[] = {"OK", "Cancel", "Abort", "Retry",
                                                 "Ignore", "Yes", "No", "Help"};
    std::string out;
    for (std::string_view n : names) {
        const int b = StandardButtonByName(n);
        if (box.standardButtons() & b) {
            if (!out.empty()) out += ' ';
            out += n;
        }
    }
    return out;
}

} // namespace q3v::ui::testing
