#pragma once

#include "PackageInstallation.h"

#include <QDBusConnection>
#include <QString>

class QDBusPendingCall;

namespace zorvik::update {

// Installs a package file through PackageKit, the package service on the system bus that desktop
// software centres use: a transaction of its own whose InstallFiles the service runs once polkit
// has asked the user for the password. Its progress arrives as changes of the transaction's
// Percentage and Status properties, its end as the Finished signal after any ErrorCode. Where the
// bus or the service is missing, run() says so at once.
class PackageKitInstaller final : public PackageInstallation {
public:
    PackageKitInstaller(const QDBusConnection& bus, const QString& packagePath);
    PackageKitInstaller(const PackageKitInstaller&) = delete;
    PackageKitInstaller& operator=(const PackageKitInstaller&) = delete;

    PackageInstallResult run() override;
    void stop() override;

private:
    PackageInstallResult runTransaction(const QString& transactionPath);
    // Runs the event loop until `call` is answered.
    static void waitFor(const QDBusPendingCall& call);

    QDBusConnection m_bus;
    QString m_packagePath;
    QString m_transactionPath; // while a transaction runs
    bool m_cancelRequested = false;
};

} // namespace zorvik::update
