/*
 * Rewrites folder names inside project files as plain text, and works out where a stored path
 * points after its project has moved. ReplaceInFile and MoveRewriteOtherPaths take the same path:
 * read the whole file, cut it into lines that keep their ends, edit the lines in memory, then hand
 * them to WriteBack, which swaps in a finished temporary. The original is therefore not touched
 * until the new content is complete. TranslateMovedPath and ToolBase work on text alone. Functions
 * with an `error` parameter set it only on failure, so callers set it to kMoveOk beforehand.
 */
#include "ide/project/project_move.h"
#include "ide/util/ascii_case.h"

#include "ide/project/project_paths.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <strings.h>

namespace q3v::ide {

namespace {


// A character that continues a path component's name.
bool NameChar(char c) {
    // isalnum is undefined for negative values, and plain char may be signed, so the byte is
    // widened as unsigned first.
    unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up count as name characters, so a folder name that goes on with a non-ASCII
    // letter is not taken as ended.
    return std::isalnum(u) || c == '.' || c == '_' || c == '-' || c == '~' || c == '+' || u >= 0x80;
}

// The lines of a text with their line ends.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // The end lies just past the '\n'; a last line without one runs to the end of the text.
        // "a\r\nb" gives "a\r\n" and "b", so joining the lines gives the text back byte for byte.
        // An empty text gives no lines.
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

// The line without its CR LF, and the line end.
std::pair<std::string, std::string> Body(const std::string& line) {
    size_t n = line.size();
    // Strips any run of CR and LF, so LF files and CR LF files both work and each line gets its
    // own end back.
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
        --n;
    return {line.substr(0, n), line.substr(n)};
}

// Writes the lines to FILE.tmp and, when any changed, puts it in the file's place.
bool WriteBack(const std::string& file, const std::vector<std::string>& lines, bool changed,
               int& error) {
    // The temporary lies beside the target, so the rename stays on one file system and replaces
    // the file in one step. It is written even when nothing changed, so a folder that refuses new
    // files gives kMoveNoTemporary in that case too.
    std::string tmp = file + ".tmp";
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = kMoveNoTemporary;
        return false;
    }
    for (const auto& l : lines)
        out << l;
    out.close();
    // The stream buffers its output, so a full disk may show only when close flushes it. Testing
    // before the close could put a cut-off file in place of the original.
    if (!out) {
        std::remove(tmp.c_str());
        error = kMoveNoTemporary;
        return false;
    }
    if (changed && std::rename(tmp.c_str(), file.c_str()) != 0) {
        std::remove(tmp.c_str());
        error = kMoveCannotOpen;
        return false;
    }
    // After a successful rename no file has this name any more and the call does nothing; without
    // a change it deletes the unneeded temporary.
    std::remove(tmp.c_str());
    return true;
}

std::string WithSlash(std::string_view dir) {
    std::string d(dir);
    // An empty folder becomes "/"; "/a" and "/a/" both become "/a/".
    if (d.empty() || d.back() != '/')
        d += '/';
    return d;
}

} // namespace

