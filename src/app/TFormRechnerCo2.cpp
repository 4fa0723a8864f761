// The CO2 calculation and the emission summary.
#include "TFormRechner.h"

#include "BlankText.h"
#include "Co2Emission.h"
#include "MessageDialogs.h"
#include "NumberFormat.h"
#include "NumberParse.h"
#include "TFormMess.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cmath>

namespace zorvik {

void TFormRechner::BitBtn4Click(QObject* sender)
{
    if (isBlank(EditVerbrauch->text()) || ComboBox1->currentText().isEmpty()) {
        MessageDialogs::showWarning(
            QStringLiteral("Bitte geben Sie zur CO2-Berechnung mindestens "
                           "einen Verbrauch/100 Km und die Kraftstoffart an"));
        return;
    }
    auto fail = [] {
        MessageDialogs::showPlain(QStringLiteral("Ungültige Km- oder Literangaben"));
    };

    const auto parsed = parseDecimal(EditVerbrauch->text());
    const auto consumption = parsed ? toSingle(*parsed) : std::nullopt;
    if (!consumption)
        return fail();

    const float co2PerKm = CalcCO2PerKm(ComboBox1->currentText(), *consumption);
    // Near the largest float, the grams per km no longer fit one: the same bad litre figure.
    if (!std::isfinite(co2PerKm))
        return fail();
    EditCO2->setText(formatFixed(co2PerKm, 0));

    if (co2PerKm > 0 && sender == SpeedButton3 && m_windows.mess) {
        QLabel* amounts[] = {m_windows.mess->Em1, m_windows.mess->Em2, m_windows.mess->Em3};
        for (std::size_t i = 0; i < std::size(amounts); ++i)
            amounts[i]->setText(formatMass(kSummaryDistancesKm[i] * static_cast<double>(co2PerKm)));
        for (QLabel* amount : amounts)
            amount->adjustSize();
        m_windows.mess->LabelCo->setText(EditCO2->text());
        m_windows.mess->show();
        m_windows.mess->raise();
        m_windows.mess->activateWindow();
    }

    if (isBlank(EditLauf->text()))
        return;
    const auto km = parseInteger(EditLauf->text());
    const auto total = km ? toSingle(*km * static_cast<double>(co2PerKm)) : std::nullopt;
    if (!total)
        return fail();
    const ScaledMass mass = scaleMass(*total);
    LabelGramm->setText(mass.unit);
    LabelGramm->adjustSize();
    nameCo2TotalField();
    EditCOtotal->setText(formatFixed(mass.value, 1));
}

void TFormRechner::EditCOtotalEnter()
{
    if (isBlank(EditCOtotal->text()))
        BitBtn4Click(EditCOtotal);
}

} // namespace zorvik
