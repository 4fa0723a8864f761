#pragma once

#include <QLatin1StringView>
#include <QLineEdit>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTest>
#include <QtGlobal>

namespace zorvik::testing {

// A control's design name, the object name its window gives it. The headers beside this one
// (MainWindowControls.h, ...) name each window's controls once, by what they are; `control` takes
// no plain string, so a design name written into a test does not compile.
using ControlName = QLatin1StringView;

} // namespace zorvik::testing

// Data tables carry control names in their columns.
Q_DECLARE_METATYPE(zorvik::testing::ControlName)

namespace zorvik::testing {

// A window's control as UI automation finds it: by its object name. A control that is not there
// ends the test at once, naming it.
template <typename Control> Control* control(const QObject* window, ControlName objectName)
{
    auto* found = window->findChild<Control*>(objectName);
    if (!found)
        qFatal("%s holds no %s named %.*s", qPrintable(window->objectName()),
               Control::staticMetaObject.className(), int(objectName.size()), objectName.data());
    return found;
}

template <typename Control> Control* control(const QObject& window, ControlName objectName)
{
    return control<Control>(&window, objectName);
}

// Replaces a field's text as a user does: selects all of it, deletes it and types the new text.
inline void retype(QLineEdit* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(field, char(character.unicode()));
        else // beyond the keys QTest knows: the character as a keyboard layout would send it
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
}

} // namespace zorvik::testing
