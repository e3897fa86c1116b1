// The wizard's link-directive and summary steps offscreen, on a workspace that the real
// information step creates for a series of the other family (its device file built by
// q3vdevbuild from the fixture description): the choices of the link-directive step and
// what they enable, the sample name kept for the same project, the summary text, and Finish
// writing the sample from the shipped templates (the reviewed golden of the headless tests)
// and registering it, or leaving nothing behind when it fails.
#include "ide/project/windows/new_wspace_sheet.h"

#include "ide/project/messages.h"
#include "ide/project/project_ini.h"
#include "ide/project/testing/device_fixture.h"
#include "ide/project/testing/related_files.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/windows/testing_dialog_fixture.h"
#include "ide/project/windows/testing_other_family_fixture.h"
#include "ui/core/ini_text.h"
#include "ide/util/messages.h"
#include "platform/version_record.h"
#include "ui/core/string_table.h"
#include "ui/qt/control_access.h"
#include "ui/qt/file_dialog.h"

#include <QApplication>
#include <QLineEdit>

#include <cstring>
#include <elf.h>
#include <filesystem>
#include <fstream>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;
using ide::testing::Slurp;

// A 64-bit ELF file holding only a version record, as the build gives every program.
std::string VersionRecordImage(const std::string& record) {
    // The explicit length of 1 is needed because a plain "\0" literal would convert to an empty
    // string. The names start at offset 1 (".q3v_version", 12 characters) and 14 (".shstrtab"),
    // which are the sh_name values below; the table is 24 bytes long. Renaming the first section
    // shifts the second offset.
    const std::string names = std::string("\0", 1) + ".q3v_version" + std::string("\0", 1) +
                              ".shstrtab" + std::string("\0", 1);
    Elf64_Ehdr eh{};
    std::memcpy(eh.e_ident, ELFMAG, SELFMAG);
    eh.e_ident[EI_CLASS] = ELFCLASS64;
    eh.e_ident[EI_DATA] = ELFDATA2LSB;
    eh.e_ident[EI_VERSION] = EV_CURRENT;
    eh.e_type = ET_EXEC;
    eh.e_machine = EM_X86_64;
    eh.e_version = EV_CURRENT;
    eh.e_ehsize = sizeof(Elf64_Ehdr);
    eh.e_shentsize = sizeof(Elf64_Shdr);
    // Three section headers: the null entry that ELF reserves at index 0, the record, and the name
    // table, whose index goes into e_shstrndx.
    eh.e_shnum = 3;
    eh.e_shstrndx = 2;
    // The offsets follow the order in which the image is put together at the end: header, record
    // with its NUL, names, section headers. For the 29-byte record "Comments=Orvex Version
    // 1.0.0\n" the record lies at 64, the names at 94 and the section headers at 118.
    const uint64_t recordAt = sizeof(Elf64_Ehdr);
    const uint64_t namesAt = recordAt + record.size() + 1;
    eh.e_shoff = namesAt + names.size();
    Elf64_Shdr sh[3]{};
    sh[1].sh_name = 1;
    sh[1].sh_type = SHT_PROGBITS;
    sh[1].sh_offset = recordAt;
    sh[1].sh_size = record.size() + 1;
    sh[2].sh_name = 14;
    sh[2].sh_type = SHT_STRTAB;
    sh[2].sh_offset = namesAt;
    sh[2].sh_size = names.size();
    std::string image(reinterpret_cast<const char*>(&eh), sizeof eh);
    // The NUL appended here is the extra byte counted in sh_size and namesAt; without it the
    // offsets after the record would be off by one.
    image += record + std::string("\0", 1) + names;
    image.append(reinterpret_cast<const char*>(sh), sizeof sh);
    return image;
}

// Which of `names` a fake plug-in was offered as related files (code 14), in the order of
// its log.
std::vector<std::string> OfferedNames(const std::string& logPath,
                                      const std::vector<std::string>& names) {
    std::vector<std::string> offered;
    const std::string log = Slurp(logPath);
    for (size_t at = 0; at < log.size();) {
        // A last line without a line feed makes find return npos, which min cuts to the log's
        // size. The next start is then past the end and the loop stops.
        const size_t end = std::min(log.find('\n', at), log.size());
        const std::string line = log.substr(at, end - at);
        // A line that holds several of the names adds them in the order of the argument, and a
        // name offered twice appears twice, so comparing the whole vector also catches repeated
        // offers.
        if (line.rfind("14 ", 0) == 0)
            for (const std::string& name : names)
                if (line.find(name) != std::string::npos) offered.push_back(name);
        at = end + 1;
    }
    return offered;
}

