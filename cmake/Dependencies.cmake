# Third-party libraries, each as one imported target.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ALLEGRO REQUIRED IMPORTED_TARGET allegro)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
pkg_check_modules(POPPLER_CPP REQUIRED IMPORTED_TARGET poppler-cpp)
pkg_check_modules(LIBTIFF REQUIRED IMPORTED_TARGET libtiff-4)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(QPDF REQUIRED IMPORTED_TARGET libqpdf)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(EXPAT REQUIRED IMPORTED_TARGET expat)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(ICU_I18N REQUIRED IMPORTED_TARGET icu-i18n)
find_package(Freetype REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
if(BUILD_TESTING)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
endif()

# Libraries that ship no pkg-config file: found by their header and library name.
function(add_header_library target header library)
  string(MAKE_C_IDENTIFIER ${target} id)
  find_path(${id}_INCLUDE_DIR ${header} REQUIRED)
  find_library(${id}_LIBRARY ${library} REQUIRED)
  add_library(${target} UNKNOWN IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${${id}_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${${id}_INCLUDE_DIR})
endfunction()
add_header_library(Csv::Csv csv.h csv)
add_header_library(FreeImage::FreeImage FreeImage.h freeimage)

# The font that stands in for "times.ttf" wherever a test or a benchmark needs one, and the only
# place that names its file.
set(TIMES_TTF_SOURCE /usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf)
if(BUILD_TESTING AND NOT EXISTS ${TIMES_TTF_SOURCE})
  message(FATAL_ERROR "Liberation Serif is missing: run scripts/setup.sh")
endif()
