# What the package checks share: their arguments, building the one package
# with CPack, and the checks of its files, name and version.
# Included by check_deb.cmake and check_rpm.cmake.

foreach(var BUILD_DIR WORK_DIR EXPECTED PACKAGE_NAME CPACK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

# Builds the package with CPack's `generator` into a fresh WORK_DIR and sets
# `out` to the one package file made, which ends in `.extension`.
function(build_package generator extension out)
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${WORK_DIR}")

    execute_process(
        COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -G ${generator} -B ${WORK_DIR}
        WORKING_DIRECTORY ${BUILD_DIR}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cpack -G ${generator} failed (${status}):\n${output}")
    endif()

    file(GLOB packages "${WORK_DIR}/*.${extension}")
    list(LENGTH packages count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "Expected one .${extension} in ${WORK_DIR}, found: ${packages}\n${output}")
    endif()
    message(STATUS "Package: ${packages}")
    set(${out} "${packages}" PARENT_SCOPE)
endfunction()

# Fails unless the regular files `files` (paths below the package root) are
# exactly the EXPECTED ones under usr/; `listing` is shown when they differ.
function(check_package_files files listing)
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
endfunction()

function(check_package_name_and_version name version)
    if(NOT name STREQUAL PACKAGE_NAME)
        message(FATAL_ERROR "Package name is '${name}', not '${PACKAGE_NAME}'")
    endif()
    if(NOT version STREQUAL "1.95")
        message(FATAL_ERROR "Package version is '${version}', not 1.95")
    endif()
endfunction()
