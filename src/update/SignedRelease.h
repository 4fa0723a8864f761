#pragma once

#include <QString>

#include <optional>

namespace zorvik::update {

// A release version as the maker publishes it: one to four numbers of at most nine digits, joined
// by dots ("4.0.1.0").
bool isReleaseVersion(QStringView version);

// Whether a setup's signed version lets it be started. The maker's script signs the version beside
// the file name, so a genuine signature of an older release cannot be offered as a newer one.
enum class SignedVersionVerdict {
    Accepted,
    Missing,          // the signature names no version
    Malformed,        // it names no release version
    OtherThanOffered, // it names another version than the server's answer offered
    NotNewer,         // it names a version no newer than the running program's
};

// `signedVersion` is the version field of the setup's verified trusted comment (std::nullopt
// when there is none), `offeredVersion` line 1 of the server's answer, trimmed.
SignedVersionVerdict signedVersionVerdict(const std::optional<QString>& signedVersion,
                                          QStringView offeredVersion, QStringView runningVersion);

// The versions a setup's signature is held against.
struct ReleaseVersions {
    QString offered; // line 1 of the server's answer, trimmed
    QString running; // the program's own
};

// The signed version of the setup whose signature file is `signaturePath`, judged against
// `versions`, and why it was refused, in German (empty when Accepted). Reading the signature file
// proves nothing by itself: a setup starts only once TrustCheck has verified the same file.
struct SignedVersionCheck {
    SignedVersionVerdict verdict = SignedVersionVerdict::Missing;
    QString refusal;
};
SignedVersionCheck checkSignedVersion(const QString& signaturePath,
                                      const ReleaseVersions& versions);

} // namespace zorvik::update
