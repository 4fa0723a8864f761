#pragma once

#include <QDialog>

#include <array>

class QLabel;

namespace zorvik {

// The emission summary: CO2 after 10,000, 50,000 and 100,000 km around the CO2 per km. It does
// not block the main window and keeps its last values until the next run fills it.
class EmissionSummaryWindow : public QDialog {
    Q_OBJECT

public:
    explicit EmissionSummaryWindow(QWidget* parent = nullptr);

    // The CO2 per km in the circle, and what is emitted after each of the three distances.
    void showFigures(const QString& co2PerKm, const std::array<QString, 3>& afterDistances);

private:
    std::array<QLabel*, 3> m_afterDistances{};
    QLabel* m_co2PerKm = nullptr;
};

} // namespace zorvik
