// The update notice and the update dialog.
#include "TFormRechner.h"

#include "BlankText.h"
#include "MessageDialogs.h"
#include "ProgramVersion.h"
#include "Shell.h"
#include "TFormUpdate.h"
#include "TextFile.h"
#include "UpdateProtocol.h"

#include <QAction>
#include <QFileInfo>
#include <QTimer>

namespace zorvik {

namespace {

// The checker leaves its answer by the third look (about 15 seconds); the fourth tick ends the
// notice.
constexpr int kLooks = 3;

} // namespace

void TFormRechner::connectUpdateHandlers()
{
    connect(TimerUpdate, &QTimer::timeout, this, &TFormRechner::TimerUpdateTimer);
    connect(Update1, &QAction::triggered, this, &TFormRechner::Updates1Click);
}

void TFormRechner::StartUpdateCheck()
{
    // Whether the checker starts is not looked at: without it the notice just finds no answer.
    Shell::startDetached(CheckerFile, {ProgramFileName, QStringLiteral("true")});
    TimerUpdate->start();
}

void TFormRechner::TimerUpdateTimer()
{
    ++UpdateTicks;
    if (UpdateTicks > kLooks) {
        TimerUpdate->stop();
        return;
    }
    if (!QFileInfo(UpdateExchangeFilePath).isFile())
        return;
    // Only the start of the file: the checker writes no more than one answer's worth, and a file
    // that someone else put there may be of any size.
    const auto bytes = readFileStart(UpdateExchangeFilePath, update::kMaxAnswerSize);
    if (!bytes)
        return;
    const QStringList lines = splitLines(decodeText(*bytes).text);
    const QString onlineVersion = lines.isEmpty() ? QString() : trimBlanks(lines.first());

    // A first line that is no version throws; the top-level handler shows the conversion error
    // and the next look tries again.
    switch (update::compareVersions(GetProgramVersion(), onlineVersion)) {
    case update::VersionComparison::NoVersionInformation:
        TimerUpdate->stop();
        return;
    case update::VersionComparison::NoNewerRelease:
        return;
    case update::VersionComparison::NewerRelease:
        TimerUpdate->stop();
        MessageDialogs::show({MessageIcon::Information, QStringLiteral("Updater"),
                              QStringLiteral("Eine neue Version Ihres Programms ist verfügbar."),
                              MessageButtons::Ok, std::nullopt});
        Update1->trigger();
        return;
    }
}

void TFormRechner::Updates1Click()
{
    if (!m_windows.update)
        return;
    m_windows.update->LocalVersion = GetProgramVersion();
    // The program knows no user name, and sends nothing personal beyond what the request needs.
    m_windows.update->UserName.clear();
    m_windows.update->exec();
}

} // namespace zorvik
