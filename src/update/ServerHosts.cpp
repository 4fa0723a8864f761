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

} // namespace zorvik::update
