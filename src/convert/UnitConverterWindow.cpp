#include "UnitConverterWindow.h"

#include "WindowLook.h"

#include "MessageDialogs.h"
#include "NumberFormat.h"
#include "NumberParse.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zorvik::convert {

namespace {

struct FieldLook {
    Field field;
    const char* name;
    const char* caption; // UTF-8, as the tool tips
    const char* hint;
};

struct ArrowLook {
    const char* name;
    const char* hint;
};

// One row of the window: the metric field on the left, the "<" button that converts the right
// field into it, the ">" button that converts it into the right field, and the right field.
struct RowLook {
    int y; // of the fields; the taller arrow buttons sit two pixels higher
    FieldLook left;
    ArrowLook toLeft;
    ArrowLook toRight;
    FieldLook right;
    int rightX;
};

constexpr RowLook kRows[] = {
    {26,
     {Field::Kilowatt, "LEditKW", "KW", "Kilowatt"},
     {"ButtonToKW", "PS in  KW umrechnen"},
     {"ButtonToPS", "KW in PS umrechen"},
     {Field::Horsepower, "LEditPS", "PS", "PS (HP)"},
     156},
    {68,
     {Field::Kilometres, "LEditKmh", "Km", "Maßeinheit Kilometer"},
     {"ButtonToKmh", "Miles per hour in Km/h umrechnen"},
     {"ButtonToMph", "Km/h in Miles per hour umrechnen"},
     {Field::Miles, "LEditMph", "Meilen", "Maßeinheit Meilen (international)"},
     156},
    {115,
     {Field::Litres, "LEditLiter", "Liter", "Maßeinheit Liter"},
     {"ButtonToL", "Gallonen in Liter umrechnen"},
     {"ButtonToG", "Liter in Gallonen umrechnen"},
     {Field::Gallons, "LEditGal", "Gallonen", "Maßeinheit Gallonen (amerik.)"},
     156},
    {157,
     {Field::LitresPer100Km, "LEditVerbrauchL", "Liter/100Km", "Verbrauch in Litern auf 100Km"},
     {"ButtonToVerbrauch", "Miles per gallone in Liter/100km umrechnen"},
     {"ButtonToGal", "Liter/100Km in Miles per gallone umrechnen"},
     {Field::MilesPerGallon, "LEditVerbrauchG", "MPG", "Verbrauch in Miles Per Gallone"},
     156},
    {200,
     {Field::KilometresAtSea, "EditKm2", "Km", "Maßeinheit Km"},
     {"ButtonToKm2", "Seemeilen/Knoten in Km bzw. Km/h umrechnen"},
     {"ButtonToSM", "Km in Seemeile bzw. Knoten umrechnen"},
     {Field::NauticalMiles, "EditSeemeile", "Seemeile/Knoten",
      "Maßeinheit Seemeilen/Knoten (int.)"},
     159},
};

// Every field in exactly one row.
constexpr bool everyFieldInOneRow()
{
    for (Field field : kFields) {
        int rows = 0;
        for (const RowLook& row : kRows)
            rows += int(row.left.field == field) + int(row.right.field == field);
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert(everyFieldInOneRow());

// The window keeps its fields in the order of kFields, which is the order of Field.
constexpr std::size_t indexOf(Field field)
{
    return static_cast<std::size_t>(field);
}

constexpr bool fieldsInTheirOwnOrder()
{
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (indexOf(kFields[i]) != i)
            return false;
    }
    return true;
}
static_assert(fieldsInTheirOwnOrder());

// An edit with its caption above it; the caption also names the field for assistive tools.
QLineEdit* makeLabelledEdit(QWidget* parent, const FieldLook& look, QPoint position)
{
    const QString caption = QString::fromUtf8(look.caption);
    const QString hint = QString::fromUtf8(look.hint);
    auto* edit = named(new QLineEdit(parent), look.name);
    edit->setGeometry(position.x(), position.y(), 73, 21);
    edit->setFont(pixelFont(13));
    edit->setToolTip(hint);
    edit->setAccessibleName(caption);
    edit->setAccessibleDescription(hint);

    auto* label = makeLabel(parent, "", caption, position);
    label->setObjectName(QLatin1String(look.name) + QStringLiteral("Label"));
    label->move(position.x(), position.y() - label->height() - 3);
    label->setBuddy(edit);
    return edit;
}

QPushButton* makeArrowButton(QWidget* parent, const ArrowLook& look, QPoint position,
                             const QString& arrow)
{
    const QString hint = QString::fromUtf8(look.hint);
    auto* button = named(new QPushButton(arrow, parent), look.name);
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
    setBackground(this, kDialogColour);

    createRows();
    resetButton = makeButton(this, "Button1", {26, 240, 101, 30}, QStringLiteral("Reset"));
    closeButton = makeButton(this, "Button9", {128, 241, 101, 30}, QStringLiteral("Schliessen"));
    connect(resetButton, &QPushButton::clicked, this, &UnitConverterWindow::resetFields);
    connect(closeButton, &QPushButton::clicked, this, &UnitConverterWindow::close);
}

void UnitConverterWindow::createRows()
{
    for (const RowLook& row : kRows) {
        const Field left = row.left.field;
        const Field right = row.right.field;
        fields[indexOf(left)] = makeLabelledEdit(this, row.left, {26, row.y});
        QPushButton* toLeft =
            makeArrowButton(this, row.toLeft, {100, row.y - 2}, QStringLiteral("<"));
        QPushButton* toRight =
            makeArrowButton(this, row.toRight, {128, row.y - 2}, QStringLiteral(">"));
        fields[indexOf(right)] = makeLabelledEdit(this, row.right, {row.rightX, row.y});
        connect(toLeft, &QPushButton::clicked, this,
                [this, left, right] { convertField(right, left); });
        connect(toRight, &QPushButton::clicked, this,
                [this, left, right] { convertField(left, right); });
    }
    edit(Field::Kilometres)->installEventFilter(this);
}

QLineEdit* UnitConverterWindow::edit(Field field) const
{
    return fields[indexOf(field)];
}

void UnitConverterWindow::convertField(Field source, Field target)
{
    const std::optional<double> input = parseDecimal(edit(source)->text());
    const std::optional<ConvertedValue> result =
        input ? applyConversion(conversionBetween(source, target), *input) : std::nullopt;
    if (result)
        edit(target)->setText(formatFixed(result->value, result->decimals));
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
    if (watched == edit(Field::Kilometres) && event->type() == QEvent::KeyPress) {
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
