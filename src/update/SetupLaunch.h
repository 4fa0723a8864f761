#pragma once

#include <QString>

namespace zorvik::update {

class UpdateServices;

enum class SetupLaunch { Started, Missing, SignatureNotConfirmed, Refused };

// Starts a downloaded setup once its signature (beside it, see signatureOf()) is confirmed with
// `publicKey` by `services`: a setup program is made executable and started; anything else (a
// package, an archive) goes to the desktop, which opens it with the user's program for it, such as
// the software installer. Refused: the system would not start or open it.
SetupLaunch launchSetup(const QString& setupPath, const QString& publicKey,
                        const UpdateServices& services);

} // namespace zorvik::update
