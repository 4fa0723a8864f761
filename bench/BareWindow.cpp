// The reference for the start benchmark: what any Qt program pays to show a frameless window of
// the main window's size holding one label.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(367, 469);
    QLabel label(QStringLiteral("Steuer/Quintaro '21"), &window);
    label.move(120, 12);
    window.show();
    return app.exec();
}
