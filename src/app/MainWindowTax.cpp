// The vehicle tax.
#include "MainWindow.h"

#include "BlankText.h"
#include "MessageDialogs.h"
#include "VehicleTax.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace zorvik {

void MainWindow::connectTaxHandlers()
{
    connect(SpeedButton2, &QToolButton::clicked, this, &MainWindow::BitBtn1Click);
    // Switching the cents on or off recomputes the whole result.
    connect(CheckBox1, &QCheckBox::clicked, this, &MainWindow::BitBtn1Click);
    // The explanation belongs to the amount shown; an emptied field ("Neu") has none.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (isBlank(text)) {
            Edit1->setToolTip(QString());
            Edit1->setAccessibleDescription(QString());
        }
    });
}

void MainWindow::BitBtn1Click()
{
    CalculateVehicleTax();
}

void MainWindow::CalculateVehicleTax()
{
    if (isBlank(EditCO2->text()))
        BitBtn4Click(nullptr);

    VehicleTaxInput input;
    input.registrationMonth = RegistrationMonth;
    input.year = EditJahr->text();
    input.displacementCcm = EditCcm->text();
    input.co2GramsPerKm = EditCO2->text();
    input.fuelType = static_cast<FuelType>(ComboBox1->currentIndex());
    input.emissionNorm = ComboBox2->currentIndex();
    input.weightKg = EditGewicht->text();

    const auto result = computeVehicleTax(input);
    if (const auto* failure = std::get_if<VehicleTaxFailure>(&result)) {
        MessageDialogs::showError(vehicleTaxFailureText(*failure));
        return;
    }
    const auto& tax = std::get<VehicleTax>(result);
    Edit1->setText(formatVehicleTax(tax.cents, CheckBox1->isChecked()));
    Edit1->setToolTip(tax.explanation);
    Edit1->setAccessibleDescription(tax.explanation);

    if (tax.exemption)
        MessageDialogs::showInformation(electricCarNote(*tax.exemption));
}

} // namespace zorvik
