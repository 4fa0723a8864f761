#pragma once

#include <QString>

namespace zorvik::update {

// The host names, each with an optional ":port", are build settings (ZORVIK_UPDATE_HOST and
// ZORVIK_WEBSITE_HOST): nothing is configured at run time.
QString updateServerHost();
QString websiteHost();

} // namespace zorvik::update
