#include "FileDialogAnswerer.h"
#include "GuiTestMain.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "PdfText.h"
#include "PrintDialogAnswerer.h"
#include "ShellRecorder.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace zorvik;
using namespace zorvik::testing;

namespace {

// The example vehicle as the program stores it.
const QByteArray kExampleFile = "B-AB 123\r\nM\xE4rz\r\n2015\r\nVW\r\nGolf\r\nDiesel\r\nEuro 6\r\n"
                                "4,5\r\n1800\r\n15000\r\n1598\r\n4,5\r\n";

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes beyond `bytes` fail (as on a full disk) while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace

class MainWindowFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_shell = std::make_unique<ShellRecorder>();
        m_form = std::make_unique<MainWindow>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup()
    {
        m_form.reset();
        m_shell.reset();
    }

    void dialogsStartInTheDataFolder()
    {
        FileDialogAnswerer dialogs; // cancels both
        for (QAction* item : {m_form->openAction, m_form->saveAction, m_form->printAction})
            QVERIFY(item->isEnabled());
        m_form->saveAction->trigger();
        m_form->openAction->trigger();

        QCOMPARE(dialogs.requests.size(), 2);
        const FileDialogRequest save = dialogs.requests[0];
        QCOMPARE(save.mode, FileDialogMode::Save);
        QCOMPARE(save.folder, m_form->dataFolder);
        QCOMPARE(save.proposedName, QStringLiteral("untitled.txt"));
        QCOMPARE(save.filter, QStringLiteral("TXT (*.txt)"));
        const FileDialogRequest open = dialogs.requests[1];
        QCOMPARE(open.mode, FileDialogMode::Open);
        QCOMPARE(open.folder, m_form->dataFolder);
        QCOMPARE(open.filter, QStringLiteral("text (*.txt)"));
        QVERIFY(m_form->dataFolder.endsWith(QStringLiteral("/melvast/")));
        QVERIFY(QDir(m_form->dataFolder).exists());
        QVERIFY(m_form->currentVehicleFile.isEmpty());
        QVERIFY(QDir(m_form->dataFolder).entryList(QDir::Files).isEmpty());
    }

    void savesAndOpensAFreshWindow()
    {
        const QString path = m_dir->filePath(QStringLiteral("fresh.txt"));
        const QString month = m_form->registrationMonthList->currentText();
        const QString year = m_form->registrationYear->text();
        save(path);

        QCOMPARE(m_form->currentVehicleFile, path);
        QCOMPARE(readAll(path),
                 QStringLiteral(" \r\n%1\r\n%2\r\n \r\n \r\nDiesel\r\nEuro 4\r\n \r\n0\r\n "
                                "\r\n0\r\n \r\n")
                     .arg(month, year)
                     .toLatin1());

        m_form->clearVehicle();
        open(path);
        QCOMPARE(m_form->registrationMonthList->currentText(), month);
        QCOMPARE(m_form->registrationMonth, m_form->registrationMonthList->currentIndex() + 1);
        QCOMPARE(m_form->registrationYear->text(), year);
        QCOMPARE(m_form->displacement->text(), QStringLiteral("0"));
        QCOMPARE(m_form->weight->text(), QStringLiteral("0"));
        QCOMPARE(m_form->fuelType->currentText(), QStringLiteral("Diesel"));
        QCOMPARE(m_form->emissionNorm->currentText(), QStringLiteral("Euro 4"));
        for (QLineEdit* edit : {m_form->plate, m_form->maker, m_form->vehicleType, m_form->mileage,
                                m_form->consumption})
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }

