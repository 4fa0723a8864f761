#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace zorvik::testing {

// A file the build put beside the programs (ZORVIK_BIN_DIR): a program, a module, the help.
inline QString builtFile(const QString& name)
{
    return QDir(qEnvironmentVariable("ZORVIK_BIN_DIR")).filePath(name);
}

// The whole file; empty when it cannot be read.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file's content.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Content for a setup of that size whose bytes change from place to place, so that a block lost
// or taken twice shows.
inline QByteArray setupBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

} // namespace zorvik::testing
