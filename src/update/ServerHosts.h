#pragma once

#include <QString>
#include <QUrl>

namespace zorvik::update {

// The host names, each with an optional ":port", are build settings: nothing is configured at run
// time.
QString updateServerHost();
QString websiteHost();

// A page of the maker's web site, for the browser; every window links to it over https, so what a
// user reads there (the donation page among it) cannot be changed on the way.
QUrl websiteAddress(QStringView path = {});

} // namespace zorvik::update
