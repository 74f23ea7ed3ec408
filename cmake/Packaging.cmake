# `cpack -G DEB` in a release build tree makes a Debian package of what
# `cmake --install` puts under /usr. The libraries it links are found by
# dpkg-shlibdeps; what it loads at run time without linking is named here:
# Qt's platform plugins, and a font with the Chinese characters of every
# window.
set(CPACK_PACKAGE_NAME lumbrix)
set(CPACK_PACKAGE_VENDOR "Brenwhist")
set(CPACK_PACKAGE_CONTACT "Brenwhist <lumbrix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal finance with budgets, charts and encrypted books")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Lumbrix keeps revenue, expense and credit-card accounts with monthly budgets\n"
  "and dated transactions, and shows them as lists, thirteen charts and a\n"
  "dashboard with budget marks. Each book is one file encrypted with its\n"
  "password. The interface is in Traditional Chinese.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lumbrix.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk")
include(CPack)
