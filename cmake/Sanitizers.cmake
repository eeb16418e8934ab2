# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the
# project: the libraries, the program, the tests and the benchmarks.
#
# Included from the top-level list before any target is created, so the
# directory-wide options below reach them all. Undefined behaviour stops the
# process at its first report, like a memory fault, so that no test can pass
# over one. Qt itself stays uninstrumented; LeakSanitizer still sees its
# allocations, which tests/lsan.supp filters where they are Qt's own
# one-time caches.

option(ORV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ORV_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "ORV_SANITIZE needs GCC or Clang, not ${CMAKE_CXX_COMPILER_ID}")
    endif()
    set(ORV_SANITIZER_FLAGS
        -fsanitize=address,undefined
        -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined
    )
    add_compile_options(${ORV_SANITIZER_FLAGS})
    add_link_options(${ORV_SANITIZER_FLAGS})
    message(STATUS "Sanitizers: ${ORV_SANITIZER_FLAGS}")

    # The suppressions of tests/lsan.supp, built into every program as well:
    # scripts that start the program with a clean environment drop
    # LSAN_OPTIONS, and the list must hold for those runs too.
    set(orv_lsan_supp "${CMAKE_CURRENT_LIST_DIR}/../tests/lsan.supp")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${orv_lsan_supp}")
    file(STRINGS "${orv_lsan_supp}" orv_lsan_entries REGEX "^[a-z_]+:")
    list(JOIN orv_lsan_entries "\\n" ORV_LSAN_SUPPRESSIONS)
    configure_file("${CMAKE_CURRENT_LIST_DIR}/lsan_default_suppressions.cpp.in"
        "${CMAKE_BINARY_DIR}/lsan_default_suppressions.cpp" @ONLY)
    add_library(orv_lsan_suppressions OBJECT "${CMAKE_BINARY_DIR}/lsan_default_suppressions.cpp")
    link_libraries(orv_lsan_suppressions)
endif()
