# The Debian package, made by CPack from the installation: `cpack -G DEB` in the build
# tree gives tolvi_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvi)
set(CPACK_PACKAGE_VENDOR "The Tolvi developers")
set(CPACK_PACKAGE_CONTACT "The Tolvi developers <developers@tolvi.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline translator for the text selected in any application")
# Lines of the extended description stay under 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tolvi translates the text selected in any application: press a global shortcut"
  "and read the translation in a floating panel, without any network. It offers"
  "the system's offline translation service (Apertium) and a local large language"
  "model (Hy-MT2 1.8B) that it runs in llama.cpp's llama-server on 127.0.0.1.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tolvi.org/")
# The dependencies come from the shared libraries of Tolvi's own programs only
# (cmake/TolviPackageDepends.cmake.in): the packaged local runtime brings its own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/TolviPackageDepends.cmake.in ${CMAKE_BINARY_DIR}/TolviPackageDepends.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/TolviPackageDepends.cmake)
# The system engine. The local model runs in the packaged runtime; a build without one
# runs the distribution's llama-server (llama.cpp-tools), where the distribution has it.
# pkexec runs the update installer as root.
# Tesseract reads text in images; the data of the main languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "apertium, apertium-eng-spa, qt6-wayland, wl-clipboard, pkexec, tesseract-ocr-eng, tesseract-ocr-chi-sim, tesseract-ocr-chi-tra, tesseract-ocr-jpn, tesseract-ocr-kor")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "llama.cpp-tools")
# Strips the programs built here (install(TARGETS)); other files, such as the packaged
# runtime whose every byte its manifest records, are installed as they are.
set(CPACK_STRIP_FILES ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
