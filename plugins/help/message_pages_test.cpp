// The staged pages F1 on an option plug-in's message box opens (help/orvex/MODULE/ID.html):
// one for every text a box of the plug-in can show, holding its Japanese and English texts.
#include "plugins/help/box_texts.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace q3v::plugin {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text up to its first line break or placeholder, HTML-escaped as on the page.
std::string Head(std::string_view text) {
    text = text.substr(0, std::min(text.find('\n'), text.find('%')));
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

const PluginSpec* Plugin(std::string_view module) {
    for (const PluginSpec* p : OptionPlugins())
        if (p->module == module) return p;
    return nullptr;
}

TEST(PluginMessagePages, EveryTextAPluginBoxCanShowHasItsPage) {
    const std::filesystem::path orvex = std::filesystem::path(Q3V_STAGE_HELP) / "orvex";
    std::set<std::string> modules;
    for (const PluginSpec* p : OptionPlugins()) {
        SCOPED_TRACE(p->module);
        EXPECT_TRUE(modules.insert(p->module).second) << "two plug-ins share a page folder";
        const std::vector<BoxText> texts = BoxTexts(*p);
        EXPECT_FALSE(texts.empty());
        std::set<std::string> expected;
        for (const BoxText& t : texts) {
            const std::string name = std::to_string(t.id) + ".html";
            expected.insert(name);
            const std::string page = Read(orvex / p->module / name);
            ASSERT_FALSE(page.empty()) << "no page " << p->module << "/" << name;
            const std::string title = "<title>ﾒｯｾｰｼﾞ " + std::to_string(t.id) + " / Message " +
                                      std::to_string(t.id) + "</title>";
            EXPECT_NE(page.find(title), std::string::npos) << name;
            EXPECT_NE(page.find(Head(t.japanese)), std::string::npos) << name;
            EXPECT_NE(page.find(Head(t.english)), std::string::npos) << name;
        }
        // No page outlives its text.
        for (const auto& entry : std::filesystem::directory_iterator(orvex / p->module))
            EXPECT_TRUE(expected.count(entry.path().filename().string()))
                << "stale page " << entry.path();
    }
}

// Boxes the plug-ins raise, by id, with their notes: the tool missing from PATH (1300, a
// number three plug-ins use with their own texts), the linker's input limit (1333) and its
// parameter file's bad name (a text in Japanese only), the assembler's
// include-path and symbol limits (815, 818, literal ids of its sheet), the compiler's dropped
// option (1070), the list converter's file limit (1700); and a key of the table that no box
// shows gets no page.
TEST(PluginMessagePages, KnownBoxesHaveTheirPagesAndKeysHaveNone) {
    const std::filesystem::path orvex = std::filesystem::path(Q3V_STAGE_HELP) / "orvex";
    const struct {
        const char* module;
        int id;
        const char* english;
        const char* cause; // a part of the page's note, or nullptr for a box without one
    } boxes[] = {
        {"lkq3v0p", 1300, "Cannot find ", "could not find its program"},
        {"lkq3v0p", 1333, "The linker takes at most 1024 input files", "more input files"},
        // Held in Japanese only: the page says the English box shows the Japanese text.
        {"lkq3v0p", 1318, "There is no English text", "may not hold (&quot;#&quot; or &quot;,&quot;)"},
        {"ocq3v0p", 1300, "Cannot find ", "could not find its program"},
        {"lbq3v0p", 1300, "Cannot find ", "could not find its program"},
        {"ccq3v0p", 1038, "Cannot find ", "could not find its program"},
        {"lcnvq3v0p", 1501, "Cannot find ", "could not find its program"},
        {"raq3v0p", 815, "Too many Include Search Path.", "(64)"},
        {"raq3v0p", 818, "Too many symbols for Symbol Definition.", "(30)"},
        {"ccq3v0p", 1070, "Ignored Options.", nullptr},
        {"lcnvq3v0p", 1700, "Too many files for a build with List Converter.", "too many files"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(std::string(b.module) + "/" + std::to_string(b.id));
        ASSERT_NE(Plugin(b.module), nullptr);
        const std::string page = Read(orvex / b.module / (std::to_string(b.id) + ".html"));
        ASSERT_FALSE(page.empty());
        EXPECT_NE(page.find(b.english), std::string::npos);
        EXPECT_EQ(page.find("<h2>原因 / Cause</h2>") != std::string::npos, b.cause != nullptr);
        if (b.cause) {
            EXPECT_NE(page.find(b.cause), std::string::npos);
        }
    }
    // "Version", a key of the linker's option sections, is no box's text.
    EXPECT_FALSE(std::filesystem::exists(orvex / "lkq3v0p" / "1101.html"));
}

} // namespace
} // namespace q3v::plugin
