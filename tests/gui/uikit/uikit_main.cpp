// q3vuikit: the window layer's kit shown one piece after another for the uikit scenario: a
// frame with a tree in a docking bar at the left and a report list in a tab docking bar at
// the bottom, an edit for the input method, and commands that open a two-page sheet, a
// wizard, the font and folder dialogs and the preview of a two-page print job, and float
// or dock the left bar. Results go to the status pane, dropped files too.
#include "ide/util/windows/docking_bar.h"
#include "ide/util/windows/tab_docking_bar.h"
#include "ui/core/prompt.h"
#include "ui/qt/control_access.h"
#include "ui/qt/folder_dialog.h"
#include "ui/qt/font_dialog.h"
#include "ui/qt/font_setup.h"
#include "ui/qt/mdi_child.h"
#include "ui/qt/mdi_frame.h"
#include "ui/qt/print_dialog.h"
#include "ui/qt/property_sheet.h"
#include "ui/qt/report_list.h"
#include "ui/qt/tree_ctrl.h"
#include "ui/testing/scenario.h"
#include "ui/testing/scenario_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using namespace q3v::ui;

// The numbers go onto the menu actions as the property q3vCommandId, so each must stay unique
// within this menu.
enum KitCommand : int {
    kSheet = 32901,
    kWizard = 32902,
    kFont = 32903,
    kFolder = 32904,
    kPreview = 32905,
    kFloat = 32906,
    kDock = 32907,
    kOutputTab = 32908,
};

// GeneralPage reaches the controls by the ids 1101 and 1103, so a number changed here has to
// change there too. The list 1103 is empty in the template and gets its entries when the page is
// set up.
const DialogTemplate kGeneralPage = {
    .id = 601,
    .caption = "一般",
    .cx = 220,
    .cy = 90,
    .controls = {
        {-1, ControlKind::Static, "出力ﾌｧｲﾙ名(&O):", {7, 9, 60, 8}},
        {1101, ControlKind::Edit, "", {70, 7, 140, 12}},
        {1102, ControlKind::Check, "最適化する(&Z)", {7, 26, 100, 10}},
        {1103, ControlKind::CheckList, "", {7, 40, 100, 44}},
    }};

// WarningPage checks 1202 and selects the first entry of 1204 by these ids. The first radio button
// carries kGroup and the two after it do not, so the three form one group.
const DialogTemplate kWarningPage = {
    .id = 602,
    .caption = "警告ﾚﾍﾞﾙ",
    .cx = 220,
    .cy = 90,
    .controls = {
        {1201, ControlKind::Radio, "表示しない", {7, 7, 80, 10}, kGroup},
        {1202, ControlKind::Radio, "標準", {7, 19, 80, 10}},
        {1203, ControlKind::Radio, "すべて表示する", {7, 31, 80, 10}},
        {1204, ControlKind::ComboList, "C 言語|ｱｾﾝﾌﾞﾗ", {100, 7, 100, 60}},
    }};

// First page of the wizard, shown by NamePage. Both labels have the id -1, as no code looks them
// up.
const DialogTemplate kNamePage = {
    .id = 611,
    .caption = "新規ﾌﾟﾛｼﾞｪｸﾄ",
    .cx = 220,
    .cy = 80,
    .controls = {
        {-1, ControlKind::Static, "ﾌﾟﾛｼﾞｪｸﾄ名(&N):", {7, 9, 60, 8}},
        {1301, ControlKind::Edit, "", {70, 7, 140, 12}},
        {-1, ControlKind::Static, "名前は半角英数字で入力してください。", {7, 30, 200, 8}},
    }};

const DialogTemplate kDonePage = {
    .id = 612,
    .caption = "新規ﾌﾟﾛｼﾞｪｸﾄ",
    .cx = 220,
    .cy = 80,
    .controls = {
        {-1, ControlKind::Static, "[完了] を押すとﾌﾟﾛｼﾞｪｸﾄを作成します。", {7, 9, 200, 8}},
    }};

// Common base of the four pages. The templates passed in are constants at namespace scope, so the
// reference stays valid as long as any page exists.
class Page : public PropertyPage {
public:
    explicit Page(const DialogTemplate& t) : PropertyPage(t) {}
};

class GeneralPage : public Page {
public:
    GeneralPage() : Page(kGeneralPage) {}

protected:
    // Fills the controls by id first and leaves the result to the base class, which runs last.
    bool OnInitDialog() override {
        auto* list = Item(1103);
        for (const char* f : {"main.c", "ｻﾌﾞ.c", "起動.asm"}) AddControlItem(list, f);
        SetItemText(1101, "ｻﾝﾌﾟﾙ.abs");
        return PropertyPage::OnInitDialog();
    }
};

