// The vehicle data file and the data sheet.
#include "MainWindow.h"

#include "BlankText.h"
#include "DataSheetPrinter.h"
#include "ErrorHandlingApplication.h"
#include "FileDialogs.h"
#include "VehicleDataFile.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zorvik {

namespace {

VehicleFields vehicleFieldsOf(const MainWindow& form)
{
    return {form.plate->text(),
            form.registrationMonthList->currentText(),
            form.registrationYear->text(),
            form.maker->text(),
            form.vehicleType->text(),
            form.fuelType->currentText(),
            form.emissionNorm->currentText(),
            form.consumption->text(),
            form.weight->text(),
            form.mileage->text(),
            form.displacement->text()};
}

VehicleResults vehicleResultsOf(const MainWindow& form)
{
    return {form.co2PerYear->text(), form.co2PerYearUnit->text(), form.co2PerKm->text(),
            form.taxResult->text()};
}

} // namespace

void MainWindow::connectFileHandlers()
{
    connect(openAction, &QAction::triggered, this, &MainWindow::openVehicle);
    connect(saveAction, &QAction::triggered, this, &MainWindow::saveVehicle);
    connect(printAction, &QAction::triggered, this, &MainWindow::printDataSheet);
    for (QAction* item : {openAction, saveAction, printAction})
        item->setEnabled(true);
}

void MainWindow::saveVehicle()
{
    const std::optional<QString> path =
        FileDialogs::choose({FileDialogMode::Save, QStringLiteral("Speichern unter"), dataFolder,
                             QStringLiteral("untitled.txt"), QStringLiteral("TXT (*.txt)")},
                            this);
    if (!path)
        return;
    currentVehicleFile = *path;
    writeVehicleFile(*path);
}

void MainWindow::writeVehicleFile(const QString& path)
{
    const QByteArray bytes =
        encodeVehicleFile(vehicleFileLines(vehicleFieldsOf(*this)), m_vehicleFileEncoding);
    if (const Expected<void> written = writeWholeFile(path, bytes); !written)
        showUserError(written.error());
}

void MainWindow::openVehicle()
{
    const std::optional<QString> path =
        FileDialogs::choose({FileDialogMode::Open, QStringLiteral("Öffnen"), dataFolder, QString(),
                             QStringLiteral("text (*.txt)")},
                            this);
    if (!path)
        return;
    currentVehicleFile = *path;

    const Expected<QByteArray> bytes = readWholeFile(*path, kMaxVehicleFileSize);
    if (!bytes) {
        showUserError(bytes.error());
        return;
    }
    const DecodedVehicleFile file = decodeVehicleFile(*bytes);
    m_vehicleFileEncoding = file.encoding;
    const std::optional<LoadedVehicle> vehicle = readVehicleFileLines(file.lines);
    if (!vehicle)
        return;

    registrationMonth = vehicle->registrationMonth;
    // A month out of range shows none, so the tax calculation asks for a date.
    registrationMonthList->setCurrentIndex(registrationMonth > 0 ? registrationMonth - 1 : -1);
    plate->setText(vehicle->plate);
    registrationYear->setText(vehicle->year);
    maker->setText(vehicle->maker);
    vehicleType->setText(vehicle->type);
    consumption->setText(vehicle->consumption);
    weight->setText(vehicle->weight);
    mileage->setText(vehicle->mileage);
    displacement->setText(vehicle->displacement);
    if (vehicle->fuelType)
        fuelType->setCurrentIndex(*vehicle->fuelType);
    if (vehicle->emissionNorm)
        emissionNorm->setCurrentIndex(*vehicle->emissionNorm);

    if (!isBlank(mileage->text()))
        calculateCo2(nullptr);
}

void MainWindow::printDataSheet()
{
    const Expected<void> printed = zorvik::printDataSheet(
        QStringLiteral("CO2 Emissionen"),
        dataSheetRows(vehicleFieldsOf(*this), vehicleResultsOf(*this)), this);
    if (!printed)
        showUserError(printed.error());
}

} // namespace zorvik
