#include "DataSheetRows.h"

#include "DateText.h"

namespace zorvik {

QList<DataSheetRow> dataSheetRows(const VehicleFields& fields, const VehicleResults& results)
{
    const auto row = [](const char* caption, const QString& value) {
        return DataSheetRow{QString::fromUtf8(caption) + QLatin1Char(':'), value};
    };
    return {
        row("Kennzeichen", fields.plate),
        row("Erstzulassung Monat/Jahr", fields.month + QLatin1Char('/') + fields.year),
        row("Hersteller", fields.maker),
        row("Typ", fields.type),
        row("Abgasnorm", fields.emissionNorm),
        row("Kraftstoffart", fields.fuelType),
        row("Hubraum ccm", fields.displacement),
        row("Laufleistung/Jahr", fields.mileage),
        row("Zul. Gesamtgewicht Kg", fields.weight),
        row("(Norm)Verbrauch", fields.consumption),
        row("CO2/Jahr", results.co2PerYear + QLatin1Char(' ') + results.co2PerYearUnit),
        row("CO2-Emissionen", results.co2PerKm + QStringLiteral("g/Km")),
        row("Steuer", results.tax + QStringLiteral(" €")),
    };
}

QString dataSheetDateLine(QDate date, int page, int pageCount, const QLocale& locale)
{
    return QStringLiteral("Date: %1 Page: %2 / %3")
        .arg(shortDateText(date, locale), QString::number(page), QString::number(pageCount));
}

} // namespace zorvik
