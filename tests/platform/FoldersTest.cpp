#include "Folders.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvik;

namespace {

// Sets an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_saved(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_saved;
};

// What lies at the staging folder's name before the program asks for it.
enum class Before { Nothing, OpenFolder, LinkToFolder, File };

constexpr QFileDevice::Permissions kOthersAccess =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

Q_DECLARE_METATYPE(Before)

class FoldersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void temporaryFolderIsTheUsersOwn()
    {
        QTemporaryDir tmp;
        QTemporaryDir runtime;
        QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner |
                                                          QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner));
        ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        {
            ScopedEnvironment tmpDir("TMPDIR", QFile::encodeName(tmp.path()));
            QCOMPARE(temporaryFolder(), QDir(tmp.path()).canonicalPath());
        }
        {
            // Without TMPDIR the private runtime folder, never the shared /tmp.
            ScopedEnvironment tmpDir("TMPDIR", QByteArray());
            QCOMPARE(temporaryFolder(), QDir(runtime.path()).canonicalPath());
        }
    }

    void stagingFolderIsTheUsersAlone_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<bool>("usable");
        QTest::newRow("made afresh") << Before::Nothing << true;
        QTest::newRow("open to others, closed") << Before::OpenFolder << true;
        QTest::newRow("a link is no folder of ours") << Before::LinkToFolder << false;
        QTest::newRow("a file in its place") << Before::File << false;
    }

    void stagingFolderIsTheUsersAlone()
    {
        QFETCH(Before, before);
        QFETCH(bool, usable);
        QTemporaryDir cache;
        QTemporaryDir elsewhere;
        const QDir cacheFolder(QDir(cache.path()).canonicalPath());
        const QString expected = cacheFolder.filePath(QStringLiteral("zorvik-update"));
        const QFileDevice::Permissions open = QFile::permissions(elsewhere.path()) | kOthersAccess;
        QVERIFY(QFile::setPermissions(elsewhere.path(), open));
        switch (before) {
        case Before::Nothing:
            break;
        case Before::OpenFolder:
            QVERIFY(cacheFolder.mkdir(QStringLiteral("zorvik-update")));
            QVERIFY(QFile::setPermissions(expected, open));
            break;
        case Before::LinkToFolder:
            QVERIFY(QFile::link(elsewhere.path(), expected));
            break;
        case Before::File:
            QVERIFY(QFile(expected).open(QIODevice::WriteOnly));
            break;
        }
        ScopedEnvironment cacheHome("XDG_CACHE_HOME", QFile::encodeName(cacheFolder.path()));

        const std::optional<QString> folder = stagingFolder();

        QCOMPARE(folder.has_value(), usable);
        if (usable) {
            QCOMPARE(*folder, expected);
            QVERIFY(QFileInfo(expected).isDir());
            QCOMPARE(QFile::permissions(expected) & kOthersAccess, QFileDevice::Permissions());
        }
        // Whatever a link pointed at is left as it was.
        QCOMPARE(QFile::permissions(elsewhere.path()), open);
    }
};

ZORVIK_TEST_MAIN(FoldersTest)
#include "FoldersTest.moc"
