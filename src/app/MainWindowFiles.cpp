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
    return {
        form.EditKennzeichen->text(),  form.EditMonat->currentText(), form.EditJahr->text(),
        form.EditHersteller->text(),   form.EditTyp->text(),          form.ComboBox1->currentText(),
        form.ComboBox2->currentText(), form.EditVerbrauch->text(),    form.EditGewicht->text(),
        form.EditLauf->text(),         form.EditCcm->text()};
}

VehicleResults vehicleResultsOf(const MainWindow& form)
{
    return {form.EditCOtotal->text(), form.LabelGramm->text(), form.EditCO2->text(),
            form.Edit1->text()};
}

} // namespace

void MainWindow::connectFileHandlers()
{
    connect(Open1, &QAction::triggered, this, &MainWindow::Oeffnen1Click);
    connect(Speichern1, &QAction::triggered, this, &MainWindow::BitBtn3Click);
    connect(Drucken2, &QAction::triggered, this, &MainWindow::Drucken1Click);
    for (QAction* item : {Open1, Speichern1, Drucken2})
        item->setEnabled(true);
}

void MainWindow::BitBtn3Click()
{
    const std::optional<QString> path =
        FileDialogs::choose({FileDialogMode::Save, QStringLiteral("Speichern unter"), DataFolder,
                             QStringLiteral("untitled.txt"), QStringLiteral("TXT (*.txt)")},
                            this);
    if (!path)
        return;
    CurrentVehicleFile = *path;
    SaveVehicleFile(*path);
}

void MainWindow::SaveVehicleFile(const QString& path)
{
    const QByteArray bytes =
        encodeVehicleFile(vehicleFileLines(vehicleFieldsOf(*this)), m_vehicleFileEncoding);
    QString errorText;
    if (!writeWholeFile(path, bytes, &errorText))
        reportUnhandledError(errorText);
}

void MainWindow::Oeffnen1Click()
{
    OpenVehicleFile();
}

void MainWindow::OpenVehicleFile()
{
    const std::optional<QString> path =
        FileDialogs::choose({FileDialogMode::Open, QStringLiteral("Öffnen"), DataFolder, QString(),
                             QStringLiteral("text (*.txt)")},
                            this);
    if (!path)
        return;
    CurrentVehicleFile = *path;

    QString errorText;
    const std::optional<QByteArray> bytes = readWholeFile(*path, kMaxVehicleFileSize, &errorText);
    if (!bytes) {
        reportUnhandledError(errorText);
        return;
    }
    const DecodedVehicleFile file = decodeVehicleFile(*bytes);
    m_vehicleFileEncoding = file.encoding;
    const std::optional<LoadedVehicle> vehicle = readVehicleFileLines(file.lines);
    if (!vehicle)
        return;

    RegistrationMonth = vehicle->registrationMonth;
    // A month out of range shows none, so the tax calculation asks for a date.
    EditMonat->setCurrentIndex(RegistrationMonth > 0 ? RegistrationMonth - 1 : -1);
    EditKennzeichen->setText(vehicle->plate);
    EditJahr->setText(vehicle->year);
    EditHersteller->setText(vehicle->maker);
    EditTyp->setText(vehicle->type);
    EditVerbrauch->setText(vehicle->consumption);
    EditGewicht->setText(vehicle->weight);
    EditLauf->setText(vehicle->mileage);
    EditCcm->setText(vehicle->displacement);
    if (vehicle->fuelType)
        ComboBox1->setCurrentIndex(*vehicle->fuelType);
    if (vehicle->emissionNorm)
        ComboBox2->setCurrentIndex(*vehicle->emissionNorm);

    if (!isBlank(EditLauf->text()))
        BitBtn4Click(nullptr);
}

void MainWindow::Drucken1Click()
{
    PrintDataSheet(QStringLiteral("CO2 Emissionen"),
                   dataSheetRows(vehicleFieldsOf(*this), vehicleResultsOf(*this)), this);
}

} // namespace zorvik
