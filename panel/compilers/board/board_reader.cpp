/*
 * Reads a board description from XML into one of two value structures, one for each ReadBoardXml
 * overload. walk_board opens the document, insists on a BOARD node with a name and hands each
 * child to the overload's lambda, which picks a reader by element name. The readers share one
 * Walk: its first failure stops the loops and supplies the message. After a failure the values may
 * be partly filled, so callers must go by the returned bool. leading_int and leading_number turn
 * attribute text into numbers and never fail; text without digits gives 0.
 */
#include "panel/compilers/board/board_reader.h"

#include "panel/xml/xml_document.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <climits>
#include <optional>

namespace q3v::panel::board {
namespace {

using xml::Node;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The sign and the digits after leading blanks; `rest` is what follows the digits.
std::string_view signed_digits(std::string_view t, bool& negative, std::string_view& rest) {
    // For "\t-12.5" this returns "12", sets `negative` and leaves ".5" in `rest`. Both views point
    // into the caller's text, so that text must outlive them.
    std::size_t p = 0;
    while (p < t.size() && (t[p] == ' ' || t[p] == '\t')) ++p;
    negative = p < t.size() && t[p] == '-';
    if (p < t.size() && (t[p] == '-' || t[p] == '+')) ++p;
    const std::size_t start = p;
    while (p < t.size() && is_digit(t[p])) ++p;
    rest = t.substr(p);
    return t.substr(start, p - start);
}

// One walk over BOARD's children; each element kind has its handler.
struct Walk {
    bool ok = true;
    std::string why; // what is wrong, after the first failure

