#pragma once

#include <QString>
#include <QStringList>

namespace zorvik {

// Starts a program file (given by its path, never looked up) in the background with its standard
// streams on /dev/null and does not wait for it; its end is collected by a waiting thread, so it
// leaves no zombie. False when the program could not be started (missing, not executable).
// posix_spawn rather than QProcess: the start costs about a millisecond instead of a fork of the
// whole program.
bool startProgram(const QString& program, const QStringList& arguments);

} // namespace zorvik
