#include "SignedRelease.h"

#include "MinisignSignature.h"
#include "TextFile.h"
#include "TrustCheck.h"
#include "UpdateProtocol.h"

#include <QRegularExpression>

namespace zorvik::update {

bool isReleaseVersion(QStringView version)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,3}$"));
    return pattern.match(version).hasMatch();
}

SignedVersionVerdict signedVersionVerdict(const std::optional<QString>& signedVersion,
                                          QStringView offeredVersion, QStringView runningVersion)
{
    if (!signedVersion)
        return SignedVersionVerdict::Missing;
    if (!isReleaseVersion(*signedVersion))
        return SignedVersionVerdict::Malformed;
    if (*signedVersion != offeredVersion)
        return SignedVersionVerdict::OtherThanOffered;
    const Expected<VersionComparison> comparison = compareVersions(runningVersion, *signedVersion);
    if (!comparison || *comparison != VersionComparison::NewerRelease)
        return SignedVersionVerdict::NotNewer;
    return SignedVersionVerdict::Accepted;
}

namespace {

std::optional<QString> signedVersionOf(const QString& signaturePath)
{
    const std::optional<QByteArray> text =
        readFileStart(signaturePath, TrustCheck::kMaxSignatureFileSize);
    if (!text)
        return std::nullopt;
    const std::optional<MinisignSignature> signature = parseMinisignSignature(*text);
    if (!signature)
        return std::nullopt;
    return trustedCommentField(signature->trustedComment, u"version");
}

QString refusal(SignedVersionVerdict verdict, const QString& signedVersion,
                const ReleaseVersions& versions)
{
    const QString notStarted = QStringLiteral(" Die Setupdatei wurde nicht gestartet.");
    switch (verdict) {
    case SignedVersionVerdict::Accepted:
        return {};
    case SignedVersionVerdict::Missing:
        return QStringLiteral("Die Signatur der Setupdatei nennt keine Version.") + notStarted;
    case SignedVersionVerdict::Malformed:
        return QStringLiteral("Die Signatur der Setupdatei nennt keine gültige Version.") +
               notStarted;
    case SignedVersionVerdict::OtherThanOffered:
        return QStringLiteral("Die Setupdatei ist für Version %1 signiert, angeboten wurde "
                              "Version %2.")
                   .arg(signedVersion, versions.offered) +
               notStarted;
    case SignedVersionVerdict::NotNewer:
        return QStringLiteral("Die Setupdatei ist für Version %1 signiert, die nicht neuer ist als "
                              "Ihre Version %2.")
                   .arg(signedVersion, versions.running) +
               notStarted;
    }
    return {};
}

} // namespace

SignedVersionCheck checkSignedVersion(const QString& signaturePath, const ReleaseVersions& versions)
{
    const std::optional<QString> signedVersion = signedVersionOf(signaturePath);
    const SignedVersionVerdict verdict =
        signedVersionVerdict(signedVersion, versions.offered, versions.running);
    return {verdict, refusal(verdict, signedVersion.value_or(QString()), versions)};
}

} // namespace zorvik::update
