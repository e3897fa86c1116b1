// q3vpanel [--fixture FILE | --board FOLDER] VERB ...: the panel model on the command line,
// its services taken from a fixture file or from a board folder (board_e.xml and its two
// palette catalogues; a UART line that changes the board's values writes them back).
//   load FILE                    the dropped lines, then the dump
//   save FILE OUT                load and write again (normalised round trip)
//   dump FILE                    slots, row spans, palette ids, use counts, memory, ports
//   check FILE                   the report text; exit 1 when a check failed
//   edit FILE SCRIPT [OUT]       the dump after every step
//   sim FILE --inputs S --ticks N [--grid]   OUTPUT L bytes after every step ("restart T"
//                                in the inputs: stop and start again after tick T)
//   parts FILE                   each panel text of FILE read, described and written back
#include "panel/app/board_services.h"
#include "panel/model/app_services.h"
#include "panel/model/fixture_services.h"
#include "tools/q3vpanel/script.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace q3v::panel;

namespace {

bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream b;
    b << in.rdbuf();
    out = b.str();
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: q3vpanel [--fixture FILE | --board FOLDER] load|save|dump|check|edit|sim|parts ...\n");
    return 2;
}

void print_dropped(const LoadResult& r) {
    for (const DroppedLine& d : r.dropped) std::printf("dropped line %d: %s\n", d.line, d.reason.c_str());
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    RegisterProbePart();
    FixtureServices fixture;
    app::CBoardInfo record;
    app::BoardServices board_services(record);
    PanelAppServices* chosen = &fixture;
    size_t i = 0;
    if (args.size() >= 2 && args[0] == "--fixture") {
        std::string text, error;
        if (!read_file(args[1], text) || !fixture.Load(text, error)) {
            std::fprintf(stderr, "q3vpanel: fixture %s: %s\n", args[1].c_str(), error.empty() ? "cannot read" : error.c_str());
            return 2;
        }
        i = 2;
    } else if (args.size() >= 2 && args[0] == "--board") {
        for (auto* catalogue : {&record.m_inout, &record.m_parts})
            catalogue->m_report = [](int message) { std::printf("message %d\n", message); };
        if (!record.LoadBoardXml(args[1])) {
            std::fflush(stdout); // the catalogue's message first
            std::fprintf(stderr, "q3vpanel: board %s: cannot read\n", args[1].c_str());
            return 2;
        }
        app::NumberPaletteEntries(record);
        chosen = &board_services;
        i = 2;
    }
    if (i + 2 > args.size()) return usage();
    PanelAppServices& services = *chosen;
    SetPanelAppServices(&services);
    std::string verb = args[i], file = args[i + 1];
    std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 2, args.end());
    tool::ScriptAnswers answers(verb == "edit");
    if (verb == "parts") {
        std::string rows;
        if (!read_file(file, rows)) return usage();
        int rc = tool::RunParts(rows);
        std::fflush(stdout);
        SetPanelAppServices(nullptr);
        return rc;
    }
    CPanelBoard board;
    board.InitGrid();
    for (int k = 0; k < 2; ++k)
        for (const CPanelCell* e : services.Entries(k ? Catalogue::process : Catalogue::inout))
            board.UseLimits()[e->GetPaletteId()] = e->GetUseLimit();
    LoadResult loaded = board.LoadLocationFile(file);
    if (!loaded.ok) {
        std::fprintf(stderr, "q3vpanel: cannot read %s\n", file.c_str());
        return 2;
    }
    int rc = 0;
    if (verb == "load") {
        print_dropped(loaded);
        if (chosen == &fixture) std::printf("board-description saves %d\n", fixture.saves());
        else std::printf("board-description saves %d, last result %d\n", board_services.saves(), board_services.last_save());
        std::fputs(tool::Dump(board).c_str(), stdout);
    } else if (verb == "save" && rest.size() == 1) {
        int ok = board.SaveLocationFile(rest[0]);
        std::printf("save %d\n", ok);
        rc = ok ? 0 : 1;
    } else if (verb == "dump") {
        std::fputs(tool::Dump(board).c_str(), stdout);
    } else if (verb == "check") {
        int ok = board.CheckBoard();
        std::printf("check %d\n", ok);
        std::string report = board.GetReportText();
        for (size_t at; (at = report.find("\r\n")) != std::string::npos;) report.replace(at, 2, "\n");
        std::fputs(report.c_str(), stdout);
        rc = ok ? 0 : 1;
    } else if (verb == "edit" && (rest.size() == 1 || rest.size() == 2)) {
        std::string script;
        if (!read_file(rest[0], script)) return usage();
        rc = tool::RunEdit(board, script, answers);
        if (rc == 0 && rest.size() == 2 && !board.SaveLocationFile(rest[1])) rc = 1;
    } else if (verb == "sim") {
        std::string inputs;
        int ticks = 0;
        bool grid = false;
        for (size_t k = 0; k < rest.size(); ++k) {
            if (rest[k] == "--inputs" && k + 1 < rest.size()) {
                if (!read_file(rest[++k], inputs)) return usage();
            } else if (rest[k] == "--ticks" && k + 1 < rest.size()) {
                ticks = std::atoi(rest[++k].c_str());
            } else if (rest[k] == "--grid") {
                grid = true;
            } else {
                return usage();
            }
        }
        rc = tool::RunSim(board, inputs, ticks, grid);
    } else {
        return usage();
    }
    std::fflush(stdout);
    SetPanelAppServices(nullptr);
    return rc;
}
