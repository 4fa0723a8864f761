#pragma once

#include "BuildSettings.h"
#include "Expected.h"
#include "UpdateServices.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>

namespace zorvik::update {

// Fetches a setup and the signature published beside it into the staging folder, without any
// window: first the size the server declares for the setup (without one nothing is fetched, as
// the download could not be told complete), then the setup, bounded by that size, then its
// signature. A setup of the same name from before goes first, with its signature. A stopped
// signature takes the setup with it; a missing one leaves the setup, which then never starts.
class SetupDownload {
public:
    using Result = FileTransfer::Result;

    // A setup announced larger than `maximumSize` is refused before it is fetched.
    SetupDownload(UpdateServices& services, QString address, QString targetPath, QString agentName,
                  qint64 maximumSize = build::kMaxDownloadSize);
    SetupDownload(const SetupDownload&) = delete;
    SetupDownload& operator=(const SetupDownload&) = delete;

    // Called after every block of the setup with its progress, 0 to 100.
    std::function<void(int percent)> onProgress;

    // Blocks until both files are complete, or the download failed or was stopped. A target file
    // that cannot be created or written, and a setup announced larger than the maximum, are a
    // UserError.
    Expected<Result> run();

    // Ends a running download after its current block; meant for the Stop button's handler.
    void stop();

    // The setup's declared size, and the time since run() began: the figures of the statistics.
    qint64 size() const { return m_size; }
    qint64 elapsedMilliseconds() const { return m_clock.elapsed(); }

private:
    Expected<Result> fetch(FileTransfer& transfer);

    UpdateServices& m_services;
    QString m_address;
    QString m_targetPath;
    QString m_agentName;
    qint64 m_maximumSize;
    qint64 m_size = 0;
    QElapsedTimer m_clock;
    FileTransfer* m_running = nullptr;
};

} // namespace zorvik::update
