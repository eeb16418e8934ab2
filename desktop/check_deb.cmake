# Builds the Debian package with CPack and checks what it holds: exactly the
# expected files under /usr, the package name and version, library
# dependencies worked out from the binary, and a maintainer. Leaves the
# package in WORK_DIR for the start test.
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DEXPECTED=... -DPACKAGE_NAME=... -DCPACK=... -P check_deb.cmake

foreach(var BUILD_DIR WORK_DIR EXPECTED PACKAGE_NAME CPACK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

execute_process(
    COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${WORK_DIR}
    WORKING_DIRECTORY ${BUILD_DIR}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB failed (${status}):\n${output}")
endif()

file(GLOB packages "${WORK_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "Expected one .deb in ${WORK_DIR}, found: ${packages}\n${output}")
endif()
message(STATUS "Package: ${packages}")

# Contents: regular files only, as paths below the package root.
execute_process(COMMAND dpkg-deb -c ${packages} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -c failed on ${packages}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(files "")
foreach(line IN LISTS lines)
    if(line MATCHES "^-[rwxs-]+ [^ ]+ +[0-9]+ [^ ]+ [^ ]+ \\./(.+)$")
        list(APPEND files "${CMAKE_MATCH_1}")
    endif()
endforeach()
set(expected "")
foreach(path IN LISTS EXPECTED)
    list(APPEND expected "usr/${path}")
endforeach()
list(SORT files)
list(SORT expected)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "The package's files differ from the expected list\n"
        "package:\n${listing}\nexpected: ${expected}")
endif()
if(NOT listing MATCHES "\n-rwxr-xr-x [^\n]* \\./usr/bin/orv-vestral-number\n")
    message(FATAL_ERROR "The program is not installed executable by all:\n${listing}")
endif()

function(control_field field out)
    execute_process(COMMAND dpkg-deb -f ${packages} ${field}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

control_field(Package name)
control_field(Version version)
control_field(Depends depends)
control_field(Maintainer maintainer)
control_field(Architecture architecture)
message(STATUS "Package ${name} ${version} (${architecture})\n  Depends: ${depends}\n  Maintainer: ${maintainer}")

if(NOT name STREQUAL PACKAGE_NAME)
    message(FATAL_ERROR "Package name is '${name}', not '${PACKAGE_NAME}'")
endif()
if(NOT version STREQUAL "1.95")
    message(FATAL_ERROR "Package version is '${version}', not 1.95")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE host_architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT architecture STREQUAL host_architecture)
    message(FATAL_ERROR "Package architecture is '${architecture}', not '${host_architecture}'")
endif()
# The dependencies come from the binary's own libraries: the C library and
# the Qt widget library at least, each with a lowest version.
foreach(library libc6 libqt6core6 libqt6gui6 libqt6widgets6)
    if(NOT depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
        message(FATAL_ERROR "Depends lacks '${library} (>= ...)': ${depends}")
    endif()
endforeach()
control_field(Recommends recommends)
foreach(package qt6-wayland xdg-utils)
    if(NOT recommends MATCHES "(^|, )${package}(,|$)")
        message(FATAL_ERROR "Recommends lacks '${package}': ${recommends}")
    endif()
endforeach()
if(NOT maintainer MATCHES "^[^<]+ <[^@>]+@[^>]+\\.example>$")
    message(FATAL_ERROR "Maintainer '${maintainer}' is not a name with an address under .example")
endif()
