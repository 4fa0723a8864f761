# `cpack` (in a build folder) makes a Debian package of what `cmake --install` installs, for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "zorvik-Entwickler <kontakt@zorvik.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kfz-Steuer- und CO2-Rechner (German car tax and CO2 calculator)")
set(CPACK_PACKAGE_DESCRIPTION [[
Works out the annual German motor vehicle tax (Kfz-Steuer) of one car under
the three German regimes and its CO2 emission per kilometre, per year and
after 10,000, 50,000 and 100,000 km; saves a car in a small text file, prints
a data sheet, converts units and tells of new versions. German user interface.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${ZORVIK_WEBSITE_HOST}/")
# The dependencies are the packages of the libraries the programs link, as dpkg-shlibdeps finds
# them, and the fonts the windows are laid out for: with another family their texts would not fit.
# What the program can do without is recommended: Qt's German texts and the desktop's opener for
# the help and web links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
# The update dialog installs a new version through PackageKit; where it is missing, the dialog
# tells the command that installs the package instead.
string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", packagekit")

include(CPack)
