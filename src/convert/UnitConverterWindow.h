#pragma once

#include "UnitConversion.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zorvik {

// The unit converter: five rows of two fields with an arrow button for each direction. It starts
// afresh at every showing and exchanges nothing with the rest of the program.
class UnitConverterWindow : public QDialog {
    Q_OBJECT

public:
    explicit UnitConverterWindow(QWidget* parent = nullptr);

    QLineEdit* LEditKW = nullptr;
    QLineEdit* LEditPS = nullptr;
    QLineEdit* LEditKmh = nullptr;
    QLineEdit* LEditMph = nullptr;
    QLineEdit* LEditLiter = nullptr;
    QLineEdit* LEditGal = nullptr;
    QLineEdit* LEditVerbrauchL = nullptr;
    QLineEdit* LEditVerbrauchG = nullptr;
    QPushButton* ButtonToKW = nullptr;
    QPushButton* ButtonToPS = nullptr;
    QPushButton* ButtonToKmh = nullptr;
    QPushButton* ButtonToMph = nullptr;
    QPushButton* ButtonToL = nullptr;
    QPushButton* ButtonToG = nullptr;
    QPushButton* ButtonToVerbrauch = nullptr;
    QPushButton* ButtonToGal = nullptr;
    QPushButton* Button9 = nullptr; // "Schliessen"
    QLineEdit* EditKm2 = nullptr;
    QLineEdit* EditSeemeile = nullptr;
    QPushButton* ButtonToKm2 = nullptr;
    QPushButton* ButtonToSM = nullptr;
    QPushButton* Button1 = nullptr; // "Reset"

    void ButtonToPSClick();
    void ButtonToKWClick();
    void ButtonToMphClick();
    void ButtonToKmhClick();
    void ButtonToGClick();
    void ButtonToLClick();
    void ButtonToGalClick();
    void ButtonToVerbrauchClick();
    void ButtonToSMClick();
    void ButtonToKm2Click();
    void Button1Click();
    void Button9Click();
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    QLineEdit* edit(convert::Field field) const;
    // Writes the converted source text into the target, or tells the user it cannot.
    void convertField(convert::Field source, convert::Field target);
};

} // namespace zorvik