    void savesAndOpensAFilledVehicle()
    {
        fillExampleVehicle();
        const QString path = m_dir->filePath(QStringLiteral("golf.txt"));
        save(path);
        QCOMPARE(readAll(path), kExampleFile);

        m_form->clearVehicle();
        m_form->fuelType->setCurrentIndex(2);
        m_form->emissionNorm->setCurrentIndex(0);
        m_form->taxResult->setText(QStringLiteral("99,00"));
        open(path);

        QCOMPARE(m_form->plate->text(), QStringLiteral("B-AB 123"));
        QCOMPARE(m_form->registrationMonthList->currentText(), QStringLiteral("März"));
        QCOMPARE(m_form->registrationMonth, 3);
        QCOMPARE(m_form->registrationYear->text(), QStringLiteral("2015"));
        QCOMPARE(m_form->maker->text(), QStringLiteral("VW"));
        QCOMPARE(m_form->vehicleType->text(), QStringLiteral("Golf"));
        QCOMPARE(m_form->fuelType->currentText(), QStringLiteral("Diesel"));
        QCOMPARE(m_form->emissionNorm->currentText(), QStringLiteral("Euro 6"));
        QCOMPARE(m_form->consumption->text(), QStringLiteral("4,5"));
        QCOMPARE(m_form->weight->text(), QStringLiteral("1800"));
        QCOMPARE(m_form->mileage->text(), QStringLiteral("15000"));
        QCOMPARE(m_form->displacement->text(), QStringLiteral("1598"));
        // The mileage brings the CO2 values back; the tax result stays as it was.
        QCOMPARE(m_form->co2PerKm->text(), QStringLiteral("119"));
        QCOMPARE(m_form->co2PerYear->text(), QStringLiteral("1,8"));
        QCOMPARE(m_form->co2PerYearUnit->text(), QStringLiteral("t"));
        QCOMPARE(m_form->taxResult->text(), QStringLiteral("99,00"));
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

        QTest::keyClicks(m_form->plate, QStringLiteral("alt"));
        m_form->registrationMonthList->setCurrentIndex(4);
        m_form->chooseRegistrationMonth(4);
        m_form->registrationYear->setText(QStringLiteral("1999"));
        m_form->fuelType->setCurrentIndex(1);
        m_form->emissionNorm->setCurrentIndex(1);
        m_form->consumption->setText(QStringLiteral("9,9"));

        const QString path = m_dir->filePath(QStringLiteral("shape.txt"));
        QVERIFY(writeAll(path, file));
        MessageRecorder messages;
        open(path);

        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(m_form->registrationMonthList->currentIndex(), monthIndex);
        QCOMPARE(m_form->registrationMonthList->count(), 12);
        QCOMPARE(m_form->registrationMonth, registrationMonth);
        QCOMPARE(m_form->plate->text() + QLatin1Char('|') + m_form->registrationYear->text() +
                     QLatin1Char('|') + m_form->consumption->text(),
                 texts);
        QCOMPARE(m_form->fuelType->currentIndex(), fuelType);
        QCOMPARE(m_form->emissionNorm->currentIndex(), emissionNorm);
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
        const QString path = m_dir->filePath(QStringLiteral("marked.txt"));
        QVERIFY(writeAll(path, mark + QByteArray(encoder.encode(content))));
        open(path);
        QCOMPARE(m_form->registrationMonthList->currentText(), QStringLiteral("März"));
        QCOMPARE(m_form->maker->text(), QStringLiteral("Müller"));

        const QString copy = m_dir->filePath(QStringLiteral("copy.txt"));
        save(copy);
        const QByteArray saved = readAll(copy);
        QVERIFY(saved.startsWith(mark + QByteArray(encoder.encode(content))));

        // Every later save too, until another file is opened.
        save(copy);
        QVERIFY(readAll(copy).startsWith(mark));
    }

    void savesTextOutsideTheAnsiCodePageAsUtf8()
    {
        fillExampleVehicle();
        m_form->maker->setText(QStringLiteral("Łada"));
        const QString path = m_dir->filePath(QStringLiteral("lada.txt"));
        save(path);
        const QByteArray saved = readAll(path);
        QVERIFY(saved.startsWith("\xEF\xBB\xBF"
                                 "B-AB 123\r\nM\xC3\xA4rz\r\n"));
        QVERIFY(saved.contains("\r\n\xC5\x81"
                               "ada\r\n"));

        m_form->clearVehicle();
        open(path);
        QCOMPARE(m_form->maker->text(), QStringLiteral("Łada"));
    }

