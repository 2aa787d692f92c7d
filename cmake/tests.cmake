# zestwick-tests: every source under tests/, with the driver as a library.

find_package(GTest REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

zest_sources(test_sources tests)
add_executable(zestwick-tests ${test_sources})
target_include_directories(zestwick-tests PRIVATE tests)
target_link_libraries(zestwick-tests PRIVATE
  zest_options zest_game zest_platform zest_driver PkgConfig::desktop PkgConfig::httplib GTest::gmock_main)
target_precompile_headers(zestwick-tests PRIVATE ${ZEST_PRECOMPILED} <gmock/gmock.h> <gtest/gtest.h>)
# Some tests start the programs themselves.
add_dependencies(zestwick-tests zestwick zestwick-drive)

# Tests find the project's files through this link, so that no path is compiled in.
file(CREATE_LINK ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/source SYMBOLIC)

enable_testing()
add_test(NAME zestwick-tests COMMAND zestwick-tests)
