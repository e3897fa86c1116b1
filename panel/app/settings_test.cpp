/*
 * Checks how a CZtQ3VSettings record loads and saves its values, and how DocumentsFolder finds the
 * user's documents folder, on a real file system in a scratch directory. The fixture redirects
 * three environment variables before each test and puts them back afterwards, so a test reads and
 * writes its own store, home and configuration folder. Tests either seed the store or the INI file
 * and then load, or set fields and then save. Export turns what was stored into text, so one
 * string comparison covers names, types and order.
 */
#include "documents_folder.h"
#include "settings.h"

#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace q3v::panel::app {
namespace {

namespace fs = std::filesystem;
using platform::RootKey;

// Points the store, the home and the configuration folder into a scratch folder.
class ZentroSettingsTest : public ::testing::Test {
  protected:
    // The old values are read before any variable is overwritten. An unset variable is kept as
    // nullopt, distinct from one set to an empty string, so TearDown can tell the two apart. Only
    // the home folder is created here; the configuration folder stays absent until a test makes
    // it.
    void SetUp() override {
        for (const char* name : kVars) {
            const char* v = std::getenv(name);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
        fs::create_directories(dir_ / "home");
        setenv("HOME", (dir_ / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        setenv("Q3V_REGISTRY", (dir_ / "reg").c_str(), 1);
        record_.m_strIniPath = dir_ / "zentro.ini";
    }
    void TearDown() override {
        // SetUp filled saved_ in the order of kVars, so index i pairs a name with its old value. A
        // variable that was unset is removed again, not left behind as an empty one.
        for (size_t i = 0; i < std::size(kVars); ++i) {
            if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
            else unsetenv(kVars[i]);
        }
    }

    // The record's two store keys as "Key\Name=type:value" lines, the scratch path as "$T".
    std::string Export() const {
        std::string out;
        for (const char* sub : {"Settings", "Folders"}) {
            const auto values =
                platform::registry_values(RootKey::current_user, std::string(kDesignerKey) + "\\" + sub);
            // A key the store has no values for adds no lines, so Export also works before
            // anything was saved.
            if (!values) continue;
            for (const auto& v : *values) {
                std::string text = v.type == platform::ValueType::dword
                                       ? "dword:" + std::to_string(platform::dword_value(v.data))
                                       : "sz:" + v.data;
                // The scratch path is replaced so that expected strings do not depend on where the
                // folder lies: "sz:<scratch>/home/x" becomes "sz:$T/home/x".
                if (auto at = text.find(dir_.path()); at != std::string::npos)
                    text.replace(at, dir_.path().size(), "$T");
                out += std::string(sub) + "\\" + v.name + "=" + text + "\n";
            }
        }
        return out;
    }
    std::string Docs(const char* tail) const { return dir_ / (std::string("home/Documents/Zentro Lumo/") + tail); }

    static constexpr const char* kVars[] = {"HOME", "XDG_CONFIG_HOME", "Q3V_REGISTRY"};
    platform::testing::ScratchDir dir_;
    std::vector<std::optional<std::string>> saved_;
    CZtQ3VSettings record_;
};

TEST_F(ZentroSettingsTest, FreshAccountTakesDefaultsAndMakesBothFolders) {
    EXPECT_EQ(record_.m_nWriteWait, 0) << "only loading gives the defaults";
    ASSERT_TRUE(record_.LoadSettings());
    EXPECT_EQ(record_.m_strProject, Docs("Project"));
    EXPECT_EQ(record_.m_strSave, Docs("Save"));
    EXPECT_TRUE(fs::is_directory(record_.m_strProject));
    EXPECT_TRUE(fs::is_directory(record_.m_strSave));
    EXPECT_TRUE(record_.m_targets.empty());
    EXPECT_EQ(record_.m_strMan, "");

    ASSERT_TRUE(record_.SaveSettings());
    // The whole text is compared, so adding, renaming or reordering a stored value means changing
    // this list. Work is stored empty because, unlike Project and Save, it gets no default folder.
    EXPECT_EQ(Export(), "Settings\\Load=dword:1\n"
                        "Settings\\FixedIO=dword:1\n"
                        "Settings\\WriteCOM=dword:0\n"
                        "Settings\\WriteWait=dword:2\n"
                        "Settings\\SaveBeforeCompile=dword:0\n"
                        "Settings\\Target=sz:\n"
                        "Settings\\IPAddress=dword:0\n"
                        "Settings\\IPMask=dword:0\n"
                        "Settings\\SelectWriter=dword:0\n"
                        "Settings\\Writer=sz:\n"
                        "Settings\\WriterOptions=sz:\n"
                        "Folders\\Project=sz:$T/home/Documents/Zentro Lumo/Project\n"
                        "Folders\\Save=sz:$T/home/Documents/Zentro Lumo/Save\n"
                        "Folders\\Work=sz:\n");
}

TEST_F(ZentroSettingsTest, FolderValuesThatNameNoFolderFallBack) {
    const std::string file = dir_.write("plain.txt", "x");
    const std::string kept = dir_ / "kept";
    fs::create_directories(kept);
    const std::string folders = std::string(kDesignerKey) + "\\Folders";
    // Each case breaks one folder and leaves the other good: first Project names a regular file,
    // then Save names a path that does not exist. The good one must survive, so the fallback is
    // decided per value.
    struct Case {
        std::string project, save, want_project, want_save;
    } cases[] = {
        {file, kept, Docs("Project"), kept},
        {kept, dir_ / "gone/deeper", kept, Docs("Save")},
    };
    for (const auto& c : cases) {
        platform::registry_set(RootKey::current_user, folders, "Project", c.project);
        platform::registry_set(RootKey::current_user, folders, "Save", c.save);
        // A new record for each case keeps paths loaded by the previous one from hiding a failed
        // fallback.
        CZtQ3VSettings r;
        r.LoadSettings();
        EXPECT_EQ(r.m_strProject, c.want_project) << c.project;
        EXPECT_EQ(r.m_strSave, c.want_save) << c.save;
    }
    EXPECT_FALSE(fs::exists(dir_ / "gone")) << "a missing folder is replaced, not made";
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(ZentroSettingsTest, IniTargetListEndsAtTheFirstGap) {
    // The name is longer than what loading keeps: 300 characters go in and the first 259 come
    // back.
    const std::string long_man(300, 'm');
    // Target1 under [Other] must be ignored, and Target3 is absent, so the list stops after two
    // entries and Target4 is not reached. The carriage returns must not end up in the values.
    dir_.write("zentro.ini", "[Other]\r\nTarget1=NOT\r\n[zentro]\r\nTarget1=Q3V0EVAL\r\n"
                             "Target2=Q3V0EVAL-ASM\r\nTarget4=LATE\r\nMan=" + long_man + "\r\n");
    record_.LoadSettings();
    EXPECT_EQ(record_.m_targets, (std::vector<std::string>{"Q3V0EVAL", "Q3V0EVAL-ASM"}));
    EXPECT_EQ(record_.m_strMan, std::string(259, 'm'));
    record_.SaveSettings();
    // The ordinary "Settings\Target=" line does not contain "Target1", so only a list entry
    // written to the store could match.
    EXPECT_EQ(Export().find("Target1"), std::string::npos) << "the INI values stay out of the store";
}

TEST_F(ZentroSettingsTest, SavingAnEmptySaveFolderWritesTheDefaultWithoutMakingIt) {
    // Nothing is loaded first, so m_strSave is still empty when saving starts. Saving puts the
    // default path into the record as well as the store, but unlike loading it creates no folder.
    record_.m_strProject = dir_.path();
    record_.SaveSettings();
    EXPECT_EQ(record_.m_strSave, Docs("Save"));
    EXPECT_FALSE(fs::exists(Docs("Save")));
    EXPECT_NE(Export().find("Folders\\Save=sz:$T/home/Documents/Zentro Lumo/Save\n"), std::string::npos);
    EXPECT_NE(Export().find("Folders\\Project=sz:$T\n"), std::string::npos);
}

TEST_F(ZentroSettingsTest, EveryValueRoundTrips) {
    CZtQ3VSettings w;
    // The values differ from the defaults a fresh account gets (Load 1, FixedIO 1, WriteWait 2,
    // the other numbers 0), so a field that is not stored comes back as its default and fails.
    w.m_nLoad = 7;
    w.m_nFixedIO = 0;
    w.m_nWriteCOM = 12;
    w.m_nWriteWait = 9;
    w.m_bSaveBeforeCompile = 1;
    w.m_strTarget = "Q3V0EVAL-ASM";
    w.m_dwIPAddress = 0xC0A80A14;
    w.m_dwIPMask = 0xFFFFFF00;
    w.m_nSelectWriter = 3;
    w.m_strWriter = "/opt/writer/bin/flash one";
    w.m_strWriterOptions = "-v \"quoted\" =x";
    w.m_strProject = dir_ / "p";
    w.m_strSave = dir_ / "s";
    w.m_strWork = dir_ / "w";
    // Loading replaces a Project or Save path that names no folder, so both must exist before the
    // second record loads. Work is not created and still has to come back unchanged.
    fs::create_directories(w.m_strProject);
    fs::create_directories(w.m_strSave);
    w.SaveSettings();

    CZtQ3VSettings r;
    r.LoadSettings();
    EXPECT_EQ(r.m_nLoad, w.m_nLoad);
    EXPECT_EQ(r.m_nFixedIO, w.m_nFixedIO);
    EXPECT_EQ(r.m_nWriteCOM, w.m_nWriteCOM);
    EXPECT_EQ(r.m_nWriteWait, w.m_nWriteWait);
    EXPECT_EQ(r.m_bSaveBeforeCompile, w.m_bSaveBeforeCompile);
    EXPECT_EQ(r.m_strTarget, w.m_strTarget);
    EXPECT_EQ(r.m_dwIPAddress, w.m_dwIPAddress);
    EXPECT_EQ(r.m_dwIPMask, w.m_dwIPMask);
    EXPECT_EQ(r.m_nSelectWriter, w.m_nSelectWriter);
    EXPECT_EQ(r.m_strWriter, w.m_strWriter);
    EXPECT_EQ(r.m_strWriterOptions, w.m_strWriterOptions);
    EXPECT_EQ(r.m_strProject, w.m_strProject);
    EXPECT_EQ(r.m_strSave, w.m_strSave);
    EXPECT_EQ(r.m_strWork, w.m_strWork);
}

TEST_F(ZentroSettingsTest, DocumentsFolderFollowsTheUserDirsFile) {
    const std::string home = dir_ / "home";
    // The second file has a comment line, a space before the key, a trailing slash and a carriage
    // return, and must still give home + "/Papiere". A relative path is placed under the home, and
    // an empty one counts as no entry.
    struct Case {
        const char* file; // nullptr: no user-dirs file
        std::string want;
    } cases[] = {
        {nullptr, home + "/Documents"},
        {"# made by hand\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\n XDG_DOCUMENTS_DIR=\"$HOME/Papiere/\"\r\n",
         home + "/Papiere"},
        {"XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", "/srv/docs"},
        {"XDG_DOCUMENTS_DIR=\"rel/docs\"\n", home + "/rel/docs"},
        {"XDG_DOCUMENTS_DIR=\"\"\n", home + "/Documents"},
    };
    for (const auto& c : cases) {
        // Removing the folder first keeps one case's file from being read by the next, and gives
        // the nullptr case no file at all.
        fs::remove_all(dir_ / "config");
        if (c.file) {
            fs::create_directories(dir_ / "config");
            dir_.write("config/user-dirs.dirs", c.file);
        }
        EXPECT_EQ(DocumentsFolder().value_or("none"), c.want) << (c.file ? c.file : "no file");
    }
}

TEST_F(ZentroSettingsTest, WithoutAHomeBothFolderDefaultsStayEmpty) {
    // TearDown restores HOME. With no documents folder to build on, both paths stay empty, while
    // the other defaults, such as a WriteWait of 2, still apply.
    unsetenv("HOME");
    EXPECT_EQ(DocumentsFolder(), std::nullopt);
    record_.LoadSettings();
    EXPECT_EQ(record_.m_strProject, "");
    EXPECT_EQ(record_.m_strSave, "");
    EXPECT_EQ(record_.m_nWriteWait, 2);
}

} // namespace
} // namespace q3v::panel::app