    void failedSaveLeavesTheOldFileIntact()
    {
        const QString path = m_dir->filePath(QStringLiteral("old.txt"));
        QVERIFY(writeAll(path, kExampleFile));
        fillExampleVehicle();
        m_form->maker->setText(QStringLiteral("Volkswagen Nutzfahrzeuge"));
        MessageRecorder messages;
        {
            FileSizeLimit full(16);
            save(path);
        }
        QCOMPARE(readAll(path), kExampleFile);
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests[0].icon, MessageIcon::Error);
        QCOMPARE(messages.requests[0].caption, programTitle());
        QVERIFY2(!messages.requests[0].text.isEmpty(), qPrintable(messages.requests[0].text));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("old.txt")});
    }

    void reportsAFileThatCannotBeCreated()
    {
        const QString notAFolder = m_dir->filePath(QStringLiteral("plain"));
        QVERIFY(writeAll(notAFolder, "x"));
        MessageRecorder messages;
        save(notAFolder + QStringLiteral("/vehicle.txt"));
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests[0].caption, programTitle());
        QVERIFY(!messages.requests[0].text.isEmpty());
    }

    void reportsAFileThatCannotBeRead()
    {
        fillExampleVehicle();
        MessageRecorder messages;
        open(m_dir->filePath(QStringLiteral("missing.txt")));
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests[0].caption, programTitle());
        QVERIFY(!messages.requests[0].text.isEmpty());
        QCOMPARE(m_form->plate->text(), QStringLiteral("B-AB 123"));
    }

    // Opening either would freeze the window or fill the memory.
    void refusesWhatCannotBeAVehicleFile_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("message");
        QTest::newRow("named pipe") << true
                                    << QStringLiteral("„fahrzeug.txt“ ist keine gewöhnliche Datei "
                                                      "und kann nicht geöffnet werden.");
        QTest::newRow("far too large") << false
                                       << QStringLiteral("Die Datei „fahrzeug.txt“ ist zu groß "
                                                         "(mehr als 64 KB) und kann nicht "
                                                         "geöffnet werden.");
    }

    void refusesWhatCannotBeAVehicleFile()
    {
        QFETCH(bool, pipe);
        QFETCH(QString, message);
        const QString path = m_dir->filePath(QStringLiteral("fahrzeug.txt"));
        if (pipe) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kExampleFile));
            QVERIFY(file.resize(256 * 1024 * 1024)); // sparse: nothing is stored
        }
        fillExampleVehicle();
        MessageRecorder messages;
        open(path);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.requests[0].caption, programTitle());
        QCOMPARE(m_form->plate->text(), QStringLiteral("B-AB 123"));
    }

    void printsTheWindowsFields()
    {
        fillExampleVehicle();
        m_form->calculateCo2(nullptr);
        m_form->taxResult->setText(QStringLiteral("190,00"));
        PrintDialogAnswerer dialog;
        dialog.pdfPath = m_dir->filePath(QStringLiteral("sheet.pdf"));
        MessageRecorder messages;
        m_form->printAction->trigger();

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

private:
    void fillExampleVehicle()
    {
        QTest::keyClicks(m_form->plate, QStringLiteral("b-ab 123"));
        m_form->registrationMonthList->setCurrentIndex(2);
        m_form->registrationYear->clear();
        QTest::keyClicks(m_form->registrationYear, QStringLiteral("2015"));
        QTest::keyClicks(m_form->maker, QStringLiteral("VW"));
        QTest::keyClicks(m_form->vehicleType, QStringLiteral("Golf"));
        m_form->fuelType->setCurrentIndex(0);
        m_form->emissionNorm->setCurrentIndex(5);
        QTest::keyClicks(m_form->consumption, QStringLiteral("4,5"));
        m_form->weight->clear();
        QTest::keyClicks(m_form->weight, QStringLiteral("1800"));
        QTest::keyClicks(m_form->mileage, QStringLiteral("15000"));
        m_form->displacement->clear();
        QTest::keyClicks(m_form->displacement, QStringLiteral("1598"));
    }

    void save(const QString& path)
    {
        FileDialogAnswerer dialogs;
        dialogs.answers.enqueue(path);
        m_form->saveAction->trigger();
        QCOMPARE(dialogs.requests.size(), 1);
    }

    void open(const QString& path)
    {
        FileDialogAnswerer dialogs;
        dialogs.answers.enqueue(path);
        m_form->openAction->trigger();
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(m_form->currentVehicleFile, path);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ShellRecorder> m_shell;
    std::unique_ptr<MainWindow> m_form;
};

ZORVIK_GUI_TEST_MAIN(MainWindowFilesTest)
#include "MainWindowFilesTest.moc"
