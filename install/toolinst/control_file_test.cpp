// The control file: which file is read, what the tables hold after it, and every stop message.
#include <map>

#include "install/toolinst/medium_fixture_for_tests.h"
#include "install/toolinst/startup.h"
#include "ui/core/prompt.h"

namespace q3v::toolinst {
namespace {

using testing::MediumFixture;

class ControlFile : public MediumFixture {};

TEST_F(ControlFile, LocalizedFileIsUsedOnlyWithoutThePlainOne) {
    struct Case {
        std::vector<std::string> files;
        int language;
        std::string found;
    };
    const Case cases[] = {
        {{"INSTALL.INI", "INSTALL_E.INI"}, kEnglish, "INSTALL.INI"},
        {{"INSTALL_E.INI", "INSTALL_J.INI"}, kEnglish, "INSTALL_E.INI"},
        {{"INSTALL_E.INI", "INSTALL_J.INI"}, kJapanese, "INSTALL_J.INI"},
        {{"INSTALL_J.INI"}, kEnglish, ""},
        {{"install.ini", "INSTALL_E.INI"}, kEnglish, "install.ini"},
        {{"Install_e.Ini"}, kEnglish, "Install_e.Ini"},
        {{}, kJapanese, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string sub = "m" + std::to_string(n++) + "/";
        for (const std::string& f : c.files)
            Write(sub + f, "[CD]\r\nBASE=x\r\n");
        InstallerControl control = Control(c.language);
        control.program_folder += sub;
        const std::string got = GetLocalizedIniPath(control, "INSTALL", ".INI");
        EXPECT_EQ(got, c.found.empty() ? "" : control.program_folder + c.found) << sub;
        EXPECT_EQ(ReadStartupKeys(control), c.found.empty() ? -1 : 0);
        // A file without DEVFILEREG has no device-file group; without a file it stays.
        EXPECT_EQ(control.device_group, c.found.empty());
    }
}

TEST_F(ControlFile, StartUpKeysChooseTheDialogVariant) {
    struct Case {
        std::string cd;
        int language;
        bool group, preselect;
        int dialog;
    };
    const Case cases[] = {
        {"DEVFILEREG=DEVFILEREG.EXE\r\nTK=1\r\n", kJapanese, true, true, 102},
        {"DEVFILEREG=DEVFILEREG.EXE\r\n", kEnglish, true, false, 10102},
        {"DEVFILEREG=\r\nTK=\r\n", kJapanese, false, false, 137},
        {"", kEnglish, false, false, 10137},
    };
    for (const Case& c : cases) {
        Write("INSTALL.INI", "[CD]\r\nBASE=x\r\n" + c.cd);
        InstallerControl control = Control(c.language);
        ASSERT_EQ(ReadStartupKeys(control), 0);
        EXPECT_EQ(control.device_group, c.group) << c.cd;
        EXPECT_EQ(control.preselect_first_package, c.preselect) << c.cd;
        EXPECT_EQ(DialogTemplate(control), c.dialog) << c.cd;
    }
}

TEST(StartUpOptions, TheLastLanguageOptionWinsInAnyCase) {
    struct Case {
        std::vector<std::string> args;
        int language;
    };
    const Case cases[] = {
        {{"/le"}, kEnglish},
        {{"/LE", "/LJ"}, kJapanese},
        {{"/Lj", "other", "/lE"}, kEnglish},
        {{"/LK", "/L", "LE", "-LE"}, -1},
        {{"/LJAPANESE"}, kJapanese},
        {{}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOption(c.args), c.language) << ::testing::PrintToString(c.args);
    EXPECT_EQ(ProgramFolder("/media/cd/install"), "/media/cd/");
}

// The tables after reading one control file (and its packages' description files).
struct TableCase {
    const char* name;
    int language;
    std::map<std::string, std::string> files;
    std::string dump;
};

const std::string kCd = "[CD]\r\nBASE=Q3V0 Tools\r\nDEVFILEREG=DEVFILEREG.EXE\r\n";

TEST_F(ControlFile, TablesBuiltFromTheControlFile) {
    const TableCase cases[] = {
        {"sizes in KB of 1000 bytes, Default 0 overriding DefaultFlag, first product's folder",
         kEnglish,
         {{"INSTALL.INI", kCd + "ProductColumnSize=600\r\n[Package]\r\n; comment\r\n1\r\n2 trailing text\r\n"
                                "[Package1]\r\nPath=Tools\\Cc\r\nMenu=3\r\n"
                                "[Product1_0]\r\nProduct=Compiler\r\nFileSize=999\r\nExplain0=C compiler\r\nExplain1=and library\r\nExplain3=never read\r\n"
                                "[Product1_1]\r\nProduct=Linker\r\nFileSize=1234567\r\nDefaultFlag=0\r\n"
                                "[Package2]\r\nPath=sim\r\nDefault=0\r\n"
                                "[Product2_0]\r\nProduct=Simulator\r\nFileSize=20000\r\nDefaultFlag=1\r\n"},
          {"TOOLS/CC/readme", ""}},
         "base=Q3V0 Tools registrar=DEVFILEREG.EXE column=600 root=Program Files count=3\n"
         "product 1 'Compiler' size=0 sel=1 parents=[] children=[] folder=$M/TOOLS/CC menu=3 explain='C compiler\\r\\nand library\\r\\n'\n"
         "product 1 'Linker' size=1234 sel=0 parents=[] children=[]\n"
         "product 2 'Simulator' size=20 sel=0 parents=[] children=[] folder=$M/sim menu=0\n"
         "product -1 '' size= sel=0 parents=[] children=[]\n"},
        {"links are table indexes; an empty token is 0",
         kEnglish,
         {{"INSTALL.INI", kCd + "[Package]\r\n0\r\n1\r\n[Package0]\r\nPath=a\r\n[Product0_0]\r\nProduct=Other\r\nFileSize=1000\r\n"
                                "[Package1]\r\nPath=b\r\n"
                                "[Product1_0]\r\nProduct=Base\r\nFileSize=1000\r\n"
                                "[Product1_1]\r\nProduct=Suite\r\nFileSize=1000\r\nSubProduct=2,3,\r\n"
                                "[Product1_2]\r\nProduct=Part\r\nFileSize=1000\r\nPProduct=1\r\n"
                                "[Product1_3]\r\nProduct=Sub\r\nFileSize=1000\r\nPProduct=2\r\n"}},
         "base=Q3V0 Tools registrar=DEVFILEREG.EXE column=300 root=Program Files count=5\n"
         "product 0 'Other' size=1 sel=1 parents=[] children=[] folder=$M/a menu=0\n"
         "product 1 'Base' size=1 sel=1 parents=[] children=[] folder=$M/b menu=0\n"
         "product 1 'Suite' size=1 sel=1 parents=[] children=[3,4,1]\n"
         "product 1 'Part' size=1 sel=1 parents=[2] children=[]\n"
         "product 1 'Sub' size=1 sel=1 parents=[3] children=[]\n"
         "product -1 '' size= sel=0 parents=[] children=[]\n"},
        {"a product with only Product_eg ends its package in Japanese",
         kJapanese,
         {{"INSTALL.INI", kCd + "ToolRoot=KAVTools32\r\n[Package]\r\n1\r\n[Package1]\r\nPath=a\r\n"
                                "[Product1_0]\r\nProduct_jp=コンパイラ\r\nProduct_eg=Compiler\r\nFileSize_jp=5000\r\n"
                                "[Product1_1]\r\nProduct_eg=Only English\r\nFileSize=1000\r\n"
                                "[Product1_2]\r\nProduct=Never reached\r\nFileSize=1000\r\n"}},
         "base=Q3V0 Tools registrar=DEVFILEREG.EXE column=300 root=KAVTools32 count=1\n"
         "product 1 'コンパイラ' size=5 sel=1 parents=[] children=[] folder=$M/a menu=0\n"
         "product -1 '' size= sel=0 parents=[] children=[]\n"},
        {"device-file packages: a comment line, __VSETUP.INI in English, notes, repeated devices",
         kEnglish,
         {{"INSTALL.INI", kCd + "[Package]\r\n[DF]\r\n; the first package is still number 0\r\nDF\\One ; for the board\r\nDF\\Two\r\n"},
          {"DF/ONE/__VSETUP.INI", "[ToolInfo]\r\nName=Q3V0,Device Pack One\r\n"
                                  "[Regist0]\r\nRegist=0,Q3V0.DEV\r\nKey0=Dir,(%1)\r\nKey1=Q3V0A12,A.DEV\r\nKey2=Q3V0B48,B.DEV\r\nKey3=Q3V0A12,C.DEV\r\n"
                                  "[Regist1]\r\nRegist=0,Q3V1.DEV\r\nKey1=Q3V0C32,C.DEV\r\nKey2=Q3V0D01,D.DEV\r\nKey3=Q3V0E02,E.DEV\r\n"
                                  "[Regist3]\r\nRegist=0,Q3V3.DEV\r\nKey1=NEVER,N.DEV\r\n"},
          {"DF/ONE/KAVSETUP.INI", "[ToolInfo]\r\nName=Q3V0,Not used in English\r\n"},
          {"DF/Two/kavsetup.ini", "[ToolInfo]\r\nName=Q3V0,Pack Two,with a comma\r\n"
                                  "[Regist0]\r\nRegist=0,Q3V0.DEV\r\nKey1=Q3V0A12,A.DEV\r\n"}},
         "base=Q3V0 Tools registrar=DEVFILEREG.EXE column=300 root=Program Files count=0\n"
         "product -1 '' size= sel=0 parents=[] children=[]\n"
         "package 'Device Pack One  for the board' file=$M/DF/ONE/__VSETUP.INI list=' Q3V0A12       Q3V0B48       Q3V0C32       Q3V0D01       \\r\\n Q3V0E02       '\n"
         "package 'Pack Two,with a comma ' file=$M/DF/Two/kavsetup.ini list=' Q3V0A12       '\n"
         "device Q3V0A12 0\ndevice Q3V0B48 0\ndevice Q3V0C32 0\ndevice Q3V0D01 0\ndevice Q3V0E02 0\n"
         "device Q3V0A12 1\n"},
        {"KAVSETUP.INI in Japanese even when __VSETUP.INI is there",
         kJapanese,
         {{"INSTALL.INI", kCd + "[DF]\r\npack\r\n"},
          {"pack/__VSETUP.INI", "[ToolInfo]\r\nName=Q3V0,English pack\r\n"},
          {"pack/KAVSETUP.INI", "[ToolInfo]\r\nName=Q3V0,日本語パック\r\n"}},
         "base=Q3V0 Tools registrar=DEVFILEREG.EXE column=300 root=Program Files count=0\n"
         "product -1 '' size= sel=0 parents=[] children=[]\n"
         "package '日本語パック ' file=$M/pack/KAVSETUP.INI list=' '\n"},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "medium");
        for (const auto& [path, text] : c.files)
            Write(path, text);
        InstallerControl control = Control(c.language);
        ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
        ASSERT_EQ(ReadStartupKeys(control), 0);
        EXPECT_EQ(ReadInstallIni(control), 0);
        EXPECT_EQ(Dump(control), c.dump);
    }
}

// Each fault of a control file stops the reading with its message; what was read stays.
TEST_F(ControlFile, EveryStopMessageEndsTheReading) {
    std::string many = kCd + "[Package]\r\n1\r\n[Package1]\r\nPath=a\r\n";
    for (int i = 0; i <= kMaxProducts; ++i)
        many += "[Product1_" + std::to_string(i) + "]\r\nProduct=P" + std::to_string(i) + "\r\nFileSize=1\r\n";
    std::string long_package = kCd + "[Package]\r\n";
    while (long_package.size() < 17000)
        long_package += "; a comment line that only takes room in the section\r\n";
    std::string long_df = kCd + "[DF]\r\n";
    while (long_df.size() < 17000)
        long_df += ";another comment line that only takes room in the section\r\n";
    std::string far = kCd + "[Package]\r\n1\r\n[Package1]\r\nPath=a\r\n";
    for (int i = 0; i < 130; ++i)
        far += "[Product1_" + std::to_string(i) + "]\r\nProduct=P\r\nFileSize=1\r\n" +
               (i == 129 ? "PProduct=128\r\n" : "");
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        int message;
        std::string text;
        int count; // products read before the stop
    };
    const Case cases[] = {
        {"no BASE", {{"INSTALL.INI", "[CD]\r\nBASE=\r\n[Package]\r\n1\r\n"}}, kMsgNoBase, "INSTALL.INI: no BASE", 0},
        {"no PATH", {{"INSTALL.INI", kCd + "[Package]\r\n1\r\n2\r\n[Package1]\r\nPath=a\r\n[Product1_0]\r\nProduct=A\r\nFileSize=1\r\n[Package2]\r\nMenu=1\r\n"}},
         kMsgNoPath, "INSTALL.INI: no PATH", 1},
        {"no FileSize", {{"INSTALL.INI", kCd + "[Package]\r\n1\r\n[Package1]\r\nPath=a\r\n[Product1_0]\r\nProduct=A\r\n"}},
         kMsgNoFileSize, "KAVSETUP.INI: no FileSize", 0},
        {"DF without a description file", {{"INSTALL.INI", kCd + "[DF]\r\nmissing\r\n"}},
         kMsgDfNoFile, "DF KAVSETUP.INI: no file", 0},
        {"DF Name without a comma", {{"INSTALL.INI", kCd + "[DF]\r\np\r\n"}, {"p/KAVSETUP.INI", "[ToolInfo]\r\nName=NoComma\r\n"}},
         kMsgDfIllegalName, "DF KAVSETUP.INI: illegal NAME=NoComma", 0},
        {"DF Key without a comma", {{"INSTALL.INI", kCd + "[DF]\r\ngood\r\np\r\n"},
                                    {"good/KAVSETUP.INI", "[ToolInfo]\r\nName=A,Good\r\n[Regist0]\r\nRegist=1\r\nKey1=G,1\r\n"},
                                    {"p/KAVSETUP.INI", "[ToolInfo]\r\nName=A,B\r\n[Regist0]\r\nRegist=1\r\nKey1=A,1\r\nKey2=Broken\r\n"}},
         kMsgDfIllegalKey, "DF KAVSETUP.INI: illegal KEY=Broken", 0},
        {"more than 200 products", {{"INSTALL.INI", many}}, kMsgTooManyProducts,
         "INSTALL.INI: more than 200 products", kMaxProducts},
        {"a link beyond position 127", {{"INSTALL.INI", far}}, kMsgLinkBeyondLimit,
         "INSTALL.INI: a PProduct or SubProduct names a product beyond table position 127", 129},
        {"a negative link", {{"INSTALL.INI", kCd + "[Package]\r\n1\r\n[Package1]\r\nPath=a\r\n[Product1_0]\r\nProduct=A\r\nFileSize=1\r\nSubProduct=-1\r\n"}},
         kMsgLinkBeyondLimit, "INSTALL.INI: a PProduct or SubProduct names a product beyond table position 127", 0},
        {"a child cycle", {{"INSTALL.INI", kCd + "[Package]\r\n1\r\n[Package1]\r\nPath=a\r\n"
                                                 "[Product1_0]\r\nProduct=A\r\nFileSize=1\r\nSubProduct=1\r\n"
                                                 "[Product1_1]\r\nProduct=B\r\nFileSize=1\r\nSubProduct=0\r\n"}},
         kMsgLinkCycle, "INSTALL.INI: the PProduct or SubProduct links form a cycle", 2},
        {"a product that is its own first parent", {{"INSTALL.INI", kCd + "[Package]\r\n1\r\n[Package1]\r\nPath=a\r\n"
                                                 "[Product1_0]\r\nProduct=A\r\nFileSize=1\r\nPProduct=0\r\n"}},
         kMsgLinkCycle, "INSTALL.INI: the PProduct or SubProduct links form a cycle", 1},
        {"a long [Package] section", {{"INSTALL.INI", long_package}}, kMsgPackageSectionTooLong,
         "INSTALL.INI: the [Package] section is longer than 16000 bytes", 0},
        {"a long [DF] section", {{"INSTALL.INI", long_df}}, kMsgDfSectionTooLong,
         "INSTALL.INI: the [DF] section is longer than 16000 bytes", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "medium");
        for (const auto& [path, text] : c.files)
            Write(path, text);
        InstallerControl control = Control(kEnglish);
        ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
        prompts.Expect(c.message, ui::kIdOk);
        ASSERT_EQ(ReadStartupKeys(control), 0);
        EXPECT_EQ(ReadInstallIni(control), -1);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0].text, c.text);
        EXPECT_EQ(prompts.shown()[0].style, ui::kMbOk | ui::kMbIconStop);
        EXPECT_EQ(control.product_count, c.count);
        ASSERT_FALSE(control.products.empty());
        EXPECT_EQ(control.products.back().package, -1) << "the end entry follows what was read";
        for (const DeviceEntry& d : control.devices)
            EXPECT_LT(size_t(d.package), control.packages.size()) << d.name << " names no package";
    }
}

