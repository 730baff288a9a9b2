# Run by `cmake --install`: writes the D-Bus service file into the
# installation. Its Exec names the program by its full path, so it is written
# for the prefix of this installation (`--prefix`), not the one the build was
# configured with. Set before: KELTO_SERVICE_TEMPLATE, KELTO_SERVICE_STAGING,
# KELTO_BINDIR and KELTO_DATADIR (as GNUInstallDirs gives them: relative to the
# prefix unless absolute).

function(kelto_installed_folder out folder)
  if(IS_ABSOLUTE "${folder}")
    set(${out} "${folder}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${folder}" PARENT_SCOPE)
  endif()
endfunction()

kelto_installed_folder(KELTO_INSTALL_BINDIR "${KELTO_BINDIR}")
kelto_installed_folder(kelto_services_folder "${KELTO_DATADIR}/dbus-1/services")
configure_file("${KELTO_SERVICE_TEMPLATE}" "${KELTO_SERVICE_STAGING}/app.kelto.mac.service" @ONLY)
# file(INSTALL) puts DESTDIR in front, as install(FILES) would.
file(INSTALL DESTINATION "${kelto_services_folder}" TYPE FILE
     FILES "${KELTO_SERVICE_STAGING}/app.kelto.mac.service")