// Runs the sheet in workspace mode for a made-up series. SetUp lays out registry, device file,
// templates and program file in the test's folder; a test may alter them before Start, which then
// creates the project and shows the link-directive step. Open alone stops at the information step.
struct WizardFinish : dialogtest::DialogFixture {
    std::unique_ptr<CNewWSpaceSheet> sheet;
    std::string device;

    void SetUp() override {
        DialogFixture::SetUp();
        msg::RegisterStrings();
        util::RegisterStrings();
        // The entries form a chain: the series entry names M4J2X.OX, whose Dev names M4J2.DEV,
        // which gives the folder and file name of each device. A break in it would leave Start
        // without its series or device.
        host.registry["Project\\Series3"] = "M4J2X.OX";
        host.registry["M4J2X.OX\\Name"] = "M4J2X Series";
        host.registry["M4J2X.OX\\Dev"] = "M4J2.DEV";
        host.registry["M4J2.DEV\\Dir"] = dir.path();
        host.registry["M4J2.DEV\\M4J2F"] = "dm4j2f.q3v";
        // This entry makes link-directive files a known input type.
        // WithoutTheInputTypeNoFileIsOffered erases it to get the restricted form of the step.
        host.registry["M4J2X.ORVEX\\INP_TYPE5"] = "Link directive(*.dir)|LINKD|1";
        // The other family's linker takes the link-directive file.
        Plugin("M4J2X.OX", "zlk", "desc 1 2 2 1 530 o\nresult 14 0\n");
        device = ide::testing::BuildFixtureDevice(dir);
        // A copy of the templates, not the shipped folder itself, so that tests can move or delete
        // it to make Finish fail.
        fs::copy(Q3V_WIZARD_TEMPLATES, dir / "bin/w_data");
        // The version record is all this file needs, because LinkOfSteps just reads a version
        // comment from the program. The debugger test also uses the file as its debugger path.
        std::ofstream(dir / "bin/orvex", std::ios::binary)
            << VersionRecordImage("ProductName=Q3V0 tool chain\nComments=Orvex Version 1.0.0\n");
        fs::create_directories(dir / "ws");
    }
    void TearDown() override {
        // The sheet was built on ws and host of the base fixture, so it is destroyed before the
        // base tears down.
        sheet.reset();
        DialogFixture::TearDown();
    }

    // The sheet in workspace mode on its information step, "ws" in dir/ws typed.
    CNewWSpaceInfoPage& Open() {
        scripts.AllowUnscripted(true); // the sheet runs modeless
        sheet = std::make_unique<CNewWSpaceSheet>(ws, &host);
        sheet->SetNewWorkspaceMode();
        // The project step belongs to project mode. It is taken out before Create, so that the
        // wizard opens on the information step.
        sheet->RemovePage(sheet->GetPageIndex(&sheet->prj_page()));
        sheet->Create();
        CNewWSpaceInfoPage& info = sheet->info_page();
        Type(info, kIdcInfoWsName, "ws");
        Type(info, kIdcInfoWsFolder, dir / "ws");
        return info;
    }
    // The information step makes "ws.prw" and its project for the series and device; then
    // the link-directive step is shown.
    void Start(const std::string& series = "M4J2X Series",
               const std::string& deviceName = "M4J2F") {
        CNewWSpaceInfoPage& info = Open();
        info.Select(kIdcWizSeries, ui::FindControlItem(info.Item(kIdcWizSeries), series));
        // The handler is called by hand after the selection, and before the device is looked up,
        // because the devices on offer depend on the series.
        info.OnSelChangeSeries();
        info.Select(kIdcWizDevice, ui::FindControlItem(info.Item(kIdcWizDevice), deviceName));
        ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
        ASSERT_TRUE(ws.GetCurrentProject());
        // Jumping here passes over the steps between, so they keep their starting choices: no
        // real-time OS and no start-up file, as the summary in FinishWritesTheSampleAndRegistersIt
        // shows.
        ASSERT_TRUE(sheet->SetActivePage(&Link()));
    }
    // Text typed into an edit, as the user does (its change notification comes).
    static void Type(ui::Dialog& page, int id, const std::string& text) {
        // QLineEdit::setText emits textChanged but not textEdited, and emits nothing when the text
        // stays the same.
        page.ItemAs<QLineEdit>(id)->setText(QString::fromStdString(text));
    }
    CNewWSpaceLinkdPage& Link() { return sheet->linkd_page(); }
    CNewWSpaceListPage& List() { return sheet->list_page(); }
    void Click(int id) { ui::ClickControl(Link().Item(id)); }
    std::vector<std::string> Related() { return ide::testing::RelatedFileNames(ws); }
    // What a multi-line edit gives back of a text: its line ends as line feeds.
    static std::string Lf(std::string text) {
        // After the erase, position at holds the line feed, so the search goes on from there. A
        // carriage return without a line feed is kept.
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
            text.erase(at, 1);
        return text;
    }
    // The linker plug-in was asked to take the file as a related file.
    bool OfferedToLinker(const std::string& name) {
        return !OfferedNames(dir / "lib/zlk.log", {name}).empty();
    }
    std::string Neutral(std::string text) {
        // The test folder differs from run to run, so its path becomes the fixed mark that the
        // golden file holds. The mark does not contain the path, so the loop ends.
        for (size_t at = text.find(dir.path()); at != std::string::npos;
             at = text.find(dir.path(), at))
            text.replace(at, dir.path().size(), "@W@");
        return text;
    }
};

