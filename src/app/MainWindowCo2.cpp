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

void MainWindow::BitBtn4Click(QObject* sender)
{
    const Co2Trigger trigger = sender == SpeedButton3  ? Co2Trigger::SummaryButton
                               : sender == EditCOtotal ? Co2Trigger::YearlyTotalEntered
                                                       : Co2Trigger::Calculation;
    const Co2Outcome outcome = calculateCo2(
        {ComboBox1->currentText(), EditVerbrauch->text(), EditLauf->text(), EditCOtotal->text()},
        trigger);

    if (outcome.problem == Co2Problem::MissingInput) {
        MessageDialogs::showWarning(
            QStringLiteral("Bitte geben Sie zur CO2-Berechnung mindestens "
                           "einen Verbrauch/100 Km und die Kraftstoffart an"));
        return;
    }
    if (outcome.perKm)
        EditCO2->setText(*outcome.perKm);
    EmissionSummaryWindow* mess = outcome.summary ? m_windows.mess.get() : nullptr;
    if (mess) {
        QLabel* amounts[] = {mess->Em1, mess->Em2, mess->Em3};
        for (std::size_t i = 0; i < std::size(amounts); ++i) {
            amounts[i]->setText((*outcome.summary)[i]);
            amounts[i]->adjustSize();
        }
        mess->LabelCo->setText(EditCO2->text());
        mess->show();
        mess->raise();
        mess->activateWindow();
    }
    if (outcome.total) {
        LabelGramm->setText(outcome.total->unit);
        LabelGramm->adjustSize();
        nameCo2TotalField();
        EditCOtotal->setText(outcome.total->value);
    }
    if (outcome.problem == Co2Problem::InvalidNumber)
        MessageDialogs::showPlain(QStringLiteral("Ungültige Km- oder Literangaben"));
}

void MainWindow::EditCOtotalEnter()
{
    BitBtn4Click(EditCOtotal);
}

} // namespace zorvik
