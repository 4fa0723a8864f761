#include "ShownText.h"
#include "TestMain.h"

#include <QTest>

using namespace zorvik;

namespace {

const QChar kEllipsis(0x2026);

QString repeated(char c, qsizetype count)
{
    return QString(count, QLatin1Char(c));
}

} // namespace

class ShownTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shortenLongLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString longest = repeated('a', kLongestShownLine);
        QTest::newRow("short") << QStringLiteral("'4.x' ist kein gültiger Integerwert.")
                               << QStringLiteral("'4.x' ist kein gültiger Integerwert.");
        QTest::newRow("as long as shown whole") << longest << longest;
        QTest::newRow("one character more")
            << longest + QLatin1Char('b') << repeated('a', kLongestShownLine - 1) + kEllipsis;
        QTest::newRow("only the long line of several")
            << QStringLiteral("erste\n") + repeated('x', 100'000) + QStringLiteral("\nletzte")
            << QStringLiteral("erste\n") + repeated('x', kLongestShownLine - 1) + kEllipsis +
                   QStringLiteral("\nletzte");
        // A character outside the BMP is two UTF-16 units; it is never cut in half.
        const QString smiley = QStringLiteral("\U0001F600");
        QTest::newRow("pair at the cut") << repeated('a', kLongestShownLine - 2) + smiley + smiley
                                         << repeated('a', kLongestShownLine - 2) + kEllipsis;
    }

    void shortenLongLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(zorvik::shortenLongLines(text), shown);
    }
};

ZORVIK_TEST_MAIN(ShownTextTest)
#include "ShownTextTest.moc"
