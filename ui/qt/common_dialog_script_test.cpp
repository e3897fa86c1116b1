// The folder and font dialogs driven by dialog scripts through their control ids, as
// scenario and widget tests drive every other dialog.
#include "ui/qt/file_dialog.h"
#include "ui/qt/folder_dialog.h"
#include "ui/qt/font_dialog.h"

#include "ui/core/prompt.h"
#include "ui/testing/dialog_script.h"
#include "ui/testing/fonts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

// Runs the dialog twice with the same typed folder, once confirmed and once cancelled, so the
// differing results come from the button alone.
TEST(CommonDialogScripts, FolderDialogTakesATypedFolder) {
    QTemporaryDir dir;
    // The typed folder really exists, and its Japanese name also checks that UTF-8 paths survive
    // the trip through the dialog.
    ASSERT_TRUE(QDir(dir.path()).mkpath("ソース/sub"));
    const std::string start = dir.path().toStdString();
    const std::string chosen = start + "/ソース";
    testing::ScriptFailures f;
    testing::DialogScripts scripts(f.handler());
    // Scripts for one template are used in the order they were added: the first dialog opened gets
    // OK, the second Cancel.
    scripts.For(kFolderDialogTemplate).SetText(kIdFolderName, chosen).Press(kIdOk);
    scripts.For(kFolderDialogTemplate).SetText(kIdFolderName, chosen).Press(kIdCancel);
    {
        FolderDialog dialog({start, "フォルダの選択", "場所:"});
        EXPECT_EQ(dialog.DoModal(), kIdOk);
        EXPECT_EQ(dialog.Folder(), chosen);
    }
    {
        FolderDialog dialog({start, "", ""});
        EXPECT_EQ(dialog.DoModal(), kIdCancel);
        // A cancelled dialog reports no folder, even though one was typed.
        EXPECT_EQ(dialog.Folder(), "");
    }
    // Both scripts must have run; a dialog that never met its script would otherwise go unnoticed
    // by the check on failure messages.
    EXPECT_EQ(scripts.runs(kFolderDialogTemplate), 2);
    EXPECT_TRUE(f.messages.empty()) << f.messages.front();
}

TEST(CommonDialogScripts, FileDialogTakesTheNameInTheBoxOverAnEarlierSelection) {
    QTemporaryDir dir;
    // Both files are created because the dialog is opened with kOfnFileMustExist.
    for (const char* name : {"rec.qmc", "prog.qmc"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const std::string folder = dir.path().toStdString();
    testing::ScriptFailures f;
    testing::DialogScripts scripts(f.handler());
    // Opened on the file used last, the box then given another name.
    scripts.For(kFileDialogTemplate).SetText(kIdFileName, "prog.qmc").Press(kIdOk);
    // The second script leaves the name box alone, so OK must return the file the dialog was
    // opened on.
    scripts.For(kFileDialogTemplate).Press(kIdOk);
    // The expected names follow the order of the scripts: the typed prog.qmc first, then the
    // preset rec.qmc. Both dialogs start on rec.qmc, so the first result shows that the typed name
    // won.
    for (const char* expected : {"/prog.qmc", "/rec.qmc"}) {
        FileDialog dialog(true, "qmc", folder + "/rec.qmc", kOfnFileMustExist | kOfnHideReadOnly,
                          "Macro (*.qmc)|*.qmc||");
        ASSERT_EQ(dialog.DoModal(), kIdOk);
        ASSERT_EQ(dialog.Paths().size(), 1u);
        EXPECT_EQ(dialog.Paths().front(), folder + expected);
    }
    EXPECT_TRUE(f.messages.empty()) << f.messages.front();
}

TEST(CommonDialogScripts, FontDialogTakesFaceAndSize) {
    const QString missing = testing::missing_japanese_fonts();
    // The test needs an installed font; stopping here names what is missing instead of failing
    // later on a substituted family.
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
    testing::ScriptFailures f;
    testing::DialogScripts scripts(f.handler());
    scripts.For(kFontDialogTemplate).SetText(kIdFontFace, "IPAGothic").SetText(kIdFontSize, "14").Press(kIdOk);
    // The starting face and size both differ from the scripted ones, so IPAGothic at 14 points can
    // only come from the script.
    FontDialog dialog(QFont("DejaVu Sans Mono", 10));
    ASSERT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(dialog.SelectedFont().family(), "IPAGothic");
    EXPECT_EQ(dialog.SelectedFont().pointSize(), 14);
    EXPECT_TRUE(f.messages.empty());
}

} // namespace
} // namespace q3v::ui
