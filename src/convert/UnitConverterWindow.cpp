#include "UnitConverterWindow.h"

#include "WindowLook.h"

#include "MessageDialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <tuple>

namespace zorvik::convert {

namespace {

const QColor kWindowColour(239, 238, 233);
const QColor kMaroon(128, 0, 0);

// An edit with its caption above it; the caption also names the field for assistive tools.
QLineEdit* makeLabelledEdit(QWidget* parent, const char* name, QPoint position,
                            const QString& caption, const QString& hint)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setGeometry(position.x(), position.y(), 73, 21);
    edit->setFont(pixelFont(13));
    edit->setToolTip(hint);
    edit->setAccessibleName(caption);
    edit->setAccessibleDescription(hint);

    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
    label->setFont(pixelFont(11));
    setColour(label, QPalette::WindowText, Qt::black);
    label->adjustSize();
    label->move(position.x(), position.y() - label->height() - 3);
    label->setBuddy(edit);
    return edit;
}

QPushButton* makeArrowButton(QWidget* parent, const char* name, QPoint position,
                             const QString& arrow, const QString& hint)
{
    auto* button = named(new QPushButton(arrow, parent), name);
    button->setGeometry(position.x(), position.y(), 25, 25);
    button->setFont(pixelFont(16, true));
    setColour(button, QPalette::ButtonText, kMaroon);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    // Enter in a field must not run whichever button happens to be the default.
    button->setAutoDefault(false);
    return button;
}

QPushButton* makeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption)
{
    auto* button = named(new QPushButton(caption, parent), name);
    button->setGeometry(geometry);
    button->setFont(pixelFont(13));
    button->setAutoDefault(false);
    return button;
}

} // namespace

UnitConverterWindow::UnitConverterWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUmrech"));
    setWindowTitle(QStringLiteral("Umrechnen"));
    setFixedSize(257, 294);
    setBackground(this, kWindowColour);

    createControls();
    connectHandlers();
}

void UnitConverterWindow::createControls()
{
    const QString toLeft = QStringLiteral("<");
    const QString toRight = QStringLiteral(">");
    // Fields in the five rows; the arrow buttons sit two pixels higher, as they are taller.
    kilowatts = makeLabelledEdit(this, "LEditKW", {26, 26}, QStringLiteral("KW"),
                                 QStringLiteral("Kilowatt"));
    toKilowattsButton = makeArrowButton(this, "ButtonToKW", {100, 24}, toLeft,
                                        QStringLiteral("PS in  KW umrechnen"));
    toHorsepowerButton = makeArrowButton(this, "ButtonToPS", {128, 24}, toRight,
                                         QStringLiteral("KW in PS umrechen"));
    horsepower = makeLabelledEdit(this, "LEditPS", {156, 26}, QStringLiteral("PS"),
                                  QStringLiteral("PS (HP)"));

    kilometres = makeLabelledEdit(this, "LEditKmh", {26, 68}, QStringLiteral("Km"),
                                  QStringLiteral("Maßeinheit Kilometer"));
    kilometres->installEventFilter(this);
    toKilometresButton = makeArrowButton(this, "ButtonToKmh", {100, 66}, toLeft,
                                         QStringLiteral("Miles per hour in Km/h umrechnen"));
    toMilesButton = makeArrowButton(this, "ButtonToMph", {128, 66}, toRight,
                                    QStringLiteral("Km/h in Miles per hour umrechnen"));
    miles = makeLabelledEdit(this, "LEditMph", {156, 68}, QStringLiteral("Meilen"),
                             QStringLiteral("Maßeinheit Meilen (international)"));

    litres = makeLabelledEdit(this, "LEditLiter", {26, 115}, QStringLiteral("Liter"),
                              QStringLiteral("Maßeinheit Liter"));
    toLitresButton = makeArrowButton(this, "ButtonToL", {100, 113}, toLeft,
                                     QStringLiteral("Gallonen in Liter umrechnen"));
    toGallonsButton = makeArrowButton(this, "ButtonToG", {128, 113}, toRight,
                                      QStringLiteral("Liter in Gallonen umrechnen"));
    gallons = makeLabelledEdit(this, "LEditGal", {156, 115}, QStringLiteral("Gallonen"),
                               QStringLiteral("Maßeinheit Gallonen (amerik.)"));

    litresPer100Km =
        makeLabelledEdit(this, "LEditVerbrauchL", {26, 157}, QStringLiteral("Liter/100Km"),
                         QStringLiteral("Verbrauch in Litern auf 100Km"));
    toLitresPer100KmButton =
        makeArrowButton(this, "ButtonToVerbrauch", {100, 155}, toLeft,
                        QStringLiteral("Miles per gallone in Liter/100km umrechnen"));
    toMilesPerGallonButton =
        makeArrowButton(this, "ButtonToGal", {128, 155}, toRight,
                        QStringLiteral("Liter/100Km in Miles per gallone umrechnen"));
    milesPerGallon = makeLabelledEdit(this, "LEditVerbrauchG", {156, 157}, QStringLiteral("MPG"),
                                      QStringLiteral("Verbrauch in Miles Per Gallone"));

    kilometresAtSea = makeLabelledEdit(this, "EditKm2", {26, 200}, QStringLiteral("Km"),
                                       QStringLiteral("Maßeinheit Km"));
    toKilometresAtSeaButton =
        makeArrowButton(this, "ButtonToKm2", {100, 198}, toLeft,
                        QStringLiteral("Seemeilen/Knoten in Km bzw. Km/h umrechnen"));
    toNauticalMilesButton = makeArrowButton(this, "ButtonToSM", {128, 198}, toRight,
                                            QStringLiteral("Km in Seemeile bzw. Knoten umrechnen"));
    nauticalMiles =
        makeLabelledEdit(this, "EditSeemeile", {159, 200}, QStringLiteral("Seemeile/Knoten"),
                         QStringLiteral("Maßeinheit Seemeilen/Knoten (int.)"));

    resetButton = makeButton(this, "Button1", {26, 240, 101, 30}, QStringLiteral("Reset"));
    closeButton = makeButton(this, "Button9", {128, 241, 101, 30}, QStringLiteral("Schliessen"));
}

