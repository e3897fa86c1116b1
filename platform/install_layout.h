// The installed tree, found from the running program, so that the tools work without user
// settings wherever the tree was installed (the build's staged tree has the same layout):
//
//   PREFIX/bin   programs and the data files found beside them
//   PREFIX/lib   the C run-time libraries and start-up files (and the package's shared
//                libraries)
//   PREFIX/inc   the C headers
//   PREFIX/dev   device files
//
// The compiler's library and include folders are registry values ("LIB1" of
// SOFTWARE\KAV Tools\KAVDEV\Q3V0.LANG, "INC1" of ...\Q3V0.CC below HKEY_LOCAL_MACHINE) that a
// setup records. Installing records nothing in the registry store (it belongs to the user,
// and a test install would redirect the user's tools): a missing value falls back to the
// folder of the installed tree beside the program.
#pragma once

#include <string>
#include <string_view>

namespace q3v::platform {

// PREFIX/NAME/ for the tree the running program lives in (its folder's parent), ending
// with '/'.
std::string installed_folder(std::string_view name);

// True when the running program lives in PREFIX/bin of an installed (or staged) tree; false
// for a program of a product medium, which has no tree of its own.
bool runs_from_installed_tree();

// The prefix (ending with '/') of the installed tree whose `program` a user's PATH finds:
// the first folder of `path_list` (PATH's form, ':'-separated; empty entries skipped) that
// is named "bin", holds an executable `program` and is not `own_dir` (compared by the
// folders' real paths). Empty when there is none.
std::string installation_on_path(std::string_view program, std::string_view path_list,
                                 std::string_view own_dir);

// For a program of a product medium started by hand (not from an installed tree, neither
// $Q3V_MACHINE_REGISTRY nor $Q3V_REGISTRY set): makes the machine-wide store
// ($Q3V_MACHINE_REGISTRY, which the programs it starts inherit) that of the installation
// whose devfilereg the user's PATH finds, the store that installation's own programs read;
// with none, the default prefix's (/opt/q3v0/). Nothing is ever read or written beside the
// medium. Called before anything reads the store; does nothing in an installed tree.
void use_machine_store_of_installation_on_path();

// The registered compiler-library folder, used as recorded; else PREFIX/lib/.
std::string compiler_library_folder();
// The registered C-header folder, used as recorded; else PREFIX/inc/.
std::string compiler_include_folder();

} // namespace q3v::platform