TEST_F(WizardFinish, TheChoiceDecidesWhatTheStepOffers) {
    Start();
    EXPECT_EQ(sheet->stepKind(), wizard::kKindM4J2Sample);
    // A sample for internal memory only, named after the project, at first.
    EXPECT_EQ(Link().IsButtonChecked(kIdcLinkSample), 1);
    EXPECT_EQ(Link().IsButtonChecked(kIdcLinkInternal), 1);
    // The default name is built from the project: project "ws" in folder ws gives ws/ws.dir.
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), dir / "ws/ws.dir");
    EXPECT_EQ(sheet->wizard_buttons(), unsigned(ui::kWizBack | ui::kWizNext));
    struct Case {
        const char* name;
        int button;
        bool memory, browseExisting, copy, target, nameTarget, nameShown;
        unsigned buttons; // with the target named as shown
    };
    // The cases run on one page in this order. Existing and copy offer Back alone because no name
    // has been typed for them yet; sample offers Next at once because its default name is already
    // there; none needs no name at all.
    const Case cases[] = {
        {"existing", kIdcLinkExisting, false, true, false, true, false, false, ui::kWizBack},
        {"copy", kIdcLinkCopy, false, false, true, true, true, true, ui::kWizBack},
        {"none", kIdcLinkNone, false, false, false, false, false, true,
         ui::kWizBack | ui::kWizNext},
        {"sample", kIdcLinkSample, true, false, false, true, true, true,
         ui::kWizBack | ui::kWizNext},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(c.button);
        for (int id : {kIdcLinkMemoryGroup, kIdcLinkInternal, kIdcLinkExternal})
            EXPECT_EQ(Link().Item(id)->isEnabled(), c.memory) << id;
        EXPECT_EQ(Link().Item(kIdcLinkBrowseExisting)->isEnabled(), c.browseExisting);
        for (int id : {kIdcLinkCopyLabel, kIdcLinkCopySource, kIdcLinkBrowseCopy})
            EXPECT_EQ(Link().Item(id)->isEnabled(), c.copy) << id;
        EXPECT_EQ(Link().Item(kIdcLinkTarget)->isEnabled(), c.target);
        EXPECT_EQ(Link().Item(kIdcLinkNameTarget)->isEnabled(), c.nameTarget);
        // isHidden reports the control's own flag, so the check does not depend on whether the
        // page around it is visible.
        EXPECT_EQ(!Link().Item(kIdcLinkNameTarget)->isHidden(), c.nameShown);
        EXPECT_EQ(sheet->wizard_buttons(), c.buttons);
    }
    // Each choice keeps the name typed for it; the copy wants its source as well.
    Click(kIdcLinkExisting);
    Type(Link(), kIdcLinkTarget, dir / "mine.dir");
    EXPECT_EQ(sheet->wizard_buttons(), unsigned(ui::kWizBack | ui::kWizNext));
    Click(kIdcLinkCopy);
    // The name typed for the existing file must not turn up as a copy's target, since the two
    // choices keep separate texts.
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), "");
    Type(Link(), kIdcLinkTarget, dir / "ws/copy.dir");
    // A target alone is not enough for a copy: Next stays off until the source is filled in too.
    EXPECT_EQ(sheet->wizard_buttons(), unsigned(ui::kWizBack));
    Type(Link(), kIdcLinkCopySource, dir / "mine.dir");
    EXPECT_EQ(sheet->wizard_buttons(), unsigned(ui::kWizBack | ui::kWizNext));
    Click(kIdcLinkNone);
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), "");
    Click(kIdcLinkSample);
    // The way back through the choices: each click stores the text shown so far under the old
    // choice before the new choice's text replaces it. If that order were turned round, the names
    // typed above would be lost.
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), dir / "ws/ws.dir");
    Click(kIdcLinkExisting);
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), dir / "mine.dir");
    Click(kIdcLinkCopy);
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), dir / "ws/copy.dir");
}