    void fail(std::string reason) {
        // Keeps the first reason only, since later failures may just follow from it.
        if (ok) why = std::move(reason);
        ok = false;
    }
    std::optional<std::string> required(const Node& n, std::string_view name) {
        // An attribute that is present but empty passes; only a missing one fails the walk.
        auto v = n.attribute(name);
        if (!v) fail(n.name() + " has no " + std::string(name) + " attribute");
        return v;
    }
    std::string value_or_default(const Node& n) {
        const auto v = required(n, "value");
        if (!v) return {};
        // "value" must be present even when it is empty, and "default" is demanded only then. The
        // empty result stands both for a failure and for an empty default, so `ok` tells them
        // apart.
        if (!v->empty()) return *v;
        return required(n, "default").value_or("");
    }
};

std::optional<xml::Document> open_board(const std::string& folder, bool japanese, Node& board,
                                       std::string& why) {
    xml::Document doc;
    doc.load(board_file(folder, japanese));
    const Node root = doc.root();
    if (!root) {
        const std::string path = board_file(folder, japanese);
        // The file is opened once more only to learn why loading failed: a missing or unreadable
        // file gets the system's reason, and one that opens gets the parser's. Clearing errno
        // keeps an older error out of the message.
        errno = 0;
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) std::fclose(f);
        else why = std::strerror(errno ? errno : ENOENT);
        if (why.empty()) why = doc.error().empty() ? std::string("cannot read the document") : doc.error();
        return std::nullopt;
    }
    board = root.child(0);
    if (!board || !board.is("BOARD")) {
        why = "the first node inside " + root.name() + " is not BOARD";
        return std::nullopt;
    }
    return doc;
}

// The port number of a PORT id ("P4.2" gives 4); nullopt outside the lists' range.
std::optional<int> port_number(const std::string& id, std::string& text) {
    const auto dot = id.find('.');
    // "P12.0" gives "12": the first character and everything from the dot on are dropped. `text`
    // keeps the number as written, for the port list.
    text = dot == std::string::npos || id.empty() ? std::string() : id.substr(1, dot - 1);
    const int n = leading_int(text);
    // This bound also limits how far grow can stretch the lists.
    if (n < 0 || n > kMaxPort) return std::nullopt;
    return n;
}

// Only ever lengthens the list: index 4 on an empty list gives five empty entries, and entries
// already there keep their values.
template <typename List>
void grow(List& list, std::size_t index) {
    if (list.size() <= index) list.resize(index + 1);
}

// PORT children of CPUFUNCTION: their ids, and "0" entries for the ports with a pull-up.
bool read_ports(Walk& w, const Node& cpu, std::vector<std::string>* ports, std::vector<std::string>& pull_ups) {
    for (std::size_t i = 0; i < cpu.child_count() && w.ok; ++i) {
        const Node port = cpu.child(i);
        if (!port.is("PORT")) continue;
        const auto id = w.required(port, "id");
        if (!id) return false;
        std::string text;
        const auto n = port_number(*id, text);
        if (!n) {
            w.fail("PORT id \"" + *id + "\" names a port outside 0 to " + std::to_string(kMaxPort));
            return false;
        }
        // `ports` is null for the values that keep no port list.
        if (ports) {
            grow(*ports, std::size_t(*n));
            (*ports)[std::size_t(*n)] = text;
        }
        // A missing "pu" counts as "0". The entry "0" says that the port has pull-ups with none
        // switched on yet, while "" says it has none; one pin with pu="1" is enough for the whole
        // port.
        if (port.attribute("pu").value_or("0") == "1") {
            grow(pull_ups, std::size_t(*n));
            pull_ups[std::size_t(*n)] = "0";
        }
    }
    return w.ok;
}

void read_system_clock(Walk& w, const Node& clock, AsmBoardValues& v) {
    const auto def = w.required(clock, "default");
    const auto value = w.required(clock, "value");
    if (!w.ok) return;
    // A value that is empty or reads as 0 falls back to the default selection.
    const int selection = leading_int(*value) ? leading_int(*value) : leading_int(*def);
    std::string frequency;
    for (std::size_t i = 0; i < clock.child_count() && w.ok; ++i) {
        const Node s = clock.child(i);
        if (!s.is("SELECT")) continue;
        const auto id = w.required(s, "id");
        // The loop goes on after a match, so every SELECT must have an id, and of two with the
        // same id the later one counts.
        if (id && leading_int(*id) == selection) frequency = w.value_or_default(s);
    }
    // MHz to Hz: "10" gives 10,000,000. When no SELECT matches, the text stays empty and the clock
    // becomes 0, which is not an error here; peripheral_clock_fault has a message for it.
    v.system_clock = leading_number(frequency) * 1'000'000;
}

void read_cpu_clock(Walk& w, const Node& list, AsmBoardValues& v) {
    const std::string cpu = w.value_or_default(list);
    v.cpu_clock = leading_int(cpu);
    for (std::size_t i = 0; i < list.child_count() && w.ok; ++i) {
        const Node s = list.child(i);
        if (!s.is("SELECT")) continue;
        const auto value = w.required(s, "value");
        // Only the first child of a SELECT is looked at. A SELECT without children fails the walk,
        // while one that starts with another element is passed over.
        const Node first = s.child(0);
        if (!value) return;
        if (!first) {
            w.fail("a SELECT of CPUCLOCKLIST has no child node");
            return;
        }
        if (!first.is("PERIPHERAL")) continue;
        const std::string peripheral = w.value_or_default(first);
        // Compared as text, so "2" and "02" do not match. Without a match the divisor keeps the
        // value it had before.
        if (*value == cpu) v.peripheral_divisor = leading_int(peripheral);
    }
}

void read_device(Walk& w, const Node& list, AsmBoardValues& v) {
    v.device = w.value_or_default(list);
    // Runs only while no device is known: the first SELECT or DEVICE with a value that is not
    // empty decides, and a device named on the list itself skips the loop.
    for (std::size_t i = 0; i < list.child_count() && w.ok && v.device.empty(); ++i) {
        const Node d = list.child(i);
        if (d.is("SELECT") || d.is("DEVICE")) v.device = w.required(d, "value").value_or("");
    }
}

void read_device(Walk& w, const Node& list, CcBoardValues& v) {
    v.device = w.value_or_default(list);
    for (std::size_t i = 0; i < list.child_count() && w.ok; ++i) {
        const Node d = list.child(i);
        if (!d.is("SELECT") && !d.is("DEVICE")) continue;
        const auto value = w.required(d, "value");
        if (!value) return;
        // With no device chosen on the list, the first entry stands in for it and then matches
        // itself below.
        if (v.device.empty()) v.device = *value;
        if (*value != v.device) continue;
        v.device_text = w.required(d, "text").value_or("");
        for (std::size_t k = 0; k < d.child_count() && w.ok; ++k) {
            const Node c = d.child(k);
            std::string* field = c.is("IMS") ? &v.ims : c.is("IXS") ? &v.ixs : c.is("PIN") ? &v.pin : nullptr;
            if (field) *field = w.required(c, "value").value_or("");
        }
        // Must follow the comparison, which needs the full name. Everything before the first 'F'
        // goes, so "ABF12" becomes "F12"; a name without an 'F' stays whole.
        if (const auto f = v.device.find('F'); f != std::string::npos) v.device.erase(0, f);
        // Appended after the loop over the children, because the pin text comes from a PIN child.
        v.device_text += "_" + v.pin;
        if (!v.device.empty()) return;
    }
}

template <typename Values, typename Handle>
bool walk_board(const std::string& folder, bool japanese, Values& v, std::string* why, Handle handle) {
    Node board;
    Walk w;
    // open_board writes its reason straight into the walk without going through fail, so `ok` has
    // to be cleared in the else branch. `doc` is held here while the handlers use its nodes.
    const auto doc = open_board(folder, japanese, board, w.why);
    if (doc) {
        if (const auto name = w.required(board, "name")) {
            v.board_name = *name;
            for (std::size_t i = 0; i < board.child_count() && w.ok; ++i) handle(w, board.child(i));
        }
    } else {
        w.ok = false;
    }
    if (!w.ok && why) *why = w.why;
    return w.ok;
}

} // namespace

