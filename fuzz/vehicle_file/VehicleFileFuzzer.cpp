// The vehicle file from its bytes to the fields: any bytes, any byte-order mark, any number of
// lines. What a file puts into the window, saved again, opens as the same fields.
#include "FuzzCheck.h"
#include "VehicleDataFile.h"
#include "VehicleLists.h"

using namespace zorvik;
using zorvik::fuzzing::bytesOf;

namespace {

QString entry(const QStringList& names, std::optional<int> index)
{
    FUZZ_CHECK(!index || (*index >= 0 && *index < names.size()));
    return index ? names[*index] : QString();
}

// The fields as the window shows them after the file was opened into a fresh window.
VehicleFields fieldsShowing(const LoadedVehicle& vehicle)
{
    const bool validMonth = vehicle.registrationMonth >= 1 && vehicle.registrationMonth <= 12;
    return {vehicle.plate,
            validMonth ? monthNames()[vehicle.registrationMonth - 1] : QString(),
            vehicle.year,
            vehicle.maker,
            vehicle.type,
            entry(fuelTypeNames(), vehicle.fuelType),
            entry(emissionNormNames(), vehicle.emissionNorm),
            vehicle.consumption,
            vehicle.weight,
            vehicle.mileage,
            vehicle.displacement};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const DecodedVehicleFile file = decodeVehicleFile(bytesOf(data, size));
    for (const QString& line : file.lines) {
        monthFromText(line);
        FUZZ_CHECK(!removeBlanks(line).contains(QLatin1Char(' ')));
    }
    const std::optional<LoadedVehicle> vehicle = readVehicleFileLines(file.lines);
    FUZZ_CHECK(vehicle.has_value() == (file.lines.size() >= 2));
    if (!vehicle)
        return 0;
    FUZZ_CHECK(vehicle->registrationMonth == -1 ||
               (vehicle->registrationMonth >= 1 && vehicle->registrationMonth <= 12));

    const VehicleFields fields = fieldsShowing(*vehicle);
    const QByteArray saved = encodeVehicleFile(vehicleFileLines(fields), file.encoding);
    const DecodedVehicleFile reopened = decodeVehicleFile(saved);
    FUZZ_CHECK(reopened.lines.size() == 12);
    FUZZ_CHECK(reopened.encoding == file.encoding || reopened.encoding == TextEncoding::Utf8);
    const std::optional<LoadedVehicle> again = readVehicleFileLines(reopened.lines);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->registrationMonth ==
               (vehicle->registrationMonth == -1 ? 1 : vehicle->registrationMonth));
    FUZZ_CHECK(again->plate == vehicle->plate);
    FUZZ_CHECK(again->year == vehicle->year);
    FUZZ_CHECK(again->maker == vehicle->maker);
    FUZZ_CHECK(again->type == vehicle->type);
    FUZZ_CHECK(again->consumption == vehicle->consumption);
    FUZZ_CHECK(again->weight == vehicle->weight);
    FUZZ_CHECK(again->mileage == vehicle->mileage);
    FUZZ_CHECK(again->displacement == vehicle->displacement);
    FUZZ_CHECK(again->fuelType == vehicle->fuelType);
    FUZZ_CHECK(again->emissionNorm == vehicle->emissionNorm);
    return 0;
}
