// The update server's answer: decoding, the four lines, the plain-file-name rule for the setup
// and where it would be saved, and the version comparison. Input: the answer's content type on
// the first line, its body after it.
#include "FuzzCheck.h"
#include "SetupTarget.h"
#include "TextFile.h"
#include "UpdateProtocol.h"
#include "Windows1252.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

using namespace zorvik;
using namespace zorvik::update;
using zorvik::fuzzing::bytesOf;
using zorvik::fuzzing::splitInput;

namespace {

std::optional<VersionComparison> compare(QStringView local, QStringView online)
{
    const Expected<VersionComparison> comparison = compareVersions(local, online);
    if (comparison)
        return *comparison;
    FUZZ_CHECK(!comparison.error().text().isEmpty());
    return std::nullopt;
}

void checkVersions(const QString& a, const QString& b)
{
    const auto forward = compare(a, b);
    const auto backward = compare(b, a);
    FUZZ_CHECK(forward.has_value() == backward.has_value());
    if (!forward)
        return;
    FUZZ_CHECK((*forward == VersionComparison::NoVersionInformation) ==
               (*backward == VersionComparison::NoVersionInformation));
    FUZZ_CHECK(!(*forward == VersionComparison::NewerRelease &&
                 *backward == VersionComparison::NewerRelease));
    FUZZ_CHECK(compare(a, a) != VersionComparison::NewerRelease);
}

void checkSetupName(const UpdateAnswer& answer)
{
    const QString name = plainSetupFileName(answer.setupLine());
    if (name.isEmpty())
        return;
    FUZZ_CHECK(isPlainFileName(name));
    for (QChar forbidden : {u'/', u'\\', u':'})
        FUZZ_CHECK(!name.contains(forbidden));
    // A plain name stays in the staging folder it is saved into.
    const QString staging = QStringLiteral("/tmp/zorvik-update");
    const QString target = QDir(staging).filePath(name);
    FUZZ_CHECK(QFileInfo(target).path() == staging);
    FUZZ_CHECK(QFileInfo(target).fileName() == name);
    isSetupProgram(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArray> parts = splitInput(bytesOf(data, size), 2);
    const QString text = decodeAnswerBody(parts[1], parts[0]);
    const UpdateAnswer answer = readUpdateAnswer(text);
    for (const QString& line : answer.lines) {
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        exchangeFileName(line);
    }
    checkSetupName(answer);
    checkVersions(answer.version(), QStringLiteral("4.0.0.0"));
    checkVersions(answer.version(), answer.lines[2]);

    // The request body with a text from the answer reaches the server as that text.
    if (text.isValidUtf16()) {
        const QString body = fullUpdateRequestBody(answer.lines[2], answer.lines[3],
                                                   QStringLiteral("127.0.0.1"), answer.lines[0]);
        const QByteArray sent = encodeRequestBody(body);
        FUZZ_CHECK(decodeWindows1252(sent) == body || QString::fromUtf8(sent) == body);
    }
    return 0;
}
