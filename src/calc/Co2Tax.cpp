#include "Co2Tax.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace zorvik {

namespace {

// Per started 100 ccm, in cents.
constexpr qint64 kDieselBaseRate = 950;
constexpr qint64 kSparkIgnitionBaseRate = 200;
constexpr qint64 kLinearCo2Rate = 200;

// From 2021 each band up to the next one's lower bound has its own rate; the last has no limit.
struct Co2Band {
    qint64 aboveGrams;
    qint64 centsPerGram;
};
constexpr Co2Band kCo2Bands[] = {{95, 200},  {115, 220}, {135, 250},
                                 {155, 290}, {175, 340}, {195, 400}};

int co2Threshold(int year)
{
    if (year <= 2011)
        return 120;
    if (year <= 2013)
        return 110;
    return 95;
}

// The CO2 part in thousandths of a cent, with one term per rate applied.
struct Co2Part {
    qint64 milliCents = 0;
    QStringList terms;

    void add(qint64 milligrams, qint64 centsPerGram, const QLocale& locale)
    {
        milliCents += milligrams * centsPerGram;
        terms.append(grams(milligrams, locale) + QStringLiteral(" × ") +
                     euros(centsPerGram, locale));
    }
    // Rounded half up to whole cents, as the amount's two decimals would show it.
    qint64 cents() const { return (milliCents + 500) / 1000; }
};

Co2Part linearCo2Part(qint64 co2Milligrams, int year, const QLocale& locale)
{
    Co2Part part;
    const qint64 threshold = co2Threshold(year) * kMilligramsPerGram;
    if (co2Milligrams > threshold)
        part.add(co2Milligrams - threshold, kLinearCo2Rate, locale);
    return part;
}

Co2Part bandedCo2Part(qint64 co2Milligrams, const QLocale& locale)
{
    Co2Part part;
    for (std::size_t i = 0; i < std::size(kCo2Bands); ++i) {
        const qint64 lower = kCo2Bands[i].aboveGrams * kMilligramsPerGram;
        if (co2Milligrams <= lower)
            break;
        const bool last = i + 1 == std::size(kCo2Bands);
        const qint64 capped =
            last ? co2Milligrams
                 : std::min(co2Milligrams, kCo2Bands[i + 1].aboveGrams * kMilligramsPerGram);
        part.add(capped - lower, kCo2Bands[i].centsPerGram, locale);
    }
    return part;
}

QString co2Rates(int year, const QLocale& locale)
{
    if (year >= 2021)
        return QStringLiteral("CO2 über %1 g/km in Stufen von %2 bis %3 je g/km")
            .arg(QString::number(kCo2Bands[0].aboveGrams), euros(kCo2Bands[0].centsPerGram, locale),
                 euros(std::end(kCo2Bands)[-1].centsPerGram, locale));
    return QStringLiteral("%1 je g/km CO2 über %2 g/km")
        .arg(euros(kLinearCo2Rate, locale), QString::number(co2Threshold(year)));
}

} // namespace

RuleAmount co2Tax(FuelType fuel, int year, int ccm, qint64 co2Milligrams, const QLocale& locale)
{
    const qint64 rate = fuel == Diesel ? kDieselBaseRate : kSparkIgnitionBaseRate;
    const QString rates =
        euros(rate, locale) + QStringLiteral(" je angefangene 100 ccm, ") + co2Rates(year, locale);
    if (ccm == 0)
        return {0, rates, QStringLiteral("Hubraum 0 ccm = ") + euros(0, locale)};

    const qint64 units = startedUnits(ccm, 100);
    QString calculation = times(units, rate, locale) + QStringLiteral(" (Hubraum)");
    qint64 cents = units * rate;
    const Co2Part co2 = year >= 2021 ? bandedCo2Part(co2Milligrams, locale)
                                     : linearCo2Part(co2Milligrams, year, locale);
    if (!co2.terms.isEmpty()) {
        calculation += QStringLiteral(" + ") + co2.terms.join(QStringLiteral(" + ")) +
                       QStringLiteral(" (CO2)");
        cents += co2.cents();
    }
    return {cents, rates, calculation + QStringLiteral(" = ") + euros(cents, locale)};
}

} // namespace zorvik
