#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

// A test of pure code: no GUI, German locale.
#define ZORVIK_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));                           \
        QCoreApplication app(argc, argv);                                                          \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
