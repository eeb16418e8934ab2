# Installs the build into a private DESTDIR under /usr and checks that exactly
# the expected files arrive, that the program is executable, and that the
# desktop entry names a program and an icon that were installed.
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DEXPECTED="bin/x;share/..." -P check_install.cmake

foreach(var BUILD_DIR WORK_DIR EXPECTED)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

set(root "${WORK_DIR}/root")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${root}")

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${root}/usr" "${root}/*")
list(SORT installed)
set(expected ${EXPECTED})
list(SORT expected)

set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
    list(JOIN missing "\n  " missing_text)
    list(JOIN unexpected "\n  " unexpected_text)
    message(FATAL_ERROR "Installed files differ from the expected list under /usr\n"
        "missing:\n  ${missing_text}\nunexpected:\n  ${unexpected_text}")
endif()

# Nothing may land outside the prefix.
file(GLOB top RELATIVE "${root}" "${root}/*")
if(NOT top STREQUAL "usr")
    message(FATAL_ERROR "Files installed outside /usr: ${top}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/check_entry.cmake)
check_desktop_entry("${root}/usr")
list(JOIN installed "\n  " installed_text)
message(STATUS "Installed as expected:\n  ${installed_text}")
