// The update dialog's download of a setup and its start.
#include "UpdateDialog.h"

#include "DownloadFigures.h"
#include "ErrorHandlingApplication.h"
#include "Folders.h"
#include "MessageDialogs.h"
#include "SetupDownload.h"
#include "SetupLaunch.h"
#include "UpdateDialogTexts.h"

#include <QDir>
#include <QToolButton>

namespace zorvik {

using namespace update::texts;

void UpdateDialog::DownloadSetup()
{
    SpeedButton1->setEnabled(false);
    // Never into the program's folder, where a library or a qt.conf would be loaded at the next
    // start: every download waits in a folder of the user's own until its signature is checked.
    if (const std::optional<QString> folder = stagingFolder())
        downloadInto(*folder);
    else
        reportUnhandledError(kNoStagingFolder);
    setBusyCursor(false);
    SpeedButton2->setEnabled(true);
    AbortRequested = false;
}

void UpdateDialog::downloadInto(const QString& folder)
{
    const QString targetPath = QDir(folder).filePath(SetupFileName);
    const Expected<update::DownloadReport> report = DownloadFile(DownloadUrl, targetPath);
    if (!report) {
        reportUnhandledError(report.error().text());
        return;
    }
    for (const QString& line : report->infoLines)
        addInfoLine(line);
    if (report->failureText) {
        setBusyCursor(false);
        MessageDialogs::showError(*report->failureText);
        QDialog::reject();
        return;
    }
    if (MessageDialogs::confirm(kDownloadedRun) && RunFile(targetPath))
        Q_EMIT setupStarted();
    else
        addInfoLine(kKeptFile + QDir::toNativeSeparators(targetPath));
}

Expected<update::DownloadReport> UpdateDialog::DownloadFile(const QString& address,
                                                            const QString& targetPath)
{
    Downloading = true;
    SpeedButton2->setText(kStopCaption);
    AbortRequested = false;
    update::SetupDownload download(IdHTTP1, address, targetPath, programTitle());
    download.onProgress = [this](int percent) { SetProgress(percent); };
    m_download = &download;
    const Expected<update::SetupDownload::Result> result = download.run();
    m_download = nullptr;
    Downloading = false;
    SpeedButton2->setText(kCloseCaption);
    if (!result)
        return result.error();
    return update::downloadReport(*result, AbortRequested, download.size(),
                                  download.elapsedMilliseconds());
}

bool UpdateDialog::RunFile(const QString& path)
{
    const update::SetupLaunch launch = update::launchSetup(path, SetupSigningKey);
    if (launch == update::SetupLaunch::SignatureNotConfirmed)
        addInfoLine(kSignatureNotConfirmed);
    return launch == update::SetupLaunch::Started;
}

} // namespace zorvik
