#include "DataSheetRows.h"

#include "DateText.h"
#include "VehicleLists.h"

namespace zorvik {

QList<DataSheetRow> dataSheetRows(const VehicleFields& fields, const VehicleResults& results)
{
    const auto row = [](const QString& caption, const QString& value) {
        return DataSheetRow{caption + QLatin1Char(':'), value};
    };
    const VehicleCaptions& caption = vehicleCaptions();
    return {
        row(caption.plate, fields.plate),
        row(caption.registration, fields.month + QLatin1Char('/') + fields.year),
        row(caption.maker, fields.maker),
        row(caption.type, fields.type),
        row(caption.emissionNorm, fields.emissionNorm),
        row(caption.fuelType, fields.fuelType),
        row(caption.displacement, fields.displacement),
        row(caption.mileage, fields.mileage),
        row(caption.weight, fields.weight),
        row(caption.consumption, fields.consumption),
        row(caption.co2PerYear, results.co2PerYear + QLatin1Char(' ') + results.co2PerYearUnit),
        row(caption.co2PerKm, results.co2PerKm + QStringLiteral("g/Km")),
        row(caption.tax, results.tax + QStringLiteral(" €")),
    };
}

QString dataSheetDateLine(QDate date, int page, int pageCount, const QLocale& locale)
{
    return QStringLiteral("Date: %1 Page: %2 / %3")
        .arg(shortDateText(date, locale), QString::number(page), QString::number(pageCount));
}

} // namespace zorvik
