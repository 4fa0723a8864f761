#pragma once

#include <QString>

namespace zorvik {

// The version of the running program: the build's, which its file carries as well (readelf -p
// .zorvik.version shows it).
QString programVersion();

} // namespace zorvik
