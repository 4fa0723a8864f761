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

namespace zorvik::update {

using namespace texts;

void UpdateDialog::downloadSetup()
{
    checkButton->setEnabled(false);
    // Never into the program's folder, where a library or a qt.conf would be loaded at the next
    // start: every download waits in a folder of the user's own until its signature is checked.
    if (const std::optional<QString> folder = stagingFolder())
        downloadInto(*folder);
    else
        showUserError(UserError(kNoStagingFolder));
    setBusyCursor(false);
    cancelButton->setEnabled(true);
    abortRequested = false;
}

void UpdateDialog::downloadInto(const QString& folder)
{
    const QString targetPath = QDir(folder).filePath(setupFileName);
    const Expected<DownloadReport> report = downloadFile(downloadUrl, targetPath);
    if (!report) {
        showUserError(report.error());
        return;
    }
    for (const QString& line : report->infoLines)
        addInfoLine(line);
    if (!report->completion) {
        setBusyCursor(false);
        showUserError(report->completion.error());
        QDialog::reject();
        return;
    }
    if (MessageDialogs::confirm(kDownloadedRun) && runSetup(targetPath))
        Q_EMIT setupStarted();
    else
        addInfoLine(kKeptFile + QDir::toNativeSeparators(targetPath));
}

Expected<DownloadReport> UpdateDialog::downloadFile(const QString& address,
                                                    const QString& targetPath)
{
    downloading = true;
    cancelButton->setText(kStopCaption);
    abortRequested = false;
    SetupDownload download(*m_services, address, targetPath, programTitle());
    download.onProgress = [this](int percent) { setProgress(percent); };
    m_download = &download;
    const Expected<SetupDownload::Result> result = download.run();
    m_download = nullptr;
    downloading = false;
    cancelButton->setText(kCloseCaption);
    if (!result)
        return result.error();
    return downloadReport(*result, abortRequested, download.size(), download.elapsedMilliseconds());
}

bool UpdateDialog::runSetup(const QString& path)
{
    const SetupLaunch launch = launchSetup(path, setupSigningKey, *m_services);
    if (launch == SetupLaunch::SignatureNotConfirmed)
        addInfoLine(kSignatureNotConfirmed);
    return launch == SetupLaunch::Started;
}

} // namespace zorvik::update
