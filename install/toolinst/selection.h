// The product list's rules, without widgets: the tree depth and row texts, the check
// propagation along the links, the sizes, the thousands separators and the Install rule.
// Every walk along the links keeps a visited set, so no control file can make it loop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "install/toolinst/control_file.h"

namespace q3v::toolinst {

// Steps from the row along first parents to a product without parents.
int ProductDepth(const InstallerControl& control, int row);
// The name at depth 0; at depth d, d - 1 times five blanks, " +-- " and the name.
std::string ProductRowText(const InstallerControl& control, int row);
// The size cell: FormatThousands(size text) + "KB", or "" when that is "0KB".
std::string SizeCellText(const ProductEntry& product);
// The width of the product column: ProductColumnSize when it is 1 to 500, else 300.
int ProductColumnWidth(std::string_view column_size);

// 1234567 -> "1,234,567"; at most 31 characters.
std::string FormatThousands(std::string_view digits);
std::string FormatKB(std::uint64_t kb); // FormatThousands + "KB"

// The check states after the rows' check boxes changed: `table` is the last known state of
// each row (0 or 1), `rows` what the boxes show now. Each changed row, in order, sets its
// descendants to its state; a checked row then checks its ancestors along first parents, an
// unchecked one clears each first parent that keeps no checked child, up to the first that
// keeps one. Answers the new state of every row.
std::vector<int> PropagateChecks(const InstallerControl& control, const std::vector<int>& table,
                                 const std::vector<int>& rows);

// The sum of the size texts (KB) of the checked rows.
std::uint64_t ToolsSizeKB(const InstallerControl& control, const std::vector<int>& checks);
inline constexpr std::uint64_t kDeviceFileSizeKB = 2048;
// The device-file size (when the group is present and its check on) plus the tools size
// (when the tools check is on).
std::uint64_t RequiredKB(bool device_group, bool device_check, std::uint64_t device_file_kb,
                         bool tools_check, std::uint64_t tools_kb);
// Install is enabled exactly when something is required and it fits.
bool InstallEnabled(std::uint64_t required_kb, std::uint64_t free_kb);

// The explanation box for product `row`: "< name >\r\n" + explanation; "" when the product
// has no explanation (the box then keeps what it shows).
std::string ProductExplanationText(const InstallerControl& control, int row);
// The explanation box for package `k`: "< name >\r\n" + string 108 + the device list text.
std::string DevicePackageText(const InstallerControl& control, int k);
// The package of the first device entry named exactly `name`; -1 when none.
int FindDevicePackage(const InstallerControl& control, std::string_view name);

} // namespace q3v::toolinst