class WarningPage : public Page {
public:
    WarningPage() : Page(kWarningPage) {}

protected:
    // Sets the start state: the middle radio button checked and entry 0 of the combo box selected.
    bool OnInitDialog() override {
        SetControlCheck(Item(1202), 1);
        SetControlSelection(Item(1204), 0);
        return PropertyPage::OnInitDialog();
    }
};

class NamePage : public Page {
public:
    NamePage() : Page(kNamePage) {}
    // Sets the buttons each time the page comes up, not once at creation. Coming back from the
    // last page has to replace its Back and Finish by Next alone.
    bool OnSetActive() override {
        sheet()->SetWizardButtons(kWizNext);
        return true;
    }
};

class DonePage : public Page {
public:
    DonePage() : Page(kDonePage) {}
    // The last page offers Back and Finish in place of Next; the two flags are combined into one
    // value.
    bool OnSetActive() override {
        sheet()->SetWizardButtons(kWizBack | kWizFinish);
        return true;
    }
};

// Strips the folders and joins the names with spaces: /a/b.c and /d/e.h give "b.c e.h", and an
// empty list gives an empty string.
QString Names(const std::vector<std::string>& paths) {
    QStringList names;
    for (const auto& p : paths) names << QFileInfo(QString::fromStdString(p)).fileName();
    return names.join(' ');
}

// The widgets kept as members are created by the initialisers at the end of the class, which run
// before the constructor body, so the Build methods and the menu commands can use them without
// checks.
class KitFrame : public MdiFrameWnd {
public:
    KitFrame() {
        setObjectName("uikit");
        setWindowTitle("UI kit");
        auto* child = new MdiChildWnd;
        child->setWindowTitle("ﾒﾓ");
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        edit_->setObjectName("edit");
        layout->addWidget(new QLabel("入力 (かな漢字変換):"));
        layout->addWidget(edit_);
        layout->addStretch();
        child->SetClient(body);
        // The child joins the frame before it is shown; a Qt widget shown without a parent would
        // open as a window of its own.
        AddChild(child);
        child->showMaximized();

        status_->setObjectName("message");
        statusBar()->addWidget(status_, 1);
        // Reports the number of dropped paths and then their names without folders, so the message
        // does not depend on where the files lie.
        SetDropHandler([this](const std::vector<std::string>& paths) {
            Say(QString("ﾄﾞﾛｯﾌﾟ %1: %2").arg(paths.size()).arg(Names(paths)));
        });

        BuildTree();
        BuildList();
        BuildMenu();
    }

    QLineEdit* edit() const { return edit_; }

private:
    void Say(const QString& text) { status_->setText(text); }

    void BuildTree() {
        // Create gets the frame before the bar is given its tree and docked. The id 59601 differs
        // from the 59602 of the tab bar, so the two bars can be told apart.
        tree_bar_->Create(this, 200, 200, 59601, 0);
        tree_bar_->setWindowTitle("ﾌﾟﾛｼﾞｪｸﾄ");
        auto* tree = new TreeCtrl;
        tree->setObjectName("tree");
        TreeItem root = tree->InsertItem("ｻﾝﾌﾟﾙ ﾌﾟﾛｼﾞｪｸﾄ");
        TreeItem src = tree->InsertItem("ｿｰｽ ﾌｧｲﾙ", root);
        for (const char* f : {"main.c", "ｻﾌﾞﾙｰﾁﾝ.c", "起動.asm"}) tree->InsertItem(f, src);
        TreeItem inc = tree->InsertItem("ﾍｯﾀﾞ ﾌｧｲﾙ", root);
        tree->InsertItem("定義.h", inc);
        // Both levels are opened, root first, so the source selected next is in view.
        tree->Expand(root, TreeExpand::expand);
        tree->Expand(src, TreeExpand::expand);
        tree->SelectItem(tree->GetChildItem(src));
        tree_bar_->setWidget(tree);
        addDockWidget(Qt::LeftDockWidgetArea, tree_bar_);
    }

