#pragma once

#include "Expected.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace zorvik::update {

// What the update dialog asks once it has read the server's answer.
enum class UpdateOffer {
    None,           // no answer, or no setup file named: nothing more happens
    Download,       // a newer release: "Setupdatei herunterladen?"
    DownloadAnyway, // no newer release, or no version to compare: "... trotzdem ..."
};

// The update dialog's reading of one answer to its request.
struct UpdateAnswerEvaluation {
    QString setupFileName;   // empty when line 2 is no plain file name
    QString downloadAddress; // of the setup on the server
    QStringList infoLines;   // for the dialog's information box, in this order
    UpdateOffer offer = UpdateOffer::None;
};

// Reads the answer of the update server at `serverHost` for the program at `localVersion`.
// `remoteFileSize` gives the size the server declares for an address (0 and less: none); it is
// asked for the setup only when line 2 names a plain file. A version that is no number is the
// conversion failure of compareVersions().
Expected<UpdateAnswerEvaluation>
evaluateUpdateAnswer(const QString& answerText, const QString& localVersion,
                     const QString& serverHost,
                     const std::function<qint64(const QString& address)>& remoteFileSize);

} // namespace zorvik::update
