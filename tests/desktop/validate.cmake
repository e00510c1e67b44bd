# Validates the desktop file and the AppStream metainfo, then installs the
# program into a scratch prefix and validates the installed tree, which also
# catches a metainfo whose launchable names no installed desktop file.
# Run with cmake -P; see CMakeLists.txt for the variables.

function(require_tool variable name package)
  find_program(${variable} ${name})
  if(NOT ${variable})
    message(FATAL_ERROR "${name} not found: install the Debian package ${package}")
  endif()
endfunction()

function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message(STATUS "${what}:\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (exit code ${rc})")
  endif()
  set(step_output "${out}" PARENT_SCOPE)
endfunction()

require_tool(DESKTOP_FILE_VALIDATE desktop-file-validate desktop-file-utils)
require_tool(APPSTREAMCLI appstreamcli appstream)

# desktop-file-validate exits 0 on warnings: they count as failures here.
# Hints stay allowed (Education and Science are both main categories on
# purpose).
run_step("desktop-file-validate" ${DESKTOP_FILE_VALIDATE} ${DESKTOP})
if(step_output MATCHES "(error|warning):")
  message(FATAL_ERROR "desktop-file-validate reported errors or warnings")
endif()

# --strict fails on every issue above the pedantic level; the one pedantic
# note, an upper-case letter in the reverse-DNS id, is the id's chosen form.
run_step("appstreamcli validate" ${APPSTREAMCLI} validate --no-net --strict --pedantic ${METAINFO})

# What the files promise: opening a table from the file manager, and the
# release the build carries.
file(READ ${DESKTOP} desktop)
if(NOT desktop MATCHES "\nExec=lorvento %f\n")
  message(FATAL_ERROR "the desktop file does not pass the opened file to lorvento (Exec=lorvento %f)")
endif()
foreach(type text/csv text/plain text/tab-separated-values)
  if(NOT desktop MATCHES "\nMimeType=[^\n]*${type};")
    message(FATAL_ERROR "the desktop file does not offer to open ${type}")
  endif()
endforeach()
file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the metainfo has no release entry for version ${VERSION}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
run_step("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR})
foreach(installed share/applications/io.github.lorvento.Lorvento.desktop
                  share/metainfo/io.github.lorvento.Lorvento.metainfo.xml)
  if(NOT EXISTS ${WORK_DIR}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
run_step("appstreamcli validate-tree" ${APPSTREAMCLI} validate-tree --no-net --strict --pedantic ${WORK_DIR})
