#include "Controls.h"
#include "GuiTestMain.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "ShellRecorder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace zorvik;
using zorvik::testing::control;

class HelpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void f1AndTheMenuOpenTheStartPage();
    void startPageLiesBesideTheProgram();
    void pagesLinkOnlyToPagesThatExist();

private:
    static QDir installedHelp()
    {
        return QDir(qEnvironmentVariable("ZORVIK_BIN_DIR") + QStringLiteral("/hilfe"));
    }
};

void HelpTest::f1AndTheMenuOpenTheStartPage()
{
    testing::ShellRecorder shell;
    testing::MessageRecorder messages;
    MainWindow mainWindow;
    mainWindow.show();
    // Keys reach only the active window.
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    const QUrl startPage = QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                               QStringLiteral("/hilfe/index.html"));

    QTest::keyClick(&mainWindow, Qt::Key_F1);
    // Also while a field has the focus: the window sees the key.
    QTest::keyClick(control<QLineEdit>(mainWindow, "EditKennzeichen"), Qt::Key_F1);
    control<QAction>(mainWindow, "Hilfe1")->trigger();

    QCOMPARE(shell.openedUrls, QList<QUrl>(3, startPage));
}

void HelpTest::startPageLiesBesideTheProgram()
{
    QVERIFY(QFile::exists(
        QDir(qEnvironmentVariable("ZORVIK_BIN_DIR")).filePath(QStringLiteral("zorvik"))));
    QVERIFY(QFile::exists(installedHelp().filePath(QStringLiteral("index.html"))));
}

void HelpTest::pagesLinkOnlyToPagesThatExist()
{
    const QDir help = installedHelp();
    const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files);
    QVERIFY(pages.size() > 1);
    static const QRegularExpression reference(
        QStringLiteral(R"((?:href|src)="([^"#]*)(?:#[^"]*)?")"));
    for (const QString& page : pages) {
        QFile file(help.filePath(page));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& match : reference.globalMatch(text)) {
            const QString target = match.captured(1);
            if (target.isEmpty() || target.contains(QLatin1Char(':')))
                continue; // same page or an outside address
            QVERIFY2(QFile::exists(help.filePath(target)),
                     qPrintable(page + QStringLiteral(" links to missing ") + target));
        }
    }
}

ZORVIK_GUI_TEST_MAIN(HelpTest)

#include "HelpTest.moc"
