#include "OwnedFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace zorvik;

namespace {

// Someone else: Debian's "nobody".
constexpr uid_t kOtherUser = 65534;
// A user who is not root, for the rows that ask on behalf of one.
constexpr uid_t kPlainUser = 12345;
constexpr int kUnchanged = -1;

} // namespace

// Whether a companion lies where only the user or root could have put it: an installation under a
// prefix of the test's own, its folders' owners and modes changed one at a time.
class CompanionTrustTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("only root can give the test's folders to other users");
    }

    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        // The test's own folders, as an installation under PREFIX: PREFIX/bin/zorvik and
        // PREFIX/libexec/zorvik/checkup.
        QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("prefix/bin")));
        QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("prefix/libexec/zorvik")));
        QFile checker(path(QStringLiteral("prefix/libexec/zorvik/checkup")));
        QVERIFY(checker.open(QIODevice::WriteOnly));
        checker.close();
        for (const char* name : {"", "prefix", "prefix/bin", "prefix/libexec",
                                 "prefix/libexec/zorvik", "prefix/libexec/zorvik/checkup"})
            QCOMPARE(::chmod(QFile::encodeName(path(QString::fromLatin1(name))).constData(), 0755),
                     0);
    }

    void companionRule_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<uint>("user");
        QTest::addColumn<bool>("controlled");
        const QString checker = QStringLiteral("prefix/libexec/zorvik/checkup");
        const QString folder = QStringLiteral("prefix/libexec/zorvik");
        const QString prefix = QStringLiteral("prefix");
        const QString program = QStringLiteral("prefix/bin");
        const int same = kUnchanged;
        const uint root = 0;
        QTest::newRow("all root's, asked for root") << checker << same << same << root << true;
        QTest::newRow("all root's, asked for a user")
            << checker << same << same << uint(kPlainUser) << true;
        QTest::newRow("the user's checker")
            << checker << int(kPlainUser) << same << uint(kPlainUser) << true;
        QTest::newRow("the user's folders")
            << folder << int(kPlainUser) << 0700 << uint(kPlainUser) << true;
        QTest::newRow("checker of another user")
            << checker << int(kOtherUser) << same << uint(kPlainUser) << false;
        QTest::newRow("checker of another user, asked for root")
            << checker << int(kOtherUser) << same << root << false;
        QTest::newRow("checker writable by the group") << checker << same << 0775 << root << false;
        QTest::newRow("checker writable by others") << checker << same << 0757 << root << false;
        QTest::newRow("its folder of another user")
            << folder << int(kOtherUser) << same << uint(kPlainUser) << false;
        QTest::newRow("its folder writable by the group")
            << folder << same << 0775 << root << false;
        QTest::newRow("shared prefix writable by all, sticky")
            << prefix << same << 01777 << root << false;
        QTest::newRow("the program's folder writable by others")
            << program << same << 0757 << root << false;
        // Above the folder the companion shares with the program nothing counts: an installation
        // of the user's own in /tmp/x is theirs.
        QTest::newRow("above the prefix writable by all")
            << QString() << same << 01777 << root << true;
    }

    void companionRule()
    {
        QFETCH(QString, changed);
        QFETCH(int, owner);
        QFETCH(int, mode);
        QFETCH(uint, user);
        QFETCH(bool, controlled);
        const QByteArray changedPath = QFile::encodeName(path(changed));
        if (owner != kUnchanged)
            QCOMPARE(::chown(changedPath.constData(), uid_t(owner), gid_t(owner)), 0);
        if (mode != kUnchanged)
            QCOMPARE(::chmod(changedPath.constData(), mode_t(mode)), 0);

        QCOMPARE(companionControlledBy(path(QStringLiteral("prefix/libexec/zorvik/checkup")),
                                       path(QStringLiteral("prefix/bin")), uid_t(user)),
                 controlled);
    }

    // A link is judged as itself: whoever could replace it, it is refused.
    void linkIsRefused()
    {
        const QString link = path(QStringLiteral("prefix/bin/checkup"));
        QVERIFY(QFile::link(path(QStringLiteral("prefix/libexec/zorvik/checkup")), link));
        QVERIFY(!companionControlledBy(link, path(QStringLiteral("prefix/bin")), 0));
    }

    // Beside the program, as in the build tree: only the program's own folder counts.
    void besideTheProgram()
    {
        const QString beside = path(QStringLiteral("prefix/bin/checkup"));
        QVERIFY(QFile::copy(path(QStringLiteral("prefix/libexec/zorvik/checkup")), beside));
        QCOMPARE(::chmod(QFile::encodeName(path(QStringLiteral("prefix"))).constData(), 01777), 0);
        QVERIFY(companionControlledBy(beside, path(QStringLiteral("prefix/bin")), 0));
    }

private:
    QString path(const QString& relative) const
    {
        return QDir::cleanPath(QDir(m_root->path()).filePath(relative));
    }

    std::unique_ptr<QTemporaryDir> m_root;
};

ZORVIK_TEST_MAIN(CompanionTrustTest)
#include "CompanionTrustTest.moc"
