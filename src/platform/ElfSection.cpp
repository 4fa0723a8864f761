#include "ElfSection.h"

#include <QFile>

#include <elf.h>

#include <cstring>
#include <type_traits>

namespace zorvik {

namespace {

// Sections we look into are small; anything larger is not what we are after.
constexpr qint64 kMaxSectionSize = 1 << 20;

template <typename T> std::optional<T> readStruct(QFile& file, qint64 offset)
{
    static_assert(std::is_trivially_copyable_v<T>);
    if (offset < 0 || !file.seek(offset))
        return std::nullopt;
    T value;
    if (file.read(reinterpret_cast<char*>(&value), sizeof(T)) != qint64(sizeof(T)))
        return std::nullopt;
    return value;
}

std::optional<QByteArray> readBytes(QFile& file, quint64 offset, quint64 size)
{
    const auto fileSize = quint64(file.size());
    if (size > quint64(kMaxSectionSize) || offset > fileSize || size > fileSize - offset)
        return std::nullopt;
    if (!file.seek(qint64(offset)))
        return std::nullopt;
    QByteArray bytes = file.read(qint64(size));
    if (bytes.size() != qint64(size))
        return std::nullopt;
    return bytes;
}

struct Elf32Types {
    using Header = Elf32_Ehdr;
    using SectionHeader = Elf32_Shdr;
};

struct Elf64Types {
    using Header = Elf64_Ehdr;
    using SectionHeader = Elf64_Shdr;
};

template <typename Types>
std::optional<QByteArray> findSection(QFile& file, QByteArrayView sectionName)
{
    using SectionHeader = typename Types::SectionHeader;
    const auto header = readStruct<typename Types::Header>(file, 0);
    if (!header || header->e_shoff == 0 || header->e_shoff > quint64(file.size()) ||
        header->e_shentsize != sizeof(SectionHeader))
        return std::nullopt;

    const auto sectionHeader = [&](quint64 index) -> std::optional<SectionHeader> {
        // Both terms are bounded by the file size, so the sum cannot overflow.
        const quint64 offset = quint64(header->e_shoff) + index * sizeof(SectionHeader);
        return readStruct<SectionHeader>(file, qint64(offset));
    };

    // With very many sections the count and the name table's index live in section 0.
    quint64 count = header->e_shnum;
    quint64 namesIndex = header->e_shstrndx;
    if (count == 0 || namesIndex == SHN_XINDEX) {
        const auto first = sectionHeader(0);
        if (!first)
            return std::nullopt;
        if (count == 0)
            count = first->sh_size;
        if (namesIndex == SHN_XINDEX)
            namesIndex = first->sh_link;
    }
    if (namesIndex >= count || count > quint64(file.size()) / sizeof(SectionHeader))
        return std::nullopt;

    const auto namesHeader = sectionHeader(namesIndex);
    if (!namesHeader || namesHeader->sh_type == SHT_NOBITS)
        return std::nullopt;
    const auto names = readBytes(file, namesHeader->sh_offset, namesHeader->sh_size);
    if (!names)
        return std::nullopt;

    for (quint64 index = 1; index < count; ++index) {
        const auto section = sectionHeader(index);
        if (!section)
            return std::nullopt;
        const quint64 nameOffset = section->sh_name;
        if (nameOffset >= quint64(names->size()))
            continue;
        const char* name = names->constData() + nameOffset;
        const std::size_t maxLength = std::size_t(quint64(names->size()) - nameOffset);
        if (QByteArrayView(name, qsizetype(strnlen(name, maxLength))) != sectionName)
            continue;
        if (section->sh_type == SHT_NOBITS)
            return std::nullopt;
        return readBytes(file, section->sh_offset, section->sh_size);
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> readElfSection(const QString& path, QByteArrayView sectionName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    unsigned char ident[EI_NIDENT];
    if (file.read(reinterpret_cast<char*>(ident), EI_NIDENT) != EI_NIDENT ||
        std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return std::nullopt;

    const unsigned char ownByteOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;
    if (ident[EI_DATA] != ownByteOrder)
        return std::nullopt;
    switch (ident[EI_CLASS]) {
    case ELFCLASS32:
        return findSection<Elf32Types>(file, sectionName);
    case ELFCLASS64:
        return findSection<Elf64Types>(file, sectionName);
    default:
        return std::nullopt;
    }
}

} // namespace zorvik
