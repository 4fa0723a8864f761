// Saving and opening vehicle files through the main window's menu, and printing the data sheet.
#include "GuiTestMain.h"
#include "MessageRecorder.h"
#include "PdfText.h"
#include "PrintDialogAnswerer.h"
#include "TestFiles.h"
#include "VehicleFileFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTest>

using namespace zorvik;
using namespace zorvik::testing;

class MainWindowFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_files.start(); }
    void cleanup() { m_files.stop(); }

    void dialogsStartInTheDataFolder()
    {
        FileDialogAnswerer dialogs; // cancels both
        for (QAction* item :
             {m_files.window->openAction, m_files.window->saveAction, m_files.window->printAction})
            QVERIFY(item->isEnabled());
        m_files.window->saveAction->trigger();
        m_files.window->openAction->trigger();

        QCOMPARE(dialogs.requests.size(), 2);
        const FileDialogRequest save = dialogs.requests[0];
        QCOMPARE(save.mode, FileDialogMode::Save);
        QCOMPARE(save.folder, m_files.window->dataFolder);
        QCOMPARE(save.proposedName, QStringLiteral("untitled.txt"));
        QCOMPARE(save.filter, QStringLiteral("TXT (*.txt)"));
        const FileDialogRequest open = dialogs.requests[1];
        QCOMPARE(open.mode, FileDialogMode::Open);
        QCOMPARE(open.folder, m_files.window->dataFolder);
        QCOMPARE(open.filter, QStringLiteral("text (*.txt)"));
        QVERIFY(m_files.window->dataFolder.endsWith(QStringLiteral("/melvast/")));
        QVERIFY(QDir(m_files.window->dataFolder).exists());
        QVERIFY(m_files.window->currentVehicleFile.isEmpty());
        QVERIFY(QDir(m_files.window->dataFolder).entryList(QDir::Files).isEmpty());
    }

    void savesAndOpensAFreshWindow()
    {
        const QString path = m_files.dir->filePath(QStringLiteral("fresh.txt"));
        const QString month = m_files.window->registrationMonthList->currentText();
        const QString year = m_files.window->registrationYear->text();
        m_files.save(path);

        QCOMPARE(m_files.window->currentVehicleFile, path);
        QCOMPARE(readFile(path),
                 QStringLiteral(" \r\n%1\r\n%2\r\n \r\n \r\nDiesel\r\nEuro 4\r\n \r\n0\r\n "
                                "\r\n0\r\n \r\n")
                     .arg(month, year)
                     .toLatin1());

        m_files.window->clearVehicle();
        m_files.open(path);
        QCOMPARE(m_files.window->registrationMonthList->currentText(), month);
        QCOMPARE(m_files.window->registrationMonth,
                 m_files.window->registrationMonthList->currentIndex() + 1);
        QCOMPARE(m_files.window->registrationYear->text(), year);
        QCOMPARE(m_files.window->displacement->text(), QStringLiteral("0"));
        QCOMPARE(m_files.window->weight->text(), QStringLiteral("0"));
        QCOMPARE(m_files.window->fuelType->currentText(), QStringLiteral("Diesel"));
        QCOMPARE(m_files.window->emissionNorm->currentText(), QStringLiteral("Euro 4"));
        for (QLineEdit* edit :
             {m_files.window->plate, m_files.window->maker, m_files.window->vehicleType,
              m_files.window->mileage, m_files.window->consumption})
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }

    void savesAndOpensAFilledVehicle()
    {
        m_files.fillExampleVehicle();
        const QString path = m_files.dir->filePath(QStringLiteral("golf.txt"));
        m_files.save(path);
        QCOMPARE(readFile(path), kExampleFile);

        m_files.window->clearVehicle();
        m_files.window->fuelType->setCurrentIndex(2);
        m_files.window->emissionNorm->setCurrentIndex(0);
        m_files.window->taxResult->setText(QStringLiteral("99,00"));
        m_files.open(path);

        QCOMPARE(m_files.window->plate->text(), QStringLiteral("B-AB 123"));
        QCOMPARE(m_files.window->registrationMonthList->currentText(), QStringLiteral("März"));
        QCOMPARE(m_files.window->registrationMonth, 3);
        QCOMPARE(m_files.window->registrationYear->text(), QStringLiteral("2015"));
        QCOMPARE(m_files.window->maker->text(), QStringLiteral("VW"));
        QCOMPARE(m_files.window->vehicleType->text(), QStringLiteral("Golf"));
        QCOMPARE(m_files.window->fuelType->currentText(), QStringLiteral("Diesel"));
        QCOMPARE(m_files.window->emissionNorm->currentText(), QStringLiteral("Euro 6"));
        QCOMPARE(m_files.window->consumption->text(), QStringLiteral("4,5"));
        QCOMPARE(m_files.window->weight->text(), QStringLiteral("1800"));
        QCOMPARE(m_files.window->mileage->text(), QStringLiteral("15000"));
        QCOMPARE(m_files.window->displacement->text(), QStringLiteral("1598"));
        // The mileage brings the CO2 values back; the tax result stays as it was.
        QCOMPARE(m_files.window->co2PerKm->text(), QStringLiteral("119"));
        QCOMPARE(m_files.window->co2PerYear->text(), QStringLiteral("1,8"));
        QCOMPARE(m_files.window->co2PerYearUnit->text(), QStringLiteral("t"));
        QCOMPARE(m_files.window->taxResult->text(), QStringLiteral("99,00"));
    }

    void opensFilesOfEveryShape_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("monthIndex"); // -1: none shown
        QTest::addColumn<int>("registrationMonth");
        QTest::addColumn<QString>("texts"); // plate|year|consumption
        QTest::addColumn<int>("fuelType");
        QTest::addColumn<int>("emissionNorm");

        // Before each file: plate "ALT", May 1999, Benzin, Euro 2, consumption 9,9.
        const QString unchanged = QStringLiteral("ALT|1999|9,9");
        const QString plateOnly = QStringLiteral("NEU||");
        QTest::newRow("one line changes nothing")
            << QByteArray("NEU\r\n") << 4 << 5 << unchanged << 1 << 1;
        QTest::newRow("empty file changes nothing")
            << QByteArray() << 4 << 5 << unchanged << 1 << 1;
        QTest::newRow("two lines") << QByteArray("NEU\r\n3") << 2 << 3 << plateOnly << 1 << 1;
        QTest::newRow("month 03") << QByteArray("NEU\n03\n") << 2 << 3 << plateOnly << 1 << 1;
        QTest::newRow("month MÄRZ")
            << QByteArray("NEU\rM\xC4RZ\r") << 2 << 3 << plateOnly << 1 << 1;
        QTest::newRow("month 10") << QByteArray("NEU\r\n10") << 9 << 10 << plateOnly << 1 << 1;
        QTest::newRow("month 13: none")
            << QByteArray("NEU\r\n13") << -1 << -1 << plateOnly << 1 << 1;
        QTest::newRow("month 00: none")
            << QByteArray("NEU\r\n00") << -1 << -1 << plateOnly << 1 << 1;
        QTest::newRow("eleven lines: no consumption")
            << QByteArray("NEU\r\nMai\r\n2019\r\nM\r\nT\r\nDiesel\r\nEuro5\r\n6,1\r\n1400\r\n"
                          "\r\n1200\r\n")
            << 4 << 5 << QStringLiteral("NEU|2019|") << 0 << 4;
        QTest::newRow("more than twelve lines, lower-case fuel, norm with blank before")
            << QByteArray("NEU\r\nMai\r\n2019\r\nM\r\nT\r\ndiesel\r\n Euro 5\r\n6,1\r\n1400\r\n"
                          "\r\n1200\r\n6,1\r\nBenzin\r\nEuro 6\r\n")
            << 4 << 5 << QStringLiteral("NEU|2019|6,1") << 1 << 4;
    }

    void opensFilesOfEveryShape()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, monthIndex);
        QFETCH(int, registrationMonth);
        QFETCH(QString, texts);
        QFETCH(int, fuelType);
        QFETCH(int, emissionNorm);

        QTest::keyClicks(m_files.window->plate, QStringLiteral("alt"));
        m_files.window->registrationMonthList->setCurrentIndex(4);
        m_files.window->chooseRegistrationMonth(4);
        m_files.window->registrationYear->setText(QStringLiteral("1999"));
        m_files.window->fuelType->setCurrentIndex(1);
        m_files.window->emissionNorm->setCurrentIndex(1);
        m_files.window->consumption->setText(QStringLiteral("9,9"));

        const QString path = m_files.dir->filePath(QStringLiteral("shape.txt"));
        QVERIFY(writeFile(path, file));
        MessageRecorder messages;
        m_files.open(path);

        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(m_files.window->registrationMonthList->currentIndex(), monthIndex);
        QCOMPARE(m_files.window->registrationMonthList->count(), 12);
        QCOMPARE(m_files.window->registrationMonth, registrationMonth);
        QCOMPARE(m_files.window->plate->text() + QLatin1Char('|') +
                     m_files.window->registrationYear->text() + QLatin1Char('|') +
                     m_files.window->consumption->text(),
                 texts);
        QCOMPARE(m_files.window->fuelType->currentIndex(), fuelType);
        QCOMPARE(m_files.window->emissionNorm->currentIndex(), emissionNorm);
    }

    void opensMarkedFilesAndSavesInTheirEncoding_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QString>("codec");
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") << "UTF-8";
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE") << "UTF-16LE";
        QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF") << "UTF-16BE";
    }

    void opensMarkedFilesAndSavesInTheirEncoding()
    {
        QFETCH(QByteArray, mark);
        QFETCH(QString, codec);
        QStringEncoder encoder(qPrintable(codec));
        const QString content = QStringLiteral("M-ÜL 1\r\nMärz\r\n2018\r\nMüller\r\n");
        const QString path = m_files.dir->filePath(QStringLiteral("marked.txt"));
        QVERIFY(writeFile(path, mark + QByteArray(encoder.encode(content))));
        m_files.open(path);
        QCOMPARE(m_files.window->registrationMonthList->currentText(), QStringLiteral("März"));
        QCOMPARE(m_files.window->maker->text(), QStringLiteral("Müller"));

        const QString copy = m_files.dir->filePath(QStringLiteral("copy.txt"));
        m_files.save(copy);
        const QByteArray saved = readFile(copy);
        QVERIFY(saved.startsWith(mark + QByteArray(encoder.encode(content))));

        // Every later save too, until another file is opened.
        m_files.save(copy);
        QVERIFY(readFile(copy).startsWith(mark));
    }

    void savesTextOutsideTheAnsiCodePageAsUtf8()
    {
        m_files.fillExampleVehicle();
        m_files.window->maker->setText(QStringLiteral("Łada"));
        const QString path = m_files.dir->filePath(QStringLiteral("lada.txt"));
        m_files.save(path);
        const QByteArray saved = readFile(path);
        QVERIFY(saved.startsWith("\xEF\xBB\xBF"
                                 "B-AB 123\r\nM\xC3\xA4rz\r\n"));
        QVERIFY(saved.contains("\r\n\xC5\x81"
                               "ada\r\n"));

        m_files.window->clearVehicle();
        m_files.open(path);
        QCOMPARE(m_files.window->maker->text(), QStringLiteral("Łada"));
    }

    void printsTheWindowsFields()
    {
        m_files.fillExampleVehicle();
        m_files.window->calculateCo2(nullptr);
        m_files.window->taxResult->setText(QStringLiteral("190,00"));
        PrintDialogAnswerer dialog;
        dialog.pdfPath = m_files.dir->filePath(QStringLiteral("sheet.pdf"));
        MessageRecorder messages;
        m_files.window->printAction->trigger();

        QCOMPARE(messages.texts(), QStringList());
        const QString text = pdfText(dialog.pdfPath);
        const QStringList expected = {
            QStringLiteral("CO2 Emissionen"),
            QStringLiteral("Rubrik"),
            QStringLiteral("Eintrag"),
            QStringLiteral("Kennzeichen:"),
            QStringLiteral("B-AB 123"),
            QStringLiteral("Erstzulassung Monat/Jahr:"),
            QStringLiteral("März/2015"),
            QStringLiteral("Hersteller:"),
            QStringLiteral("VW"),
            QStringLiteral("Typ:"),
            QStringLiteral("Golf"),
            QStringLiteral("Abgasnorm:"),
            QStringLiteral("Euro 6"),
            QStringLiteral("Kraftstoffart:"),
            QStringLiteral("Diesel"),
            QStringLiteral("Hubraum ccm:"),
            QStringLiteral("1598"),
            QStringLiteral("Laufleistung/Jahr:"),
            QStringLiteral("15000"),
            QStringLiteral("Zul. Gesamtgewicht Kg:"),
            QStringLiteral("1800"),
            QStringLiteral("(Norm)Verbrauch:"),
            QStringLiteral("4,5"),
            QStringLiteral("CO2/Jahr:"),
            QStringLiteral("1,8 t"),
            QStringLiteral("CO2-Emissionen:"),
            QStringLiteral("119g/Km"),
            QStringLiteral("Steuer:"),
            QStringLiteral("190,00 €"),
            QStringLiteral("Page: 1 / 1"),
        };
        for (const QString& part : expected)
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in:\n") + text));
    }

    // What printing fails with reaches the user from the print command.
    void showsWhyPrintingFailed()
    {
        PrintDialogAnswerer dialog;
        dialog.pdfPath = m_files.dir->filePath(QStringLiteral("missing-folder/sheet.pdf"));
        MessageRecorder messages;
        m_files.window->findChild<QAction*>(QStringLiteral("Drucken2"))->trigger();

        QCOMPARE(messages.texts(),
                 QStringList{QStringLiteral("Das Datenblatt konnte nicht gedruckt werden.")});
        QCOMPARE(messages.requests.value(0).icon, MessageIcon::Error);
        QCOMPARE(messages.requests.value(0).caption, programTitle());
    }

private:
    VehicleFileFixture m_files;
};

ZORVIK_GUI_TEST_MAIN(MainWindowFilesTest)
#include "MainWindowFilesTest.moc"
