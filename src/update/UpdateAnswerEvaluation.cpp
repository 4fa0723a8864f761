#include "UpdateAnswerEvaluation.h"

#include "BlankText.h"
#include "DownloadFigures.h"
#include "UpdateDialogTexts.h"
#include "UpdateProtocol.h"

namespace zorvik::update {

using namespace texts;

Expected<UpdateAnswerEvaluation>
evaluateUpdateAnswer(const QString& answerText, const QString& localVersion,
                     const QString& serverHost,
                     const std::function<qint64(const QString& address)>& remoteFileSize)
{
    UpdateAnswerEvaluation evaluation;
    if (isBlank(answerText)) {
        evaluation.infoLines = {kNoAnswer};
        return evaluation;
    }
    const UpdateAnswer answer = readUpdateAnswer(answerText);
    evaluation.setupFileName = plainSetupFileName(answer.setupLine());
    evaluation.downloadAddress = downloadAddress(serverHost, evaluation.setupFileName);
    if (evaluation.setupFileName.isEmpty()) {
        evaluation.infoLines = {kNoVersionInformation};
        return evaluation;
    }
    const qint64 size = remoteFileSize(evaluation.downloadAddress);

    const Expected<VersionComparison> comparison =
        compareVersions(localVersion, trimBlanks(answer.version()));
    if (!comparison)
        return comparison.error();
    evaluation.offer = UpdateOffer::DownloadAnyway;
    if (*comparison == VersionComparison::NoVersionInformation) {
        evaluation.infoLines = {kNoVersionInformation};
        return evaluation;
    }
    evaluation.infoLines = {kOnlineVersionLabel + answer.version()};
    if (*comparison == VersionComparison::NoNewerRelease) {
        evaluation.infoLines.append(kUpToDate);
        return evaluation;
    }
    evaluation.offer = UpdateOffer::Download;
    evaluation.infoLines.append(answer.lines[2]);
    if (!isBlank(answer.lines[3]))
        evaluation.infoLines.append(answer.lines[3]);
    evaluation.infoLines.append(kFileLabel + evaluation.downloadAddress);
    evaluation.infoLines.append(kFileSizeLabel + (size > 0 ? formatFileSize(size) : QString()));
    return evaluation;
}

} // namespace zorvik::update
