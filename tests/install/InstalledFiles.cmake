# Installs the configured build (nothing is built) into a fresh prefix, once
# plainly and once staged below DESTDIR, and checks what the desktop needs:
# the D-Bus service file starts the program where this prefix put it, and
# the icon the desktop file names is there, and the modules (calendar, sound,
# secrets, imaging with its thumbnailer) and the supervisor of the tools'
# runs are where the program looks for them.
# Run with -DBUILD_DIR=<build folder> -DWORK_DIR=<scratch folder>.

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

function(install_into prefix destdir)
  if(destdir)
    set(environment ${CMAKE_COMMAND} -E env DESTDIR=${destdir})
  endif()
  execute_process(COMMAND ${environment} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    fail("cmake --install --prefix ${prefix} failed: ${errors}")
  endif()
endfunction()

# `root` is where the files are, `prefix` what the installed files name.
function(check_installation root prefix)
  set(service ${root}/share/dbus-1/services/app.kelto.mac.service)
  if(NOT EXISTS ${service})
    fail("no D-Bus service file at ${service}")
  endif()
  file(STRINGS ${service} exec REGEX "^Exec=")
  if(NOT exec STREQUAL "Exec=${prefix}/bin/kelto")
    fail("the service file says \"${exec}\", not Exec=${prefix}/bin/kelto")
  endif()
  if(NOT EXISTS ${root}/bin/kelto)
    fail("no program at ${root}/bin/kelto")
  endif()
  file(STRINGS ${root}/share/applications/kelto.desktop icon REGEX "^Icon=")
  string(REPLACE "Icon=" "" icon "${icon}")
  set(icon_file ${root}/share/icons/hicolor/scalable/apps/${icon}.svg)
  if(NOT icon OR NOT EXISTS ${icon_file})
    fail("the desktop file names the icon \"${icon}\", but ${icon_file} is missing")
  endif()
  # The modules, where the program looks for them: below the library folder
  # beside its own.
  foreach(name calendar sound secrets imaging)
    file(GLOB_RECURSE module ${root}/lib*/libkelto-${name}.so)
    if(NOT module)
      fail("no ${name} module below ${root}/lib*")
    endif()
    get_filename_component(module_dir ${module} DIRECTORY)
    file(RELATIVE_PATH from_programs ${root}/bin ${module_dir})
    if(NOT from_programs MATCHES "^\\.\\./lib.*/kelto$")
      fail("the ${name} module is in ${module_dir}, not in ../<libdir>/kelto beside the program")
    endif()
  endforeach()
  # The supervisor, below the libexec folder beside the program's own.
  file(GLOB_RECURSE supervisor ${root}/*/kelto-supervisor)
  if(NOT supervisor)
    fail("no kelto-supervisor below ${root}")
  endif()
  get_filename_component(supervisor_dir ${supervisor} DIRECTORY)
  file(RELATIVE_PATH from_programs ${root}/bin ${supervisor_dir})
  if(NOT from_programs STREQUAL "../libexec/kelto")
    fail("kelto-supervisor is in ${supervisor_dir}, not in ../libexec/kelto beside the program")
  endif()
  # The thumbnailer, which the imaging module runs from its own folder.
  file(GLOB imaging_module ${root}/lib*/kelto/libkelto-imaging.so)
  get_filename_component(module_dir "${imaging_module}" DIRECTORY)
  if(NOT EXISTS ${module_dir}/kelto-thumbnailer OR IS_DIRECTORY ${module_dir}/kelto-thumbnailer)
    fail("no kelto-thumbnailer beside the imaging module in ${module_dir}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
install_into(${WORK_DIR}/prefix "")
check_installation(${WORK_DIR}/prefix ${WORK_DIR}/prefix)
install_into(/opt/kelto ${WORK_DIR}/staging)
check_installation(${WORK_DIR}/staging/opt/kelto /opt/kelto)
file(REMOVE_RECURSE ${WORK_DIR})
