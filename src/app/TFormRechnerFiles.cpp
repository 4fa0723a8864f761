// The vehicle data file and the data sheet.
#include "TFormRechner.h"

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

VehicleFields vehicleFieldsOf(const TFormRechner& form)
{
    return {
        form.EditKennzeichen->text(),  form.EditMonat->currentText(), form.EditJahr->text(),
        form.EditHersteller->text(),   form.EditTyp->text(),          form.ComboBox1->currentText(),
        form.ComboBox2->currentText(), form.EditVerbrauch->text(),    form.EditGewicht->text(),
        form.EditLauf->text(),         form.EditCcm->text()};
}

VehicleResults vehicleResultsOf(const TFormRechner& form)
{
    return {form.EditCOtotal->text(), form.LabelGramm->text(), form.EditCO2->text(),
            form.Edit1->text()};
}

} // namespace

void TFormRechner::connectFileHandlers()
{
    connect(Open1, &QAction::triggered, this, &TFormRechner::Oeffnen1Click);
    connect(Speichern1, &QAction::triggered, this, &TFormRechner::BitBtn3Click);
    connect(Drucken2, &QAction::triggered, this, &TFormRechner::Drucken1Click);
    for (QAction* item : {Open1, Speichern1, Drucken2})
        item->setEnabled(true);
}

void TFormRechner::BitBtn3Click()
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

void TFormRechner::SaveVehicleFile(const QString& path)
{
    const QByteArray bytes =
        encodeVehicleFile(vehicleFileLines(vehicleFieldsOf(*this)), m_vehicleFileEncoding);
    QString errorText;
    if (!writeWholeFile(path, bytes, &errorText))
        reportUnhandledError(errorText);
}

void TFormRechner::Oeffnen1Click()
{
    OpenVehicleFile();
}

void TFormRechner::OpenVehicleFile()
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

void TFormRechner::Drucken1Click()
{
    PrintDataSheet(QStringLiteral("CO2 Emissionen"),
                   dataSheetRows(vehicleFieldsOf(*this), vehicleResultsOf(*this)), this);
}

} // namespace zorvik
