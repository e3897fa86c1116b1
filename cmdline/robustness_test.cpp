// Malformed arguments and parameter files never crash the analyser.
#include "cmdline/comline.h"
#include "compiler/driver/driver_options.h"
#include "cmdline/test_support.h"

#include <random>

namespace q3v::cmdline::test {
namespace {

class Robustness : public ScratchDir {};

TEST_F(Robustness, RandomArgumentsAndParameterFiles) {
    // This file exists so that a round whose random part happens to be valid can succeed.
    write("file.c", "");
    // The constant seed gives the same 400 rounds in each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    // Mixes option letters and digits with list, quote, comment and line-end characters, plus the
    // bytes 0x82 and 0xff from outside ASCII.
    const std::string alphabet = "-=,.%*{}^@_\"#;\t \r\nabcdDUIOQGLWXKF0123456789hx/\x82\xff";
    auto random_text = [&](size_t max) {
        std::string s;
        // The length runs from 0 to max - 1, so empty arguments occur too.
        size_t n = rng() % max;
        for (size_t i = 0; i < n; ++i)
            s += alphabet[rng() % alphabet.size()];
        return s;
    };
    for (int round = 0; round < 400; ++round) {
        // The table is rebuilt in each round because its result pointers refer to arrays that live
        // only for that round.
        std::vector<Option> table = driver_table();
        const char* D[30] = {};
        const char* I[64] = {};
        const char* texts[64] = {};
        int16_t shorts[64] = {};
        int32_t longs[4] = {};
        table[DO_D].result = D;
        table[DO_NU].result = D;
        table[DO_I].result = I;
        table[DO_LL].result = &longs[0];
        for (int i : {DO_G, DO_LW, DO_LT, DO_LF, DO_W, DO_V, DO_LI})
            table[i].result = &shorts[i];
        for (int i : {DO_F, DO_C, DO_O, DO_R, DO_Q, DO_P, DO_K, DO_A, DO_SA, DO_E, DO_SE, DO_X,
                      DO_T, DO_Z, DO_Y, DO_MF, DO_INPUT})
            table[i].result = &texts[i];
        write("r.pcc", random_text(200));
        std::vector<std::string> args{"tool"};
        size_t n = rng() % 6;
        for (size_t i = 0; i < n; ++i) {
            std::string a = random_text(40);
            // About half the texts get a leading dash, to reach option parsing more often than
            // input names.
            if (rng() % 2) a = "-" + a;
            args.push_back(a);
        }
        if (rng() % 3 == 0) args.push_back("-Fr");
        args.push_back("file.c");
        // Pointers are taken only once args has stopped growing, since push_back may move the
        // strings.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        Capture out;
        Analyser an(Config{table, driver_texts, cl_etable, out.f, nullptr, "/nonexistent"});
        int rc = an.comline(static_cast<int>(args.size()), argv.data(), 0);
        EXPECT_TRUE(rc == 1 || rc == -1 || rc == 0);
        // A refused command line must say why.
        if (rc == -1) {
            EXPECT_FALSE(out.text().empty());
        }
        // The slots began as null, so success must have filled each of the 30, used or not.
        if (rc == 1) {
            for (const char* d : D)
                EXPECT_NE(d, nullptr);
            EXPECT_NE(texts[DO_INPUT], nullptr);
        }
    }
}

} // namespace
} // namespace q3v::cmdline::test
