#include "VehicleTax.h"

#include "BlankText.h"
#include "NumberFormat.h"
#include "NumberParse.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zorvik {

namespace {

// All rates in cents, so that every amount stays exact.

// Before July 2009, per started 100 ccm: Euro 1, Euro 2, Euro 3 and later. The diesel surcharge
// for cars without particle reduction ended in March 2011 and is not part of these rates.
constexpr qint64 kOldDieselRates[] = {2735, 1605, 1544};
constexpr qint64 kOldPetrolRates[] = {1513, 736, 675};

// From July 2009, per started 100 ccm, plus a CO2 part per g/km.
constexpr qint64 kDieselBaseRate = 950;
constexpr qint64 kPetrolBaseRate = 200;
constexpr qint64 kLinearCo2Rate = 200;

// From 2021 each band up to the next one's lower bound has its own rate; the last has no limit.
struct Co2Band {
    qint64 aboveGrams;
    qint64 centsPerGram;
};
constexpr Co2Band kCo2Bands[] = {{95, 200},  {115, 220}, {135, 250},
                                 {155, 290}, {175, 340}, {195, 400}};

// Electric cars: per started 200 kg, each slice at the rate of the weight range it lies in.
constexpr int kWeightSliceKg = 200;
struct WeightRange {
    int slices; // how many slices the range holds
    qint64 centsPerSlice;
};
constexpr WeightRange kWeightRanges[] = {{2000 / kWeightSliceKg, 1125},
                                         {(3000 - 2000) / kWeightSliceKg, 1202},
                                         {std::numeric_limits<int>::max(), 1278}};

// Far beyond any car; keeps the CO2 in thousandths of a gram well inside 64 bits.
constexpr double kMaxCo2GramsPerKm = 1e9;
constexpr qint64 kMilligramsPerGram = 1000;

int co2Threshold(int year)
{
    if (year <= 2011)
        return 120;
    if (year <= 2013)
        return 110;
    return 95;
}

qint64 oldRate(FuelType fuel, int emissionNorm)
{
    const auto& rates = fuel == Diesel ? kOldDieselRates : kOldPetrolRates;
    return rates[std::clamp(emissionNorm, 0, 2)];
}

QString euros(qint64 cents, const QLocale& locale)
{
    return formatFixed(static_cast<double>(cents) / 100.0, 2, locale) + QStringLiteral(" €");
}

// Thousandths of a gram as a decimal without trailing zeros: 35 g, 0,5 g.
QString grams(qint64 milligrams, const QLocale& locale)
{
    QString text = QString::number(milligrams / kMilligramsPerGram);
    const qint64 fraction = milligrams % kMilligramsPerGram;
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += locale.decimalPoint() + digits;
    }
    return text + QStringLiteral(" g");
}

// The rates that apply, named as the help names them.
QString combustionRates(const VehicleTaxInput& input, int year, bool beforeJuly2009, qint64 rate,
                        const QLocale& locale)
{
    const QString perUnit = euros(rate, locale) + QStringLiteral(" je angefangene 100 ccm");
    QString rates = fuelTypeNames().value(input.fuelType) + QStringLiteral(", ");
    if (beforeJuly2009)
        return rates + emissionNormNames().value(std::clamp(input.emissionNorm, 0, 5)) +
               QStringLiteral(", Erstzulassung vor Juli 2009: ") + perUnit;
    if (year >= 2021)
        return rates + QStringLiteral("Erstzulassung ab 2021: ") + perUnit +
               QStringLiteral(", CO2 über %1 g/km in Stufen von %2 bis %3 je g/km")
                   .arg(QString::number(kCo2Bands[0].aboveGrams),
                        euros(kCo2Bands[0].centsPerGram, locale),
                        euros(std::end(kCo2Bands)[-1].centsPerGram, locale));
    return rates + QStringLiteral("Erstzulassung Juli 2009 bis 2020: ") + perUnit +
           QStringLiteral(", %1 je g/km CO2 über %2 g/km")
               .arg(euros(kLinearCo2Rate, locale), QString::number(co2Threshold(year)));
}

QString electricRates(const QLocale& locale)
{
    QStringList rates;
    int upToKg = 0;
    for (const WeightRange& range : kWeightRanges) {
        const QString rate = euros(range.centsPerSlice, locale);
        if (range.slices == std::numeric_limits<int>::max()) {
            rates.append(rate + QStringLiteral(" darüber"));
            break;
        }
        upToKg += range.slices * kWeightSliceKg;
        rates.append(rate + QStringLiteral(" bis %1 kg").arg(upToKg));
    }
    return QStringLiteral("Elektro, je angefangene 200 kg: ") + rates.join(QStringLiteral(", ")) +
           QStringLiteral("; halbiert");
}

