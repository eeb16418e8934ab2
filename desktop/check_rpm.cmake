# Builds the RPM package with CPack and checks what it holds: exactly the
# expected files under /usr, its name, version, licence, summary, URL, group
# and changelog, and library dependencies found from the binary. Leaves the
# package in WORK_DIR for the rpmlint test and the comparison with the .deb.
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DEXPECTED=... -DPACKAGE_NAME=... -DCPACK=... -P check_rpm.cmake

foreach(var BUILD_DIR WORK_DIR EXPECTED PACKAGE_NAME CPACK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

execute_process(
    COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -G RPM -B ${WORK_DIR}
    WORKING_DIRECTORY ${BUILD_DIR}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack -G RPM failed (${status}):\n${output}")
endif()

file(GLOB packages "${WORK_DIR}/*.rpm")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "Expected one .rpm in ${WORK_DIR}, found: ${packages}\n${output}")
endif()
message(STATUS "Package: ${packages}")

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
if(NOT name STREQUAL PACKAGE_NAME)
    message(FATAL_ERROR "Package name is '${name}', not '${PACKAGE_NAME}'")
endif()
if(NOT version STREQUAL "1.95")
    message(FATAL_ERROR "Package version is '${version}', not 1.95")
endif()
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