bool ReplaceInFile(const std::string& file, std::string_view oldText, std::string_view newText,
                   int& error) {
    // An empty `oldText` would be found at every position without moving `at` forward, and the
    // search loop would not end.
    if (file.empty() || oldText.empty()) {
        error = kMoveNoArgument;
        return false;
    }
    std::string text;
    if (!ReadWholeFile(file, text)) {
        error = kMoveCannotOpen;
        return false;
    }
    std::string oldUpper = UpperAscii(oldText);
    bool changed = false;
    std::vector<std::string> lines = SplitLines(text);
    for (auto& line : lines) {
        // The search runs on an upper-case copy while the text is cut from the original, so both
        // must have the same length, byte for byte. That is why only ASCII letters are folded.
        std::string upper = UpperAscii(line);
        std::string out;
        size_t at = 0;
        for (size_t hit; (hit = upper.find(oldUpper, at)) != std::string::npos;) {
            // With "/opt/old" in "A=/opt/OLD/inc;/opt/oldish/x" the first hit is at 2 and ends at
            // 10, on '/', so it is replaced. The second is at 15 and ends at 23, on 'i', so it
            // stays. What stands before a hit is not tested, which lets "-I/opt/old" match.
            size_t end = hit + oldUpper.size();
            // "/opt/old" must not match inside "/opt/oldish".
            bool boundary = end >= line.size() || !NameChar(line[end]);
            out.append(line, at, hit - at);
            if (boundary) {
                out += newText;
                changed = true;
            } else {
                // Copied from the line and not from `oldText`, so a rejected hit keeps its own
                // upper and lower case.
                out.append(line, hit, oldUpper.size());
            }
            // The search goes on behind the hit in the old text. Inserted text is not searched
            // again, so `newText` may contain `oldText`.
            at = end;
        }
        out.append(line, at, std::string::npos);
        line = std::move(out);
    }
    return WriteBack(file, lines, changed, error);
}

std::string TranslateMovedPath(std::string_view oldDir, std::string_view newDir,
                               std::string_view stored, int& error) {
    std::string value(stored);
    for (char& c : value)
        if (c == '\\')
            c = '/';
    // Dropped before the test for a folder part, so "./m.c" counts as the plain name "m.c" and is
    // returned as such.
    if (value.rfind("./", 0) == 0)
        value.erase(0, 2);
    if (value.find('/') == std::string::npos)
        return value; // no folder part: beside the project file wherever it is
    auto old = AbsolutePath(value, oldDir);
    if (!old) {
        error = kMoveNotReanchored;
        return std::string(stored);
    }
    // The closing '/' keeps "/a/oldish/y.c" from counting as below "/a/old". Unlike the text
    // replacements, this comparison respects case.
    std::string from = WithSlash(oldDir);
    if (old->compare(0, from.size(), from) != 0)
        return *old; // outside the old folder: the same file as before
    // From "/a/old/" to "/b/new/", "src/m.c" first becomes "/a/old/src/m.c"; the rest "src/m.c" is
    // then anchored at the new folder as "/b/new/src/m.c". If no rest is left, AbsolutePath
    // refuses the empty text and the stored value is returned with the error.
    auto moved = AbsolutePath(old->substr(from.size()), newDir);
    if (!moved) {
        error = kMoveNotReanchored;
        return std::string(stored);
    }
    return *moved;
}

