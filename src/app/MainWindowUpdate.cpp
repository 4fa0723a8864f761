// The update notice and the update dialog.
#include "MainWindow.h"

#include "ErrorHandlingApplication.h"
#include "MessageDialogs.h"
#include "ProgramVersion.h"
#include "Shell.h"
#include "UpdateDialog.h"
#include "UpdateNoticeSchedule.h"

#include <QAction>
#include <QTimer>

namespace zorvik {

void MainWindow::connectUpdateHandlers()
{
    connect(TimerUpdate, &QTimer::timeout, this, &MainWindow::TimerUpdateTimer);
    connect(Update1, &QAction::triggered, this, &MainWindow::Updates1Click);
}

void MainWindow::StartUpdateCheck()
{
    // Whether the checker starts is not looked at: without it the notice just finds no answer.
    Shell::startDetached(CheckerFile, {ProgramFileName, QStringLiteral("true")});
    TimerUpdate->start();
}

void MainWindow::TimerUpdateTimer()
{
    ++UpdateTicks;
    const update::NoticeStep step = update::updateNoticeStep(
        UpdateTicks, m_windows.update.made() && m_windows.update.made()->isVisible(),
        [this] { return update::exchangeFileVersion(UpdateExchangeFilePath); },
        [] { return GetProgramVersion(); });
    if (step.action != update::NoticeAction::KeepLooking)
        TimerUpdate->stop();
    if (step.error)
        reportUnhandledError(step.error->text());
    if (step.action == update::NoticeAction::Notify) {
        MessageDialogs::show({MessageIcon::Information, QStringLiteral("Updater"),
                              QStringLiteral("Eine neue Version Ihres Programms ist verfügbar."),
                              MessageButtons::Ok, std::nullopt});
        Update1->trigger();
    }
}

void MainWindow::Updates1Click()
{
    UpdateDialog* update = m_windows.update.get();
    if (!update)
        return;
    update->LocalVersion = GetProgramVersion();
    // The program knows no user name, and sends nothing personal beyond what the request needs.
    update->UserName.clear();
    update->exec();
}

} // namespace zorvik
