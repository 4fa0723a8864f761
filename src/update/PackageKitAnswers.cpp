#include "PackageKitAnswers.h"

namespace zorvik::update::packagekit {

namespace {

using Outcome = PackageInstallResult::Outcome;

// PkStatusEnum values that the installation of a local file passes through.
enum Status : uint {
    Wait = 1,
    Setup = 2,
    Running = 3,
    Query = 4,
    Download = 8,
    Install = 9,
    Update = 10,
    Cleanup = 11,
    DependencyResolve = 13,
    SignatureCheck = 14,
    TestCommit = 15,
    Commit = 16,
    Finished = 18,
    Cancel = 19,
    LoadingCache = 27,
    WaitingForLock = 30,
    WaitingForAuthorisation = 31,
    CopyFiles = 35,
    RunHook = 36,
};

} // namespace

PackageInstallResult finishedTransaction(uint exitCode, const QString& errorDetails,
                                         bool cancelRequested)
{
    if (exitCode == kExitSuccess)
        return {Outcome::Installed, {}};
    if (exitCode == kExitCancelled && cancelRequested)
        return {Outcome::Cancelled, errorDetails};
    if (!errorDetails.trimmed().isEmpty())
        return {Outcome::Failed, errorDetails.trimmed()};
    return {Outcome::Failed,
            QStringLiteral("Die Paketverwaltung hat die Installation beendet (Code %1).")
                .arg(exitCode)};
}

PackageInstallResult failedCall(const QString& errorName, const QString& message)
{
    // No such name on the bus and none it can start, or no bus at all.
    const bool missing = errorName == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                         errorName == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
                         errorName == QLatin1String("org.freedesktop.DBus.Error.NoServer") ||
                         errorName == QLatin1String("org.freedesktop.DBus.Error.Disconnected") ||
                         errorName.startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn."));
    if (missing)
        return {Outcome::ServiceMissing, message};
    return {Outcome::Failed, message.trimmed().isEmpty() ? errorName : message.trimmed()};
}

QString statusText(uint status)
{
    switch (status) {
    case WaitingForAuthorisation:
        return QStringLiteral("Warte auf Ihre Freigabe ...");
    case Wait:
    case WaitingForLock:
        return QStringLiteral("Warte auf die Paketverwaltung ...");
    case Download:
        return QStringLiteral("Lade abhängige Pakete ...");
    case Query:
    case DependencyResolve:
    case LoadingCache:
    case SignatureCheck:
    case TestCommit:
        return QStringLiteral("Prüfe das Paket ...");
    case Install:
    case Update:
    case Commit:
    case CopyFiles:
    case RunHook:
        return QStringLiteral("Installiere ...");
    case Cleanup:
        return QStringLiteral("Räume auf ...");
    case Cancel:
        return QStringLiteral("Breche ab ...");
    case Finished:
        return QStringLiteral("Fertig.");
    case Setup:
    case Running:
    default:
        return QStringLiteral("Installation läuft ...");
    }
}

std::optional<int> percentDone(uint percentage)
{
    if (percentage > 100)
        return std::nullopt;
    return int(percentage);
}

} // namespace zorvik::update::packagekit
