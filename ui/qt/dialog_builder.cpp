/*
 * Turns a DialogTemplate into child widgets of a given dialog. Check reads the whole template
 * first, so a bad one is refused before the dialog is touched; BuildDialogControls then has Make
 * create one widget per control, in template order. That order carries meaning, because radio
 * groups, label buddies and the open group box are running state passed from one control to the
 * next. A template with zero width and height goes on grids, others get rectangles scaled by the
 * font metrics. Qt's parent links own the widgets, so the result's pointers live no longer than
 * the dialog.
 */
#include "ui/qt/dialog_builder.h"

#include "ui/qt/bitmap_button.h"
#include "ui/qt/check_list.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/list_box.h"
#include "ui/qt/report_list.h"
#include "ui/qt/resources.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>

#include <set>

namespace q3v::ui {

namespace {

struct KindName {
    ControlKind kind;
    const char* name;
};

// Both the list of kinds that Check accepts and the names for ControlKindName. A new kind needs a
// row here and a case in Make: without the row its templates are refused, without the case Make
// returns null and the builder dereferences it.
constexpr KindName kKindNames[] = {
    {ControlKind::Static, "static"},
    {ControlKind::Icon, "icon"},
    {ControlKind::Button, "button"},
    {ControlKind::DefButton, "default button"},
    {ControlKind::Check, "check"},
    {ControlKind::Check3, "three-state check"},
    {ControlKind::Radio, "radio"},
    {ControlKind::GroupBox, "group box"},
    {ControlKind::Edit, "edit"},
    {ControlKind::MultiEdit, "multi-line edit"},
    {ControlKind::Spin, "spin"},
    {ControlKind::ComboList, "combo list"},
    {ControlKind::ComboEdit, "combo edit"},
    {ControlKind::ListBox, "list box"},
    {ControlKind::OwnerListBox, "owner-drawn list box"},
    {ControlKind::CheckList, "check list"},
    {ControlKind::ReportList, "report list"},
    {ControlKind::Tree, "tree"},
    {ControlKind::Tab, "tab"},
    {ControlKind::Progress, "progress"},
    {ControlKind::SizeGrip, "size grip"},
    {ControlKind::BitmapButton, "bitmap button"},
};

bool KnownKind(ControlKind kind) {
    for (const KindName& k : kKindNames)
        if (k.kind == kind) return true;
    return false;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The empty string is handled apart because QString::split would return one empty entry for it,
// and a report list without titles would then get a blank column.
QStringList Split(const std::string& s) {
    return s.empty() ? QStringList{} : Q(s).split('|');
}

int ResourceId(const std::string& s) {
    return Q(s).trimmed().toInt();
}

// Applies only what depends on the kind, including how the text is read: as a caption, a number, a
// resource id or a '|' list. Ids, placement and the disabled and hidden states are the caller's
// work.
QWidget* Make(const ControlTemplate& c, QWidget* parent) {
    const QString text = Q(c.text);
    switch (c.kind) {
    case ControlKind::Static: {
        auto* l = new QLabel(text, parent);
        // kRight wins when both flags are set. QLabel centres vertically by default, so the
        // branches all ask for the top.
        if (c.style & kRight) l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        else if (c.style & kCenter) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        else l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case ControlKind::Icon: {
        auto* l = new QLabel(parent);
        l->setPixmap(Resources::Icon(ResourceId(c.text)));
        return l;
    }
    case ControlKind::Button:
    case ControlKind::DefButton: {
        auto* b = new QPushButton(text, parent);
        // Qt makes push buttons in a QDialog auto-default, which would let the focused one take
        // Enter. With that off, Enter stays with the DefButton.
        b->setAutoDefault(false);
        b->setDefault(c.kind == ControlKind::DefButton);
        b->setFlat(c.style & kFlat);
        return b;
    }
    case ControlKind::Check:
    case ControlKind::Check3: {
        auto* b = new QCheckBox(text, parent);
        b->setTristate(c.kind == ControlKind::Check3);
        return b;
    }
    case ControlKind::Radio: return new QRadioButton(text, parent);
    case ControlKind::GroupBox: return new QGroupBox(text, parent);
    case ControlKind::Edit: {
        auto* e = new QLineEdit(text, parent);
        e->setReadOnly(c.style & kReadOnly);
        if (c.style & kPassword) e->setEchoMode(QLineEdit::Password);
        // QLineEdit does not take ownership of its validator, so the edit is passed as the parent
        // that frees it.
        if (c.style & kNumber) e->setValidator(new QIntValidator(0, 2147483647, e));
        return e;
    }
    case ControlKind::MultiEdit: {
        auto* e = new QPlainTextEdit(text, parent);
        e->setReadOnly(c.style & kReadOnly);
        return e;
    }
    case ControlKind::Spin: {
        auto* s = new QSpinBox(parent);
        s->setRange(0, 65535);
        // The range has to be set first, since setValue clamps: under QSpinBox's default maximum
        // of 99, "500" would end up as 99. Text that is not a number gives 0.
        s->setValue(text.toInt());
        return s;
    }
    case ControlKind::ComboList:
    case ControlKind::ComboEdit: {
        auto* b = new QComboBox(parent);
        b->setEditable(c.kind == ControlKind::ComboEdit);
        if (b->isEditable()) b->setInsertPolicy(QComboBox::NoInsert);
        if (!c.text.empty()) b->addItems(Split(c.text));
        // Adding items to an empty combo box makes the first one current, so the shown text is
        // cleared here to let the box start blank.
        if (b->isEditable()) b->setEditText(QString());
        else b->setCurrentIndex(-1);
        return b;
    }
    case ControlKind::ListBox:
    case ControlKind::CheckList: {
        ListBox* l = c.kind == ControlKind::CheckList ? new CheckList(parent) : new ListBox(parent);
        l->setSelectionMode((c.style & kMultiSel) ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
        l->setSortingEnabled(c.style & kSort);
        return l;
    }
    case ControlKind::OwnerListBox: {
        auto* l = new OwnerDrawListBox(parent);
        l->setSortingEnabled(c.style & kSort);
        return l;
    }
    case ControlKind::ReportList: {
        auto* t = new ReportList(parent);
        const QStringList columns = Split(c.text);
        for (const QString& title : columns)
            t->InsertColumn(t->ColumnCount(), title.toStdString(), t->header()->defaultSectionSize());
        t->setHeaderHidden(columns.isEmpty());
        return t;
    }
    case ControlKind::Tree: {
        auto* t = new QTreeWidget(parent);
        t->setHeaderHidden(true);
        return t;
    }
    case ControlKind::Tab: {
        auto* t = new QTabBar(parent);
        for (const QString& s : Split(c.text)) t->addTab(s);
        return t;
    }
    case ControlKind::Progress: {
        auto* p = new QProgressBar(parent);
        p->setRange(0, 100);
        p->setValue(0);
        p->setTextVisible(false);
        return p;
    }
    case ControlKind::SizeGrip: return new QSizeGrip(parent);
    case ControlKind::BitmapButton: {
        auto* b = new BitmapButton(parent);
        if (const int id = ResourceId(c.text)) b->LoadBitmaps(id);
        return b;
    }
    }
    return nullptr;
}

// The first check of a template: nothing is made when it fails.
std::string Check(const DialogTemplate& tmpl) {
    std::set<int> ids;
    const std::string where = "dialog " + std::to_string(tmpl.id) + ": ";
    for (size_t i = 0; i < tmpl.controls.size(); ++i) {
        const ControlTemplate& c = tmpl.controls[i];
        // With -1 there is no id to report, so the 1-based position names the control: index 0
        // becomes "control #1 (static)".
        const std::string name = c.id == -1 ? "control #" + std::to_string(i + 1) + " (static)"
                                            : "control " + std::to_string(c.id);
        if (!KnownKind(c.kind))
            return where + name + ": unknown kind " + std::to_string(static_cast<int>(c.kind));
        if (c.id != -1 && !ids.insert(c.id).second) return where + name + ": duplicate id";
    }
    return {};
}

struct GridState {
    QGridLayout* layout;
    int next_row = 0;
};

// A negative row means the next free one. next_row never goes back: after rows 0 and 1 it is 2,
// and another control put in row 0 leaves it at 2. Spans below 1 are raised to 1, because
// QGridLayout reads -1 as "up to the last column".
void PlaceOnGrid(const ControlTemplate& c, QWidget* w, GridState& grid) {
    const int row = c.cell.row >= 0 ? c.cell.row : grid.next_row;
    grid.layout->addWidget(w, row, c.cell.column, 1, std::max(1, c.cell.column_span));
    grid.next_row = std::max(grid.next_row, row + 1);
}

// Constructing the grid with an owner installs it as that widget's layout, and widgets added later
// are reparented to the owner. This is how controls created as children of the dialog move into a
// group box.
QGridLayout* NewGrid(QWidget* owner, const DialogUnits& u) {
    auto* g = new QGridLayout(owner);
    g->setContentsMargins(u.X(7), u.Y(7), u.X(7), u.Y(7));
    g->setHorizontalSpacing(u.X(4));
    g->setVerticalSpacing(u.Y(3));
    return g;
}

} // namespace

QString ControlObjectName(int id) {
    return QStringLiteral("id%1").arg(id);
}

const char* ControlKindName(ControlKind kind) {
    for (const KindName& k : kKindNames)
        if (k.kind == kind) return k.name;
    return "?";
}

BuildResult BuildDialogControls(const DialogTemplate& tmpl, QWidget* dialog,
                                const FontMetrics& metrics) {
    BuildResult result;
    result.error = Check(tmpl);
    if (!result.ok()) return result;

    const DialogUnits u = DialogBaseUnits(metrics);
    const bool on_grid = tmpl.cx == 0 && tmpl.cy == 0;
    dialog->setWindowTitle(Q(tmpl.caption));

    GridState top{on_grid ? NewGrid(dialog, u) : nullptr};
    GridState inner{nullptr};
    QButtonGroup* radios = nullptr;
    QWidget* pending_buddy = nullptr; // a label with a mnemonic waits for its control

    for (const ControlTemplate& c : tmpl.controls) {
        QWidget* w = Make(c, dialog);
        if (c.id != -1) {
            w->setObjectName(ControlObjectName(c.id));
            result.items[c.id] = w;
        }
        w->setProperty("q3vKind", static_cast<int>(c.kind));
        w->setProperty("q3vId", c.id);

        // Radio groups: a run of radio buttons, a new one at each kGroup.
        if (c.kind == ControlKind::Radio) {
            // Without a button group, Qt makes all radio buttons of one parent exclude each other.
            // Any other kind of control between two radios ends the run, even without kGroup.
            if (!radios || (c.style & kGroup)) radios = new QButtonGroup(dialog);
            radios->addButton(static_cast<QRadioButton*>(w));
        } else
            radios = nullptr;

        // Controls with -1 are passed over and the label keeps waiting. This must come before the
        // test below, or a label that has an id would become its own buddy.
        if (auto* label = qobject_cast<QLabel*>(pending_buddy); label && c.id != -1) {
            label->setBuddy(w);
            pending_buddy = nullptr;
        }
        if (c.kind == ControlKind::Static && c.text.find('&') != std::string::npos)
            pending_buddy = w;

        if (c.style & kDisabled) w->setEnabled(false);
        if (c.style & kNoTabStop) w->setFocusPolicy(Qt::ClickFocus);

        if (on_grid) {
            if (c.cell.inside && inner.layout) PlaceOnGrid(c, w, inner);
            else PlaceOnGrid(c, w, top);
            // A group box opens a grid for the inside controls that follow, and the first control
            // not marked inside closes it. Inside controls with no open box go on the dialog's
            // grid.
            if (c.kind == ControlKind::GroupBox) inner = GridState{NewGrid(w, u)};
            else if (!c.cell.inside) inner = GridState{nullptr};
        } else {
            QRect r = u.Map(c.rect);
            // A combo box's rectangle reaches down over its dropped list; closed, the box
            // is as tall as its font makes it.
            if (c.kind == ControlKind::ComboList || c.kind == ControlKind::ComboEdit)
                r.setHeight(w->sizeHint().height());
            w->setGeometry(r);
            // The controls within the frame are siblings of the box, not children, so a box made
            // after them would otherwise lie on top.
            if (c.kind == ControlKind::GroupBox) w->lower();
        }
        if (c.style & kHidden) w->setVisible(false);
    }

    if (on_grid) {
        // The empty row past the last one takes all spare height, so enlarging the dialog does not
        // pull the rows apart.
        top.layout->setRowStretch(top.next_row, 1);
        dialog->resize(dialog->sizeHint());
    } else if (tmpl.style & kDialogThickFrame) {
        dialog->resize(u.X(tmpl.cx), u.Y(tmpl.cy));
    } else {
        dialog->setFixedSize(u.X(tmpl.cx), u.Y(tmpl.cy));
    }
    return result;
}

} // namespace q3v::ui