TEST_F(ControlFile, SectionOfExactlyTheLimitIsRead) {
    // Each line counts with its terminator, and the section with one more: 159 lines of 100
    // bytes, a last line of 98 and the terminator make 16,000.
    std::string lines;
    for (int i = 0; i < 159; ++i)
        lines += std::string(99, ';') + "\r\n";
    InstallerControl control = Control(kEnglish);
    ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
    Write("INSTALL.INI", kCd + "[Package]\r\n" + lines + std::string(98, ';') + "\r\n");
    ASSERT_EQ(ReadStartupKeys(control), 0);
    EXPECT_EQ(ReadInstallIni(control), 0);
    Write("INSTALL.INI", kCd + "[Package]\r\n" + lines + std::string(99, ';') + "\r\n");
    prompts.Expect(kMsgPackageSectionTooLong, ui::kIdOk);
    EXPECT_EQ(ReadInstallIni(control), -1);
}

TEST_F(ControlFile, NoControlFileLeavesTheTablesEmptyWithoutAMessage) {
    InstallerControl control = Control(kJapanese);
    ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
    EXPECT_EQ(ReadStartupKeys(control), -1);
    EXPECT_EQ(ReadInstallIni(control), -1);
    EXPECT_EQ(control.product_count, 0);
    EXPECT_EQ(control.products.size(), 1u);
    EXPECT_TRUE(control.device_group);
}

} // namespace
} // namespace q3v::toolinst