// The typed name and the memory choice must outlive leaving the step, but a new project must not
// inherit a name made for the old one.
TEST_F(WizardFinish, ATypedSampleNameStaysForTheSameProjectOnly) {
    Start();
    Type(Link(), kIdcLinkTarget, dir / "ws/typed.dir");
    Click(kIdcLinkExternal);
    // Back is used on purpose: going back has to keep the text and the memory button as well,
    // though it does not check them.
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizBack));
    EXPECT_NE(sheet->GetActivePage(), &Link());
    ASSERT_TRUE(sheet->SetActivePage(&Link()));
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), dir / "ws/typed.dir");
    EXPECT_EQ(Link().IsButtonChecked(kIdcLinkExternal), 1);
    // Another project: its own default.
    ASSERT_TRUE(sheet->SetActivePage(&sheet->info_page()));
    // With a new workspace name, Next on the information step makes another project in the same
    // folder, so the expected default changes from ws/ws.dir to ws/other.dir and typed.dir is
    // dropped.
    Type(sheet->info_page(), kIdcInfoWsName, "other");
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    ASSERT_TRUE(sheet->SetActivePage(&Link()));
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), dir / "ws/other.dir");
}

TEST_F(WizardFinish, ACopyIsNamedForItsSourceUntilTheUserNamesIt) {
    Start();
    for (const char* name : {"a.dir", "b.dir", "c.dir"})
        Touch(std::string("src/") + name, "; " + std::string(name) + "\n");
    // Queues the answers for the next file dialog: the path, then button 1. It has to be called
    // before the browse button is pressed, because the dialog takes its script while that press is
    // still running.
    const auto choose = [this](const std::string& path) {
        scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, path).Press(1);
    };
    Click(kIdcLinkCopy);
    choose(dir / "src/a.dir");
    ASSERT_TRUE(Link().Press(kIdcLinkBrowseCopy));
    EXPECT_EQ(Link().ItemText(kIdcLinkCopySource), dir / "src/a.dir");
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), Link().MakeTargetName(dir / "src/a.dir"));
    // The line above compares with the page's own MakeTargetName; this one pins the result
    // independently by requiring the project's folder.
    EXPECT_EQ(fs::path(Link().ItemText(kIdcLinkTarget)).parent_path(), dir / "ws");
    // Another source renames a proposed copy; a name the user typed stays.
    choose(dir / "src/b.dir");
    ASSERT_TRUE(Link().Press(kIdcLinkBrowseCopy));
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), Link().MakeTargetName(dir / "src/b.dir"));
    // Typing marks the name as the user's. From then on browsing changes the source but leaves the
    // target, which is why c.dir below does not rename the copy.
    Type(Link(), kIdcLinkTarget, dir / "ws/mine.dir");
    choose(dir / "src/c.dir");
    ASSERT_TRUE(Link().Press(kIdcLinkBrowseCopy));
    EXPECT_EQ(Link().ItemText(kIdcLinkCopySource), dir / "src/c.dir");
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), dir / "ws/mine.dir");
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    // The getters give the result of going forward, so they are read after Next and not straight
    // after typing.
    EXPECT_EQ(Link().GetLinkDirectiveFile(), dir / "ws/mine.dir");
    EXPECT_EQ(Link().GetCopySource(), dir / "src/c.dir");
    // An existing file is chosen into the name edit.
    ASSERT_TRUE(sheet->SetActivePage(&Link()));
    Click(kIdcLinkExisting);
    choose(dir / "src/a.dir");
    ASSERT_TRUE(Link().Press(kIdcLinkBrowseExisting));
    // For an existing file the browse button fills the target edit; the copy source edit belongs
    // to the copy choice.
    EXPECT_EQ(Link().ItemText(kIdcLinkTarget), dir / "src/a.dir");
}

