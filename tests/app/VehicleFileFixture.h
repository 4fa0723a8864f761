#pragma once

#include "FileDialogAnswerer.h"
#include "MainWindow.h"
#include "ShellRecorder.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace zorvik::testing {

// The example vehicle as the program stores it.
inline const QByteArray kExampleFile =
    "B-AB 123\r\nM\xE4rz\r\n2015\r\nVW\r\nGolf\r\nDiesel\r\nEuro 6\r\n"
    "4,5\r\n1800\r\n15000\r\n1598\r\n4,5\r\n";

// A shown main window with a folder for its vehicle files; the file dialogs answer what the test
// names and the desktop is recorded.
class VehicleFileFixture {
public:
    void start()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        m_shell = std::make_unique<ShellRecorder>();
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void stop()
    {
        window.reset();
        m_shell.reset();
    }

    // Types the example vehicle of kExampleFile into the window.
    void fillExampleVehicle()
    {
        QTest::keyClicks(window->plate, QStringLiteral("b-ab 123"));
        window->registrationMonthList->setCurrentIndex(2);
        window->registrationYear->clear();
        QTest::keyClicks(window->registrationYear, QStringLiteral("2015"));
        QTest::keyClicks(window->maker, QStringLiteral("VW"));
        QTest::keyClicks(window->vehicleType, QStringLiteral("Golf"));
        window->fuelType->setCurrentIndex(0);
        window->emissionNorm->setCurrentIndex(5);
        QTest::keyClicks(window->consumption, QStringLiteral("4,5"));
        window->weight->clear();
        QTest::keyClicks(window->weight, QStringLiteral("1800"));
        QTest::keyClicks(window->mileage, QStringLiteral("15000"));
        window->displacement->clear();
        QTest::keyClicks(window->displacement, QStringLiteral("1598"));
    }

    // Saves through the menu, with the file dialog answering `path`.
    void save(const QString& path)
    {
        FileDialogAnswerer dialogs;
        dialogs.answers.enqueue(path);
        window->saveAction->trigger();
        QCOMPARE(dialogs.requests.size(), 1);
    }

    // Opens through the menu, with the file dialog answering `path`.
    void open(const QString& path)
    {
        FileDialogAnswerer dialogs;
        dialogs.answers.enqueue(path);
        window->openAction->trigger();
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(window->currentVehicleFile, path);
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;

private:
    std::unique_ptr<ShellRecorder> m_shell;
};

} // namespace zorvik::testing
