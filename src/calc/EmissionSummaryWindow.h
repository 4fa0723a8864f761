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

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Em1 = nullptr;
    QLabel* Em2 = nullptr;
    QLabel* Em3 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* LabelCo = nullptr;
    QLabel* LabelBezeich = nullptr;
    QWidget* JvShape1 = nullptr; // the circle around the figures

    void Button1Click();
};

} // namespace zorvik
