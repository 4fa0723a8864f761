#pragma once

#include "TestScratch.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

// A test of pure code: no GUI, German locale, folders of its own.
#define ZORVIK_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        const zorvik::testing::TestScratch scratch;                                                \
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));                           \
        QCoreApplication app(argc, argv);                                                          \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
