/*
 * Reads librarian commands one at a time and carries each out on a library file. run() hands each
 * joined command to execute(), which parses it, resets the per-command state and dispatches on its
 * kind. The editing commands gather their files in a Work, check names and chips, build the new
 * library in memory and write it last, so a failed check leaves the target file as it was. The
 * current library name, the chip checker and the reporter live on from command to command.
 */
#include "asm/utilities/librarian/librarian.h"

#include <memory>
#include <new>
#include <unordered_set>

#include "formats/library_file.h"
#include "asm/utilities/librarian/library_io.h"
#include "platform/clock.h"
#include "platform/open_file.h"
#include "platform/paths.h"
#include "platform/run_files.h"

namespace q3v::librarian {

namespace fm = q3v::formats;

// chips_ reads settings_, not the parameter, which has been moved from by then. This needs
// settings_ to stay declared before chips_ in the class, as members are built in declaration
// order.
Session::Session(Settings settings, FILE* out)
    : settings_(std::move(settings)), rep_(out),
      chips_(settings_.device_dir, settings_.program_dir) {}

void Session::start() {
    if (!temps_.create(settings_.temp_dir, "LBXXXXXX"))
        rep_.report(Msg::F5901, platform::join_path(settings_.temp_dir, "LBXXXXXX"));
}

// The end of a redirected input arrives as the command "e", which execute() takes as EXIT, so it
// leaves the loop the same way and passes through the cleanup below.
int Session::run(FILE* in, bool terminal) {
    input_ = in;
    LineReader reader(in, rep_.out(), terminal);
    std::string buffer;
    for (;;) {
        if (!read_command(reader, rep_, buffer)) continue;
        if (!execute(buffer)) break;
    }
    if (reader.read_failed()) rep_.report(Msg::F5902, "standard input");
    temps_.remove_all();
    return rep_.error_state() ? 1 : 0;
}

// True means carry on, even after a command that failed to parse or ran out of memory: errors go
// to the reporter, not into the result.
bool Session::execute(const std::string& buffer) {
    auto c = parse_command(buffer, current_, rep_);
    if (!c) return true;
    if (c->kind == CommandKind::Exit) return false;
    chips_.begin_command();
    // Each command reads and writes its own files: a library written by one may be read by
    // the next.
    platform::forget_run_files();
    // The noted files have just been forgotten, so the command input is entered again for each
    // command. input_ is null when execute() is called without run().
    if (input_) platform::note_input(fileno(input_), "standard input");
    try {
        run_command(*c);
    } catch (const std::bad_alloc&) {
        // Running out of memory ends this command but not the session; its Work is released as the
        // exception unwinds.
        rep_.report(Msg::E5115);
    }
    return true;
}

void Session::run_command(const Command& c) {
    switch (c.kind) {
    case CommandKind::Create:
        create(c);
        break;
    case CommandKind::Add:
        add(c);
        break;
    case CommandKind::Delete:
        remove_modules(c);
        break;
    case CommandKind::Replace:
        replace(c);
        break;
    case CommandKind::Pick:
        pick(c);
        break;
    case CommandKind::List:
        list(c);
        break;
    case CommandKind::Help:
        help();
        break;
    case CommandKind::Exit:
        break;
    }
}

namespace {

CheckKind check_kind(CommandKind k) {
    switch (k) {
    case CommandKind::Create:
        return CheckKind::Create;
    case CommandKind::Add:
        return CheckKind::Add;
    case CommandKind::Delete:
        return CheckKind::Delete;
    case CommandKind::Replace:
        return CheckKind::Replace;
    case CommandKind::Pick:
        return CheckKind::Pick;
    default:
        return CheckKind::List;
    }
}

// One input file. spec points into the Command, which must outlive it; lib is filled only when
// library is true.
struct Input {
    const InputFile* spec = nullptr;
    std::vector<uint8_t> bytes;
    bool library = false;
    fm::Library lib;
};

// Everything one editing command gathers before it writes.
struct Work {
    std::unique_ptr<LoadedLibrary> target; // nullptr when it does not exist
    std::vector<std::unique_ptr<Input>> inputs;
    std::vector<std::string> kept; // inputs of another chip, reported when the work starts
};

// Reads the target library when it exists. False after a read error.
bool load_target(const std::string& name, Work& w, Reporter& rep) {
    auto l = std::make_unique<LoadedLibrary>();
    l->name = name;
    switch (read_whole(name, l->bytes, &l->path)) {
    // A missing library is no error here: w.target stays null and the caller decides, as ADD and
    // REPLACE do with E5112.
    case ReadResult::NotFound:
        l->path = name;
        return true;
    case ReadResult::ReadError:
        rep.report(Msg::F5902, name);
        return false;
    case ReadResult::Ok:
        break;
    }
    w.target = std::move(l);
    return true;
}

// Duplicates in a list of names: the first one, or nullptr.
const std::string* first_duplicate(const std::vector<std::string>& names) {
    // The views point into the strings of names, which must not change meanwhile. For a, b, a the
    // third insert fails and the third element is returned.
    std::unordered_set<std::string_view> seen;
    for (const std::string& n : names)
        if (!seen.insert(n).second) return &n;
    return nullptr;
}

// Reads and checks the inputs, in command order, and the module-name list.
bool check_inputs(const Command& c, Work& w, ChipChecker& chips, Reporter& rep) {
    // input_names catches one file name given twice, as in "a dir/a"; module_names catches one
    // member arriving from two sources, such as a library and an object file.
    std::vector<std::string> module_names;
    std::vector<std::string> input_names;
    for (const InputFile& f : c.inputs) {
        auto in = std::make_unique<Input>();
        in->spec = &f;
        switch (read_whole(f.file, in->bytes, nullptr)) {
        case ReadResult::NotFound:
            rep.report(Msg::E5113, f.file);
            return false;
        case ReadResult::ReadError:
            rep.report(Msg::F5902, f.file);
            return false;
        case ReadResult::Ok:
            break;
        }
        platform::note_input(f.file);
        if (in->bytes.size() < fm::kLibraryMagicSize) {
            rep.report(Msg::F5902, f.file);
            return false;
        }
        in->library = fm::is_library(in->bytes);
        if (in->library && fm::read_library(in->bytes, in->lib)) {
            rep.report(Msg::F5902, f.file);
            return false;
        }
        const std::vector<uint8_t>* lib = w.target ? &w.target->bytes : nullptr;
        switch (
            chips.check(check_kind(c.kind), c.library, lib, &f.file, in->bytes, in->library, rep)) {
        case ChipResult::Reported:
            return false;
        // The mismatch does not stop the command yet; the name is saved so that report_kept() can
        // raise E5103 after the duplicate checks.
        case ChipResult::Kept:
            w.kept.push_back(f.file);
            break;
        case ChipResult::Ok:
            break;
        }
        // The names gathered from here on match what collect() will add: the file itself for an
        // object module, the listed names, or else the library's members.
        input_names.push_back(f.module);
        if (!in->library)
            module_names.push_back(f.module);
        else if (f.has_list)
            module_names.insert(module_names.end(), f.modules.begin(), f.modules.end());
        else
            for (const fm::LibraryMember& m : in->lib.members)
                module_names.push_back(m.name);
        w.inputs.push_back(std::move(in));
    }
    // Tested first because an object file given twice repeats in both lists; it is reported as
    // E5108 and not as E5106.
    if (const std::string* d = first_duplicate(input_names)) {
        rep.report(Msg::E5108, *d);
        return false;
    }
    if (const std::string* d = first_duplicate(module_names)) {
        rep.report(Msg::E5106, *d);
        return false;
    }
    return true;
}

// Callers run this after the duplicate-name checks and before collect(), so no symbols are read
// once an input of another chip was kept.
bool report_kept(const Work& w, Reporter& rep) {
    for (const std::string& n : w.kept)
        rep.report(Msg::E5103, n);
    return w.kept.empty();
}

// The modules the inputs contribute, appended to `out` with their index entries. `names`
// holds the names already in the index. All duplicate symbols are reported.
bool collect(const Work& w, std::unordered_set<std::string>& names, fm::Library& out,
             Reporter& rep) {
    struct Piece {
        fm::LibraryMember member;
        const std::string* file;
    };
    // Modules are gathered first and their symbols read afterwards, so a listed name that is
    // missing gives E5105 before any symbol message.
    std::vector<Piece> pieces;
    for (const auto& in : w.inputs) {
        const InputFile& f = *in->spec;
        if (!in->library) {
            fm::FileHeader fh;
            fm::read_file_header(in->bytes, fh);
            fm::LibraryMember m;
            m.name = f.module;
            m.date = fm::member_date_text(static_cast<int32_t>(fh.time_stamp));
            m.data = in->bytes;
            pieces.push_back({std::move(m), &f.file});
        } else if (f.has_list) {
            for (const std::string& name : f.modules) {
                size_t k = in->lib.find_member(name);
                if (k == fm::Library::npos) {
                    rep.report(Msg::E5105, name);
                    return false;
                }
                pieces.push_back({in->lib.members[k], &f.file});
            }
        } else {
            for (const fm::LibraryMember& m : in->lib.members)
                pieces.push_back({m, &f.file});
        }
    }
    bool dup = false;
    std::vector<std::string> pubs;
    for (Piece& p : pieces) {
        pubs.clear();
        if (fm::module_public_symbols(p.member.data, pubs)) {
            rep.report(Msg::E5111, *p.file);
            return false;
        }
        // The position the member gets when it is pushed below. It counts from the start of out;
        // append() shifts it later.
        uint32_t member = static_cast<uint32_t>(out.members.size());
        for (std::string& s : pubs) {
            // The insert both tests and records, so a symbol clashes with the existing index and
            // with modules handled earlier in this loop. The set gets a copy, which leaves s free
            // to be moved into the entry.
            if (!names.insert(s).second) {
                rep.report(Msg::E5109, s);
                dup = true;
                continue;
            }
            fm::IndexEntry e;
            e.name = std::move(s);
            e.member = member;
            out.index.push_back(std::move(e));
        }
        out.members.push_back(std::move(p.member));
    }
    return !dup;
}

// The bytes are built in full before write_whole() is called, so F5903 comes up with the file at
// path still untouched.
bool write_library_file(const std::string& path, const fm::Library& lib, Reporter& rep) {
    std::vector<uint8_t> bytes;
    if (fm::write_library(lib, bytes)) {
        rep.report(Msg::F5903, path);
        return false;
    }
    return write_whole(path, bytes, rep);
}

// The index names of a library, for the duplicate-symbol check.
std::unordered_set<std::string> index_names(const fm::Library& lib) {
    std::unordered_set<std::string> names;
    for (const fm::IndexEntry& e : lib.index)
        names.insert(e.name);
    return names;
}

// A copy of `lib` without the members marked in `drop`; entries follow their members.
fm::Library without(const fm::Library& lib, const std::vector<bool>& drop) {
    fm::Library out;
    out.index_date = lib.index_date;
    // Maps old positions to new ones. Dropping the second of three members gives 0, 1, 1, so
    // entries of the third go from 2 to 1; the dropped member's own slot is not used.
    std::vector<uint32_t> renumber(lib.members.size());
    for (size_t i = 0; i < lib.members.size(); ++i) {
        renumber[i] = static_cast<uint32_t>(out.members.size());
        if (!drop[i]) out.members.push_back(lib.members[i]);
    }
    for (const fm::IndexEntry& e : lib.index) {
        // Entries flagged member_name are left out even when their member stays.
        if (e.member_name || drop[e.member]) continue;
        fm::IndexEntry n = e;
        n.member = renumber[e.member];
        out.index.push_back(std::move(n));
    }
    return out;
}

// Appends `added` (members and entries) to `base`.
void append(fm::Library& base, fm::Library&& added) {
    // Taken before the members are appended: with 2 members in base, an added entry for member 0
    // becomes 2.
    uint32_t shift = static_cast<uint32_t>(base.members.size());
    for (fm::IndexEntry& e : added.index) {
        e.member += shift;
        base.index.push_back(std::move(e));
    }
    for (fm::LibraryMember& m : added.members)
        base.members.push_back(std::move(m));
}

} // namespace

// The target is not loaded, so w.target stays null and the chip check is given no library bytes.
void Session::create(const Command& c) {
    Work w;
    if (!check_inputs(c, w, chips_, rep_)) return;
    fm::Library lib;
    // Without inputs there is nothing to collect, and the library is written with no members and
    // the index date left at its default.
    if (!c.inputs.empty()) {
        if (!report_kept(w, rep_)) return;
        std::unordered_set<std::string> names;
        if (!collect(w, names, lib, rep_)) return;
        lib.index_date = fm::index_date_text(static_cast<uint32_t>(platform::now()));
    }
    write_library_file(c.library, lib, rep_);
}

void Session::add(const Command& c) {
    Work w;
    if (!load_target(c.library, w, rep_)) return;
    if (!check_inputs(c, w, chips_, rep_)) return;
    // Asked after the inputs are checked, so a bad input is reported ahead of a missing library.
    if (!w.target) {
        rep_.report(Msg::E5112, c.library);
        return;
    }
    fm::Library lib;
    std::unordered_set<std::string> names;
    // A zero-length file is a library without members, as DELETE leaves it after the last one. It
    // is not parsed, and lib and names start out empty.
    if (!w.target->bytes.empty()) {
        if (!parse_loaded(*w.target, rep_)) return;
        std::unordered_set<std::string_view> members;
        for (const fm::LibraryMember& m : w.target->lib.members)
            members.insert(m.name);
        bool clash = false;
        for (const auto& in : w.inputs) {
            auto check = [&](const std::string& name) {
                if (members.count(name)) {
                    rep_.report(Msg::E5106, name);
                    clash = true;
                }
            };
            if (!in->library)
                check(in->spec->module);
            else if (in->spec->has_list)
                for (const std::string& n : in->spec->modules)
                    check(n);
            else
                for (const fm::LibraryMember& m : in->lib.members)
                    check(m.name);
        }
        if (clash) return;
        lib = without(w.target->lib, std::vector<bool>(w.target->lib.members.size(), false));
        names = index_names(w.target->lib);
    }
    if (!report_kept(w, rep_)) return;
    fm::Library added;
    if (!collect(w, names, added, rep_)) return;
    // A library with content keeps its old index date through without(); an empty one gets the
    // current time.
    if (w.target->bytes.empty())
        lib.index_date = fm::index_date_text(static_cast<uint32_t>(platform::now()));
    append(lib, std::move(added));
    write_library_file(w.target->path, lib, rep_);
}

void Session::remove_modules(const Command& c) {
    Work w;
    if (!load_target(c.library, w, rep_)) return;
    const std::vector<uint8_t>* bytes = w.target ? &w.target->bytes : nullptr;
    if (chips_.check(CheckKind::Delete, c.library, bytes, nullptr, {}, false, rep_) !=
        ChipResult::Ok)
        return;
    if (const std::string* d = first_duplicate(c.modules)) {
        rep_.report(Msg::E5106, *d);
        return;
    }
    if (!parse_loaded(*w.target, rep_)) return;
    const fm::Library& old = w.target->lib;
    // The whole list is marked before the write, so one unknown name ends the command with the
    // library unchanged.
    std::vector<bool> drop(old.members.size(), false);
    for (const std::string& name : c.modules) {
        size_t k = old.find_member(name);
        if (k == fm::Library::npos) {
            rep_.report(Msg::E5105, name);
            return;
        }
        drop[k] = true;
    }
    write_library_file(w.target->path, without(old, drop), rep_);
}

void Session::replace(const Command& c) {
    Work w;
    if (!load_target(c.library, w, rep_)) return;
    if (!check_inputs(c, w, chips_, rep_)) return;
    if (!w.target) {
        rep_.report(Msg::E5112, c.library);
        return;
    }
    if (!parse_loaded(*w.target, rep_)) return;
    const fm::Library& old = w.target->lib;
    std::vector<bool> drop(old.members.size(), false);
    // An unknown name is only a warning: its module is still added, so for that one REPLACE acts
    // like ADD.
    auto remove = [&](const std::string& name) {
        size_t k = old.find_member(name);
        if (k == fm::Library::npos)
            rep_.report(Msg::W5201, name);
        else
            drop[k] = true;
    };
    for (const auto& in : w.inputs) {
        if (!in->library)
            remove(in->spec->module);
        else if (in->spec->has_list)
            for (const std::string& n : in->spec->modules)
                remove(n);
        else
            for (const fm::LibraryMember& m : in->lib.members)
                remove(m.name);
    }
    if (!report_kept(w, rep_)) return;
    fm::Library lib = without(old, drop);
    // With no member left, a fresh Library also discards the old index date. The names are then
    // built from what remains, so a new a.rel may define the symbols of the a.rel it replaces
    // without E5109.
    if (lib.members.empty()) lib = fm::Library();
    std::unordered_set<std::string> names = index_names(lib);
    fm::Library added;
    if (!collect(w, names, added, rep_)) return;
    if (lib.members.empty())
        lib.index_date = fm::index_date_text(static_cast<uint32_t>(platform::now()));
    append(lib, std::move(added));
    write_library_file(w.target->path, lib, rep_);
}

void Session::pick(const Command& c) {
    Work w;
    if (!load_target(c.library, w, rep_)) return;
    const std::vector<uint8_t>* bytes = w.target ? &w.target->bytes : nullptr;
    if (chips_.check(CheckKind::Pick, c.library, bytes, nullptr, {}, false, rep_) != ChipResult::Ok)
        return;
    if (const std::string* d = first_duplicate(c.modules)) {
        rep_.report(Msg::E5106, *d);
        return;
    }
    // No output may be the library, however it is spelt.
    for (const std::string& out : c.module_words)
        if (same_output(out, c.library) || same_output(out, w.target->path)) {
            // Both the name in the command and the path the file was found under are compared.
            // This loop ends before the first write, so a clash on the last word leaves no output
            // behind.
            rep_.report(Msg::E5110, c.library);
            return;
        }
    if (!parse_loaded(*w.target, rep_)) return;
    platform::note_input(w.target->path);
    const fm::Library& lib = w.target->lib;
    // Both lists share the index: for dir/m.x the member m.x is looked up and the file dir/m.x is
    // written. Files written before an unknown name are not removed here.
    for (size_t i = 0; i < c.modules.size(); ++i) {
        size_t k = lib.find_member(c.modules[i]);
        if (k == fm::Library::npos) {
            rep_.report(Msg::E5105, c.modules[i]);
            return;
        }
        if (!write_whole(c.module_words[i], lib.members[k].data, rep_)) return;
    }
}

// The file name is matched without regard to case. F5901 means it was not found, F5902 that it was
// found but not read; both name the configured path.
void Session::help() {
    auto found = platform::find_nocase(settings_.help_path);
    std::vector<uint8_t> text;
    if (!found || read_whole(*found, text, nullptr) != ReadResult::Ok) {
        rep_.report(found ? Msg::F5902 : Msg::F5901, settings_.help_path);
        return;
    }
    std::fputc('\n', rep_.out());
    std::fwrite(text.data(), 1, text.size(), rep_.out());
    std::fflush(rep_.out());
}

} // namespace q3v::librarian
