# Builds the Debian package with CPack and checks what it holds: exactly the
# expected files under /usr, the package name and version, library
# dependencies worked out from the binary, and a maintainer. Leaves the
# package in WORK_DIR for the start test.
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DEXPECTED=... -DPACKAGE_NAME=... -DCPACK=... -P check_deb.cmake

include(${CMAKE_CURRENT_LIST_DIR}/check_package_common.cmake)

build_package(DEB deb packages)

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
check_package_files("${files}" "${listing}")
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

check_package_name_and_version("${name}" "${version}")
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
