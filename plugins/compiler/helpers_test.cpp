// The compiler plug-in's helpers: option words, C sources of the project, the output label
// and the output folders.
#include "plugins/compiler/helpers.h"

#include "plugins/compiler/plugin_values.h"

#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace q3v::ccq3v0p;
using q3v::platform::testing::ScratchDir;

namespace {

TEST(Helpers, FindsTheLastOptionWord) {
    struct {
        const char* text;
        const char* word;
        int at;
        const char* argument;
    } cases[] = {
        {"-o\"my dir/x\" -fp.pcc", "-f", 13, "p.pcc"},
        {"-o\"my dir/x\" -fp.pcc", "-o", 0, "my dir/x"},
        {"-d\"a -fx\" -w2", "-f", -1, ""},      // inside a quoted part of another word
        {"-w2 ; -fx", "-f", -1, ""},            // after a comment
        {"-w2 # -fx", "-f", -1, ""},
        {"-fa -FB", "-f", 4, "B"},              // the last, case ignored
        {"-mfx.fin", "-f", -1, ""},             // only at the start of a word
    };
    for (const auto& c : cases) {
        std::string arg;
        EXPECT_EQ(FindOptionWord(c.text, c.word, arg), c.at) << c.text;
        EXPECT_EQ(arg, c.argument) << c.text;
    }
}

TEST(Helpers, NamesAndTheProjectsCSources) {
    ScratchDir d;
    d.write("a.c", "");
    std::filesystem::create_directory(d / "dir.c");
    EXPECT_TRUE(IsCSourceFile("x/a.c"));
    EXPECT_TRUE(IsCSourceFile("A.C"));
    EXPECT_FALSE(IsCSourceFile("a.cc"));
    EXPECT_FALSE(IsCSourceFile("c"));
    EXPECT_TRUE(IsExistingFile(d / "a.c"));
    EXPECT_FALSE(IsExistingFile(d / "dir.c"));
    EXPECT_FALSE(IsExistingFile(""));
    EXPECT_TRUE(IsFolderOrEmpty(""));
    EXPECT_TRUE(IsFolderOrEmpty(d / "dir.c"));
    EXPECT_FALSE(IsFolderOrEmpty(d / "a.c"));
    q3v::plugin::ProjectText file;
    file.SetText("[SrcFile]\r\nSource1=a.c\r\nSource2=b.asm\r\nSource3=sub/B.C\r\n"
                 "Source5=late.c\r\n");
    EXPECT_EQ(ReadProjectCSources(file), (q3v::plugin::StringList{"a.c", "sub/B.C"}));
}

// Answers every prompt with OK and counts them.
struct Counting : q3v::ui::PromptPresenter {
    int Present(const q3v::ui::PromptRequest& r) override {
        ids.push_back(r.id);
        return q3v::ui::kIdOk;
    }
    std::vector<int> ids;
};

TEST(Helpers, OutputFoldersAndTheirLabel) {
    ScratchDir d;
    auto ctx = std::make_unique<QvToolContext>();
    std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", d.path().c_str());
    q3v::plugin::PluginText text("ccq3v0p", CompilerValues().strings);
    text.SetLanguage(9);
    EXPECT_EQ(OutputLabelText(text, *ctx), "Output Path : ");
    ctx->scope = 1;
    std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "main.c");
    EXPECT_EQ(OutputLabelText(text, *ctx), "Output File : ");

    Counting prompts;
    auto* before = q3v::ui::SetPromptPresenter(&prompts);
    // Two missing levels: one question, both made; the last part is the file of the source.
    EXPECT_EQ(EnsureOutputFolder(text, *ctx, "a/b/main.rel", false), 1);
    EXPECT_TRUE(std::filesystem::is_directory(d / "a/b"));
    EXPECT_FALSE(std::filesystem::exists(d / "a/b/main.rel"));
    EXPECT_EQ(prompts.ids, std::vector<int>{11039});
    // As a folder (the temporary folder), the last part is made as well.
    EXPECT_EQ(EnsureOutputFolder(text, *ctx, "a/b/tmp", true), 1);
    EXPECT_TRUE(std::filesystem::is_directory(d / "a/b/tmp"));
    // A file where a folder must go: the failure is reported.
    d.write("plain", "");
    prompts.ids.clear();
    EXPECT_EQ(EnsureOutputFolder(text, *ctx, "plain/x/", true), 0);
    EXPECT_EQ(prompts.ids, (std::vector<int>{11039, 11044}));
    q3v::ui::SetPromptPresenter(before);
}

} // namespace
