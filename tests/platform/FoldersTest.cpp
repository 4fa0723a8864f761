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

} // namespace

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
};

ZORVIK_TEST_MAIN(FoldersTest)
#include "FoldersTest.moc"