TEST_F(WizardFinish, NextChecksTheChoice) {
    Start();
    dir.write("ws/mine.dir", "; mine\n");
    struct Case {
        const char* name;
        int button;
        std::string source, target;
        int message; // 0: Next goes on
    };
    // In the first case mine.dir and MINE.DIR differ in letter case alone and still count as the
    // same file, so the comparison ignores case even where the file system does not.
    const Case cases[] = {
        {"a copy onto its own source", kIdcLinkCopy, dir / "ws/mine.dir", dir / "ws/MINE.DIR",
         msg::kE1029},
        {"a copy of a file that is not there", kIdcLinkCopy, dir / "ws/gone.dir",
         dir / "ws/copy.dir", kMsgFileNotFound},
        {"an existing file that is not there", kIdcLinkExisting, "", dir / "ws/gone.dir",
         kMsgFileNotFound},
        {"an existing file", kIdcLinkExisting, "", dir / "ws/mine.dir", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sheet->SetActivePage(&Link()));
        // The choice is clicked before the typing, because the click swaps the target text and
        // would replace a name typed earlier.
        Click(c.button);
        Type(Link(), kIdcLinkCopySource, c.source);
        Type(Link(), kIdcLinkTarget, c.target);
        if (c.message) prompts.Expect(c.message, ui::kIdOk);
        // PressButton returns true even when the step refuses to go on, so the page that is active
        // afterwards decides whether Next worked.
        EXPECT_TRUE(sheet->PressButton(ui::kIdWizNext));
        EXPECT_EQ(sheet->GetActivePage() == &Link(), c.message != 0);
    }
    // The last case is the one that passes, so the result is its file. The copy source is empty
    // because an existing file is registered where it lies.
    EXPECT_EQ(Link().GetLinkDirectiveFile(), dir / "ws/mine.dir");
    EXPECT_EQ(Link().GetCopySource(), "");
}

TEST_F(WizardFinish, WithoutTheInputTypeNoFileIsOffered) {
    // Erased before Start, so the information step and the link-directive step both see a series
    // without this input type.
    host.registry.erase("M4J2X.ORVEX\\INP_TYPE5");
    Start();
    EXPECT_EQ(Link().IsButtonChecked(kIdcLinkNone), 1);
    for (int id : {kIdcLinkExisting, kIdcLinkSample, kIdcLinkCopy})
        EXPECT_FALSE(Link().Item(id)->isEnabled()) << id;
    const std::string guide = Link().ItemText(kIdcStepGuide);
    // The usual guide must come first, at position 0, with the note on the needed tool version
    // somewhere after it.
    EXPECT_EQ(guide.find(Lf(ui::StringText(msg::kWizGuideLink))), 0u);
    EXPECT_NE(guide.find("この機能は zcc Ver2.50以上をご使用の場合のみ"), std::string::npos);
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    ASSERT_TRUE(sheet->SetActivePage(&List()));
    // The heading followed by an empty entry shows that no link-directive file was chosen.
    EXPECT_NE(List().ItemText(kIdcStepGuide).find("ﾘﾝｸ・ﾃﾞｨﾚｸﾃｨﾌﾞ・ﾌｧｲﾙ :\n\t\n"),
              std::string::npos);
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_EQ(sheet->result(), ui::kIdWizFinish);
    // Finish must succeed with no link directive at all, writing no default sample and registering
    // nothing.
    EXPECT_FALSE(fs::exists(dir / "ws/ws.dir"));
    EXPECT_TRUE(Related().empty());
}

TEST_F(WizardFinish, FinishWritesTheSampleAndRegistersIt) {
    Start();
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    ASSERT_TRUE(sheet->SetActivePage(&List()));
    // No debugger registered for the series: none is set.
    const std::string summary = List().ItemText(kIdcStepGuide);
    // No real-time OS, no start-up file, the register mode the step starts with, the sample,
    // no debugger registered, no sources.
    EXPECT_EQ(summary, "ﾜｰｸｽﾍﾟｰｽ・ﾌｧｲﾙ名 :\n\tws.prw\nﾌｫﾙﾀﾞ位置 :\n\t" + dir / "ws" +
                           "\nﾌﾟﾛｼﾞｪｸﾄ・ｸﾞﾙｰﾌﾟ名 :\n\tws\nｼﾘｰｽﾞ名 :\n\tM4J2X Series\n"
                           "ﾃﾞﾊﾞｲｽ名 :\n\tM4J2F\nﾘｱﾙﾀｲﾑOS :\n\t使用しない\n"
                           "ｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙ :\n\t\nﾚｼﾞｽﾀ・ﾓｰﾄﾞ :\n\t32ﾚｼﾞｽﾀ・ﾓｰﾄﾞ\n"
                           "ﾘﾝｸ・ﾃﾞｨﾚｸﾃｨﾌﾞ・ﾌｧｲﾙ :\n\t" +
                           dir / "ws/ws.dir" + "\nﾃﾞｨﾊﾞｯｶﾞ :\n\t\nｿｰｽ・ﾌｧｲﾙ :\n");
    // The edit gives its line ends back as line feeds, so the freshly built text is passed through
    // Lf before the comparison. This also shows that the edit did not cut the text.
    EXPECT_EQ(Lf(wizard::BuildSummaryText(List().SummaryOfSteps())), summary);
    EXPECT_EQ(sheet->wizard_buttons(), unsigned(ui::kWizBack | ui::kWizFinish));
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_EQ(sheet->result(), ui::kIdWizFinish);
    // Compared after the folder is neutralised, so the whole written sample is checked, including
    // what was filled into the template.
    EXPECT_EQ(Neutral(Slurp(dir / "ws/ws.dir")),
              Slurp(std::string(Q3V_PROJECT_FIXTURES) + "/wizard/m4j2_i.dir"));
    EXPECT_EQ(Related(), std::vector<std::string>{"ws.dir #5"});
    EXPECT_TRUE(OfferedToLinker(dir / "ws/ws.dir"));
    // The backups' temporary files have names beginning with "Orv"; none may be left in the
    // project folder.
    for (const auto& e : fs::directory_iterator(dir / "ws"))
        EXPECT_NE(e.path().filename().string().substr(0, 3), "Orv") << e.path();
}