bool MoveRewriteOtherPaths(const std::string& file, std::string_view oldDir,
                           std::string_view newDir, char separator, int& error,
                           std::string& firstFailure) {
    std::string root = WithSlash(oldDir);
    // Refuses "/" and relative folders. For "/" the text searched below would be empty and would
    // match in every line.
    if (root.size() < 2 || root[0] != '/') {
        error = kMoveNoArgument;
        return false;
    }
    std::string text;
    if (!ReadWholeFile(file, text)) {
        // A failed read is kMoveCannotRead here but kMoveCannotOpen in ReplaceInFile. From this
        // function kMoveCannotOpen means that the final rename failed.
        error = kMoveCannotRead;
        return false;
    }
    // The folder itself, without its '/', also counts when a component ends there.
    std::string bare = root.substr(0, root.size() - 1);
    std::string bareUpper = UpperAscii(bare);
    std::string newBare = WithSlash(newDir);
    // Without its '/' the new folder fits both "/a/old" and "/a/old/x", because the text after the
    // match brings its own slash.
    newBare.pop_back();
    bool changed = false;
    std::vector<std::string> lines = SplitLines(text);
    for (auto& line : lines) {
        auto [body, end] = Body(line);
        std::string upper = UpperAscii(body);
        size_t first = upper.find(bareUpper);
        if (first == std::string::npos)
            continue;
        // Lines with these keys are left alone. "SOURCE" has no '=' so that numbered keys such as
        // Source1= and Source2= are covered too.
        for (const char* key : {"TARGET=", "PATH=", "MAKEFILE=", "SOURCE"})
            if (upper.rfind(key, 0) == 0)
                first = std::string::npos;
        if (first == std::string::npos)
            continue;
        // Pieces: a separator splits only when an absolute path follows it.
        std::vector<std::string> pieces;
        std::string piece;
        // With ',' as separator "/a/old/x,b" stays one piece, while "/a/old/x,/c" becomes two. The
        // separator is in neither piece; the loop below puts it back between them.
        for (size_t i = first; i < body.size(); ++i) {
            if (body[i] == separator && i + 1 < body.size() && body[i + 1] == '/') {
                pieces.push_back(piece);
                piece.clear();
                continue;
            }
            piece += body[i];
        }
        pieces.push_back(piece);
        std::string out = body.substr(0, first);
        for (size_t p = 0; p < pieces.size(); ++p) {
            std::string& s = pieces[p];
            std::string su = UpperAscii(s);
            size_t at = su.find(bareUpper);
            // The first match in a piece decides. `bare` and `bareUpper` have the same length, so
            // the offset found in the upper-case copy also fits the piece itself.
            size_t after = at == std::string::npos ? 0 : at + bare.size();
            bool below = at != std::string::npos &&
                         (after == s.size() || s[after] == '/' || !NameChar(s[after]));
            if (below) {
                std::string replaced = s.substr(0, at) + newBare + s.substr(after);
                // A result that differs from the old text in case alone does not count as a
                // change, so the file is not replaced for that.
                if (!EqualNoCase(replaced, s))
                    changed = true;
                s = replaced;
            }
            out += s;
            if (p + 1 < pieces.size())
                out += separator;
        }
        line = out + end;
    }
    firstFailure.clear(); // plain text replacement cannot fail for a piece
    return WriteBack(file, lines, changed, error);
}

std::string ToolBase(std::string_view folder) {
    std::string f(folder);
    while (f.size() > 1 && f.back() == '/')
        f.pop_back();
    // `at` is the end of the component under test and moves left. For "/opt/bin/q3v0/BIN" the
    // first slash is at 13, "BIN" matches, and "/opt/bin/q3v0" is returned without looking at the
    // earlier "bin". The `at > 0` test keeps `at - 1` from wrapping at the leading '/'.
    for (size_t at = f.size(); at != std::string::npos && at > 0;) {
        size_t slash = f.rfind('/', at - 1);
        if (slash == std::string::npos)
            break;
        std::string_view comp(f.data() + slash + 1, at - slash - 1);
        // A string_view has no terminating NUL, so the length is tested first; it also rules out
        // names such as "bin2".
        if (comp.size() == 3 && ::strncasecmp(comp.data(), "bin", 3) == 0)
            return f.substr(0, slash);
        at = slash;
    }
    return {};
}

std::string MakefileToolDir(const std::string& prjPath) {
    if (!HasExtension(prjPath, ".prj"))
        return {};
    std::string text;
    // The extension test above makes these three letters "prj" in some case, so "p/p.PRJ" leads to
    // "p/p.mak".
    if (!ReadWholeFile(prjPath.substr(0, prjPath.size() - 3) + "mak", text))
        return {};
    for (const auto& line : SplitLines(text)) {
        auto [body, end] = Body(line);
        // "TOOLDIR = " is 10 characters long: "TOOLDIR = /opt/old/bin" gives "/opt/old/bin". A
        // line with nothing behind it is passed over and the search goes on.
        if (UpperAscii(body).find("TOOLDIR = ") != std::string::npos && body.size() > 10)
            return body.substr(10);
    }
    return {};
}

// The first spelling added stays in the list. A false result covers both an empty text and a
// duplicate.
bool AddUniqueString(std::vector<std::string>& list, std::string_view text) {
    if (text.empty())
        return false;
    for (const auto& s : list)
        if (EqualNoCase(s, text))
            return false;
    list.emplace_back(text);
    return true;
}

} // namespace q3v::ide
