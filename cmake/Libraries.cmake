# telva_add_library(<name> DEF <file> SOURCES <file>... [LINK <static library>...] [IMPORTS <library>...])
#
# Makes the shared library <name>, which exports what the .def file lists and nothing else, and:
#   <name>Objects    its object files, through which tests reach internal functions
#   <name>ByOrdinal  a target to link for importing <name> by ordinal, where the system has ordinals
function(telva_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DEF" "SOURCES;LINK;IMPORTS")

  add_library(${name}Objects OBJECT ${arg_SOURCES})
  target_link_libraries(${name}Objects PUBLIC common ${arg_LINK})

  add_library(${name} SHARED)
  target_link_libraries(${name} PRIVATE ${name}Objects ${arg_IMPORTS})
  target_include_directories(${name} INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${TELVA_BIN}" LIBRARY_OUTPUT_DIRECTORY "${TELVA_BIN}")

  set(def "${CMAKE_CURRENT_SOURCE_DIR}/${arg_DEF}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${def}")
  file(STRINGS "${def}" exports REGEX "^ +[A-Za-z0-9]+ +@[0-9]+$")
  add_library(${name}ByOrdinal INTERFACE)

  if(WIN32)
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_sources(${name} PRIVATE "${def}" "${PROJECT_SOURCE_DIR}/support/common/unload_windows.cc")

    # The DLL keeps its names for hosts; only this import library goes without them.
    list(JOIN exports " NONAME\n" nameless)
    file(CONFIGURE OUTPUT ${name}.ordinals.def CONTENT "LIBRARY ${name}.dll\nEXPORTS\n${nameless} NONAME\n")
    set(stem "${CMAKE_CURRENT_BINARY_DIR}/${name}.ordinals")
    add_custom_command(OUTPUT "${stem}.a" DEPENDS "${stem}.def" VERBATIM
      COMMAND ${CMAKE_DLLTOOL} --input-def "${stem}.def" --output-lib "${stem}.a" --temp-prefix ${name})
    add_custom_target(${name}Ordinals DEPENDS "${stem}.a")
    add_dependencies(${name}ByOrdinal ${name}Ordinals ${name})
    target_link_libraries(${name}ByOrdinal INTERFACE "${stem}.a")
  else()
    list(TRANSFORM exports REPLACE " +@[0-9]+$" "")
    list(JOIN exports ";\n" names)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}.map")
    file(CONFIGURE OUTPUT "${script}" CONTENT "{\nglobal:\n${names};\nlocal: *;\n};\n")
    target_link_options(${name} PRIVATE "LINKER:--version-script=${script}" LINKER:-Bsymbolic)
    # A run path that CMake has to rewrite on installing is padded with empty entries: the working folder.
    set_target_properties(${name} PROPERTIES
      LINK_DEPENDS "${script}" INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
    target_link_libraries(${name}ByOrdinal INTERFACE ${name})
  endif()
endfunction()
