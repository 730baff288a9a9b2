# The header check (`kelto_header_check`, run by `make check-headers`): every
# header compiles on its own. The unity batches and the precompiled headers of
# the builds hand a header whatever an earlier file of its batch included, so
# a missing include goes unseen until a file includes the header first. Here
# each header is the only include of a small source of its own, included twice
# (a missing guard shows too), compiled with the flags of the target it
# belongs to, without unity batches, precompiled headers or sanitizers, for
# its diagnostics only: scripts/compile-syntax-only writes no code and leaves
# an empty object, so a header is checked again only when it or what it
# includes changed, and another clone's check of it is a compiler-cache hit.
add_custom_target(kelto_header_check)

# Checks the headers matching `globs` (below `root`, which is also the folder
# they are included from) with the flags of `owner`; headers matching the
# regular expression `exclude` are left to another call. Called in the
# owner's own folder, where the libraries it links are known.
function(kelto_check_headers owner root globs exclude)
  list(TRANSFORM globs PREPEND ${root}/)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${globs})
  if(exclude)
    list(FILTER headers EXCLUDE REGEX "${exclude}")
  endif()
  set(sources)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH included ${root} ${header})
    set(source ${PROJECT_BINARY_DIR}/header-check/${owner}/${included}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${included}\"\n#include \"${included}\"\n" @ONLY)
    list(APPEND sources ${source})
  endforeach()
  if(NOT sources)
    return()
  endif()
  set(check kelto_header_check_${owner})
  add_library(${check} OBJECT EXCLUDE_FROM_ALL ${sources})
  # The owner's flags, with those of the libraries it links; the folders of
  # other projects' headers stay system folders, whose warnings are not ours.
  set_target_properties(${check} PROPERTIES
    INCLUDE_DIRECTORIES "${root};$<TARGET_PROPERTY:${owner},INCLUDE_DIRECTORIES>"
    SYSTEM_INCLUDE_DIRECTORIES "$<TARGET_PROPERTY:${owner},SYSTEM_INCLUDE_DIRECTORIES>"
    COMPILE_DEFINITIONS "$<TARGET_PROPERTY:${owner},COMPILE_DEFINITIONS>"
    COMPILE_OPTIONS "$<FILTER:$<TARGET_PROPERTY:${owner},COMPILE_OPTIONS>,EXCLUDE,^-f(no-)?(sanitize|omit-frame-pointer)>"
    CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/scripts/compile-syntax-only;${CMAKE_CXX_COMPILER_LAUNCHER}"
    UNITY_BUILD OFF
    DISABLE_PRECOMPILE_HEADERS ON
    AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${check} PRIVATE "$<TARGET_PROPERTY:${owner},LINK_LIBRARIES>")
  add_dependencies(kelto_header_check ${check})
endfunction()
