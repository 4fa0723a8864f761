#include "ServerHosts.h"

namespace zorvik::update {

QString updateServerHost()
{
    return QStringLiteral(ZORVIK_UPDATE_HOST);
}

QString websiteHost()
{
    return QStringLiteral(ZORVIK_WEBSITE_HOST);
}

} // namespace zorvik::update