QString times(qint64 count, qint64 rateCents, const QLocale& locale)
{
    return QString::number(count) + QStringLiteral(" × ") + euros(rateCents, locale);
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

QString electricCalculation(int weightKg, qint64 cents, qint64 sum, const QStringList& terms,
                            const QLocale& locale)
{
    if (weightKg == 0)
        return QStringLiteral("Gesamtgewicht 0 kg = ") + euros(0, locale);
    return QStringLiteral("Je angefangene 200 kg: ") + terms.join(QStringLiteral(" + ")) +
           QStringLiteral(" = ") + euros(sum, locale) +
           QStringLiteral(", halbiert und auf volle Euro abgerundet = ") + euros(cents, locale);
}

VehicleTax electricTax(int weightKg, const ElectricExemption& exemption, const QLocale& locale)
{
    int slicesLeft = weightKg / kWeightSliceKg + (weightKg % kWeightSliceKg != 0 ? 1 : 0);
    qint64 sum = 0;
    QStringList terms;
    for (const WeightRange& range : kWeightRanges) {
        const int slices = std::min(slicesLeft, range.slices);
        if (slices == 0)
            break;
        sum += slices * range.centsPerSlice;
        terms.append(times(slices, range.centsPerSlice, locale));
        slicesLeft -= slices;
    }
    // Half of the sum, cut to whole euros.
    const qint64 cents = sum / 200 * 100;
    const QStringList lines = {electricRates(locale),
                               electricCalculation(weightKg, cents, sum, terms, locale),
                               electricExemptionSummary(exemption)};
    return {cents, lines.join(QLatin1Char('\n')), exemption};
}

VehicleTax combustionTax(const VehicleTaxInput& input, int year, bool beforeJuly2009, int ccm,
                         qint64 co2Milligrams, const QLocale& locale)
{
    const qint64 rate = beforeJuly2009             ? oldRate(input.fuelType, input.emissionNorm)
                        : input.fuelType == Diesel ? kDieselBaseRate
                                                   : kPetrolBaseRate;
    const QString rates =
        combustionRates(input, year, beforeJuly2009, rate, locale) + QLatin1Char('\n');
    if (ccm == 0)
        return {0, rates + QStringLiteral("Hubraum 0 ccm = ") + euros(0, locale), {}};

    // Every started 100 ccm counts in full.
    const qint64 units = ccm / 100 + (ccm % 100 != 0 ? 1 : 0);
    QString explanation = rates + times(units, rate, locale) + QStringLiteral(" (Hubraum)");
    qint64 cents = units * rate;

    if (!beforeJuly2009) {
        const Co2Part co2 = year >= 2021 ? bandedCo2Part(co2Milligrams, locale)
                                         : linearCo2Part(co2Milligrams, year, locale);
        if (!co2.terms.isEmpty()) {
            explanation += QStringLiteral(" + ") + co2.terms.join(QStringLiteral(" + ")) +
                           QStringLiteral(" (CO2)");
            cents += co2.cents();
        }
    }
    return {cents, explanation + QStringLiteral(" = ") + euros(cents, locale), {}};
}

} // namespace

std::variant<VehicleTax, VehicleTaxFailure> computeVehicleTax(const VehicleTaxInput& input,
                                                              const QLocale& locale)
{
    if (input.registrationMonth < 1 || input.registrationMonth > 12 || isBlank(input.year))
        return VehicleTaxFailure::MissingDate;
    const int year = parseInteger(input.year).value_or(0);
    if (year < 1930)
        return VehicleTaxFailure::InvalidYear;
    const bool beforeJuly2009 = year < 2009 || (year == 2009 && input.registrationMonth < 7);

    if (isBlank(input.displacementCcm))
        return VehicleTaxFailure::MissingDisplacement;
    const std::optional<int> ccm = parseInteger(input.displacementCcm);
    if (!ccm || *ccm < 0)
        return VehicleTaxFailure::InvalidDisplacement;

    if (isBlank(input.co2GramsPerKm))
        return VehicleTaxFailure::MissingCo2;
    const std::optional<double> co2 = parseDecimal(input.co2GramsPerKm, locale);
    if (!co2 || std::fabs(*co2) > kMaxCo2GramsPerKm)
        return VehicleTaxFailure::InvalidCo2;
    // The CO2 as typed, in thousandths of a gram: a double read from a text with up to three
    // decimals lies far closer to that value than half a thousandth, so 115,5 stays exact.
    const qint64 co2Milligrams = std::llround(*co2 * static_cast<double>(kMilligramsPerGram));

    if (input.fuelType == Elektro) {
        int weight = 0;
        if (!isBlank(input.weightKg)) {
            const std::optional<int> parsed = parseInteger(input.weightKg);
            if (!parsed || *parsed < 0)
                return VehicleTaxFailure::InvalidWeight;
            weight = *parsed;
        }
        return electricTax(weight, electricExemption(input.registrationMonth, year), locale);
    }
    return combustionTax(input, year, beforeJuly2009, *ccm, co2Milligrams, locale);
}

QString vehicleTaxFailureText(VehicleTaxFailure failure)
{
    switch (failure) {
    case VehicleTaxFailure::MissingDate:
        return QStringLiteral("Bitte gültiges Zulassungsdatum (Monat/Jahr) angeben.");
    case VehicleTaxFailure::InvalidYear:
        return QStringLiteral("Ungültiges Zulassungsjahr!");
    case VehicleTaxFailure::MissingDisplacement:
        return QStringLiteral("Bitte Hubraum angeben!");
    case VehicleTaxFailure::InvalidDisplacement:
        return QStringLiteral("Ungültige Hubraumangabe!");
    case VehicleTaxFailure::MissingCo2:
        return QStringLiteral("Bitte CO2-Ausstoß angeben!");
    case VehicleTaxFailure::InvalidCo2:
        return QStringLiteral("Ungültige CO2-Angabe!");
    case VehicleTaxFailure::InvalidWeight:
        return QStringLiteral("Ungültige Gewichtsangabe!");
    }
    return {};
}

QString formatVehicleTax(qint64 cents, bool withoutCents, const QLocale& locale)
{
    if (withoutCents)
        return formatFixed(static_cast<double>(cents / 100), 0, locale) + QStringLiteral(",-");
    return formatFixed(static_cast<double>(cents) / 100.0, 2, locale);
}

} // namespace zorvik
