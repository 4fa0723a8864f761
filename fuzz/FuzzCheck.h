#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A property that must hold for every input. A breach aborts like a crash, so that libFuzzer keeps
// the input and the corpus replay fails on it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace zorvik::fuzzing {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input split at its line feeds into exactly `count` parts; missing parts are empty, and the
// last part keeps the rest of the input.
inline QList<QByteArray> splitInput(const QByteArray& input, qsizetype count)
{
    QList<QByteArray> parts;
    qsizetype start = 0;
    while (parts.size() + 1 < count) {
        const qsizetype end = input.indexOf('\n', start);
        if (end < 0)
            break;
        parts.append(input.sliced(start, end - start));
        start = end + 1;
    }
    parts.append(input.sliced(std::min(start, input.size())));
    while (parts.size() < count)
        parts.append(QByteArray());
    return parts;
}

} // namespace zorvik::fuzzing