TEST_F(WizardFinish, TheDebuggerAndTheSourcesReachTheProjectFile) {
    // The value holds the path, then the name shown to the user. The summary below prints them the
    // other way round, ICE first. It must be in the registry before Start creates the project.
    host.registry["M4J2X.OX\\Debugger1"] = dir / "bin/orvex" + "|ICE";
    Touch("ws/main.c", "int main(void) { return 0; }\n");
    Start();
    // No link-directive file is chosen, so that Related() at the end must be empty.
    Click(kIdcLinkNone);
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    // From here the steps are walked with Next and not jumped to, which also checks their order:
    // link directive, sources, debugger, summary.
    ASSERT_EQ(sheet->GetActivePage(), &sheet->src_page());
    sheet->src_page().InsertFiles({dir / "ws/main.c"});
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    ASSERT_EQ(sheet->GetActivePage(), &sheet->dbg_page());
    Type(sheet->dbg_page(), kIdcDbgOptions, "-v");
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    ASSERT_EQ(sheet->GetActivePage(), &List());
    const std::string summary = List().ItemText(kIdcStepGuide);
    EXPECT_NE(summary.find("ﾃﾞｨﾊﾞｯｶﾞ :\n\tICE\n\t" + dir / "bin/orvex" +
                           "\n\tｵﾌﾟｼｮﾝ : -v\nｿｰｽ・ﾌｧｲﾙ :\n\tmain.c\n"),
              std::string::npos)
        << summary;
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_EQ(sheet->result(), ui::kIdWizFinish);
    CIniText text;
    LoadIni(text, dir / "ws/ws.prj");
    EXPECT_EQ(IniGetString(text, "Tools", "Debugger", "<none>"), dir / "bin/orvex");
    EXPECT_EQ(IniGetString(text, "Tools", "DebOption", "<none>"), "-v");
    EXPECT_EQ(ws.GetCurPrjSourceCount(), 1);
    EXPECT_EQ(ws.GetCurPrjSourceFile(0), dir / "ws/main.c");
    EXPECT_NE(Slurp(dir / "ws/ws.prj").find("main.c"), std::string::npos);
    EXPECT_TRUE(Related().empty());
}

TEST_F(WizardFinish, AnEmptyWorkspaceFinishesWithItsFileAlone) {
    CNewWSpaceInfoPage& info = Open();
    ui::ClickControl(info.Item(kIdcInfoEmpty));
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    // Next leads from the information step straight to the summary, as there is no project for the
    // steps between.
    ASSERT_EQ(sheet->GetActivePage(), &List());
    EXPECT_FALSE(List().HasProject());
    // An exact comparison: name and folder are the whole text, with no empty headings for the
    // steps that were passed over.
    EXPECT_EQ(List().ItemText(kIdcStepGuide),
              "ﾜｰｸｽﾍﾟｰｽ・ﾌｧｲﾙ名 :\n\tws.prw\nﾌｫﾙﾀﾞ位置 :\n\t" + dir / "ws" + "\n");
    // Back goes straight to the first step.
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizBack));
    EXPECT_EQ(sheet->GetActivePage(), &info);
    // Going forward a second time must work although the first Next has already run for this
    // workspace.
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_EQ(sheet->result(), ui::kIdWizFinish);
    EXPECT_TRUE(fs::exists(dir / "ws/ws.prw"));
    // The workspace file is written, but no project file may appear beside it.
    EXPECT_FALSE(fs::exists(dir / "ws/ws.prj"));
    EXPECT_FALSE(ws.GetCurrentProject());
}

