#pragma once

#include "UnitConversion.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zorvik::convert {

// The unit converter: five rows of two fields with an arrow button for each direction. It starts
// afresh at every showing and exchanges nothing with the rest of the program.
class UnitConverterWindow : public QDialog {
    Q_OBJECT

public:
    explicit UnitConverterWindow(QWidget* parent = nullptr);

    QLineEdit* kilowatts = nullptr;
    QLineEdit* horsepower = nullptr;
    QLineEdit* kilometres = nullptr;
    QLineEdit* miles = nullptr;
    QLineEdit* litres = nullptr;
    QLineEdit* gallons = nullptr;
    QLineEdit* litresPer100Km = nullptr;
    QLineEdit* milesPerGallon = nullptr;
    QPushButton* toKilowattsButton = nullptr;
    QPushButton* toHorsepowerButton = nullptr;
    QPushButton* toKilometresButton = nullptr;
    QPushButton* toMilesButton = nullptr;
    QPushButton* toLitresButton = nullptr;
    QPushButton* toGallonsButton = nullptr;
    QPushButton* toLitresPer100KmButton = nullptr;
    QPushButton* toMilesPerGallonButton = nullptr;
    QPushButton* closeButton = nullptr; // "Schliessen"
    QLineEdit* kilometresAtSea = nullptr;
    QLineEdit* nauticalMiles = nullptr;
    QPushButton* toKilometresAtSeaButton = nullptr;
    QPushButton* toNauticalMilesButton = nullptr;
    QPushButton* resetButton = nullptr; // "Reset"

    // Every field back to its starting text, as at every showing.
    void resetFields();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    QLineEdit* edit(Field field) const;
    // Writes the converted source text into the target, or tells the user it cannot.
    void convertField(Field source, Field target);
};

} // namespace zorvik::convert
