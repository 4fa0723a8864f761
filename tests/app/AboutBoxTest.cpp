#include "AboutBox.h"
#include "AboutBoxControls.h"
#include "Controls.h"
#include "GuiTestMain.h"
#include "LinkLabel.h"
#include "MessageRecorder.h"
#include "ProgramIcon.h"
#include "ServerHosts.h"
#include "ShellRecorder.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using zorvik::AboutBox;
using namespace zorvik::testing::AboutBoxControls;
using zorvik::testing::control;
using zorvik::testing::ShellRecorder;

namespace {

const QString kWebSite = QStringLiteral("https://") + zorvik::update::websiteHost();

// Runs the dialog modally while `answer` acts on it; a dialog left open is rejected after 5 s.
int execAnswering(QDialog& dialog, const std::function<void()>& answer)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, &QDialog::reject);
    guard.start(5000);
    QTimer::singleShot(0, &dialog, answer);
    return dialog.exec();
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clickOpensTheLinkInTheBrowser_data();
    void clickOpensTheLinkInTheBrowser();
    void aLinkTheDesktopCannotOpenIsShownAsText();
    void labelsThatAreNoLinksOpenNothing();
    void linksShowThePointingHand();
    void everyShowingHidesTheSecondDonationPicture();
    void okAndEnterCloseTheBox();
    void programIconComesInEveryRenderedSize();
};

void AboutBoxTest::clickOpensTheLinkInTheBrowser_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");

    QTest::newRow("logo") << QString(kLogoLink) << kWebSite;
    QTest::newRow("web site address") << QString(kWebsiteLink) << kWebSite;
    QTest::newRow("free background") << QString() << kWebSite;
    QTest::newRow("donation picture")
        << QString(kDonationLink) << kWebSite + QStringLiteral("/spenden.html");
    QTest::newRow("second donation picture")
        << QString(kLargeDonationLink) << kWebSite + QStringLiteral("/spenden.html");
}

void AboutBoxTest::clickOpensTheLinkInTheBrowser()
{
    QFETCH(QString, control);
    QFETCH(QString, address);

    ShellRecorder shell;
    AboutBox box;
    box.show();
    if (control.isEmpty()) {
        const QPoint freeSpot(5, 385);
        QVERIFY(!box.childAt(freeSpot));
        QTest::mouseClick(&box, Qt::LeftButton, {}, freeSpot);
    } else {
        auto* link = box.findChild<QWidget*>(control);
        QVERIFY(link);
        link->show();
        QTest::mouseClick(link, Qt::LeftButton);
    }
    QCOMPARE(shell.openedUrls, QList<QUrl>{QUrl(address)});
    QCOMPARE(shell.openedUrls.first().scheme(), QStringLiteral("https"));
}

void AboutBoxTest::aLinkTheDesktopCannotOpenIsShownAsText()
{
    ShellRecorder shell;
    shell.succeed = false;
    zorvik::testing::MessageRecorder messages;
    AboutBox box;
    box.show();
    QTest::mouseClick(control<QWidget>(&box, kDonationLink), Qt::LeftButton);
    QCOMPARE(shell.openedUrls.size(), 1);
    QCOMPARE(messages.requests.size(), 1);
    QVERIFY2(messages.requests[0].text.endsWith(QStringLiteral("\n\n") + kWebSite +
                                                QStringLiteral("/spenden.html")),
             qPrintable(messages.requests[0].text));
}

void AboutBoxTest::labelsThatAreNoLinksOpenNothing()
{
    ShellRecorder shell;
    AboutBox box;
    box.show();
    for (QWidget* label : {static_cast<QWidget*>(control<QLabel>(&box, kProductTitle)),
                           static_cast<QWidget*>(control<QLabel>(&box, kDonationAppeal)),
                           static_cast<QWidget*>(control<QLabel>(&box, kVersion))})
        QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(shell.openedUrls.isEmpty());
}

void AboutBoxTest::linksShowThePointingHand()
{
    AboutBox box;
    for (QWidget* link :
         {static_cast<QWidget*>(control<zorvik::LinkLabel>(&box, kLogoLink)),
          static_cast<QWidget*>(control<zorvik::LinkLabel>(&box, kWebsiteLink)),
          static_cast<QWidget*>(control<zorvik::LinkLabel>(&box, kDonationLink)),
          static_cast<QWidget*>(control<zorvik::LinkLabel>(&box, kLargeDonationLink))})
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // Elsewhere the arrow stays.
    QCOMPARE(box.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(control<QLabel>(&box, kProductTitle)->cursor().shape(), Qt::ArrowCursor);
}

void AboutBoxTest::everyShowingHidesTheSecondDonationPicture()
{
    AboutBox box;
    for (int showing = 0; showing < 2; ++showing) {
        box.show();
        QVERIFY(!control<zorvik::LinkLabel>(&box, kLargeDonationLink)->isVisible());
        QVERIFY(control<zorvik::LinkLabel>(&box, kDonationLink)->isVisible());
        box.hide();
    }
}

void AboutBoxTest::okAndEnterCloseTheBox()
{
    AboutBox box;
    QCOMPARE(execAnswering(box,
                           [&box] {
                               QTest::mouseClick(control<QPushButton>(&box, kOkButton),
                                                 Qt::LeftButton);
                           }),
             int(QDialog::Accepted));
    QCOMPARE(execAnswering(box, [&box] { QTest::keyClick(&box, Qt::Key_Return); }),
             int(QDialog::Accepted));
}

void AboutBoxTest::programIconComesInEveryRenderedSize()
{
    // The sizes are built into the program, for its windows and the logo; a size between them is
    // scaled from the next larger one. The windows offer no more than 128: the 256 is the icon
    // theme's alone.
    const QIcon icon = zorvik::programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 22, 24, 32, 40, 48, 64, 128}) {
        QCOMPARE(sizes.contains(QSize(size, size)), size != 40);
        const QImage picture = icon.pixmap(size).toImage();
        QCOMPARE(picture.size(), QSize(size, size));
        // The car and the coin fill the middle.
        QCOMPARE(qAlpha(picture.pixel(size / 2, size / 2)), 255);
    }
    QCOMPARE(sizes.last(), QSize(128, 128));
}

ZORVIK_GUI_TEST_MAIN(AboutBoxTest)

#include "AboutBoxTest.moc"