    void BuildList() {
        tabs_bar_->Create(this, 400, 170, 59602, 0);
        tabs_bar_->setWindowTitle("ﾌｧｲﾙ一覧");
        auto* list = new ReportList;
        list->setObjectName("report");
        list->InsertColumn(0, "名前", 160);
        list->InsertColumn(1, "ｻｲｽﾞ", 70);
        list->InsertColumn(2, "更新日時", 150);
        const char* rows[][3] = {{"main.c", "1,204", "2026/12/01 10:15"},
                                 {"ｻﾌﾞﾙｰﾁﾝ.c", "860", "2026/12/02 09:40"},
                                 {"起動.asm", "2,048", "2026/11/30 18:05"},
                                 {"定義.h", "312", "2026/11/29 13:22"}};
        // The bound is the number of rows in the table above; a row added there needs it raised,
        // or it is left out.
        for (int i = 0; i < 4; ++i) {
            // Creates the row with the text of column 0; the two calls after it fill the other
            // columns of the row that now exists.
            list->InsertItem(i, rows[i][0]);
            list->SetItemText(i, 1, rows[i][1]);
            list->SetItemText(i, 2, rows[i][2]);
        }
        // Selection and focus are separate states, so both are set on the second row.
        list->SetSelected(1, true);
        list->SetFocused(1, true);
        auto* output = new QPlainTextEdit("ﾋﾞﾙﾄﾞを開始します...\n0 ｴﾗｰ, 0 警告");
        output->setObjectName("output");
        tabs_bar_->AddView(list, "ﾌｧｲﾙ", 1);
        tabs_bar_->AddView(output, "出力", 0);
        addDockWidget(Qt::BottomDockWidgetArea, tabs_bar_);
    }

    // The frame is the context object of the connection, so Qt drops it with the frame and the
    // captured this is never used after that.
    void Command(QMenu* menu, const QString& text, int id, std::function<void()> run) {
        QAction* a = menu->addAction(text);
        a->setProperty("q3vCommandId", id);
        connect(a, &QAction::triggered, this, std::move(run));
    }

    void BuildMenu() {
        QMenu* kit = menuBar()->addMenu("ｷｯﾄ(&K)");
        Command(kit, "ﾌﾟﾛﾊﾟﾃｨ...", kSheet, [this] { RunSheet(); });
        Command(kit, "ｳｨｻﾞｰﾄﾞ...", kWizard, [this] { RunWizard(); });
        Command(kit, "ﾌｫﾝﾄ...", kFont, [this] { RunFont(); });
        Command(kit, "ﾌｫﾙﾀﾞ...", kFolder, [this] { RunFolder(); });
        Command(kit, "印刷ﾌﾟﾚﾋﾞｭｰ...", kPreview, [this] { RunPreview(); });
        Command(kit, "ﾊﾞｰを切り離す", kFloat, [this] {
            // Floated first, because a floating dock is a window of its own and move then takes
            // screen coordinates. With the frame's corner at (100, 50) the bar goes to (420, 190).
            tree_bar_->setFloating(true);
            tree_bar_->move(geometry().topLeft() + QPoint(320, 140));
            Say(QString("ﾌﾛｰﾄ %1x%2").arg(tree_bar_->FloatSize().width()).arg(tree_bar_->FloatSize().height()));
        });
        Command(kit, "ﾊﾞｰを戻す", kDock, [this] {
            tree_bar_->setFloating(false);
            // Reads the id back from the bar after docking, so the message shows the state
            // reached.
            Say(QString("ﾄﾞｯｸ %1").arg(tree_bar_->dock_bar_id()));
        });
        Command(kit, "出力ﾀﾌﾞ", kOutputTab, [this] {
            // Index 1 is the output view, the second one added in BuildList; changing the order
            // there changes what this opens. The message takes the tab from the bar itself.
            tabs_bar_->SetActiveView(1);
            Say(QString("ﾀﾌﾞ %1").arg(tabs_bar_->active_tab()));
        });
    }

    // The sheet is given pointers to local pages, so they have to live until DoModal returns; this
    // holds because it blocks until the sheet closes. Its raw result is shown.
    void RunSheet() {
        PropertySheet sheet(600, "ｵﾌﾟｼｮﾝ", this);
        GeneralPage general;
        WarningPage warning;
        sheet.AddPage(&general);
        sheet.AddPage(&warning);
        const int r = sheet.DoModal();
        Say(QString("ｼｰﾄ %1").arg(r));
    }

