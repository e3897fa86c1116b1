// Runs the translator on a location text in a scratch folder and returns what it wrote,
// with CR LF as "\n" and the log's date line masked.
#pragma once

#include "panel/compilers/translator/translate.h"
#include "platform/scratch_dir_for_tests.h"

#include <fstream>
#include <sstream>
#include <string>

namespace q3v::panel::translator::testing {

inline std::string read_lf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string r;
    for (char c : s.str())
        if (c != '\r') r += c;
    return r;
}

struct Translated {
    Result result = kOk;
    std::string var, macro, init, log;

    // The macro code between its head and its end lines.
    std::string body() const {
        const std::string head = ";\n;   Macro Code\n;\n;\n", end = ";\n;   Code END\n;\n";
        std::string b = macro.starts_with(head) ? macro.substr(head.size()) : macro;
        if (b.ends_with(end)) b.resize(b.size() - end.size());
        return b;
    }
    // The init code's lines between its head and end.
    std::string init_body() const {
        const std::string head = ";\n;   Macro Init Code\n;\n", end = ";\n;   Code END\n;\n";
        std::string b = init.starts_with(head) ? init.substr(head.size()) : init;
        if (b.ends_with(end)) b.resize(b.size() - end.size());
        return b;
    }
};

struct Design {
    std::string text;
    Route route = Route::C;
    int columns = 16, rows = 40;
    bool japanese = false;
    double peripheral_clock = 2'000'000;
    std::string name = "design.loc";
};

inline std::string mask_date(std::string log) {
    if (log.starts_with(";\t\t\t\t\t")) log.replace(0, log.find('\n'), ";\t\t\t\t\t<date>");
    return log;
}

inline Translated translate(const Design& d) {
    platform::testing::ScratchDir dir;
    TranslateRequest r;
    r.location = dir.write(d.name, d.text);
    r.macro_code = dir / "PANEL.inc";
    r.init_code = d.route == Route::Assembler ? dir / "PANEL_init.inc" : "";
    r.columns = d.columns;
    r.rows = d.rows;
    r.japanese = d.japanese;
    r.route = d.route;
    r.peripheral_clock = d.peripheral_clock;
    Translated t;
    t.result = TranslateLocationFile(r);
    t.var = read_lf(dir / "var.inc");
    t.macro = read_lf(r.macro_code);
    if (!r.init_code.empty()) t.init = read_lf(r.init_code);
    std::string log = read_lf(log_path(r.location, r.macro_code));
    // The paths of the scratch folder vary from run to run.
    for (std::size_t p; (p = log.find(dir.path())) != std::string::npos;) log.replace(p, dir.path().size(), "<dir>");
    t.log = mask_date(log);
    return t;
}

} // namespace q3v::panel::translator::testing