TEST_F(WizardFinish, AFailedFinishStaysOnTheSummaryAndCanBeDoneAgain) {
    // Both the file and its ".bak" exist beforehand, so a failed Finish has two contents to put
    // back, not one.
    dir.write("ws/ws.dir", "; the user's own directive\n");
    dir.write("ws/ws.dir.bak", "; an older backup\n");
    Start();
    prompts.Expect(msg::kQ2600, ui::kIdYes); // the sample replaces the file there
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    ASSERT_TRUE(sheet->SetActivePage(&List()));
    // Moving the templates away after the summary is shown makes the sample fail at Finish itself,
    // past the checks of the link-directive step.
    fs::rename(dir / "bin/w_data", dir / "bin/w_data.away");
    prompts.Expect(msg::kF0126, ui::kIdOk);
    EXPECT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_EQ(sheet->GetActivePage(), &List());
    EXPECT_TRUE(sheet->isVisible());
    // The user's file and the older backup must both hold their first contents again, as if Finish
    // had not been pressed.
    EXPECT_EQ(Slurp(dir / "ws/ws.dir"), "; the user's own directive\n");
    EXPECT_EQ(Slurp(dir / "ws/ws.dir.bak"), "; an older backup\n");
    EXPECT_TRUE(Related().empty());
    // With the templates back the user finishes; the replaced file stays as its ".bak".
    fs::rename(dir / "bin/w_data.away", dir / "bin/w_data");
    // No overwrite question is expected this time: the answer given on the link-directive step
    // still holds.
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_EQ(sheet->result(), ui::kIdWizFinish);
    // The backup now holds the file that was replaced, and the older backup's text is gone.
    EXPECT_EQ(Slurp(dir / "ws/ws.dir.bak"), "; the user's own directive\n");
    EXPECT_EQ(Related(), std::vector<std::string>{"ws.dir #5"});
    // The older backup was held in a temporary file, which goes after Finish.
    for (const auto& e : fs::directory_iterator(dir / "ws"))
        EXPECT_NE(e.path().filename().string().substr(0, 3), "Orv") << e.path();
}

// The whole other-family walk in project mode: the sample start-up file for the only
// register mode there is, the sample link directive, then Finish.
struct OtherFamilyFinish : wizardtest::OtherFamilyFixture {
    void SetUp() override {
        Register();
        // Templates and program file are put in place before Open builds the wizard, as Finish
        // later reads them from the program folder.
        fs::copy(Q3V_WIZARD_TEMPLATES, dir / "bin/w_data");
        std::ofstream(dir / "bin/orvex", std::ios::binary)
            << VersionRecordImage("Comments=Orvex Version 1.0.0\n");
        Open();
    }
    // Next from the real-time OS step to the summary.
    void WalkToSummary() {
        // The bound of 8 ends the walk if the summary is never reached; the check after the loop
        // then reports it.
        for (int i = 0; i < 8 && Active() != &sheet->list_page(); ++i)
            ASSERT_TRUE(Next());
        ASSERT_EQ(Active(), &sheet->list_page());
    }
    std::vector<std::string> Related() { return ide::testing::RelatedFileNames(ws); }
    // The names the compiler plug-in (the first to take them) was offered as related
    // files, in order.
    std::vector<std::string> Offered() {
        // The names are matched as parts of the log's lines, so other files offered to the plug-in
        // do not show up in the result.
        return OfferedNames(P("lib/m_cc.log"), {"crtN.s", "p.dir"});
    }
    std::string RegMode() {
        CIniText text;
        LoadIni(text, prj);
        return IniGetString(text, "Options.zcc", "RegMode", "<none>");
    }
};

