# Builds the RPM package with CPack and checks what it holds: exactly the
# expected files under /usr, its name, version, licence, summary, URL, group
# and changelog, and library dependencies found from the binary. Leaves the
# package in WORK_DIR for the rpmlint test and the comparison with the .deb.
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DEXPECTED=... -DPACKAGE_NAME=... -DCPACK=... -P check_rpm.cmake

include(${CMAKE_CURRENT_LIST_DIR}/check_package_common.cmake)

build_package(RPM rpm packages)

function(query format out)
    execute_process(COMMAND rpm -qp --nosignature --qf "${format}" ${packages}
        OUTPUT_VARIABLE value RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "rpm -qp --qf '${format}' failed on ${packages}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Contents: regular files only, as paths below the package root.
query("[%{FILEMODES:perms} %{FILENAMES}\n]" listing)
string(REPLACE "\n" ";" lines "${listing}")
set(files "")
foreach(line IN LISTS lines)
    if(line MATCHES "^-[rwxs-]+ /(.+)$")
        list(APPEND files "${CMAKE_MATCH_1}")
    endif()
endforeach()
check_package_files("${files}" "${listing}")
if(NOT listing MATCHES "(^|\n)-rwxr-xr-x /usr/bin/orv-vestral-number(\n|$)")
    message(FATAL_ERROR "The program is not installed executable by all:\n${listing}")
endif()
# Folders: only its own documentation folder, none that the system owns.
set(folders "")
foreach(line IN LISTS lines)
    if(line MATCHES "^d[rwxs-]+ (.+)$")
        list(APPEND folders "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(NOT folders STREQUAL "/usr/share/doc/${PACKAGE_NAME}")
    message(FATAL_ERROR "The package owns the folders '${folders}', not only /usr/share/doc/${PACKAGE_NAME}")
endif()

query("%{NAME}|%{VERSION}|%{LICENSE}|%{GROUP}|%{URL}|%{SUMMARY}|%{ARCH}" fields)
string(REPLACE "|" ";" fields "${fields}")
list(GET fields 0 name)
list(GET fields 1 version)
list(GET fields 2 licence)
list(GET fields 3 group)
list(GET fields 4 url)
list(GET fields 5 summary)
list(GET fields 6 architecture)
message(STATUS "Package ${name} ${version} (${architecture}), ${licence}, ${group}, ${url}\n  ${summary}")
check_package_name_and_version("${name}" "${version}")
if(NOT licence STREQUAL "MIT")
    message(FATAL_ERROR "Package licence is '${licence}', not MIT")
endif()
if(group STREQUAL "" OR group STREQUAL "unknown")
    message(FATAL_ERROR "Package has no group")
endif()
if(NOT url STREQUAL "http://www.orvforum.example")
    message(FATAL_ERROR "Package URL is '${url}'")
endif()
if(NOT summary STREQUAL "Find the Vestral Number of a first name and birth day")
    message(FATAL_ERROR "Package summary is '${summary}'")
endif()
if(NOT architecture STREQUAL "x86_64" AND NOT architecture STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    message(FATAL_ERROR "Package architecture is '${architecture}'")
endif()

query("[%{CHANGELOGTEXT}\n]" changelog)
if(NOT changelog MATCHES "First release")
    message(FATAL_ERROR "Package changelog is '${changelog}'")
endif()

# The dependencies come from the binary's own libraries: the C library and
# Qt's core, GUI and widget libraries at least.
query("[%{REQUIRENAME}\n]" requires)
message(STATUS "Requires:\n${requires}")
foreach(library libc.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6)
    if(NOT requires MATCHES "(^|\n)${library}\\(")
        message(FATAL_ERROR "Requires lacks '${library}': ${requires}")
    endif()
endforeach()
