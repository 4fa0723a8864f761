#pragma once

#include <QString>

namespace zorvik::update {

// The host names, each with an optional ":port", are build settings: nothing is configured at run
// time.
QString updateServerHost();
QString websiteHost();

} // namespace zorvik::update
