#include "SetupLaunch.h"

#include "SetupTarget.h"
#include "Shell.h"
#include "TrustCheck.h"
#include "UpdateProtocol.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace zorvik::update {

SetupLaunch launchSetup(const QString& setupPath, const QString& publicKey)
{
    if (!QFileInfo(setupPath).isFile())
        return SetupLaunch::Missing;
    if (TrustCheck(publicKey).checkFile(setupPath, signatureOf(setupPath)) != TrustVerdict::Trusted)
        return SetupLaunch::SignatureNotConfirmed;
    bool started = false;
    if (isSetupProgram(setupPath)) {
        QFile::setPermissions(setupPath, QFile::permissions(setupPath) | QFile::ExeOwner);
        started = Shell::startDetached(setupPath, {});
    } else {
        started = Shell::openUrl(QUrl::fromLocalFile(setupPath));
    }
    return started ? SetupLaunch::Started : SetupLaunch::Refused;
}

} // namespace zorvik::update
