#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace zorvik {

// What the program's windows share in their make-up: fonts in pixel sizes, colours, names.

// The windows were laid out for Tahoma, MS Sans Serif and Arial; all of them are drawn with the
// one installed family of the same proportions (fonts-liberation), named directly so that
// fontconfig never searches for fonts that are not there.
QFont pixelFont(int pixelSize, bool bold = false);

// Gives a control its design name, which tests and tools find it by.
template <typename Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// A window or panel filled with its own colour.
void setBackground(QWidget* widget, const QColor& colour);

// A picture drawn by the program itself on a transparent ground, antialiased.
QPixmap drawnPixmap(QSize size, const std::function<void(QPainter&, const QRectF&)>& draw);

} // namespace zorvik