    void RunWizard() {
        PropertySheet wizard(610, "新規ﾌﾟﾛｼﾞｪｸﾄ", this);
        // Wizard mode is set before the pages are added and the sheet is run, and the pages
        // themselves choose the buttons as they become active.
        wizard.SetWizardMode();
        NamePage name;
        DonePage done;
        wizard.AddPage(&name);
        wizard.AddPage(&done);
        const int r = wizard.DoModal();
        Say(QString("ｳｨｻﾞｰﾄﾞ %1").arg(r));
    }

    void RunFont() {
        FontDialog dialog(QFont("IPAGothic", 10), this);
        // Returning the call of a void function shows the cancel message and leaves in one
        // statement, so no font is read from a dialog that was not confirmed.
        if (dialog.DoModal() != kIdOk) return Say("ﾌｫﾝﾄ ｷｬﾝｾﾙ");
        const QFont f = dialog.SelectedFont();
        // pointSize gives -1 for a font whose size was set in pixels.
        Say(QString("ﾌｫﾝﾄ %1 %2").arg(f.family()).arg(f.pointSize()));
    }

    void RunFolder() {
        // Starts at the working folder of the process, so what the dialog first shows depends on
        // where the program was started.
        FolderDialog dialog({QDir::currentPath().toStdString(), "ﾌｫﾙﾀﾞの参照", "場所:"}, this);
        dialog.resize(640, 420);
        if (dialog.DoModal() != kIdOk) return Say("ﾌｫﾙﾀﾞ ｷｬﾝｾﾙ");
        // Shows the last part of the path alone; fileName would be empty for a path that ends in a
        // slash.
        Say("ﾌｫﾙﾀﾞ " + QFileInfo(QString::fromStdString(dialog.Folder())).fileName());
    }

    void RunPreview() {
        // Declared first and so destroyed last: the folder is removed after the preview and the
        // printer that names a file in it are gone.
        QTemporaryDir dir;
        QPrinter printer;
        // PDF output makes the preview independent of a printer being installed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("preview.pdf"));
        const PrintJob job{2, [](DrawSurface& s, int page) {
                               s.DrawText(100, 100, "印刷ﾌﾟﾚﾋﾞｭｰ - ﾍﾟｰｼﾞ " + std::to_string(page));
                               s.FillRect({100, 200, 700, 210}, Color::Rgb(0, 0, 0));
                               for (int line = 0; line < 12; ++line)
                                   s.DrawText(100, 260 + line * 40,
                                              std::to_string(line + 1) + ": int 値" +
                                                  std::to_string(page * 100 + line) + ";");
                           }};
        PrintPreview preview(printer, job, this);
        preview.resize(760, 560);
        // Both pages side by side, whole, once the view has its size.
        QTimer::singleShot(0, &preview, [&preview] {
            // The view mode comes before the fit, because the zoom has to suit both pages and not
            // one.
            preview.view()->setViewMode(QPrintPreviewWidget::AllPagesView);
            preview.view()->fitInView();
        });
        // Runs the event loop in which the zero timer above fires; the timer has to be set first,
        // as this call returns when the preview is closed.
        preview.exec();
        Say(QString("ﾌﾟﾚﾋﾞｭｰ %1 ﾍﾟｰｼﾞ").arg(preview.PageCount()));
    }

    // These four are created without a parent. Qt takes over the label in the status bar's
    // addWidget, the bars in addDockWidget and the edit through its layout, so the class has no
    // destructor to delete them.
    QLineEdit* edit_ = new QLineEdit;
    QLabel* status_ = new QLabel("ﾚﾃﾞｨ");
    CDockingBar* tree_bar_ = new CDockingBar;
    CTabDockingBar* tabs_bar_ = new CTabDockingBar;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpJapaneseUi(app);
    // Set after SetUpJapaneseUi, so this font prevails over one chosen there, and before the
    // frame, so its widgets are built with it.
    QApplication::setFont(QFont("IPAPGothic", 9));
    KitFrame frame;
    using namespace q3v::ui::testing;
    ServeDialogStepsOnOpenDialogs();
    // The hook holds a reference to the frame, a local of main that lives until the event loop has
    // ended. It gives the text of the edit at the time of the call, which may be empty but is
    // never absent.
    GetScenarioHooks().document_text = [&frame] {
        return std::optional<std::string>(frame.edit()->text().toStdString());
    };
    SetScenarioMainWindow(&frame);
    // Comes after the text hook and the main window are set, so a scenario finds both.
    RunScenarioIfRequested(app);
    frame.resize(900, 680);
    frame.show();
    // Gives the edit the keyboard, so typed text goes there and not to the tree or the list.
    frame.edit()->setFocus();
    return app.exec();
}
