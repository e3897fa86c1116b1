// The wizard's page flow: modes, one or eight parts, Back and Next, the kind buttons, the
// folder and summary pages and the outcome of the installation, as a golden transcript of
// what each step shows.
#include "install/devfilereg/install_wizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "install/devfilereg/installer_strings.h"
#include "install/devfilereg/res/installer_templates.h"
#include "install/devfilereg/run_fixture_for_tests.h"
#include "ui/core/prompt.h"
#include "ui/qt/qt_dispatcher.h"

namespace q3v::install {
namespace {

using testing::InstallerFixture;

// Writes a medium of one part and one of eight, runs the wizard on them and gathers what it shows
// in log. State and Kinds turn the sheet into short text, so that a whole flow can be compared
// with the golden file.
class Wizard : public InstallerFixture {
  protected:
    // The base goes first, because the media are written into its test folder.
    void SetUp() override {
        InstallerFixture::SetUp();
        UseInstallerStrings(kEnglish);
        InstallTools();
        one = WriteOnePartMedium("one");
        eight = WriteEightPartMedium();
        context.language = kEnglish;
        context.places = WizardPlaces(platform::RootKey::local_machine);
    }
    // Eight parts, the first three exclusive, the fourth not selected; each part a file.
    std::string WriteEightPartMedium() {
        std::filesystem::create_directories(dir / "eight");
        std::string ini = "[ToolInfo]\r\nName=Q3V0,Eight\r\nGroup=Eight\r\n[Product]\r\n";
        std::string sect = "[InfSect]\r\n", inf = "[Source Media Descriptions]\r\n\"1\",\"Eight Disk\",\"disk1.tag\",\"\"\r\n";
        for (int p = 0; p < 8; ++p) {
            const std::string n = std::to_string(p);
            // The last two fields are the selected and the exclusive flag. Part 0 becomes
            // "Product0=Part 0,,,1,,,1,1", part 3 ends in "0,0" and part 4 in "1,0".
            ini += "Product" + n + "=Part " + n + ",,,1,,," + (p == 3 ? "0" : "1") + "," + (p < 3 ? "1" : "0") + "\r\n";
            // Each line points to a section of SETUP.INF, S0 for part 0, and that section names
            // the one file of the part, F0.TXT.
            sect += "InfSect" + n + "=" + n + ",S" + n + ",,1,\r\n";
            inf += "[S" + n + "]\r\n1,F" + n + ".TXT,,,,,,,,,,,,,,1\r\n";
            dir.write("eight/F" + n + ".TXT", "part " + n + "\n");
        }
        // sect brings its own header, so it can grow in the loop above and still follow [DirName]
        // in the file.
        ini += "[DirName]\r\nDir0=root,@\r\nDir1=dev,DEV\r\n" + sect;
        dir.write("eight/KAVSETUP.INI", ini);
        dir.write("eight/SETUP.INF", inf);
        dir.write("eight/disk1.tag", "");
        return dir / "eight/KAVSETUP.INI";
    }
    // "page N [B N F] title", Back, Next and Finish shown when available.
    static std::string State(CInstall& w) {
        // Being hidden is not enough to count as ended, since a sheet that has not been shown yet
        // is hidden too; a result other than 0 tells them apart.
        if (!w.isVisible() && w.result() != 0)
            return "ended " + std::to_string(w.result());
        std::string s = "page " + std::to_string(w.GetActiveIndex() + 1) + " [";
        for (auto [id, mark] : {std::pair{ui::kIdWizBack, "B"}, {ui::kIdWizNext, "N"}, {ui::kIdWizFinish, "F"}}) {
            QPushButton* b = w.Button(id);
            // A button that is absent, hidden or disabled gives "-", so page 2 with a part checked
            // in an interactive run reads "page 2 [BN-]".
            s += b && !b->isHidden() && b->isEnabled() ? mark : "-";
        }
        return s + "]";
    }
    // Round brackets stand for a radio button and square ones for a check box, so the text also
    // shows which type SetKind chose; hidden buttons are left out.
    static std::string Kinds(CInstall& w) {
        std::string s;
        for (int k = 0; k < kKindButtons; ++k) {
            QWidget* b = w.page_kind.Item(kIdcFirstKind + k);
            if (!b || b->isHidden())
                continue;
            auto* ab = qobject_cast<QAbstractButton*>(b);
            s += std::string(qobject_cast<QRadioButton*>(b) ? "(" : "[") + (ab->isChecked() ? "x" : " ") +
                 (qobject_cast<QRadioButton*>(b) ? ")" : "]");
        }
        return s;
    }
    WizardContext context;
    std::string one, eight;
    ui::QtDispatcher dispatcher;
    std::string log;
};

// One step of a flow: a letter and its text.
//   N next, B back, F finish, P<path> type the setup path, K<k> click kind k,
//   D<folder> type the folder, S log the summary, O log the outcome, X log the kinds.
struct Flow {
    // Written to the log as well as to the failure trace, so a changed name changes the golden
    // text.
    const char* name;
    const char* preset; // "" interactive, "$" preset + the medium, "=" unattended + the medium
    bool eight;
    std::vector<std::string> steps;
};

// The place of a row selects its store and its position in the golden text, so a row put in the
// middle shifts those after it. In a step, @W@ stands for the test folder. T and E have to come
// before the step that brings up the prompt, as the answer must be waiting by then.
const Flow kFlows[] = {
    {"interactive, one part: page 2 never shows", "", false, {"P", "N", "B", "N", "N", "S", "N", "O", "F"}},
    {"interactive, eight parts: Back from page 2 keeps the states", "", true,
     {"P", "N", "X", "K0", "K1", "X", "K1", "X", "K4", "X", "B", "N", "X", "N", "B", "N"}},
    {"unchecking every part disables Next", "", true, {"P", "N", "K0", "K1", "K2", "K4", "K5", "K6", "K7", "X"}},
    {"the folder is filled only while empty; SETUP.INF is read on every arrival", "", false,
     {"P", "N", "D@W@/other", "N", "S", "B", "N", "B", "D@W@/third", "N", "S"}},
    {"preset, one part: no Back on page 3", "$", false, {"N", "N", "O"}},
    {"a file that cannot be copied: message 12, the error text and Exit", "", false,
     {"P", "N", "D@W@/blocker/dev", "N", "E12", "N", "O", "F"}},
    {"a disk prompt answered Cancel: the interrupted text and Exit", "", false,
     {"P", "N", "N", "T", "E308", "N", "O"}},
    {"preset, eight parts: page 2 offers Next only", "$", true, {"X", "N", "N", "N", "O"}},
    {"unattended, eight parts: page 2, then the installation closes the wizard", "=", true, {"N"}},
    {"unattended, one part: nothing until the installation, which closes the wizard", "=", false, {}},
    {"unattended, interrupted: the wizard stays open on its outcome", "=", false, {"T", "E308", "O", "F"}},
};

TEST_F(Wizard, PageFlowTable) {
    // The callback makes the test fail with the text it is given. The object serves the whole
    // table, so its list of shown prompts runs across the flows.
    ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
    for (const Flow& f : kFlows) {
        SCOPED_TRACE(f.name);
        // The address difference is the index of the row, 0 for the first, and gives each flow a
        // store of its own.
        UseFreshStore(static_cast<int>(&f - kFlows));
        InstallTools();
        // Removes what the flow before installed, so the tree logged at the end belongs to this
        // flow.
        std::filesystem::remove_all(root_dir);
        const std::string setup = f.eight ? eight : one;
        // "$" is kept in front of the path, while "=" is a mark of this table and gives the bare
        // path. For an interactive row preset[0] is the closing zero, which matches neither and
        // gives an empty preset.
        std::string preset = f.preset[0] == '$' ? "$" + setup : f.preset[0] == '=' ? setup : "";
        log += "== " + std::string(f.name) + "\n";
        // A plain file in this place makes it impossible to create the folder blocker/dev, which
        // the flow with message 12 asks for.
        dir.write("blocker", "a file where a folder is asked for");
        // Put back for each flow, because a T step of an earlier one may have removed it.
        dir.write("one/disk1.tag", "");
        CInstall w(root_dir, "dummy", preset, nullptr, 0, context);
        w.SetWizardMode(true);
        // Interactive and "$" flows are driven from outside, without a modal loop; an unattended
        // one has to go through Run().
        if (preset.empty() || preset[0] == '$') {
            w.Create();
            QApplication::processEvents();
        } else {
            // Unattended: the sheet shows only what it must; a run ending by itself answers at once.
            for (const std::string& s : f.steps) {
                // T and E are carried out before Run(), because the installation starts inside it
                // and a later step would come too late.
                if (s == "T")
                    std::filesystem::remove(dir / "one/disk1.tag");
                if (s[0] == 'E')
                    prompts.Expect(std::stoi(s.substr(1)), ui::kIdCancel);
            }
            // Once the sheet is up, if it comes up at all.
            QTimer poll;
            poll.start(10);
            QObject::connect(&poll, &QTimer::timeout, &w, [&] {
                // A run that ends by itself without showing the sheet passes here without a log
                // line, and its steps are not needed.
                if (!w.isVisible())
                    return;
                // Stopped before the steps, so that events handled during a button press cannot
                // start them a second time.
                poll.stop();
                log += State(w) + "\n";
                for (const std::string& s : f.steps) {
                    if (s == "N")
                        w.PressButton(ui::kIdWizNext);
                    if (s == "O")
                        log += "   outcome " + w.page_finish.ItemText(kIdcVersionLabel) + "\n";
                    if (s == "F")
                        w.PressButton(ui::kIdWizFinish);
                }
            });
            // Run() comes back before this text is appended, so the lines logged by the timer
            // stand above it.
            log += "run " + std::to_string(w.Run()) + "\n";
            log += "-- tree\n" + Tree("Tools");
            continue;
        }
        log += "start: " + State(w) + "\n";
        for (const std::string& s : f.steps) {
            const char op = s[0];
            std::string arg = s.substr(1);
            // "D@W@/other" types the folder "other" inside the test folder.
            if (auto at = arg.find("@W@"); at != std::string::npos)
                arg.replace(at, 3, dir.path());
            switch (op) {
            case 'N': w.PressButton(ui::kIdWizNext); break;
            case 'B': w.PressButton(ui::kIdWizBack); break;
            case 'F': w.PressButton(ui::kIdWizFinish); break;
            // P types the medium of the flow; the steps in the table carry no path of their own.
            case 'P': w.page_src.ItemAs<QLineEdit>(kIdcSetupPath)->setText(QString::fromStdString(setup)); break;
            case 'D': w.page_dest.ItemAs<QLineEdit>(kIdcDestFolder)->setText(QString::fromStdString(arg)); break;
            case 'K': qobject_cast<QAbstractButton*>(w.page_kind.Item(kIdcFirstKind + std::stoi(arg)))->click(); break;
            // X, E, T, S and O leave with continue and so add no state line; the steps that press,
            // type or click go on to the one below.
            case 'X': log += "   kinds " + Kinds(w) + "\n"; continue;
            case 'E': // the next prompt, answered OK (12) or Cancel (the disk prompt)
                prompts.Expect(std::stoi(arg), arg == "12" ? ui::kIdOk : ui::kIdCancel);
                continue;
            case 'T': std::filesystem::remove(dir / "one/disk1.tag"); continue;
            case 'S': log += "   summary " + w.page_start.ItemText(kIdcSummary) + "\n"; continue;
            case 'O':
                log += "   outcome " + w.page_finish.ItemText(kIdcVersionLabel) + " / " +
                       w.Button(ui::kIdWizFinish)->text().toStdString() + "\n";
                continue;
            }
            log += s + ": " + State(w) + (op == 'D' ? "" : "") + "\n";
        }
        if (w.GetActiveIndex() == 2)
            log += "   folder " + w.page_dest.ItemText(kIdcDestFolder) + "\n";
        log += "-- tree\n" + Tree("Tools");
    }
    // Also fails when an E step announced a prompt that did not come.
    EXPECT_TRUE(prompts.done());
    // The prompts are listed after all flows, in the order in which they were shown.
    for (const ui::PromptRequest& p : prompts.shown())
        log += "prompt " + std::to_string(p.id) + ": " + p.text + "\n";
    testing::ExpectGolden(Relative(log), "wizard_flow.txt");
}

TEST_F(Wizard, SourceFolderOfASetupPath) {
    EXPECT_EQ(SourceFolderOf("/media/disk1/KAVSETUP.INI"), "/media/disk1/");
    // Here the only slash is at index 0, and the answer must keep it instead of being empty.
    EXPECT_EQ(SourceFolderOf("/KAVSETUP.INI"), "/");
    const std::string here = std::filesystem::current_path().string() + "/";
    EXPECT_EQ(SourceFolderOf("KAVSETUP.INI"), here); // a bare name lies in the current folder
}

} // namespace
} // namespace q3v::install
