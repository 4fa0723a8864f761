#include "TFormCheckup.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // The checker writes nothing to its standard streams, Qt's own diagnostics included.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QCoreApplication app(argc, argv);
    try {
        zorvik::TFormCheckup checkup;
        checkup.FormCreate(QCoreApplication::arguments().mid(1));
    } catch (...) {
        // Whatever happened, the main program is not told: the exchange file is missing.
    }
    return 0;
}
