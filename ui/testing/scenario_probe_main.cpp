// q3vscenarioprobe: a small window program that the scenario driver's own tests drive. A
// main window with a menu (a submenu, a disabled item, Exit), a line edit, a button that asks
// a question in a message box carrying its message id, and two status panes. Ctrl+S is taken
// in an application event filter, as the environment's key translation is, so a scenario's
// keys prove they pass that filter.
#include "ui/testing/scenario.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>
#include <QVBoxLayout>

namespace {

using namespace q3v::ui::testing;

// The first three reach the menu actions through command(); kQuestionId travels with the
// question's box instead, and is the number an answer step names.
constexpr int kAskId = 32800;
constexpr int kSaveId = 32801;
constexpr int kExitId = 57665;
constexpr int kQuestionId = 9001;

class KeyFilter : public QObject {
public:
    // The filter keeps a bare pointer, so the action must outlive it. In main it is declared after
    // the window that owns the action, and locals go in reverse order, so the filter goes first.
    explicit KeyFilter(QAction* save) : save_(save) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // The modifiers must equal Ctrl exactly: Ctrl+Shift+S passes on to the focused widget.
        // Returning true for the match ends its delivery, so the line edit never sees that key.
        if (k->key() != Qt::Key_S || k->modifiers() != Qt::ControlModifier) return false;
        save_->trigger();
        return true;
    }

private:
    QAction* save_;
};

QAction* command(QMenu* menu, const QString& text, int id) {
    QAction* a = menu->addAction(text);
    a->setProperty("q3vCommandId", id);
    return a;
}

// Blocks in the box's own event loop until a button closes it, and returns that button's value.
// Timers still fire in that loop, which is how a scenario can answer the box.
int show_box(QWidget* parent, int id, QMessageBox::Icon icon, const QString& text,
             QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QStringLiteral("Scenario probe"), text, buttons, parent);
    box.setObjectName(QStringLiteral("message-box"));
    // Must be set before exec(): the runner reads this property when the box is shown, and writes
    // "-" for a box without it.
    box.setProperty("q3vMessageId", id);
    return box.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("probe"));
    // Qt puts its modified mark at [*] while windowModified is set and shows nothing there
    // otherwise, so typing and saving both change the visible title.
    window.setWindowTitle(QStringLiteral("Scenario probe[*]"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("edit"));
    auto* ask = new QPushButton(QStringLiteral("&Ask"));
    ask->setObjectName(QStringLiteral("ask"));
    layout->addWidget(edit);
    layout->addWidget(ask);
    window.setCentralWidget(central);

    auto* message = new QLabel(QStringLiteral("Ready"));
    auto* saves = new QLabel(QStringLiteral("saved 0"));
    saves->setProperty("q3vPaneId", 59137);
    window.statusBar()->addWidget(message, 1);
    window.statusBar()->addPermanentWidget(saves);

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* ask_action = command(file, QStringLiteral("&Ask...\tCtrl+A"), kAskId);
    QAction* save = command(file, QStringLiteral("&Save\tCtrl+S"), kSaveId);
    QMenu* recent = file->addMenu(QStringLiteral("&Recent"));
    QAction* first = recent->addAction(QStringLiteral("&First"));
    command(file, QStringLiteral("&Locked"), 32802)->setEnabled(false);
    file->addSeparator();
    QAction* exit = command(file, QStringLiteral("E&xit"), kExitId);

    // The pane changes only after the box has closed; until then it keeps its earlier text. Any
    // result other than Yes counts as No.
    auto ask_question = [&] {
        const int b = show_box(&window, kQuestionId, QMessageBox::Question,
                               QStringLiteral("Save the text?"), QMessageBox::Yes | QMessageBox::No);
        message->setText(b == QMessageBox::Yes ? QStringLiteral("answered Yes")
                                               : QStringLiteral("answered No"));
    };
    // The save handler changes this through a reference, so it has to live as long as the event
    // loop below.
    int saved = 0;
    QObject::connect(ask, &QPushButton::clicked, ask_question);
    QObject::connect(ask_action, &QAction::triggered, ask_question);
    QObject::connect(save, &QAction::triggered, [&] {
        QFile out(QStringLiteral("probe.txt"));
        // The path is relative to the working folder, and one newline is added: "abc" is written
        // as the four bytes "abc\n". The QFile closes at the end of the handler.
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write((edit->text() + "\n").toUtf8());
        saves->setText(QStringLiteral("saved %1").arg(++saved));
        window.setWindowModified(false);
    });
    // textEdited comes from the user's edits and not from setText(), so only real input marks the
    // window modified.
    QObject::connect(edit, &QLineEdit::textEdited, [&] { window.setWindowModified(true); });
    QObject::connect(first, &QAction::triggered,
                     [&] { window.setWindowTitle(QStringLiteral("Scenario probe - first[*]")); });
    QObject::connect(exit, &QAction::triggered, &window, &QWidget::close);
    KeyFilter filter(save);
    app.installEventFilter(&filter);

    // The hooks and the main window are registered before the scenario is requested. The lambdas
    // refer to locals of main, so they may be called only while main runs.
    ScenarioHooks& hooks = GetScenarioHooks();
    hooks.document_text = [edit] { return std::optional<std::string>(edit->text().toStdString()); };
    // Returns only when the box is closed, so the steps that answer it run inside its loop. Id 7
    // with arguments a and b shows "message 7: a | b", and 7 is also the id to answer.
    hooks.message = [&window](int id, const std::vector<std::string>& args) -> HookResult {
        QStringList texts;
        for (const auto& a : args) texts << QString::fromStdString(a);
        show_box(&window, id, QMessageBox::Information,
                 QStringLiteral("message %1: %2").arg(id).arg(texts.join(" | ")), QMessageBox::Ok);
        return std::nullopt;
    };
    SetScenarioMainWindow(&window);
    RunScenarioIfRequested(app);
    window.resize(420, 200);
    window.show();
    edit->setFocus();
    return app.exec();
}