void UnitConverterWindow::connectHandlers()
{
    const std::tuple<QPushButton*, Field, Field> arrows[] = {
        {toHorsepowerButton, Field::Kilowatt, Field::Horsepower},
        {toKilowattsButton, Field::Horsepower, Field::Kilowatt},
        {toMilesButton, Field::Kilometres, Field::Miles},
        {toKilometresButton, Field::Miles, Field::Kilometres},
        {toGallonsButton, Field::Litres, Field::Gallons},
        {toLitresButton, Field::Gallons, Field::Litres},
        {toMilesPerGallonButton, Field::LitresPer100Km, Field::MilesPerGallon},
        {toLitresPer100KmButton, Field::MilesPerGallon, Field::LitresPer100Km},
        {toNauticalMilesButton, Field::KilometresAtSea, Field::NauticalMiles},
        {toKilometresAtSeaButton, Field::NauticalMiles, Field::KilometresAtSea},
    };
    for (const auto& [button, source, target] : arrows) {
        connect(button, &QPushButton::clicked, this,
                [this, source, target] { convertField(source, target); });
    }
    connect(resetButton, &QPushButton::clicked, this, &UnitConverterWindow::resetFields);
    connect(closeButton, &QPushButton::clicked, this, &UnitConverterWindow::close);
}

QLineEdit* UnitConverterWindow::edit(Field field) const
{
    switch (field) {
    case Field::Kilowatt:
        return kilowatts;
    case Field::Horsepower:
        return horsepower;
    case Field::Kilometres:
        return kilometres;
    case Field::Miles:
        return miles;
    case Field::Litres:
        return litres;
    case Field::Gallons:
        return gallons;
    case Field::LitresPer100Km:
        return litresPer100Km;
    case Field::MilesPerGallon:
        return milesPerGallon;
    case Field::KilometresAtSea:
        return kilometresAtSea;
    case Field::NauticalMiles:
        return nauticalMiles;
    }
    return nullptr;
}

void UnitConverterWindow::convertField(Field source, Field target)
{
    const std::optional<QString> result =
        applyConversion(conversionBetween(source, target), edit(source)->text());
    if (result)
        edit(target)->setText(*result);
    else
        MessageDialogs::showPlain(QStringLiteral("Ungültige Eingabe oder Feld leer!"));
}

void UnitConverterWindow::resetFields()
{
    for (Field field : kFields)
        edit(field)->setText(resetText(field));
}

void UnitConverterWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        resetFields();
}

bool UnitConverterWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The kilometre field takes digits from the keyboard and nothing else that would type a
    // character; editing keys and shortcuts still work.
    if (watched == kilometres && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool typesCharacter =
            !text.isEmpty() && text.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier));
        const bool allDigits =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (typesCharacter && !allDigits)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zorvik::convert
