/*
 * Runs the take-over, unregistering, folder change and listings on a scratch store and compares
 * the text they leave with golden files. A test writes device files and registry values, sets the
 * answers for the questions ahead, calls the operation and then step(), which moves the logged
 * questions and the store into the transcript; expect_golden closes the test. The order of the
 * steps matters, as an operation starts from the files and keys the one before it left. The
 * wildcard rules are checked directly, without store or golden file.
 */
#include "install/devreg/listings.h"
#include "install/devreg/registration.h"
#include "install/devreg/registration_fixture_for_tests.h"
#include "install/devreg/registration_names.h"
#include "platform/registry.h"

namespace q3v::install {
namespace {

using namespace testing;
namespace reg = platform;

constexpr std::string_view kSettings = "Software\\KAV Electronics Tools\\Installer\\Settings";

// The brackets around an entry make blanks at its ends visible in the golden file. A left-out file
// with a reason other than read_only is printed as "not a device file".
std::string rows_text(const DeviceListing& l) {
    std::string out;
    for (const auto& r : l.rows)
        out += "row " + r.device_name + " | " + r.version + " | " + r.series + " | " + r.location +
               " | [" + r.entry + "]\n";
    for (const auto& h : l.hidden)
        out += "entry [" + h + "]\n";
    for (const auto& f : l.left_out)
        out += "left out " + f.name +
               (f.reason == LeftOutReason::read_only ? ": read-only\n" : ": not a device file\n");
    return out;
}

class Batches : public RegistrationTest {
  protected:
    void SetUp() override {
        // The base SetUp points Q3V_REGISTRY at the scratch store, so it has to run before
        // registry_set; the other way round RootDir would go to the store the environment named
        // before.
        RegistrationTest::SetUp();
        root_dir = dir / "Tools";
        ASSERT_TRUE(reg::registry_set(ctx.root, kSettings, "RootDir", root_dir));
    }
    // Two series in KAVDEV.INI, one device given by full path, one file missing.
    void write_kavdev() {
        device("old/DA.DEV", {0x0100, 0, 0, 0, "DEVA"});
        device("old/DB.DEV", {0x0101, 'A', 0, 0, "DEVB"});
        device("elsewhere/DC.DEV", {0x0102, 0, 0, 0, "DEVC"});
        device("old1/DX.DEV", {0x0200, 0, -1, 1, "DEVX"});
        // Kept in a member because the take-over test compares the file with it byte for byte
        // afterwards. The entries differ on purpose: DEVB names db.dev while the disk holds
        // DB.DEV, DEVZ is commented out, DEVC has a path of its own instead of relying on Dir, and
        // DMISSING.DEV is never written.
        kavdev = "[VorazorOvazeri]\r\nSeries1=Q3V0.SER\r\nSeries2=Q3V1.SER\r\n"
                 "[Q3V0.SER]\r\nName=Q3V0 Series\r\nDev=Q3V0.DEV\r\n"
                 "[Q3V0.DEV]\r\nDir=" + dir / "old" + "\r\nDEVA=DA.DEV\r\nDEVB=db.dev\r\n"
                 ";DEVZ=DZ.DEV\r\nDEVC=" + dir / "elsewhere/DC.DEV" + "\r\nDEVM=DMISSING.DEV\r\n"
                 "[Q3V1.SER]\r\nName=Q3V1 Series\r\nDev=Q3V1.DEV\r\n"
                 "[Q3V1.DEV]\r\nDir=" + dir / "old1" + "\r\nDEVX=DX.DEV\r\n";
        dir.write("KAVDEV.INI", kavdev);
    }
    std::string root_dir;
    std::string kavdev;
};

TEST_F(Batches, TakeOverFromKavdevIni) {
    write_kavdev();
    std::vector<std::string> folders;
    DeviceListing registered = ListRegisteredDevices(ctx, folders);
    for (const char* filter : {"Q3V0", "*", ""}) {
        transcript += std::string("-- listing, filter \"") + filter + "\"\n" +
                      rows_text(ListIniDevices(ctx, filter, registered));
    }
    // db.dev is held in another case on a case-sensitive disk: the take-over asks about it.
    DeviceListing all = ListIniDevices(ctx, "*", registered);
    // The `hidden` entry texts of a listing are what MigrateIniDevices takes, so the listing must
    // come before the take-over.
    MigrateIniDevices(ctx, all.hidden);
    step("take-over of every entry");
    folders.clear();
    // A listing is a snapshot: the one made above still shows the store before the take-over, and
    // the KAVDEV.INI list below needs the present one to compare with.
    registered = ListRegisteredDevices(ctx, folders);
    transcript += "-- registered\n" + rows_text(registered);
    transcript += "-- KAVDEV.INI list afterwards\n" + rows_text(ListIniDevices(ctx, "*", registered));
    transcript += "-- files\n" + files("Tools");
    // KAVDEV.INI is only read, so the take-over must leave it unchanged.
    EXPECT_EQ(read_file(ctx.kavdev_ini), kavdev);
    expect_golden(golden_text(), "takeover.txt");
}

TEST_F(Batches, UnregisterAndDelete) {
    // The second letter of the file name completes the device name: "DA" gives DA.DEV with the
    // device DEVA.
    for (const char* name : {"DA", "DB", "DC"})
        device(std::string("Tools/DEV/") + name + ".DEV", {0x0100, 0, 0, 0, std::string("DEV") + name[1]});
    int answer = 0, ask = 1;
    for (const char* name : {"DA.DEV", "DB.DEV", "DC.DEV"})
        ASSERT_TRUE(RegisterDeviceFile(ctx, root_dir + "/DEV", name, answer, ask));
    // Written straight to the store, as no such file exists. `/` binds tighter than `+`, so the
    // 120 letters lengthen the folder name "far" to 123 characters before "/DL.DEV" follows.
    ASSERT_TRUE(reg::registry_set(ctx.root, SeriesDeviceKey("Q3V0"), "DEVLONG",
                                  dir / "far" + std::string(120, 'x') + "/DL.DEV"));
    step("registered");

    UnregisterDevices(ctx, {EntryText("Q3V0", "DEVA")}, false);
    step("unregistered without deleting");

    std::filesystem::remove(root_dir + "/DEV/DB.DEV"); // deletion fails
    messages.answers = {true};
    // NOBLANK has no blank, so ParseEntryText refuses it; it stands between two good entries so
    // that the golden file shows what becomes of the rest of the batch. The one scripted answer
    // goes to the first question, and a later one gets the default OK.
    UnregisterDevices(ctx, {EntryText("Q3V0", "DEVB"), "NOBLANK", EntryText("Q3V0", "DEVLONG")}, true);
    step("delete: a missing file answered OK, a long path read whole");

    std::filesystem::remove(root_dir + "/DEV/DC.DEV");
    messages.answers = {false};
    UnregisterDevices(ctx, {EntryText("Q3V0", "DEVC")}, true);
    step("delete: Cancel keeps the entry");

    // DC.DEV is gone, so DEVC is pointed at a new file that can really be deleted. The value is a
    // bare name and is therefore looked up in the series' Dir.
    ASSERT_TRUE(reg::registry_set(ctx.root, SeriesDeviceKey("Q3V0"), "DEVC", "DC2.DEV"));
    device("Tools/DEV/DC2.DEV", {0x0100, 0, 0, 0, "DEVC"});
    UnregisterDevices(ctx, {EntryText("Q3V0", "DEVC")}, true);
    step("the last device unregistered: the keys stay");
    transcript += "-- files\n" + files("Tools");
    expect_golden(golden_text(), "unregister.txt");
}

TEST_F(Batches, ChangeDirectory) {
    device("Tools/DEV/DA.DEV", {0x0100, 0, 0, 0, "DEVA"});
    device("Tools/DEV/DB.DEV", {0x0100, 0, 0, 0, "DEVB"});
    device("loose/DF.DEV", {0x0100, 0, 0, 0, "DEVF"});
    device("Tools/DEV1/DX.DEV", {0x0100, 0, -1, 1, "DEVX"});
    int answer = 0, ask = 1;
    ASSERT_TRUE(RegisterDeviceFile(ctx, root_dir + "/DEV", "DA.DEV", answer, ask));
    ASSERT_TRUE(RegisterDeviceFile(ctx, root_dir + "/DEV", "DB.DEV", answer, ask));
    ASSERT_TRUE(reg::registry_set(ctx.root, SeriesDeviceKey("Q3V0"), "DEVF", dir / "loose/DF.DEV"));
    // The Q3V1 series is set up by hand. Dir has to be there because DX.DEV is a bare name:
    // DeviceValuePath joins the two to Tools/DEV1/DX.DEV.
    ASSERT_TRUE(reg::registry_set(ctx.root, SeriesDeviceKey("Q3V1"), "Dir", root_dir + "/DEV1"));
    ASSERT_TRUE(reg::registry_set(ctx.root, SeriesDeviceKey("Q3V1"), "DEVX", "DX.DEV"));
    step("registered");

    ChangeRegisteredDirectory(ctx, "Q3V0", dir / "loose");
    step("one series to the folder of its full-path device");
    transcript += "-- files\n" + files("loose") + files("Tools");

    // The trailing separator makes the text differ from the Dir just stored, though the folder is
    // the same; SameFolder strips it before comparing.
    ChangeRegisteredDirectory(ctx, "Q3V0", dir / "loose/");
    step("the same folder again: nothing copied");

    // Here the two series start from different folders, Q3V0 from loose and Q3V1 from Tools/DEV1,
    // and the target does not exist yet.
    ChangeRegisteredDirectory(ctx, "All", dir / "New/All");
    step("All");
    transcript += "-- files\n" + files("New");

    // Stopped half-way: the second file's copy fails.
    std::filesystem::create_directories(dir / "Half/DB.DEV");
    // A folder named DB.DEV stands where the file would go, so its copy cannot succeed. The
    // sources are now in New/All, where the step before put them.
    ChangeRegisteredDirectory(ctx, "Q3V0", dir / "Half");
    step("stopped half-way: Dir stays, the moved file by full path");
    transcript += "-- files\n" + files("Half") + files("New");
    expect_golden(golden_text(), "change_directory.txt");
}

TEST_F(Batches, Listings) {
    device("Tools/DEV/DA.DEV", {0x0102, 0, 0, 0, "DEVA"});
    device("Tools/DEV/DGONE.DEV", {0x0100, 0, 0, 0, "DEVGONE"});
    int answer = 0, ask = 1;
    for (const char* n : {"DA.DEV", "DGONE.DEV"})
        ASSERT_TRUE(RegisterDeviceFile(ctx, root_dir + "/DEV", n, answer, ask));
    // Registered while the file existed and removed afterwards, which leaves a registered device
    // without a file for the listing.
    std::filesystem::remove(root_dir + "/DEV/DGONE.DEV");
    ASSERT_TRUE(reg::registry_set(ctx.root, SeriesDeviceKey("Q3V0"), "DEVFULL", dir / "scan/DFULL.DEV"));
    // "LONGSERIESNAME20.DEV" has 20 characters and so reaches kMaxSeriesKeyName (19), where the
    // enumeration of device keys ends. The golden file records whether Q3V9, written after it, is
    // still listed.
    ASSERT_TRUE(reg::registry_set(ctx.root, "Software\\KAV Tools\\KAVDEV\\LONGSERIESNAME20.DEV", "Dir", "/x"));
    ASSERT_TRUE(reg::registry_set(ctx.root, SeriesDeviceKey("Q3V9"), "Dir", "/after"));
    ASSERT_TRUE(reg::registry_set(ctx.root, SeriesDeviceKey("Q3V9"), "DEV9", "D9.DEV"));
    // The list goes in with two entries, the second differing from the registered folder only in
    // case, and is printed after the call to show what was added.
    std::vector<std::string> folders{"KAVDEV.INI", root_dir + "/dev"};
    transcript += "-- registered\n" + rows_text(ListRegisteredDevices(ctx, folders));
    for (const auto& f : folders)
        transcript += "folder " + f + "\n";

    // The names are set against DFWildCard=D*.* of the fixture's settings: Dlower.dev and DNODOT
    // match it, XOTHER.DEV and .DHIDDEN do not. DFULL.DEV is written only now, so the listing
    // above saw its registration without a file.
    device("scan/DFULL.DEV", {0x0300, 'C', 0, 0, "DEVFULL"});
    device("scan/Dlower.dev", {0x0100, 0, 0, 0, "DEVLOWER"});
    device("scan/DNODOT", {0x0100, 0, 0, 0, "DEVNODOT"});
    device("scan/XOTHER.DEV", {0x0100, 0, 0, 0, "NOMATCH"});
    device("scan/.DHIDDEN", {0x0100, 0, 0, 0, "HIDDEN"});
    std::string ro = device("scan/DREADONLY.DEV", {0x0100, 0, 0, 0, "READONLY"});
    chmod(ro.c_str(), 0444);
    dir.write("scan/DTEXT.TXT", "plain");
    std::filesystem::create_directories(dir / "scan/DFOLDER");
    transcript += "-- scan\n" + rows_text(ScanDeviceFolder(ctx, dir / "scan"));
    transcript += "-- scan of a missing folder\n" + rows_text(ScanDeviceFolder(ctx, dir / "none"));
    EXPECT_TRUE(IsRegisteredInFolder(ctx, root_dir + "/DEV", "DA.DEV"));
    // The file name has to match in case, unlike the device names and folders compared with
    // EqualNoCase.
    EXPECT_FALSE(IsRegisteredInFolder(ctx, root_dir + "/DEV", "da.dev"));
    expect_golden(golden_text(), "listings.txt");
}

TEST(Wildcard, WindowsRulesWithoutCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // "D*.*" also takes a name without a dot, as DNODOT shows, while "?" stands for exactly one
    // character: in "D?.DEV" it takes the A of DAB.DEV, and the dot then meets B.
    const Case cases[] = {
        {"D*.*", "DA.DEV", true},   {"D*.*", "da.dev", true}, {"D*.*", "DNODOT", true},
        {"D*.*", "XA.DEV", false},  {"D?.DEV", "DA.DEV", true}, {"D?.DEV", "DAB.DEV", false},
        {"*.DEV", "A.B.DEV", true}, {"*", "", true},           {"D*", "D", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

} // namespace
} // namespace q3v::install
