#include "AboutBox.h"
#include "GuiTestMain.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "ProgramVersion.h"
#include "ShellRecorder.h"
#include "UnitConverterWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zorvik;

namespace {

// Chooses a menu item whose window opens modally, lets `look` see the window while it is open,
// then closes it. A window left open is closed after 5 s, so the test cannot hang.
void chooseModal(QAction* item, QDialog& window, const std::function<void()>& look)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &window, &QDialog::reject);
    guard.start(5000);
    QTimer::singleShot(0, &window, [&window, look] {
        look();
        window.reject();
    });
    item->trigger();
}

} // namespace

class MainWindowToolsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void umrechnenOpensTheConverterModallyAndFresh();
    void aboutBoxShowsTheRunningProgramsVersionAtEveryOpening();
    void windowMadeOnFirstUseOnceAndKept();

private:
    std::unique_ptr<testing::ShellRecorder> m_shell;
    std::unique_ptr<testing::MessageRecorder> m_messages;
    std::unique_ptr<MainWindow> m_rechner;
    AboutBox* m_about = nullptr;
    UnitConverterWindow* m_umrech = nullptr;
};

void MainWindowToolsTest::init()
{
    m_shell = std::make_unique<testing::ShellRecorder>();
    m_messages = std::make_unique<testing::MessageRecorder>();
    m_rechner = std::make_unique<MainWindow>();
    m_about = new AboutBox(m_rechner.get());
    m_umrech = new UnitConverterWindow(m_rechner.get());
    m_rechner->attachWindows({m_about, m_umrech, nullptr, nullptr});
    m_rechner->show();
}

void MainWindowToolsTest::cleanup()
{
    m_rechner.reset();
    m_messages.reset();
    m_shell.reset();
}

void MainWindowToolsTest::umrechnenOpensTheConverterModallyAndFresh()
{
    QVERIFY(m_rechner->Umrechnen1->isEnabled());
    for (int opening = 0; opening < 2; ++opening) {
        QWidget* modal = nullptr;
        QString kw;
        chooseModal(m_rechner->Umrechnen1, *m_umrech, [&] {
            modal = QApplication::activeModalWidget();
            kw = m_umrech->LEditKW->text();
            // Left behind for the next opening, which must not show it.
            m_umrech->LEditKW->setText(QStringLiteral("75"));
        });
        QCOMPARE(modal, m_umrech);
        QCOMPARE(kw, QStringLiteral("1"));
        QVERIFY(!m_umrech->isVisible());
    }
}

void MainWindowToolsTest::aboutBoxShowsTheRunningProgramsVersionAtEveryOpening()
{
    QVERIFY(m_rechner->ber1->isEnabled());
    for (int opening = 0; opening < 2; ++opening) {
        QWidget* modal = nullptr;
        QString version;
        chooseModal(m_rechner->ber1, *m_about, [&] {
            modal = QApplication::activeModalWidget();
            version = m_about->LabelVersion->text();
            m_about->LabelVersion->setText(QStringLiteral("RelNo"));
        });
        QCOMPARE(modal, m_about);
        QCOMPARE(version, GetProgramVersion());
    }
}

// The program makes its other windows when they are first opened, not before the main window shows.
void MainWindowToolsTest::windowMadeOnFirstUseOnceAndKept()
{
    int made = 0;
    UnitConverterWindow* umrech = nullptr;
    m_rechner->attachWindows({{},
                              CompanionWindow<UnitConverterWindow>([&] {
                                  ++made;
                                  return umrech = new UnitConverterWindow(m_rechner.get());
                              }),
                              {},
                              {}});
    QVERIFY(QTest::qWaitForWindowExposed(m_rechner.get()));
    QCOMPARE(made, 0);
    QVERIFY(m_rechner->Umrechnen1->isEnabled());
    QVERIFY(!m_rechner->ber1->isEnabled());
    for (int opening = 0; opening < 2; ++opening) {
        QWidget* modal = nullptr;
        QTimer::singleShot(0, m_rechner.get(), [&] {
            modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
        m_rechner->Umrechnen1->trigger();
        QCOMPARE(modal, umrech);
    }
    QCOMPARE(made, 1);
}

ZORVIK_GUI_TEST_MAIN(MainWindowToolsTest)

#include "MainWindowToolsTest.moc"
