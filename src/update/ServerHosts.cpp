#include "ServerHosts.h"

#include "BuildSettings.h"

namespace zorvik::update {

QString updateServerHost()
{
    return QString::fromLatin1(build::kUpdateHost);
}

QString websiteHost()
{
    return QString::fromLatin1(build::kWebsiteHost);
}

QUrl websiteAddress(QStringView path)
{
    return QUrl(QStringLiteral("https://") + websiteHost() + path.toString());
}

} // namespace zorvik::update
