# Small helpers shared by every folder: one static library per subsystem, one Qt Test executable per test folder.

# Sources come from globs. When the list changes, moc must look at the sources again, but its timestamp
# only follows the files it already knew; dropping the timestamp makes the next build run it.
function(qorvel_refresh_autogen_on_new_sources target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(JOIN "\n" content ${sources})
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${list_file} "${content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# qorvel_add_library(<name> SOURCES ... [DEPENDS ...])
# Builds the static library qorvel_<name>; sources are relative to the calling folder.
function(qorvel_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(qorvel_${name} STATIC ${ARG_SOURCES})
  target_include_directories(qorvel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qorvel_${name} PUBLIC ${ARG_DEPENDS})
  qorvel_refresh_autogen_on_new_sources(qorvel_${name} "${ARG_SOURCES}")
endfunction()

# qorvel_add_test(<name> SOURCES ... [DEPENDS ...] [TIMEOUT seconds])
# Builds test_<name> (every test class in it registers itself with QORVEL_TEST) and registers it with ctest, run on the offscreen platform with the source data folder at hand.
function(qorvel_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPENDS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/main/main.cpp)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPENDS} qorvel_testsupport Qt6::Test)
  # The program's modules, which tests open as the program does, find the program's libraries in the test.
  qorvel_hold_program_libraries(test_${name})
  qorvel_refresh_autogen_on_new_sources(test_${name} "${ARG_SOURCES}")
  target_compile_definitions(test_${name} PRIVATE
    QORVEL_SOURCE_DATA_DIR="${PROJECT_SOURCE_DIR}/data/qorvel"
    QORVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QORVEL_BUILD_DIR="${CMAKE_BINARY_DIR}")
  add_test(NAME ${name} COMMAND test_${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QORVEL_TEST=1;ASAN_OPTIONS=${QORVEL_ASAN_OPTIONS};\
LSAN_OPTIONS=${QORVEL_LSAN_OPTIONS}")
endfunction()

# qorvel_forbid_link(<target> <library>)
# Fails the configuration when <target> links <library>, directly or through the project's libraries it
# links. Call it after every target is defined.
function(qorvel_forbid_link target library)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} LINK_LIBRARIES)
    get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      if(link STREQUAL library)
        message(FATAL_ERROR "${target} must not link ${library} (it comes in through ${current})")
      endif()
      if(link MATCHES "^qorvel_")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
endfunction()

# The program's own libraries: the program holds each of them whole and exports their symbols (those the modules
# use, where the linker takes a dynamic list), and the load-on-demand modules take them from the program instead of carrying copies of their own, so that every
# function, resource and static exists once in the process (a qobject_cast or a "done once" flag across a
# module's edge stays true). Test programs that load the modules hold them the same way.
set(QORVEL_PROGRAM_LIBRARIES qorvel_platform qorvel_command_line qorvel_hijri qorvel_core qorvel_prayer qorvel_controls
    qorvel_popup qorvel_shell qorvel_main_window qorvel_startup)

# Where the linker takes a dynamic list (ELF), the program exports only what the modules use of it, listed from
# the modules' objects (src/modules): a smaller symbol table for the dynamic loader at every start. Test programs
# still export everything.
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  set(QORVEL_EXPORTS_BY_LIST ON)
  set(QORVEL_EXPORTS_LIST ${CMAKE_BINARY_DIR}/module_imports.list)
endif()

# qorvel_hold_program_libraries(<executable> [EXPORTS_FOR_MODULES])
# EXPORTS_FOR_MODULES: the program itself, which exports by the modules' list where there is one.
function(qorvel_hold_program_libraries target)
  cmake_parse_arguments(ARG "EXPORTS_FOR_MODULES" "" "" ${ARGN})
  target_link_libraries(${target} PRIVATE ${QORVEL_PROGRAM_LIBRARIES})
  # Whole, so that what only a module calls is there too. (CMake's WHOLE_ARCHIVE link feature refuses a
  # library that also comes in through another's usage requirements, as these do; and CMake drops repeated
  # options, so the GNU linker's switch goes once around the whole list.)
  set(files "")
  foreach(lib ${QORVEL_PROGRAM_LIBRARIES})
    list(APPEND files "$<TARGET_FILE:${lib}>")
    if(APPLE)
      target_link_options(${target} PRIVATE "LINKER:-force_load,$<TARGET_FILE:${lib}>")
    elseif(MSVC)
      target_link_options(${target} PRIVATE "/WHOLEARCHIVE:$<TARGET_FILE:${lib}>")
    endif()
  endforeach()
  if(NOT APPLE AND NOT MSVC)
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
  endif()
  if(ARG_EXPORTS_FOR_MODULES AND QORVEL_EXPORTS_BY_LIST)
    target_link_options(${target} PRIVATE "LINKER:--dynamic-list=${QORVEL_EXPORTS_LIST}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${QORVEL_EXPORTS_LIST})
  else()
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON WINDOWS_EXPORT_ALL_SYMBOLS ON)
  endif()
endfunction()
