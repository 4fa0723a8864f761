# zorvik_add_version_info(<target> FILE_VERSION a.b.c.d PRODUCT_VERSION a.b.c.d [DESCRIPTION text])
#
# Gives a program file its version information, as data inside the file: the ELF section
# ".zorvik.version" holds the strings "FileVersion=...", "ProductVersion=..." and
# "FileDescription=...", each ended by a zero byte, for readers of the file:
# `readelf -p .zorvik.version <file>` shows them (tests/platform/VersionSectionTest.sh reads them). (The running program takes its
# own version from BuildSettings.h, which holds the same project version.) The values are kept as
# the target properties ZORVIK_FILE_VERSION, ZORVIK_PRODUCT_VERSION and ZORVIK_FILE_DESCRIPTION.
function(zorvik_add_version_info target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FILE_VERSION;PRODUCT_VERSION;DESCRIPTION" "")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zorvik_add_version_info(${target}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  foreach(kind FILE_VERSION PRODUCT_VERSION)
    if(NOT ARG_${kind} MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
      message(FATAL_ERROR "zorvik_add_version_info(${target}): ${kind} needs four numbers joined by dots")
    endif()
    string(REPLACE "." ";" numbers "${ARG_${kind}}")
    foreach(number IN LISTS numbers)
      if(number GREATER 65535)
        message(FATAL_ERROR "zorvik_add_version_info(${target}): ${kind} numbers go up to 65535")
      endif()
    endforeach()
  endforeach()

  set_target_properties(${target} PROPERTIES
    ZORVIK_FILE_VERSION "${ARG_FILE_VERSION}"
    ZORVIK_PRODUCT_VERSION "${ARG_PRODUCT_VERSION}"
    ZORVIK_FILE_DESCRIPTION "${ARG_DESCRIPTION}")

  get_target_property(file_version ${target} ZORVIK_FILE_VERSION)
  get_target_property(product_version ${target} ZORVIK_PRODUCT_VERSION)
  get_target_property(description ${target} ZORVIK_FILE_DESCRIPTION)
  # The description goes into a C string literal.
  string(REPLACE "\\" "\\\\" description "${description}")
  string(REPLACE "\"" "\\\"" description "${description}")
  string(REPLACE "\n" "\\n" description "${description}")

  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_info.cpp)
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
// Written by zorvik_add_version_info() for @target@; do not edit.
// The version information travels inside the program file as data; "used" keeps it although no
// code refers to it.
__attribute__((section(".zorvik.version"), used)) static const char zorvikVersionInfo[] =
    "FileVersion=@file_version@\0"
    "ProductVersion=@product_version@\0"
    "FileDescription=@description@";
]])
  target_sources(${target} PRIVATE ${source})
endfunction()
