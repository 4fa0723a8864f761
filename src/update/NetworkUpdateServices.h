#pragma once

#include "UpdateHttpClient.h"
#include "UpdateServices.h"

namespace zorvik::update {

// The update services over Qt Network, with signatures checked by TrustCheck (libsodium), for the
// update server at `serverHost`. The update module's entry is one of them, for the build's server.
class NetworkUpdateServices : public UpdateServices {
public:
    explicit NetworkUpdateServices(const QString& serverHost = updateServerHost());

    QString localIpv4Address() override;
    QString postUpdateRequest(const QString& formBody) override;
    qint64 fileSize(const QString& address) override;
    std::unique_ptr<FileTransfer> fileTransfer(const QUrl& address, const QString& targetPath,
                                               qint64 declaredSize, qint64 maximumSize,
                                               const QString& agentName) override;
    bool signatureConfirmed(const QString& publicKeyBase64, const QString& file,
                            const QString& signatureFile) const override;

private:
    UpdateHttpClient m_client;
};

} // namespace zorvik::update
