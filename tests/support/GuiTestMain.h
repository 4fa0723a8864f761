#pragma once

#include "ErrorHandlingApplication.h"
#include "TestMain.h"

#include <QLocale>
#include <QTest>

// A GUI test runs under the program's own application object (with its top-level error handler)
// and in a German locale, whatever the machine's.
#define ZORVIK_GUI_TEST_MAIN(TestObject)                                                           \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));                           \
        zorvik::ErrorHandlingApplication app(argc, argv);                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
