#include "UpdateNoticeSchedule.h"

#include "BlankText.h"
#include "TextFile.h"
#include "UpdateProtocol.h"

#include <QFileInfo>

namespace zorvik::update {

Expected<NoticeAction>
updateNoticeStep(int tick, bool updateDialogOpen,
                 const std::function<std::optional<QString>()>& onlineVersion,
                 const std::function<QString()>& localVersion)
{
    if (tick > kNoticeLooks || updateDialogOpen)
        return NoticeAction::StopLooking;
    const std::optional<QString> online = onlineVersion();
    if (!online)
        return NoticeAction::KeepLooking;
    const Expected<VersionComparison> comparison = compareVersions(localVersion(), *online);
    if (!comparison)
        return comparison.error();
    switch (*comparison) {
    case VersionComparison::NoVersionInformation:
        return NoticeAction::StopLooking;
    case VersionComparison::NoNewerRelease:
        break;
    case VersionComparison::NewerRelease:
        return NoticeAction::Notify;
    }
    // The file is read again at the next look, until the looks are over.
    return NoticeAction::KeepLooking;
}

std::optional<QString> exchangeFileVersion(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const std::optional<QByteArray> bytes = readFileStart(path, kMaxAnswerSize);
    if (!bytes)
        return std::nullopt;
    const QStringList lines = splitLines(decodeText(*bytes).text);
    return lines.isEmpty() ? QString() : trimBlanks(lines.first());
}

} // namespace zorvik::update
