#include "BlankText.h"
#include "TestMain.h"

#include <QTest>

using namespace zorvik;

class BlankTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trimsSpacesAndControls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");

        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blanks only") << QStringLiteral("   ") << QString();
        QTest::newRow("controls") << QStringLiteral("\t\r\n\x01 x \x1f") << QStringLiteral("x");
        QTest::newRow("inner blanks kept")
            << QStringLiteral(" B-AB 123 ") << QStringLiteral("B-AB 123");
        QTest::newRow("no-break space is content")
            << QStringLiteral("\u00a0") << QStringLiteral("\u00a0");
    }

    void trimsSpacesAndControls()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(trimBlanks(text), trimmed);
        QCOMPARE(isBlank(text), trimmed.isEmpty());
    }
};

ZORVIK_TEST_MAIN(BlankTextTest)
#include "BlankTextTest.moc"
