#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTest>
#include <QtGlobal>

namespace zorvik::testing {

// A window's control as UI automation finds it: by its object name. A control that is not there
// ends the test at once, naming it.
template <typename Control> Control* control(const QObject* window, const char* objectName)
{
    auto* found = window->findChild<Control*>(QString::fromLatin1(objectName));
    if (!found)
        qFatal("%s holds no %s named %s", qPrintable(window->objectName()),
               Control::staticMetaObject.className(), objectName);
    return found;
}

template <typename Control> Control* control(const QObject& window, const char* objectName)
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
