# zentoria_library(<name> FOLDERS <src-relative folders...> DEPS <targets...>)
# Builds the units of the given folders into the library zentoria_<name>. Sources are globbed so
# that adding a unit needs no edit here; the folders' own layouts (*.ui) and resources (*.qrc)
# are compiled in.
#
# A library exposes only its own folders: its include root is a folder of links to them, so
# "#include "sales/model/untFis.h"" builds only where the sales model is linked. A call in the
# wrong direction is a compile error, not a convention.
function(zentoria_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(target zentoria_${name})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  set(srcs)
  foreach(folder ${ARG_FOLDERS})
    set(dir ${CMAKE_SOURCE_DIR}/src/${folder})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${dir} ${root}/${folder} SYMBOLIC)
    endif()
    file(GLOB_RECURSE folder_srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
    list(APPEND srcs ${folder_srcs})
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/\\.")
  if(NOT srcs)
    # A subsystem with no units yet still takes its place in the dependency chain.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  set(uic_paths)
  foreach(folder ${ARG_FOLDERS})
    list(APPEND uic_paths ${CMAKE_SOURCE_DIR}/src/${folder})
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${uic_paths}")
  # A form may derive from its Designer layout (class TfrmX : public QDialog, public Ui::TfrmX),
  # so the generated ui_*.h headers belong to the library's interface.
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include_$<CONFIG>)
  else()
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
  endif()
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
  # Tests include the layouts their library generated; they have none of their own to make.
  set_target_properties(test_${name} PROPERTIES AUTOUIC OFF)
  target_link_libraries(test_${name} PRIVATE ${ARG_SUPPORT} ${ARG_DEPS})
  gtest_discover_tests(test_${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZENTORIA_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