TEST_F(OtherFamilyFinish, BothFilesAreWrittenBeforeEitherIsRegistered) {
    WalkToSummary();
    const std::string summary = sheet->list_page().ItemText(kIdcStepGuide);
    EXPECT_NE(summary.find("ｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙ :\n\t" + P("p/crtN.s") +
                           "\nﾚｼﾞｽﾀ・ﾓｰﾄﾞ :\n\t26ﾚｼﾞｽﾀ・ﾓｰﾄﾞ\nﾘﾝｸ・ﾃﾞｨﾚｸﾃｨﾌﾞ・ﾌｧｲﾙ :\n\t" +
                           P("p/p.dir") + "\n"),
              std::string::npos)
        << summary;
    // Showing the summary must not register anything; the plug-in hears of the files at Finish.
    EXPECT_TRUE(Offered().empty());
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_EQ(sheet->result(), ui::kIdWizFinish);
    EXPECT_EQ(Slurp(P("p/crtN.s")), "; the sample start-up file\n");
    std::string sample = Slurp(P("p/p.dir"));
    // Here the device folder is what gets neutralised. The search restarts at the beginning after
    // each replacement and ends because the mark does not contain the path.
    for (size_t at = sample.find(P("dev")); at != std::string::npos; at = sample.find(P("dev")))
        sample.replace(at, P("dev").size(), "@W@");
    // The golden file is the one used for workspace mode, so both modes must write the same
    // sample.
    EXPECT_EQ(sample, Slurp(std::string(Q3V_PROJECT_FIXTURES) + "/wizard/m4j2_i.dir"));
    EXPECT_EQ(Related(), (std::vector<std::string>{"crtN.s #4", "p.dir #5"}));
    // Each file is offered once, the start-up file before the link directive.
    EXPECT_EQ(Offered(), (std::vector<std::string>{"crtN.s", "p.dir"}));
    // The register mode of the start-up step reaches the project file; 26 is also the mode the
    // summary shows above.
    EXPECT_EQ(RegMode(), "26");
}

TEST_F(OtherFamilyFinish, AFailingLinkDirectiveLeavesTheStartupFileAsItWas) {
    Touch("p/crtN.s", "; the user's start-up file\n");
    // Queued before the walk, because the question comes up while the start-up step is being left.
    prompts.Expect(msg::kQ2600, ui::kIdYes); // the start-up step confirms the overwrite
    WalkToSummary();
    // Removed after the walk, so the steps pass their checks and the failure falls on the link
    // directive during Finish.
    fs::remove_all(P("bin/w_data"));
    prompts.Expect(msg::kF0126, ui::kIdOk);
    EXPECT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_EQ(Active(), &sheet->list_page());
    EXPECT_EQ(Slurp(P("p/crtN.s")), "; the user's start-up file\n");
    // There was no ".bak" before, so undoing the start-up file must also take away the one that
    // Finish made.
    EXPECT_FALSE(fs::exists(P("p/crtN.s.bak")));
    EXPECT_FALSE(fs::exists(P("p/p.dir")));
    EXPECT_TRUE(Related().empty());
    // This is what pins the order of work: were the start-up file registered as soon as it was
    // written, the plug-in's log would already name it here.
    EXPECT_TRUE(Offered().empty());
    EXPECT_EQ(RegMode(), "<none>");
}

TEST_F(OtherFamilyFinish, AReplacedFileThatCannotComeBackCancelsTheWizard) {
    Touch("p/crtN.s", "; the user's start-up file\n");
    Touch("other/mine.dir", "; mine\n");
    prompts.Expect(msg::kQ2600, ui::kIdYes); // the start-up step confirms the overwrite
    // Stops at the link-directive step, where the choice has to change before the walk goes on to
    // the summary.
    for (int i = 0; i < 8 && Active() != &sheet->linkd_page(); ++i)
        ASSERT_TRUE(Next());
    // The copy's target is the start-up file's backup, and its source goes before Finish.
    CNewWSpaceLinkdPage& link = sheet->linkd_page();
    ui::ClickControl(link.Item(kIdcLinkCopy));
    link.ItemAs<QLineEdit>(kIdcLinkCopySource)
        ->setText(QString::fromStdString(P("other/mine.dir")));
    // Replacing p/crtN.s uses this same path for its backup, so the two files get in each other's
    // way when Finish has to undo its work.
    link.ItemAs<QLineEdit>(kIdcLinkTarget)->setText(QString::fromStdString(P("p/crtN.s.bak")));
    WalkToSummary();
    // The source must exist while the step checks it, so it is removed after the walk. The copy
    // then fails inside Finish.
    fs::remove(P("other/mine.dir"));
    // The prompts come in this order: first the failed copy, then the message that the replaced
    // file could not be restored.
    prompts.Expect(kMsgFileNotFound, ui::kIdOk);
    prompts.Expect(msg::kF0301, ui::kIdOk); // project mode: the project step's message
    EXPECT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_TRUE(Related().empty());
    // The user's text survives in the ".bak" even though it could not be put back under its own
    // name.
    EXPECT_EQ(Slurp(P("p/crtN.s.bak")), "; the user's start-up file\n");
    // The cancel was posted, so the result is not set until the waiting events have been handled.
    QApplication::processEvents();
    EXPECT_EQ(sheet->result(), ui::kIdCancel);
}

} // namespace
} // namespace q3v::ide
