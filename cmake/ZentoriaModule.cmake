# zentoria_module(<folder> DEPS <targets...>)
# Builds src/<folder> into the library zentoria_<folder>. Sources are globbed so that
# adding a unit needs no edit here; the folder's own resources (*.qrc) are compiled in.
function(zentoria_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/src/${name})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/\\.")
  if(NOT srcs)
    # A subsystem with no units yet still takes its place in the dependency chain.
    add_library(zentoria_${name} INTERFACE)
    target_include_directories(zentoria_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(zentoria_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(zentoria_${name} STATIC ${srcs})
  target_include_directories(zentoria_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(zentoria_${name} PUBLIC ${ARG_DEPS})
  set_target_properties(zentoria_${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${dir})
endfunction()

# zentoria_tests(<folder> DEPS <targets...>)
# One GoogleTest executable per test folder, each test case registered with CTest.
function(zentoria_tests name)
  cmake_parse_arguments(ARG "" "SUPPORT" "DEPS" ${ARGN})
  if(NOT ARG_SUPPORT)
    set(ARG_SUPPORT zentoria_testsupport)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE ${ARG_SUPPORT} ${ARG_DEPS})
  gtest_discover_tests(test_${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZENTORIA_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
