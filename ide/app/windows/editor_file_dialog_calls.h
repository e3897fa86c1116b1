// The application's Open question and the document's Save As question, answered by the
// editor's own file dialogs: what each side calls a choice is mapped onto the dialogs'
// requests and back, and the dialogs read the environment's settings and registry.
#pragma once

#include "ide/app/file_commands.h"
#include "ide/document/document_host.h"
#include "ide/editor/editor_host.h"
#include "ide/util/windows/editor_file_dialogs.h"

class CRegistry;
class QWidget;

namespace q3v::ide::app {

// The dialogs' settings from the "Quillo_Env" values; the registry accessor reads and
// writes the layering rules.
util::FileDialogSettings FileDialogSettingsFrom(SettingsReader& settings, CRegistry* registry);

util::OpenRequest OpenRequestFrom(const OpenChoice& choice);
void TakeOpenAnswer(const util::OpenChoice& answer, OpenChoice& choice);

util::SaveAsRequest SaveAsRequestFrom(const SaveAsChoice& choice);
void TakeSaveAsAnswer(const util::SaveAsResult& answer, SaveAsChoice& choice);

// 1 OK with the choice filled in, 2 cancelled (the choice then stays as it was).
int RunOpenDialog(QWidget* parent, SettingsReader& settings, CRegistry& registry,
                  OpenChoice& choice);
// Edit > Insert File: the Open dialog titled for insertion, several files at once, without
// the several-files box; 1 OK with the files, the encoding position and the layering box in
// `choice` and the file type in `filterIndex`, 2 cancelled.
int RunInsertFileDialog(QWidget* parent, SettingsReader& settings, CRegistry& registry,
                        const std::string& filter, int& filterIndex, OpenChoice& choice);
// An OK also stores the source-file options of the dialog in "Quillo_Env".
int RunSaveAsDialog(QWidget* parent, SettingsReader& settings, CRegistry& registry,
                    SaveAsChoice& choice);

} // namespace q3v::ide::app
