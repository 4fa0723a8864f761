// The update dialog's download of a setup and its start.
#include "TFormUpdate.h"

#include "DownloadFigures.h"
#include "ErrorHandlingApplication.h"
#include "FileDownload.h"
#include "Folders.h"
#include "MessageDialogs.h"
#include "SetupTarget.h"
#include "Shell.h"
#include "TrustCheck.h"
#include "UpdateDialogTexts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

namespace zorvik {

using namespace update::texts;

namespace {

const QString kSignatureSuffix = QStringLiteral(".minisig");

} // namespace

void TFormUpdate::DownloadSetup()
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

void TFormUpdate::downloadInto(const QString& folder)
{
    const QString targetPath = QDir(folder).filePath(SetupFileName);
    QFile::remove(targetPath);
    QFile::remove(targetPath + kSignatureSuffix);

    if (DownloadFile(DownloadUrl, targetPath)) {
        if (MessageDialogs::confirm(kDownloadedRun) && RunFile(targetPath))
            Q_EMIT setupStarted();
        else
            addInfoLine(kKeptFile + QDir::toNativeSeparators(targetPath));
    } else {
        setBusyCursor(false);
        MessageDialogs::showError(AbortRequested ? kStoppedByUser : kDownloadFailed);
        QDialog::reject();
    }
}

bool TFormUpdate::DownloadFile(const QString& address, const QString& targetPath)
{
    Downloading = true;
    SpeedButton2->setText(kStopCaption);
    AbortRequested = false;
    QElapsedTimer clock;
    clock.start();
    // Whatever ends the download (a file that cannot be written throws), it no longer runs.
    struct Ending {
        TFormUpdate* dialog;
        ~Ending()
        {
            dialog->Downloading = false;
            dialog->m_download = nullptr;
            dialog->SpeedButton2->setText(kCloseCaption);
        }
    } ending{this};

    const qint64 size = GetRemoteFileSize(address);
    if (size <= 0)
        return false;

    const QString agentName = programTitle();
    update::FileDownload setup(QUrl(address), targetPath, size, size, agentName);
    setup.onBlock = [this, size](qint64 received) {
        SetProgress(update::downloadPercent(received, size));
    };
    m_download = &setup;
    update::FileDownload::Result result = setup.run();

    if (result == update::FileDownload::Result::Complete) {
        // The signature beside the setup; without it the setup is kept but not started.
        update::FileDownload signature(QUrl(address + kSignatureSuffix),
                                       targetPath + kSignatureSuffix, 0,
                                       TrustCheck::kMaxSignatureFileSize, agentName);
        m_download = &signature;
        if (signature.run() == update::FileDownload::Result::Stopped) {
            QFile::remove(targetPath);
            result = update::FileDownload::Result::Stopped;
        }
    }

    switch (result) {
    case update::FileDownload::Result::Complete: {
        const update::DownloadStatistics statistics =
            update::downloadStatistics(size, clock.elapsed());
        addInfoLine(kDownloadFinished);
        addInfoLine(statistics.timeLine);
        addInfoLine(statistics.speedLine);
        return true;
    }
    case update::FileDownload::Result::Stopped:
        addInfoLine(kDownloadStopped);
        return false;
    case update::FileDownload::Result::Failed:
        break;
    }
    return false;
}

bool TFormUpdate::RunFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    if (TrustCheck(SetupSigningKey).checkFile(path, path + kSignatureSuffix) !=
        TrustVerdict::Trusted) {
        addInfoLine(kSignatureNotConfirmed);
        return false;
    }
    // A setup program is started; anything else (a package, an archive) goes to the desktop,
    // which opens it with the user's program for it, such as the software installer.
    if (update::isSetupProgram(path)) {
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return Shell::startDetached(path, {});
    }
    return Shell::openUrl(QUrl::fromLocalFile(path));
}

} // namespace zorvik
