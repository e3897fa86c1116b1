/*
 * Calls the registration function of each listed module in turn, so that a reader can load message
 * texts by id without opening the windows that would otherwise register them. It returns nothing
 * and keeps no state of its own; the results go to the string tables.
 */
#include "ide/app/windows/message_tables.h"

#include "ide/app/build_commands.h"
#include "ide/app/context_menu.h"
#include "ide/app/env_host.h"
#include "ide/app/messages.h"
#include "ide/app/project_commands.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/app/workspace_host.h"
#include "ide/build/build_messages.h"
#include "ide/build/debugger_link.h"
#include "ide/build/windows/debugger_setting_dlg.h"
#include "ide/document/windows/setup_page_support.h"
#include "ide/view/windows/font_dlg.h"
#include "ide/macro/command_table.h"
#include "ide/macro/messages.h"
#include "ide/project/add_file_check.h"
#include "ide/project/messages.h"
#include "ide/project/windows/res/project_dialogs_res.h"
#include "ide/project/windows/res/project_window_res.h"
#include "ide/tools/print_engine.h"
#include "ide/tools/search_strings.h"
#include "ide/tools/windows/source_tool_strings.h"
#include "ide/util/messages.h"
#include "ui/core/string_table.h"

namespace q3v::ide::app {

void RegisterEveryMessageTable() {
    ui::RegisterStrings(FrameStrings());
    // The unqualified calls register tables of this namespace or one enclosing it; the msg, macro
    // and util functions of the same name are separate ones, so each qualifier matters.
    RegisterStrings();
    RegisterWorkspaceStrings();
    RegisterDocumentStrings();
    RegisterBuildCommandStrings();
    RegisterProjectCommandStrings();
    RegisterContextMenuStrings();
    msg::RegisterStrings();
    msg::RegisterBuildStrings();
    RegisterDebuggerLinkStrings();
    // The add-file check registers its table when it is made.
    CAddFileCheck check({}, {}, {}, "");
    RegisterSearchStrings();
    tools::RegisterPrintStrings();
    tools::RegisterSourceToolStrings();
    macro::RegisterStrings();
    macro::RegisterCommandStrings();
    util::RegisterStrings();
    prjwnd::RegisterProjectWindowStrings();
    prjdlg::RegisterProjectDialogStrings();
    RegisterSetupPageStrings();
    RegisterFontStrings();
    build::RegisterDebuggerSettingStrings();
}

} // namespace q3v::ide::app
