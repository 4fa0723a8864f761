#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zorvik {

// The emission summary: CO2 after 10,000, 50,000 and 100,000 km around the CO2 per km. It does
// not block the main window and keeps its last values until the next run fills it.
class EmissionSummaryWindow : public QDialog {
    Q_OBJECT

public:
    explicit EmissionSummaryWindow(QWidget* parent = nullptr);

    QLabel* after10000KmCaption = nullptr;
    QLabel* after50000KmCaption = nullptr;
    QLabel* after100000KmCaption = nullptr;
    QLabel* co2After10000Km = nullptr;
    QLabel* co2After50000Km = nullptr;
    QLabel* co2After100000Km = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* co2PerKm = nullptr;
    QLabel* co2PerKmUnit = nullptr;
    QWidget* circle = nullptr; // the circle around the figures
};

} // namespace zorvik
