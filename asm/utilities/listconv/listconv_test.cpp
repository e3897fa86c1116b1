#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "asm/utilities/listconv/list_rewrite.h"

namespace fs = std::filesystem;
using q3v::listconv::ListReader;

TEST(ListReader, SplitsAtLineEndsAndFormFeeds) {
    const char text[] = "a\r\nb\rc\nd\fe\n\f\n\x1Aignored";
    std::FILE* f = fmemopen(const_cast<char*>(text), sizeof text - 1, "rb");
    ASSERT_NE(f, nullptr);
    ListReader r(f);
    std::string line;
    std::vector<std::string> got;
    while (r.next(line))
        got.push_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c", "d", "\fe", "\f"}));
    ASSERT_TRUE(r.rewind());
    ASSERT_TRUE(r.next(line));
    EXPECT_EQ(line, "a");
    std::fclose(f);
}

// An interrupted run ends with exit code 2 and leaves neither the output nor its temporary.
TEST(ListConverter, InterruptRemovesPartialOutput) {
    const char* stage = std::getenv("Q3V_STAGE");
    if (!stage) GTEST_SKIP() << "Q3V_STAGE not set";
    const std::string bin = std::string(stage) + "/bin/";
    // A fresh folder: a name made from the pid alone may meet what an earlier run left.
    std::string made = (fs::temp_directory_path() / "lcnv-int-XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    fs::path dir = made;
    auto write = [&](const char* name, const char* text) {
        std::FILE* f = std::fopen((dir / name).c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
    };
    write("m.txt", "output m.rel\nchip 0x2A12 dq3v0a12.q3v\nfile m.asm\nmodule M\n"
                   "section ?CSEG code\ndata 00\nlocal ?CSEG 1 0 120\n");
    auto sh = [&](const std::string& cmd) {
        return std::system(("cd '" + dir.string() + "' && " + cmd + " >/dev/null").c_str());
    };
    // The staged folder may hold a blank: its programs in single quotes.
    ASSERT_EQ(sh("'" + bin + "q3vrelgen' m.txt"), 0);
    ASSERT_EQ(sh("'" + bin + "lkq3v0' m.rel -s"), 0);
    // A long list keeps the run in pass 2 long enough to be interrupted there.
    {
        std::FILE* f = std::fopen((dir / "m.prn").c_str(), "w");
        std::fputs("\f\n\n\nQ3V/0 Series Assembler W3.80  \n\n\n"
                   " ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT\n\n",
                   f);
        for (int i = 0; i < 1500000; ++i)
            std::fputs("    1     1 0000  00                    NOP\n", f);
        std::fclose(f);
    }
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(99);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execl((bin + "lcnvq3v0").c_str(), "lcnvq3v0", "m.prn", "-om.p", (char*)nullptr);
        _exit(99);
    }
    // Wait until the output is being written, then interrupt.
    bool started = false;
    for (int i = 0; i < 20000 && !started; ++i) {
        for (const auto& e : fs::directory_iterator(dir)) {
            std::string n = e.path().filename().string();
            if (n.rfind(".q3v", 0) == 0) started = true; // the output's temporary
        }
        if (!started) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_TRUE(started) << "no temporary output seen";
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 0) {
        // A loaded machine let the run finish before the signal; tests/interrupt covers
        // this tool with inputs that grow until the signal lands.
        fs::remove_all(dir);
        GTEST_SKIP() << "the run finished before the signal";
    }
    EXPECT_EQ(WEXITSTATUS(status), 2);
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        EXPECT_TRUE(n == "m.txt" || n == "m.rel" || n == "m.lmf" || n == "m.map" || n == "m.prn")
            << "left behind: " << n;
    }
    fs::remove_all(dir);
}
