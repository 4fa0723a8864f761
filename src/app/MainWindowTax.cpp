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
    connect(calculateTaxButton, &QToolButton::clicked, this, &MainWindow::calculateTax);
    // Switching the cents on or off recomputes the whole result.
    connect(withoutCents, &QCheckBox::clicked, this, &MainWindow::calculateTax);
    // The explanation belongs to the amount shown; an emptied field ("Neu") has none.
    connect(taxResult, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (isBlank(text)) {
            taxResult->setToolTip(QString());
            taxResult->setAccessibleDescription(QString());
        }
    });
}

void MainWindow::calculateTax()
{
    if (isBlank(co2PerKm->text()))
        calculateCo2(nullptr);

    VehicleTaxInput input;
    // The month the list shows, 1..12; -1 when it shows none.
    const int monthIndex = registrationMonthList->currentIndex();
    input.registrationMonth = monthIndex >= 0 ? monthIndex + 1 : -1;
    input.year = registrationYear->text();
    input.displacementCcm = displacement->text();
    input.co2GramsPerKm = co2PerKm->text();
    input.fuelType = static_cast<FuelType>(fuelType->currentIndex());
    input.emissionNorm = emissionNorm->currentIndex();
    input.weightKg = weight->text();

    const auto result = computeVehicleTax(input);
    if (const auto* failure = std::get_if<VehicleTaxFailure>(&result)) {
        MessageDialogs::showError(vehicleTaxFailureText(*failure));
        return;
    }
    const auto& tax = std::get<VehicleTax>(result);
    taxResult->setText(formatVehicleTax(tax.cents, withoutCents->isChecked()));
    taxResult->setToolTip(tax.explanation);
    taxResult->setAccessibleDescription(tax.explanation);

    if (tax.exemption)
        MessageDialogs::showInformation(electricCarNote(*tax.exemption));
}

} // namespace zorvik
