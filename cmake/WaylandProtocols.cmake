# tolvi_wayland_protocol(<target> <protocol.xml>): generates the client code of a Wayland
# protocol with wayland-scanner and builds it into <target>, whose sources then include
# "<name>-client-protocol.h" (<name>: the file's name without ".xml"). The generated
# code is C.
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
function(tolvi_wayland_protocol target protocol)
  get_filename_component(name ${protocol} NAME_WE)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
  add_custom_command(
    OUTPUT ${folder}/${name}-client-protocol.h ${folder}/${name}-protocol.c
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${WAYLAND_SCANNER} client-header ${protocol} ${folder}/${name}-client-protocol.h
    COMMAND ${WAYLAND_SCANNER} private-code ${protocol} ${folder}/${name}-protocol.c
    DEPENDS ${protocol})
  target_sources(${target} PRIVATE ${folder}/${name}-client-protocol.h ${folder}/${name}-protocol.c)
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
