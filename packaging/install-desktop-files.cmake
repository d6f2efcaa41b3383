# Runs at install time, when the final prefix is known: the desktop entry and the D-Bus service file
# must name the program by its absolute path, and `cmake --install --prefix` or CPack choose it late.
# Expects VAZUD_APP_ID, VAZUD_PACKAGING_SOURCE and VAZUD_PACKAGING_BINARY.

cmake_path(SET program NORMALIZE "${CMAKE_INSTALL_PREFIX}/bin/quiblo-vazud")

# Both files split Exec like a shell: a path with a space or a shell character is put in double
# quotes, inside which " ` $ and \ take a backslash.
set(exec "${program}")
if(program MATCHES "[^A-Za-z0-9/._+,:@=-]")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
set(VAZUD_DBUS_EXEC "${exec}")
# A desktop entry also reserves % for its field codes, and its string escapes come on top: every
# backslash is written twice.
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" VAZUD_DESKTOP_EXEC "${exec}")

# One folder per destination: installs into other prefixes may run at the same time (cpack, tests).
string(SHA1 destination "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(generated "${VAZUD_PACKAGING_BINARY}/install/${destination}")
configure_file("${VAZUD_PACKAGING_SOURCE}/desktop-entry.in" "${generated}/${VAZUD_APP_ID}.desktop" @ONLY)
configure_file("${VAZUD_PACKAGING_SOURCE}/dbus-service.in" "${generated}/${VAZUD_APP_ID}.service" @ONLY)
file(INSTALL "${generated}/${VAZUD_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
file(INSTALL "${generated}/${VAZUD_APP_ID}.service" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/dbus-1/services")
file(REMOVE_RECURSE "${generated}")
