#pragma once

#include "Expected.h"

#include <QString>

#include <functional>
#include <optional>

namespace zorvik::update {

// The main window's update notice looks for the checker's answer at the first three ticks of its
// timer (about 5, 10 and 15 seconds after the window was shown); the fourth tick ends the looking.
inline constexpr int kNoticeLooks = 3;

enum class NoticeAction {
    KeepLooking, // the timer stays on
    StopLooking, // the timer goes off; nothing is shown
    Notify,      // the timer goes off; the notice is shown, then the update dialog opens
};

// One tick of the notice: `tick` counts from 1 since the main window was shown. `onlineVersion`
// gives the first line of the exchange file, trimmed (std::nullopt while there is none), and
// `localVersion` the program's own version; each is read only when the step needs it. While the
// user has the update dialog open the notice has nothing left to say: it ends without a look, so
// it never shows itself over the dialog nor opens it a second time. A first line that is no
// version is a UserError: the timer stays on and the next look tries again.
Expected<NoticeAction>
updateNoticeStep(int tick, bool updateDialogOpen,
                 const std::function<std::optional<QString>()>& onlineVersion,
                 const std::function<QString()>& localVersion);

// The first line of the exchange file, trimmed; std::nullopt when there is no file or it cannot
// be read. Only the start of the file counts: the checker writes no more than one answer's worth,
// and a file that someone else put there may be of any size.
std::optional<QString> exchangeFileVersion(const QString& path);

} // namespace zorvik::update
