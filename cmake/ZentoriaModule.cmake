# zentoria_library(<name> FOLDERS <src-relative folders...> [EXCLUDE <src-relative folders...>] DEPS <targets...>)
# Builds the units of the given folders into the library zentoria_<name>. Sources are globbed so
# that adding a unit needs no edit here; the folders' own layouts (*.ui) and resources (*.qrc)
# are compiled in. EXCLUDE names folders among them that are built otherwise (a module loaded
# at run time).
#
# A library exposes only its own folders: its include root is a folder of links to them, so
# "#include "sales/model/receipt/untFis.h"" builds only where the sales model is linked. A call in the
# wrong direction is a compile error, not a convention.
function(zentoria_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;DEPS" ${ARGN})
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
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "/src/${folder}/")
  endforeach()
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

# zentoria_runtime_module(<name> [OF <library>] SOURCES <files...> DEPS <targets...>)
# A module of the program's own, zentoria_<name>: a shared library that the library zentoria_<OF>
# (the platform unless named) loads at run time (ProgramModuleEntry in platform/ProgramModule.h)
# when a setting first needs it, so that a till that never does loads neither it nor the libraries
# it uses at its start. It sees that library's headers, is built into ZENTORIA_MODULE_DIR, where
# the programs of this build find it when it is not beside them, and whatever links that library
# builds it.
function(zentoria_runtime_module name)
  cmake_parse_arguments(ARG "" "OF" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_OF)
    set(ARG_OF platform)
  endif()
  set(target zentoria_${name})
  add_library(${target} MODULE ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/include/zentoria_${ARG_OF})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ZENTORIA_MODULE_DIR})
  add_dependencies(zentoria_${ARG_OF} ${target})
endfunction()

# zentoria_tests(<folder> DEPS <targets...>)
# One GoogleTest executable per test folder, registered with CTest as one test per test suite
# (tools/ctest_suites.py says why).
function(zentoria_tests name)
  cmake_parse_arguments(ARG "" "SUPPORT" "DEPS" ${ARGN})
  if(NOT ARG_SUPPORT)
    set(ARG_SUPPORT zentoria_testsupport)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
  if(NOT srcs)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${srcs})
  # Tests include the layouts their library generated; they have none of their own to make.
  set_target_properties(${target} PROPERTIES AUTOUIC OFF)
  target_link_libraries(${target} PRIVATE ${ARG_SUPPORT} ${ARG_DEPS})

  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/ctest_suites.py $<TARGET_FILE:${target}> ${name}
            ${suites_file} --env QT_QPA_PLATFORM=offscreen --env ZENTORIA_SOURCE_DIR=${CMAKE_SOURCE_DIR}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS \"${suites_file}\")\n"
    "  include(\"${suites_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# zentoria_precompile(<owner> <header> USERS <targets...>)
# With ZENTORIA_PCH (scripts/test turns it on), <owner> precompiles <header> and the given targets
# use its precompiled header instead of parsing the same Qt and GoogleTest headers once per
# batch. A user must see the owner's macros (the Qt modules it links): it links the owner's
# libraries and more. Without ZENTORIA_PCH nothing is precompiled, so the program's own build keeps
# checking that every unit includes what it uses.
function(zentoria_precompile owner header)
  cmake_parse_arguments(ARG "" "" "USERS" ${ARGN})
  if(NOT ZENTORIA_PCH OR NOT TARGET ${owner})
    return()
  endif()
  target_precompile_headers(${owner} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${header})
  foreach(user ${ARG_USERS})
    if(TARGET ${user})
      target_precompile_headers(${user} REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()
