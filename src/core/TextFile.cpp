#include "TextFile.h"

#include "Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvik {

namespace {

struct ByteOrderMark {
    QByteArrayView bytes;
    TextEncoding encoding;
    QStringConverter::Encoding converter;
};

const ByteOrderMark kMarks[] = {
    {"\xEF\xBB\xBF", TextEncoding::Utf8, QStringConverter::Utf8},
    {"\xFF\xFE", TextEncoding::Utf16LE, QStringConverter::Utf16LE},
    {"\xFE\xFF", TextEncoding::Utf16BE, QStringConverter::Utf16BE},
};

bool beginsWithMark(QByteArrayView bytes)
{
    return std::any_of(std::begin(kMarks), std::end(kMarks),
                       [bytes](const ByteOrderMark& mark) { return bytes.startsWith(mark.bytes); });
}

// The system's error number when the data did not reach the disk, else 0. QSaveFile::commit()
// syncs as well but ignores a failure, and would then put a file in place whose data is lost. A
// file that cannot be synced at all (EINVAL, EROFS) loses nothing by it.
int syncToDisk(int descriptor)
{
    int result = 0;
    do
        result = ::fdatasync(descriptor);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
}

} // namespace

DecodedText decodeText(const QByteArray& bytes)
{
    for (const ByteOrderMark& mark : kMarks) {
        if (bytes.startsWith(mark.bytes)) {
            // Our mark is gone; a second one is the text's own first character.
            QStringDecoder decoder(mark.converter, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
            return {decoder.decode(QByteArrayView(bytes).sliced(mark.bytes.size())), mark.encoding};
        }
    }
    return {decodeWindows1252(bytes), TextEncoding::Ansi};
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start).toString());
    return lines;
}

std::optional<QByteArray> encodeText(QStringView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Ansi)
        return encodeWindows1252(text);
    for (const ByteOrderMark& mark : kMarks) {
        if (mark.encoding == encoding) {
            QStringEncoder encoder(mark.converter, QStringConverter::Flag::Stateless);
            QByteArray encoded = encoder.encode(text);
            return mark.bytes.toByteArray() + encoded;
        }
    }
    return std::nullopt;
}

QByteArray encodeAnsiOrUtf8(QStringView text, Utf8Mark mark)
{
    if (std::optional<QByteArray> ansi = encodeText(text, TextEncoding::Ansi);
        ansi && !beginsWithMark(*ansi))
        return *ansi;
    if (mark == Utf8Mark::With)
        return *encodeText(text, TextEncoding::Utf8);
    return text.toUtf8();
}

QString joinLinesCrLf(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

namespace {

// A regular file opened for reading, with its size at opening. Opened without waiting, so that a
// named pipe cannot hold the program until a writer comes.
struct RegularFile {
    QFile file;
    qint64 size = 0;
};

Expected<std::unique_ptr<RegularFile>> openRegularFile(const QString& path)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return UserError(qt_error_string(errno));
    auto opened = std::make_unique<RegularFile>();
    if (!opened->file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return UserError(opened->file.errorString());
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return UserError(qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        return UserError(QStringLiteral("„%1“ ist keine gewöhnliche Datei und kann nicht "
                                        "geöffnet werden.")
                             .arg(QFileInfo(path).fileName()));
    opened->size = status.st_size;
    return opened;
}

} // namespace

Expected<QByteArray> readWholeFile(const QString& path, qint64 maxSize)
{
    Expected<std::unique_ptr<RegularFile>> openedFile = openRegularFile(path);
    if (!openedFile)
        return openedFile.error();
    const std::unique_ptr<RegularFile> opened = std::move(openedFile).value();
    // The file may grow after the look at its size: never more than one byte beyond the limit.
    const QByteArray bytes = opened->size > maxSize ? QByteArray() : opened->file.read(maxSize + 1);
    if (opened->file.error() != QFileDevice::NoError)
        return UserError(opened->file.errorString());
    if (opened->size > maxSize || bytes.size() > maxSize)
        return UserError(QStringLiteral("Die Datei „%1“ ist zu groß (mehr als %2 KB) und kann "
                                        "nicht geöffnet werden.")
                             .arg(QFileInfo(path).fileName())
                             .arg(maxSize / 1024));
    return bytes;
}

std::optional<QByteArray> readFileStart(const QString& path, qint64 maxBytes)
{
    Expected<std::unique_ptr<RegularFile>> openedFile = openRegularFile(path);
    if (!openedFile)
        return std::nullopt;
    const std::unique_ptr<RegularFile> opened = std::move(openedFile).value();
    QByteArray bytes = opened->file.read(std::max<qint64>(0, maxBytes));
    if (opened->file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

Expected<void> writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a full disk) fails here with the system's reason: a
    // buffered write that fails in commit()'s final flush would still replace the old file.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qsizetype done = 0; written && done < bytes.size();) {
        const qint64 chunk = file.write(bytes.constData() + done, bytes.size() - done);
        written = chunk > 0;
        done += chunk;
    }
    if (const int syncError = written ? syncToDisk(file.handle()) : 0; syncError != 0) {
        file.cancelWriting();
        return UserError(qt_error_string(syncError));
    }
    if (!written || !file.commit())
        return UserError(file.errorString());
    return {};
}

} // namespace zorvik
