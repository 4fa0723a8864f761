#pragma once

#include <optional>

namespace zorvik {

// Whether the computer has a network connection. Where the system cannot tell, it counts as
// online: the request itself then decides.
class OnlineState {
public:
    static bool isOnline();

    // Tests decide the answer; std::nullopt asks the system again.
    static void setOverride(std::optional<bool> online);
};

} // namespace zorvik
