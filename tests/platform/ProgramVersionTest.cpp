#include "ProgramVersion.h"
#include "BuildSettings.h"
#include "ProgramVersionInfo.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <elf.h>

#include <cstddef>
#include <cstring>
#include <functional>

using namespace zorvik;

namespace {

const QString kNoVersion = QStringLiteral("Keine Versionsinformation");
const QString kBuildVersion = QString::fromLatin1(build::kProgramVersion);
// The main program's file version entry as the file carries it.
const QByteArray kFileVersionEntry = QByteArray("FileVersion=") + build::kProgramVersion;

// The entry with its version replaced by `version` padded on the left to the same length.
QByteArray fileVersionEntry(QByteArray version, char padding)
{
    return "FileVersion=" + version.rightJustified(qstrlen(build::kProgramVersion), padding);
}

QString programPath(const QString& name)
{
    return QDir(qEnvironmentVariable("ZORVIK_BIN_DIR")).filePath(name);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void replaceSame(QByteArray& bytes, QByteArrayView before, QByteArrayView after)
{
    QVERIFY(bytes.contains(before));
    QCOMPARE(before.size(), after.size());
    bytes.replace(before, after);
}

// The changed program file, written into `folder`.
QString writeProgramCopy(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath(QStringLiteral("program"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

template <typename T> void writeAt(QByteArray& bytes, std::size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

} // namespace

class ProgramVersionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mainProgramCarriesTheBuildsVersion()
    {
        const QString zorvik = programPath(QStringLiteral("zorvik"));
        QCOMPARE(programFileVersion(zorvik), kBuildVersion);
        const auto info = readProgramVersionInfo(zorvik);
        QVERIFY(info);
        QCOMPARE(info->productVersion, kBuildVersion);
        QCOMPARE(info->fileDescription, QStringLiteral("zorvik"));
    }

    void checkerCarriesItsVersion()
    {
        const QString checkup = programPath(QStringLiteral("checkup"));
        QCOMPARE(programFileVersion(checkup), QStringLiteral("2.0.0.0"));
        const auto info = readProgramVersionInfo(checkup);
        QVERIFY(info);
        QCOMPARE(info->productVersion, QStringLiteral("1.0.0.0"));
        QCOMPARE(info->fileDescription, QStringLiteral("Updatecheck"));
    }

    void runningProgramReportsTheBuildsVersion()
    {
        // Whatever its own file carries: this test program carries none.
        QCOMPARE(programFileVersion(QCoreApplication::applicationFilePath()), kNoVersion);
        QCOMPARE(GetProgramVersion(), programFileVersion(programPath(QStringLiteral("zorvik"))));
    }

    void fileWithoutVersionInformation_data()
    {
        QTest::addColumn<std::function<void(QByteArray&)>>("change");
        // The bytes of the real program file, changed before they are read back.
        QTest::newRow("no section of that name") << std::function(
            [](QByteArray& bytes) { replaceSame(bytes, ".zorvik.version", ".zorvik.xersion"); });
        QTest::newRow("cut in half")
            << std::function([](QByteArray& bytes) { bytes.truncate(bytes.size() / 2); });
        QTest::newRow("header only")
            << std::function([](QByteArray& bytes) { bytes.truncate(sizeof(Elf64_Ehdr)); });
        QTest::newRow("section table beyond the end") << std::function([](QByteArray& bytes) {
            writeAt<Elf64_Off>(bytes, offsetof(Elf64_Ehdr, e_shoff), ~Elf64_Off(0) - 8);
        });
        QTest::newRow("name table index out of range") << std::function([](QByteArray& bytes) {
            writeAt<Elf64_Half>(bytes, offsetof(Elf64_Ehdr, e_shstrndx), 0xFEFF);
        });
        QTest::newRow("foreign byte order")
            << std::function([](QByteArray& bytes) { bytes[EI_DATA] = ELFDATA2MSB; });
        QTest::newRow("file version not numbers") << std::function([](QByteArray& bytes) {
            replaceSame(bytes, kFileVersionEntry, fileVersionEntry("4.x.0", '0'));
        });
        QTest::newRow("file version number too large") << std::function([](QByteArray& bytes) {
            replaceSame(bytes, kFileVersionEntry, fileVersionEntry("70000.0", '0'));
        });
        QTest::newRow("file version missing") << std::function([](QByteArray& bytes) {
            replaceSame(bytes, kFileVersionEntry, QByteArray(kFileVersionEntry).replace('=', 'X'));
        });
        QTest::newRow("text file")
            << std::function([](QByteArray& bytes) { bytes = kFileVersionEntry + "\r\n"; });
        QTest::newRow("empty file") << std::function([](QByteArray& bytes) { bytes.clear(); });
    }

    void fileWithoutVersionInformation()
    {
        QFETCH(std::function<void(QByteArray&)>, change);
        QByteArray bytes = readAll(programPath(QStringLiteral("zorvik")));
        QVERIFY(bytes.size() > qsizetype(sizeof(Elf64_Ehdr)));
        change(bytes);
        if (QTest::currentTestFailed())
            return;

        QTemporaryDir folder;
        const QString path = writeProgramCopy(folder, bytes);
        QVERIFY(!path.isEmpty());
        QCOMPARE(programFileVersion(path), kNoVersion);
    }

    void missingFile()
    {
        QCOMPARE(programFileVersion(programPath(QStringLiteral("no-such-program"))), kNoVersion);
    }

    void fileVersionWrittenWithoutLeadingZeros()
    {
        QByteArray bytes = readAll(programPath(QStringLiteral("zorvik")));
        replaceSame(bytes, kFileVersionEntry, fileVersionEntry("4.10", '0'));
        QTemporaryDir folder;
        const QString path = writeProgramCopy(folder, bytes);
        QVERIFY(!path.isEmpty());
        // Missing numbers count as 0, as the four numbers of a file version.
        QCOMPARE(programFileVersion(path), QStringLiteral("4.10.0.0"));
    }
};

ZORVIK_TEST_MAIN(ProgramVersionTest)
#include "ProgramVersionTest.moc"
