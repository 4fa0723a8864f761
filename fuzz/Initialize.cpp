#include <QLocale>

// Every target runs in the German locale, as the program's users and its tests do.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return 0;
}
