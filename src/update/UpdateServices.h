#pragma once

#include "BuildSettings.h"
#include "Expected.h"

#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>
#include <memory>

namespace zorvik::update {

// One file fetched over HTTP into a local file (see FileDownload).
class FileTransfer {
public:
    enum class Result { Complete, Stopped, Failed };

    virtual ~FileTransfer() = default;

    // Called after every block with the number of bytes received so far.
    std::function<void(qint64 received)> onBlock;

    // Blocks until the file is complete, failed or stopped. A stopped or failed transfer leaves no
    // file behind. A target file that cannot be created or written is a UserError.
    virtual Expected<Result> run() = 0;

    // Ends a running transfer after its current block; meant for the Stop button's handler.
    virtual void stop() = 0;
};

// What the update dialog needs beyond its widgets: the update server, downloads and the check of
// a setup's signature. They need the network library and libsodium, which the main window does
// not, so the program loads them from a module of their own on first use (loadUpdateServices),
// whose entry they are; tests and the checker link NetworkUpdateServices directly.
class UpdateServices {
public:
    virtual ~UpdateServices() = default;

    // See localIpv4Address() and UpdateHttpClient.
    virtual QString localIpv4Address() = 0;
    virtual QString postUpdateRequest(const QString& formBody) = 0;
    virtual qint64 fileSize(const QString& address) = 0;

    // `declaredSize` is the size the server announced beforehand (0: unknown); fewer bytes than
    // that make the transfer a failure, and so do more than `maximumSize`.
    virtual std::unique_ptr<FileTransfer> fileTransfer(const QUrl& address,
                                                       const QString& targetPath,
                                                       qint64 declaredSize, qint64 maximumSize,
                                                       const QString& agentName) = 0;

    // Whether `file` carries a signature, in `signatureFile`, that the minisign key
    // `publicKeyBase64` confirms (see TrustCheck).
    virtual bool signatureConfirmed(const QString& publicKeyBase64, const QString& file,
                                    const QString& signatureFile) const = 0;
};

} // namespace zorvik::update

Q_DECLARE_INTERFACE(zorvik::update::UpdateServices, ZORVIK_UPDATE_MODULE_IID)
