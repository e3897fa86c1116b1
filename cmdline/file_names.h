// File-name services: legality, kind, fitness, default extensions, output names, absolute
// forms, overlap of names and the program's own folder.
//
// Names are POSIX paths ('/' separates). Only the bare names CON and NUL (any case, no folder,
// no extension) are devices. Two names overlap when they denote the same file (device and
// inode, or the same folder and the same last component for a file that does not exist yet).
#pragma once

#include <cstddef>

#define Q3V_CMDLINE_API __attribute__((visibility("default")))

namespace q3v::cmdline {

// Name mode: 1 long names (case kept), 0 DOS 8.3 names (ASCII letters upper-cased).
Q3V_CMDLINE_API extern int filemode;
// 1 double-byte mode: a CP932 lead byte takes the next byte with it.
Q3V_CMDLINE_API extern int languagemode;

// Kinds of f_getkind.
enum : int {
    KIND_BAD = -1,      // illegal, or its folder does not exist
    KIND_NEW = 0,       // no such file, its folder exists
    KIND_FILE = 1,      // existing file
    KIND_DIR = 2,       // existing folder, "." or ".."
    KIND_CON = 16,      // the console
    KIND_NUL = 20,      // the null device
    KIND_DEVICE = 0x10, // bit set in every device kind
};

// Uses of f_fitchk.
enum : int { USE_INPUT = 1, USE_OUTPUT = 2, USE_OUTPUT_NODEV = 3 };

// Stores both mode words; returns the double-byte mode.
Q3V_CMDLINE_API int set_mode(int file_mode, int double_byte);

// 0 legal, -1 illegal under the current mode.
Q3V_CMDLINE_API int f_namchk(const char* name);

// The kind of a name (table above).
Q3V_CMDLINE_API int f_getkind(const char* name);

// 0 usable; 1 illegal name; 2 input not readable / output not writable; 3 wrong kind
// (folder, or a device not allowed for the use); -1 empty name or kind -1.
Q3V_CMDLINE_API int f_fitchk(const char* name, int use);

// name, with '.' and ext appended when its file part has no '.'; NULL when the name or its
// file part is empty or the result does not fit in len bytes.
Q3V_CMDLINE_API char* f_setin(const char* name, char* out, const char* ext, size_t len);

// The output name derived from an input name: its file part with the extension replaced by
// ext (removed when ext is empty), prefixed by dir (may be NULL or empty). NULL when the
// input's file part is empty or the result does not fit.
Q3V_CMDLINE_API char* f_setout(const char* in, char* out, const char* ext, const char* dir,
                               size_t len);

// The absolute form of a name (devices: "CON", "NUL"); NULL when the name is illegal, of kind
// -1, or the result does not fit.
Q3V_CMDLINE_API char* f_develop(const char* name, char* out, size_t len);

// names: NULL-ended list (at most 255, none empty). Index + 1 of the first name from start on
// that denotes the same file as a later one; 0 when none; -1 on a bad list.
Q3V_CMDLINE_API int f_lapchk(const char* const* names, int start);

// The absolute folder of a path, ending with '/'; NULL when it does not fit.
Q3V_CMDLINE_API char* getpath(const char* path, char* out, size_t len);

// The upper-case rule of the command line: with CCQ3V_DOSFN exactly "ON" or "on", ASCII
// letters of the text become upper case (double-byte pairs stepped over). In place.
Q3V_CMDLINE_API char* cl_upper(char* text);

} // namespace q3v::cmdline
