#include "Clock.h"
#include "GuiTestMain.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>

using namespace zorvik;
using testing::MainWindowFixture;

namespace {

// Some pixel is not fully transparent.
bool showsAPicture(const QPixmap& picture)
{
    const QImage pixels = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(pixels.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheDefaults()
    {
        const auto restoreToday = qScopeGuard([today = Clock::today()] { Clock::setToday(today); });
        Clock::setToday(QDate(2031, 3, 9));
        MainWindowFixture f;
        MainWindow& w = *f.window;
        QCOMPARE(w.size(), QSize(367, 469));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        // This year and month, as the program's clock tells them.
        QCOMPARE(w.registrationYear->text(), QStringLiteral("2031"));
        QCOMPARE(w.registrationMonthList->currentIndex(), 2);
        QCOMPARE(w.registrationMonth, 3);
        for (QLineEdit* edit : {w.mileage, w.consumption, w.co2PerYear, w.co2PerKm, w.taxResult})
            QVERIFY(edit->text().isEmpty());
        QCOMPARE(w.displacement->text(), QStringLiteral("0"));
        QCOMPARE(w.weight->text(), QStringLiteral("0"));
        QCOMPARE(w.fuelType->currentText(), QStringLiteral("Diesel"));
        QCOMPARE(w.emissionNorm->currentText(), QStringLiteral("Euro 4"));
        QVERIFY(w.withoutCents->isChecked());
        QCOMPARE(w.registrationMonthList->count(), 12);
        QVERIFY(w.currentVehicleFile.isEmpty());
        for (const QToolButton* button :
             {w.menuButton, w.closeButton, w.minimiseButton, w.calculateCo2Button,
              w.calculateTaxButton, w.co2SummaryButton})
            QVERIFY2(showsAPicture(button->icon().pixmap(button->iconSize())),
                     qPrintable(button->objectName()));
    }

    void controlsCarryTheirNamesForScreenReaders_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("accessibleName");

        QTest::newRow("plate") << QStringLiteral("EditKennzeichen")
                               << QStringLiteral("Kennzeichen");
        QTest::newRow("displacement")
            << QStringLiteral("EditCcm") << QStringLiteral("Hubraum, ccm");
        QTest::newRow("weight") << QStringLiteral("EditGewicht")
                                << QStringLiteral("Zul. Gesamtgewicht, Kg");
        QTest::newRow("consumption")
            << QStringLiteral("EditVerbrauch") << QStringLiteral("(Norm)Verbrauch, L/100 Km");
        QTest::newRow("mileage") << QStringLiteral("EditLauf")
                                 << QStringLiteral("Laufleistung/Jahr, Km");
        QTest::newRow("CO2 per year")
            << QStringLiteral("EditCOtotal") << QStringLiteral("CO2/Jahr, g");
        QTest::newRow("tax") << QStringLiteral("Edit1") << QStringLiteral("Steuer, €/Jahr");
        QTest::newRow("month") << QStringLiteral("EditMonat")
                               << QStringLiteral("Erstzulassung Monat");
        QTest::newRow("tax button")
            << QStringLiteral("SpeedButton2") << QStringLiteral("Kfzsteuer berechnen");
        QTest::newRow("CO2 button")
            << QStringLiteral("SpeedButton1")
            << QStringLiteral("CO2 Emissionen in Gramm pro Kilometer berechnen");
        QTest::newRow("new") << QStringLiteral("SpeedButton5") << QStringLiteral("Neu");
        QTest::newRow("close picture") << QStringLiteral("Image2") << QStringLiteral("Schließen");
        QTest::newRow("menu picture") << QStringLiteral("Image1") << QStringLiteral("Menü");
        QTest::newRow("minimise picture")
            << QStringLiteral("Image3") << QStringLiteral("Minimieren");
    }

    void controlsCarryTheirNamesForScreenReaders()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, accessibleName);
        MainWindow w;
        auto* control = w.findChild<QWidget*>(objectName);
        QVERIFY(control);
        QCOMPARE(control->accessibleName(), accessibleName);
    }

    void tabOrderPutsDisplacementAndWeightAfterTheTax()
    {
        MainWindowFixture f;
        MainWindow& w = *f.window;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The window opens on the first field; every button is a stop beside what it fills.
        QStringList visited;
        for (int i = 0; i < 24; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(
            visited,
            (QStringList{QStringLiteral("EditKennzeichen"), QStringLiteral("EditJahr"),
                         QStringLiteral("EditHersteller"),  QStringLiteral("EditTyp"),
                         QStringLiteral("ComboBox2"),       QStringLiteral("ComboBox1"),
                         QStringLiteral("EditLauf"),        QStringLiteral("EditVerbrauch"),
                         QStringLiteral("SpeedButton3"),    QStringLiteral("EditCOtotal"),
                         QStringLiteral("SpeedButton1"),    QStringLiteral("EditCO2"),
                         QStringLiteral("SpeedButton2"),    QStringLiteral("Edit1"),
                         QStringLiteral("EditCcm"),         QStringLiteral("EditGewicht"),
                         QStringLiteral("CheckBox1"),       QStringLiteral("EditMonat"),
                         QStringLiteral("SpeedButton5"),    QStringLiteral("SpeedButton4"),
                         QStringLiteral("Image1"),          QStringLiteral("Image3"),
                         QStringLiteral("Image2"),          QStringLiteral("EditKennzeichen")}));
    }

    void newEmptiesTheVehicleButKeepsTheLists()
    {
        MainWindowFixture f;
        MainWindow& w = *f.window;
        w.fuelType->setCurrentIndex(1);
        w.emissionNorm->setCurrentIndex(5);
        w.withoutCents->setChecked(false);
        for (QLineEdit* edit : {w.plate, w.maker, w.vehicleType, w.mileage, w.consumption,
                                w.co2PerYear, w.co2PerKm, w.taxResult})
            edit->setText(QStringLiteral("1"));
        QTest::mouseClick(w.newButton, Qt::LeftButton);

        for (QLineEdit* edit :
             {w.plate, w.registrationYear, w.maker, w.vehicleType, w.displacement, w.mileage,
              w.weight, w.consumption, w.co2PerYear, w.co2PerKm, w.taxResult})
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        QCOMPARE(w.registrationMonthList->count(), 12);
        QCOMPARE(w.registrationMonthList->currentIndex(), -1);
        QCOMPARE(w.registrationMonth, -1);
        QCOMPARE(w.fuelType->currentIndex(), 1);
        QCOMPARE(w.emissionNorm->currentIndex(), 5);
        QVERIFY(!w.withoutCents->isChecked());
    }

    void choosingAMonthStoresIt()
    {
        MainWindowFixture f;
        MainWindow& w = *f.window;
        w.clearVehicle();
        w.registrationMonthList->setFocus();
        QTest::keyClick(w.registrationMonthList, Qt::Key_Home); // activates "Januar"
        QCOMPARE(w.registrationMonth, 1);
        QTest::keyClick(w.registrationMonthList, Qt::Key_End);
        QCOMPARE(w.registrationMonth, 12);
    }

    void enteringDisplacementOrWeightEmptiesIt()
    {
        MainWindowFixture f;
        MainWindow& w = *f.window;
        w.activateWindow();
        QTest::mouseClick(w.displacement, Qt::LeftButton);
        QVERIFY(w.displacement->text().isEmpty());
        QTest::keyClicks(w.displacement, QStringLiteral("1598"));
        QCOMPARE(w.displacement->text(), QStringLiteral("1598"));
        QTest::keyClick(w.displacement, Qt::Key_Tab); // on to the weight, which empties too
        QCOMPARE(QApplication::focusWidget(), w.weight);
        QVERIFY(w.weight->text().isEmpty());
        // Tabbing back loses what was typed before.
        QTest::keyClick(w.weight, Qt::Key_Backtab);
        QVERIFY(w.displacement->text().isEmpty());
    }

    void digitFieldsRefuseOtherKeys()
    {
        MainWindowFixture f;
        MainWindow& w = *f.window;
        w.registrationYear->clear();
        QTest::keyClicks(w.registrationYear, QStringLiteral("20a1,5x9"));
        QCOMPARE(w.registrationYear->text(), QStringLiteral("2015"));
        QTest::keyClicks(w.plate, QStringLiteral("b-ab 12"));
        QCOMPARE(w.plate->text(), QStringLiteral("B-AB 12"));
    }

    void menuOpensOnlyFromItsPicture()
    {
        MainWindowFixture f;
        MainWindow& w = *f.window;
        QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(200, 440));
        QTest::mouseClick(w.titleStrip, Qt::RightButton, {}, QPoint(150, 15));
        QVERIFY(!w.popupMenu->isVisible());

        QTest::mouseClick(w.menuButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.popupMenu->isVisible(), 2000);
        QCOMPARE(w.popupMenu->pos(), w.pos() + QPoint(10, 40));
        QStringList items;
        for (QAction* action : w.popupMenu->actions())
            items << (action->isSeparator() ? QStringLiteral("-")
                                            : action->text().remove(QLatin1Char('&')));
        QCOMPARE(items, (QStringList{QStringLiteral("Öffnen"), QStringLiteral("Speichern..."),
                                     QStringLiteral("Drucken"), QStringLiteral("-"),
                                     QStringLiteral("Umrechnen"), QStringLiteral("Update"),
                                     QStringLiteral("-"), QStringLiteral("Hilfe"),
                                     QStringLiteral("Über..."), QStringLiteral("-"),
                                     QStringLiteral("Beenden")}));
        w.popupMenu->close();
    }

    void titleStripMovesTheWindowWithAnyButton_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void titleStripMovesTheWindowWithAnyButton()
    {
        QFETCH(Qt::MouseButton, button);
        MainWindowFixture f;
        MainWindow& w = *f.window;
        const QPoint start = w.pos();
        QTest::mousePress(w.titleStrip, button, {}, QPoint(150, 15));
        QTest::mouseMove(w.titleStrip, QPoint(190, 45));
        QTest::mouseRelease(w.titleStrip, button, {}, QPoint(190, 45));
        QCOMPARE(w.pos(), start + QPoint(40, 30));

        // Elsewhere a drag moves nothing.
        QTest::mousePress(&w, button, {}, QPoint(200, 440));
        QTest::mouseMove(&w, QPoint(240, 460));
        QTest::mouseRelease(&w, button, {}, QPoint(240, 460));
        QCOMPARE(w.pos(), start + QPoint(40, 30));
    }

    void helpOpensTheStartPage()
    {
        MainWindowFixture f;
        MainWindow& w = *f.window;
        const QUrl startPage =
            QUrl::fromLocalFile(w.programFolder + QStringLiteral("hilfe/index.html"));
        QVERIFY(!w.findChild<QTextBrowser*>(QStringLiteral("HelpText")));
        QTest::keyClick(w.plate, Qt::Key_F1);
        auto* help = w.findChild<QTextBrowser*>(QStringLiteral("HelpText"));
        QVERIFY(help);
        QVERIFY(help->window()->isVisible());
        QCOMPARE(help->source(), startPage);
        help->window()->close();
        w.helpAction->trigger();
        QVERIFY(help->window()->isVisible());
        QCOMPARE(help->source(), startPage);
        // Nothing goes to the desktop.
        QVERIFY(f.shell.openedUrls.isEmpty());
    }

    void everyClosePathDeletesTheExchangeFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("close picture") << QStringLiteral("Image2");
        QTest::newRow("button") << QStringLiteral("SpeedButton4");
        QTest::newRow("menu item") << QStringLiteral("Beenden1");
        QTest::newRow("window system") << QStringLiteral("close");
    }

    void everyClosePathDeletesTheExchangeFile()
    {
        QFETCH(QString, path);
        MainWindowFixture f;
        MainWindow& w = *f.window;
        QCOMPARE(QFileInfo(w.updateExchangeFilePath).fileName(),
                 QStringLiteral("mainwindowtest.dat"));
        QFile exchange(w.updateExchangeFilePath);
        QVERIFY(exchange.open(QIODevice::WriteOnly));
        exchange.close();

        if (path == QLatin1String("Image2"))
            QTest::mouseClick(w.closeButton, Qt::LeftButton);
        else if (path == QLatin1String("SpeedButton4"))
            QTest::mouseClick(w.quitButton, Qt::LeftButton);
        else if (path == QLatin1String("Beenden1"))
            w.quitAction->trigger();
        else
            w.close();
        QVERIFY(!w.isVisible());
        QVERIFY(!QFile::exists(w.updateExchangeFilePath));
    }

    void dataFolderIsCreatedInTheUsersDataFolder()
    {
        QTemporaryDir data;
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        MainWindowFixture f;
        qputenv("XDG_DATA_HOME", saved);
        QCOMPARE(f.window->dataFolder, data.path() + QStringLiteral("/melvast/"));
        QVERIFY(QFileInfo(f.window->dataFolder).isDir());
    }

    void dataFolderFallsBackToTheProgramFolder()
    {
        QTemporaryDir data;
        // A file where the data folder should be: the folder cannot be made.
        const QString blocker = data.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker));
        MainWindowFixture f;
        qputenv("XDG_DATA_HOME", saved);
        QCOMPARE(f.window->dataFolder, f.window->programFolder);
        QCOMPARE(f.messages.requests.size(), 0);
    }
};

ZORVIK_GUI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
