# CMake 3.25 with Ninja does not run moc again when a glob brings a new file
# into an existing target (its "<Name>Test.moc" is then missing, or a new
# Q_OBJECT header is never moc'ed). Removing the target's moc stamp when its
# source list changed makes the next build run moc.
function(kelto_rerun_automoc_when_sources_change target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    file(WRITE ${list_file} "${sources}")
  endif()
endfunction()
