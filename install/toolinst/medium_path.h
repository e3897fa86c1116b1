// Paths on the product medium: the control files name folders with backslashes and in any
// letter case, made on a file system that ignores case.
#pragma once

#include <string>
#include <string_view>

namespace q3v::toolinst {

// `folder` joined with `relative` ('\' and '/' both separate): each part that does not exist
// as written is matched without ASCII case among the entries of its folder; a part found in
// neither way is kept as written. `folder` ends in '/' or is empty.
std::string MediumPath(const std::string& folder, std::string_view relative);
bool FileExists(const std::string& path);

} // namespace q3v::toolinst
