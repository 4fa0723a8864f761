#pragma once

#include <QString>

#include <optional>

namespace zorvik {

// The user's temporary folder, without a trailing separator. Both programs use the same rule, so
// they meet at the same exchange file.
QString temporaryFolder();

// The user's own data folder (the base under which the program keeps its "melvast" folder).
QString userDataFolder();

// The folder where downloaded setups and their signatures wait to be checked and started:
// "zorvik-update" in the user's cache folder (the temporary folder when there is none), readable
// and writable by the user alone. Made when missing; an existing one must be a real folder of the
// user's own and is closed to others. Empty when no such folder can be had.
std::optional<QString> stagingFolder();

} // namespace zorvik
