// Measures how soon the help window shows after F1 in the real main window, for the benchmarks.
//
//   HelpDriver
// Shows the main window as the program does, waits until it has been painted and the work after
// its first paint is done, then presses F1 in it. Prints the milliseconds from the key until the
// help window's text has been painted, and from the key until the help window is made and asked
// to show (before the window system has mapped it).
#include "ErrorHandlingApplication.h"
#include "HelpWindowControls.h"
#include "MainWindow.h"
#include "PaintingThreads.h"
#include "ProgramLook.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Notes the end of the first paint of a widget and ends the run.
class PaintWatch : public QObject {
public:
    PaintWatch(Clock::time_point pressed, double shownAfter)
        : m_pressed(pressed)
        , m_shownAfter(shownAfter)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // After the paint has been done and handed to the window system.
            QTimer::singleShot(0, [this] {
                std::printf("%.2f %.2f\n", millisecondsSince(m_pressed), m_shownAfter);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Clock::time_point m_pressed;
    double m_shownAfter;
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    // Set up as the program sets itself up.
    zorvik::declineDesktopLook();
    zorvik::ErrorHandlingApplication app(argc, argv);
    zorvik::applyProgramLook();
    zorvik::limitPaintingThreads();
    zorvik::MainWindow mainWindow;
    std::unique_ptr<PaintWatch> watch;
    QObject::connect(
        &mainWindow, &zorvik::MainWindow::firstPainted, &app,
        [&] {
            // Long enough for the update check's start and the icon to be over. No window manager
            // hands the keyboard to the window.
            mainWindow.activateWindow();
            QTimer::singleShot(300, &mainWindow, [&] {
                QWidget* target = mainWindow.focusWidget();
                if (!mainWindow.isActiveWindow() || !target) {
                    std::fprintf(stderr, "HelpDriver: the main window has not got the keyboard\n");
                    QCoreApplication::exit(1);
                    return;
                }
                const Clock::time_point pressed = Clock::now();
                // A key sent by the program passes the window's shortcuts as a typed one does.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
                QCoreApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
                QCoreApplication::sendEvent(target, &release);
                const double shownAfter = millisecondsSince(pressed);
                auto* text =
                    mainWindow.findChild<QTextBrowser*>(zorvik::testing::HelpWindowControls::kPage);
                if (!text) {
                    std::fprintf(stderr, "HelpDriver: F1 showed no help window\n");
                    QCoreApplication::exit(1);
                    return;
                }
                watch = std::make_unique<PaintWatch>(pressed, shownAfter);
                text->viewport()->installEventFilter(watch.get());
            });
        },
        Qt::SingleShotConnection);
    mainWindow.show();
    return app.exec();
}
