#pragma once

#include <QString>

namespace zorvik {

// The user's temporary folder, without a trailing separator. Both programs use the same rule, so
// they meet at the same exchange file.
QString temporaryFolder();

// The user's own data folder (the base under which the program keeps its "melvast" folder).
QString userDataFolder();

} // namespace zorvik
