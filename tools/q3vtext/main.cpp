// q3vtext: how the editor reads a text file, and files saved back by the editor's writer.
//
//   q3vtext detect FILE [--from ENC]          encoding, line end and findings
//   q3vtext dump FILE [--from ENC]            the same, then the lines as the editor holds them
//   q3vtext convert IN OUT [--from ENC] [--enc ENC] [--eol EOL]
//                                              read IN, save it as OUT (as Save As does)
// ENC: sjis euc jis unicode utf8 autoselect; EOL: crlf lf cr.
#include "ide/document/testing/null_document_host.h"
#include "ide/document/doc_messages.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "platform/codepage.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

using namespace q3v::ide;

namespace {

// Prompts go to standard output with their texts; settings are the defaults, without backups.
class ConsoleHost : public MessageSink, public SettingsReader {
  public:
    int ShowMessageBox(int id, int, const std::vector<std::string>& args, int) override {
        q3v::platform::write_locale_text(stdout, "message " + std::to_string(id) + ": " +
                                                     FormatMessage(id, args) + "\n");
        std::fflush(stdout);
        return kIdOk;
    }
    int GetInt(std::string_view, std::string_view key, int fallback) override {
        return key == "BuckUpFile" ? 0 : fallback;
    }
    std::string GetString(std::string_view, std::string_view, std::string_view fallback) override {
        return std::string(fallback);
    }
};

int usage() {
    std::fputs("usage: q3vtext detect FILE [--from ENC]\n"
               "       q3vtext dump FILE [--from ENC]\n"
               "       q3vtext convert IN OUT [--from ENC] [--enc ENC] [--eol EOL]\n",
               stderr);
    return 2;
}

void describe(CQuilloDoc& doc) {
    const ReadFindings& f = doc.LastReadFindings();
    std::printf("encoding: %s\n", std::string(EncodingStatusText(doc.encoding)).c_str());
    std::printf("line end: %s\n", doc.lineEnd == kEolUnknown
                                      ? "none"
                                      : std::string(LineEndStatusText(doc.lineEnd)).c_str());
    int lines = 0;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true)) ++lines;
    std::printf("lines: %d\n", lines);
    if (f.utf8Bom) std::printf("byte-order mark: yes\n");
    if (doc.nulFound) std::printf("zero bytes: yes\n");
    if (doc.GetBuffer()->IsReadOnly()) std::printf("read-only: yes\n");
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> pos;
    int from = kEncDetect, enc = -1, eol = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--from" || a == "--enc" || a == "--eol") && i + 1 < argc) {
            const std::string v = argv[++i];
            const int code = a == "--eol" ? LineEndFromKeyword(v) : EncodingFromKeyword(v);
            if (code < 0 || (a == "--enc" && code == kEncDetect)) {
                std::fprintf(stderr, "q3vtext: unknown %s value '%s'\n", a.c_str(), v.c_str());
                return 2;
            }
            (a == "--from" ? from : a == "--enc" ? enc : eol) = code;
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else {
            pos.push_back(a);
        }
    }
    if (pos.empty()) return usage();
    const std::string verb = pos[0];
    const size_t want = verb == "convert" ? 3 : 2;
    if ((verb != "detect" && verb != "dump" && verb != "convert") || pos.size() != want)
        return usage();
    ConsoleHost host;
    NullDocumentHost docHost;
    CQuilloDoc doc(host, host, docHost);
    doc.encoding = from;
    if (!doc.LoadTextFile(pos[1])) {
        std::fprintf(stderr, "q3vtext: %s: cannot be read\n", pos[1].c_str());
        return 1;
    }
    if (verb == "detect") {
        describe(doc);
        return 0;
    }
    if (verb == "dump") {
        describe(doc);
        std::fputs(q3v::ide::testing::DumpTree(doc).c_str(), stdout);
        return 0;
    }
    if (enc >= 0) {
        doc.encoding = enc;
        doc.utf8Bom = false;
    }
    if (eol >= 0) doc.lineEnd = eol;
    int r = 0;
    try {
        r = doc.SaveTextFile(pos[2], nullptr, true);
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "q3vtext: %s: %s\n", pos[2].c_str(), e.what());
        return 1;
    }
    if (r != 1) {
        std::fprintf(stderr, "q3vtext: %s: not saved\n", pos[2].c_str());
        return 1;
    }
    return 0;
}
