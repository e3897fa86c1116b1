#include "ide/app/windows/frame_menus.h"

#include "ui/qt/mdi_frame.h"
#include "ui/qt/menu_bar.h"

namespace q3v::ide::app {

FrameMenus::FrameMenus(ui::MenuModel& fixed, ui::MenuBarBinding& binding, ui::MdiFrameWnd& frame)
    : fixed_(fixed), binding_(binding), frame_(frame) {
    MakeTableMenuBar(editor_);
    MakeTableMenuBar(project_);
    binding_.SetOpenWatch([this](bool open) { SetMenuOpen(open); });
}

FrameMenus::~FrameMenus() {
    binding_.SetOpenWatch({});
}

int FrameMenus::GetActiveMenuKind() const {
    return activeKind ? activeKind() : 0;
}

ui::MenuModel& FrameMenus::ModelOf(int kind) {
    return kind == 1 ? editor_ : kind == 3 ? project_ : fixed_;
}

void FrameMenus::ShowKind(int kind) {
    ui::MenuModel& model = ModelOf(kind);
    if (&binding_.model() != &model) {
        binding_.SetModel(model);
        frame_.SetWindowListModel(&model);
    }
    shown_kind_ = kind;
}

void FrameMenus::RefreshMenus(bool all) {
    if (all) {
        rebuild_mask_ = kAllMenuKinds;
        shortcut_mask_ = kAllMenuKinds;
    }
    if (busy_ || menu_open_)
        return;
    busy_ = true;
    ShowKind(child_deactivated_ ? 0 : GetActiveMenuKind());
    if (rebuild_mask_ != 0)
        RebuildMainMenu();
    if (shortcut_mask_ != 0)
        SetMenuShortcutTexts();
    busy_ = false;
}

void FrameMenus::RebuildMainMenu() {
    const int kind = child_deactivated_ ? 0 : GetActiveMenuKind();
    const uint32_t bit = MenuKindBit(kind);
    if (!(rebuild_mask_ & bit) || !custom)
        return;
    rebuild_mask_ &= ~bit;
    shortcut_mask_ |= bit;
    SubmenuSources src = sources ? sources() : SubmenuSources{};
    std::vector<ExternalToolItem> tools;
    if (exTools && src.tools.empty()) {
        tools = exTools();
        src.tools = tools;
    }
    if (kind == 0 || kind == 2) {
        RefreshMacroAndToolMenus(ModelOf(kind), src);
        return;
    }
    if (kind == 1 || kind == 3) {
        RebuildMenuBar(ModelOf(kind), custom->menus, src);
        if (rebuilt)
            rebuilt();
    }
}

void FrameMenus::SetMenuShortcutTexts() {
    const int kind = shown_kind_;
    const uint32_t bit = MenuKindBit(kind);
    if (!(shortcut_mask_ & bit) || !custom)
        return;
    shortcut_mask_ &= ~bit;
    ApplyMenuShortcutTexts(ModelOf(kind), custom->keys);
}

} // namespace q3v::ide::app
