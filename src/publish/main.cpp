// zorvik-publish-check NAME VERSION: whether the program takes a setup published under the file
// name NAME as release VERSION, by the program's own rules. The maker's publishing script asks it
// before signing; it is built with the programs and not installed.
#include "SignedRelease.h"
#include "UpdateProtocol.h"

#include <QStringDecoder>

#include <cstdio>

namespace {

int refuse(const char* reason, const char* value)
{
    std::fprintf(stderr, "%s: '%s'\n", reason, value);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zorvik-publish-check NAME VERSION\n");
        return 2;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString name = utf8.decode(QByteArrayView(argv[1]));
    if (utf8.hasError())
        return refuse("the file name is not UTF-8", argv[1]);
    if (!zorvik::update::isPublishableSetupName(name))
        return refuse("the program would not fetch a file of exactly this name (blanks around it, "
                      "a folder part, '#', '?', '%' or a control character)",
                      argv[1]);
    if (!zorvik::update::isReleaseVersion(QString::fromUtf8(argv[2])))
        return refuse("the version is not one to four numbers of up to nine digits joined by dots",
                      argv[2]);
    return 0;
}
