# Writes the header that names the build: KELTO_BUILD when the packager gave
# one, else `git describe` of the source tree ("v1.2-3-gabc1234",
# "abc1234-dirty"), else nothing. Run at every build; the header is rewritten
# only when the name changed, so only its one reader is compiled again.
# Run with -DSOURCE_DIR=<source folder> -DOUTPUT=<header> [-DKELTO_BUILD=<name>].

set(name "${KELTO_BUILD}")
if(name STREQUAL "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    # No optional locks: describing the tree must not write to the index a
    # git command of the developer may be holding.
    execute_process(COMMAND ${GIT_EXECUTABLE} --no-optional-locks -C ${SOURCE_DIR} describe --tags --always --dirty
                    OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE result ERROR_QUIET)
    if(NOT result EQUAL 0)
      set(name "")
    endif()
  endif()
endif()
# The name goes into a C++ string literal.
string(REGEX REPLACE "[^A-Za-z0-9._+~-]" "" name "${name}")
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "#pragma once\n\n#define KELTO_BUILD_NAME \"${name}\"\n" @ONLY)
