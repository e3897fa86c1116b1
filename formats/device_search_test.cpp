#include "formats/device_search.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "formats/device_file.h"

namespace q3v::formats {
namespace {

class DeviceSearch : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/q3v-search-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        for (const char* d :
             {"/prefix", "/prefix/bin", "/prefix/dev", "/opt1", "/opt2", "/p1", "/p2", "/cwd"})
            ::mkdir((root_ + d).c_str(), 0755);
        char buf[4096];
        ASSERT_NE(::getcwd(buf, sizeof buf), nullptr);
        old_cwd_ = buf;
        ASSERT_EQ(::chdir((root_ + "/cwd").c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(::chdir(old_cwd_.c_str()), 0);
        std::string cmd = "rm -rf '" + root_ + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    void put(const std::string& rel) { std::ofstream(root_ + rel) << "x"; }
    SearchInput input() {
        SearchInput in;
        in.name = "dq3v0a12.q3v";
        in.option_dirs = {root_ + "/opt1"};
        in.program_dir = root_ + "/prefix/bin/";
        path_ = root_ + "/p1:" + root_ + "/p2";
        in.path_env = path_.c_str();
        return in;
    }
    std::string root_, old_cwd_, path_;
};

TEST_F(DeviceSearch, EachToolsOrder) {
    struct Case {
        DeviceTool tool;
        std::vector<std::string> want; // candidates with @ for the root
    };
    const Case cases[] = {
        {DeviceTool::Driver,
         {"@/opt1/n", "@/prefix/dev/n", "@/prefix/bin/n", "n", "@/p1/n", "@/p2/n"}},
        {DeviceTool::Assembler,
         {"@/opt1/n", "@/prefix/dev/n", "@/prefix/bin/n", "./n", "@/p1/n", "@/p2/n"}},
        {DeviceTool::Linker,
         {"@/opt1/n", "@/prefix/dev/n", "@/prefix/bin/n", "./n", "@/p1/n", "@/p2/n", "n"}},
        {DeviceTool::Preprocessor,
         {"@/opt1/n", "@/prefix/dev/n", "@/prefix/bin/n", "./n", "@/p1/n", "@/p2/n"}},
        {DeviceTool::Librarian,
         {"@/opt1/n", "@/prefix/dev/n", "@/prefix/bin/n", "./n", "@/p1/n", "@/p2/n", "n"}},
        {DeviceTool::Converter,
         {"@/opt1/n", "@/prefix/dev/n", "@/prefix/bin/n", "./n", "@/p1/n", "@/p2/n", "n"}},
    };
    for (const auto& c : cases) {
        SearchInput in = input();
        in.name = "n";
        SearchResult res = find_device_file(device_search_order(c.tool), in);
        EXPECT_FALSE(res.found);
        std::vector<std::string> want;
        for (auto w : c.want) {
            if (w[0] == '@') w = root_ + w.substr(1);
            want.push_back(w);
        }
        EXPECT_EQ(res.candidates, want) << int(c.tool);
        EXPECT_EQ(res.path, want.back()) << "the last name tried";
    }
}

TEST_F(DeviceSearch, FirstPlaceThatOpensWins) {
    auto order = device_search_order(DeviceTool::Linker);
    put("/p2/dq3v0a12.q3v");
    SearchResult res = find_device_file(order, input());
    ASSERT_TRUE(res.found);
    EXPECT_EQ(res.path, root_ + "/p2/dq3v0a12.q3v");
    EXPECT_EQ(res.dir, root_ + "/p2");

    put("/cwd/dq3v0a12.q3v");
    EXPECT_EQ(find_device_file(order, input()).path, "./dq3v0a12.q3v");
    put("/prefix/bin/dq3v0a12.q3v");
    EXPECT_EQ(find_device_file(order, input()).path, root_ + "/prefix/bin/dq3v0a12.q3v");
    // The installed layout: PREFIX/bin/../dev is PREFIX/dev.
    put("/prefix/dev/dq3v0a12.q3v");
    EXPECT_EQ(find_device_file(order, input()).path, root_ + "/prefix/dev/dq3v0a12.q3v");
    put("/opt1/dq3v0a12.q3v");
    EXPECT_EQ(find_device_file(order, input()).path, root_ + "/opt1/dq3v0a12.q3v");
}

TEST_F(DeviceSearch, FoldersAndUnreadableEntriesAreSkipped) {
    ::mkdir((root_ + "/opt1/dq3v0a12.q3v").c_str(), 0755); // a folder of that name
    put("/prefix/dev/dq3v0a12.q3v");
    auto res = find_device_file(device_search_order(DeviceTool::Assembler), input());
    ASSERT_TRUE(res.found);
    EXPECT_EQ(res.dir, root_ + "/prefix/dev");
}

TEST_F(DeviceSearch, OptionFolderWithTrailingSeparatorGetsNoSecond) {
    SearchInput in = input();
    in.option_dirs = {root_ + "/opt2/"};
    put("/opt2/dq3v0a12.q3v");
    auto res = find_device_file(device_search_order(DeviceTool::Assembler), in);
    ASSERT_TRUE(res.found);
    EXPECT_EQ(res.path, root_ + "/opt2/dq3v0a12.q3v");
}

TEST_F(DeviceSearch, AssemblerKeepsNineFoldersAndEightOptionFolders) {
    SearchInput in = input();
    in.option_dirs.clear();
    for (int i = 0; i < 10; ++i)
        in.option_dirs.push_back("/y" + std::to_string(i));
    auto dirs = search_dirs(device_search_order(DeviceTool::Assembler), in);
    ASSERT_EQ(dirs.size(), 9u);
    EXPECT_EQ(dirs[7], "/y7");
    EXPECT_EQ(dirs[8], root_ + "/prefix/dev"); // the ninth; program folder and the rest dropped

    // Others take only their one -y folder.
    dirs = search_dirs(device_search_order(DeviceTool::Linker), in);
    EXPECT_EQ(dirs[0], "/y0");
    EXPECT_EQ(dirs[1], root_ + "/prefix/dev");
}

TEST_F(DeviceSearch, PathElementsAreCutWhereTheToolCutsThem) {
    SearchInput in = input();
    std::string longdir = "/" + std::string(300, 'a');
    in.path_env = longdir.c_str();
    in.option_dirs.clear();
    auto lk = search_dirs(device_search_order(DeviceTool::Linker), in);
    EXPECT_EQ(lk.back().size(), 255u);
    auto as = search_dirs(device_search_order(DeviceTool::Assembler), in);
    EXPECT_EQ(as.back().size(), 301u);
}

TEST_F(DeviceSearch, ProvidedFoldersComeWhereTheStepIs) {
    SearchOrder o;
    o.steps = {SearchStep::Provided, SearchStep::CurrentDir};
    o.provider = [this] { return std::vector<std::string>{root_ + "/opt2"}; };
    put("/opt2/dq3v0a12.q3v");
    put("/cwd/dq3v0a12.q3v");
    auto res = find_device_file(o, input());
    ASSERT_TRUE(res.found);
    EXPECT_EQ(res.dir, root_ + "/opt2");
}

} // namespace
} // namespace q3v::formats
