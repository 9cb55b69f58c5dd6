# varentis_module(<name> [DEPENDS <targets>...])
# One static library per source folder; every .cpp and .h below the folder
# belongs to it. A folder without sources yet becomes an interface library so
# that the targets linking it still configure.
function(varentis_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# varentis_test_suite(<name> <libraries>...)
# One GoogleTest executable per folder of tests/, linked with the real
# libraries and the common test support.
function(varentis_test_suite name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE varentis_testsupport ${ARGN})
  target_compile_definitions(${name} PRIVATE
    VARENTIS_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    VARENTIS_BUILD_RESOURCES_DIR="${VARENTIS_RESOURCES_DIR}"
    VARENTIS_SHARED_DATA_DIR="${VARENTIS_SHARED_DATA_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