std::string board_file(const std::string& folder, bool japanese) {
    std::string path = folder;
    // An empty folder gets no slash, which leaves a path relative to the current folder rather
    // than one at the root.
    if (!path.empty() && path.back() != '/') path += '/';
    return path + (japanese ? "board.xml" : "board_e.xml");
}

int leading_int(std::string_view text) {
    bool negative = false;
    std::string_view rest;
    long long n = 0;
    // Stopping at INT_MAX + 1 keeps the product far from overflow however many digits follow. The
    // extra 1 lets "-2147483648" come out exactly, while "99999999999" is clamped to 2147483647.
    for (char c : signed_digits(text, negative, rest)) n = std::min(n * 10 + (c - '0'), (long long)INT_MAX + 1);
    n = negative ? -n : n;
    return int(std::clamp(n, (long long)INT_MIN, (long long)INT_MAX));
}

double leading_number(std::string_view text) {
    bool negative = false;
    std::string_view rest;
    double n = 0;
    for (char c : signed_digits(text, negative, rest)) n = n * 10 + (c - '0');
    if (!rest.empty() && rest[0] == '.') {
        double scale = 0.1;
        // Each further digit weighs a tenth of the one before: "8.38" is 8 + 3 * 0.1 + 8 * 0.01.
        // Reading stops at the first character that is no digit, so exponents are not understood.
        for (std::size_t p = 1; p < rest.size() && is_digit(rest[p]); ++p, scale /= 10) n += (rest[p] - '0') * scale;
    }
    return negative ? -n : n;
}

bool ReadBoardXml(const std::string& folder, bool japanese, AsmBoardValues& v, std::string* why) {
    return walk_board(folder, japanese, v, why, [&](Walk& w, const Node& n) {
        // Children are handled in document order, so if both elements occur the later one sets the
        // device again. Other element names are ignored.
        if (n.is("CHIPSELECT") || n.is("DEVICELIST")) read_device(w, n, v);
        else if (n.is("CPUFUNCTION")) read_ports(w, n, &v.ports, v.pull_ups);
        else if (n.is("SYSTEMCLOCK")) read_system_clock(w, n, v);
        else if (n.is("CPUCLOCKLIST")) read_cpu_clock(w, n, v);
    });
}

// This form passes no port list and skips both clock elements, so a mistake inside those does not
// make it fail.
bool ReadBoardXml(const std::string& folder, bool japanese, CcBoardValues& v, std::string* why) {
    return walk_board(folder, japanese, v, why, [&](Walk& w, const Node& n) {
        if (n.is("CHIPSELECT") || n.is("DEVICELIST")) read_device(w, n, v);
        else if (n.is("CPUFUNCTION")) read_ports(w, n, nullptr, v.pull_ups);
    });
}

} // namespace q3v::panel::board
