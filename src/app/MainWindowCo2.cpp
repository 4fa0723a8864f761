// The CO2 calculation and the emission summary.
#include "MainWindow.h"

#include "Co2Calculation.h"
#include "EmissionSummaryWindow.h"
#include "MessageDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace zorvik {

void MainWindow::calculateCo2(QObject* sender)
{
    const Co2Trigger trigger = sender == co2SummaryButton ? Co2Trigger::SummaryButton
                               : sender == co2PerYear     ? Co2Trigger::YearlyTotalEntered
                                                          : Co2Trigger::Calculation;
    const Co2Outcome outcome = zorvik::calculateCo2(
        {fuelType->currentText(), consumption->text(), mileage->text(), co2PerYear->text()},
        trigger);

    if (outcome.problem == Co2Problem::MissingInput) {
        MessageDialogs::showWarning(
            QStringLiteral("Bitte geben Sie zur CO2-Berechnung mindestens "
                           "einen Verbrauch/100 Km und die Kraftstoffart an"));
        return;
    }
    if (outcome.perKm)
        co2PerKm->setText(*outcome.perKm);
    EmissionSummaryWindow* summary = outcome.summary ? m_windows.summary.get() : nullptr;
    if (summary) {
        QLabel* amounts[] = {summary->co2After10000Km, summary->co2After50000Km,
                             summary->co2After100000Km};
        for (std::size_t i = 0; i < std::size(amounts); ++i) {
            amounts[i]->setText((*outcome.summary)[i]);
            amounts[i]->adjustSize();
        }
        summary->co2PerKm->setText(co2PerKm->text());
        summary->show();
        summary->raise();
        summary->activateWindow();
    }
    if (outcome.total) {
        co2PerYearUnit->setText(outcome.total->unit);
        co2PerYearUnit->adjustSize();
        nameCo2TotalField();
        co2PerYear->setText(outcome.total->value);
    }
    if (outcome.problem == Co2Problem::InvalidNumber)
        MessageDialogs::showPlain(QStringLiteral("Ungültige Km- oder Literangaben"));
}

} // namespace zorvik
