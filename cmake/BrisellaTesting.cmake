# How every Qt Test executable of the project is built and registered with CTest.
#
#   brisella_add_test(<name> [DESKTOP] [SOURCES <file>...] [LIBRARIES <target>...]
#                     [LABELS <label>...] [RUNS <ctest name>:<test function>...])
#
# Builds <name> from <name>.cpp and SOURCES, linked with LIBRARIES and the shared test
# support (fakes, temporary-folder scopes, PDF reader, program driver, BRISELLA_SOURCE_DIR
# and BRISELLA_FIXTURES_DIR). It runs without a display, on Qt's offscreen platform; with
# DESKTOP that platform gets a desktop of the size the screens are laid out for, so that
# clicks land where a real desktop puts them. The executable is one CTest test of its name,
# or, with RUNS, one test per listed function, each named as given.
function(brisella_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DESKTOP" "" "SOURCES;LIBRARIES;LABELS;RUNS")
    add_executable(${name} ${name}.cpp ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} brisella_test_support brisella_flags Qt6::Test)

    set(platform "QT_QPA_PLATFORM=offscreen")
    if(arg_DESKTOP)
        string(APPEND platform ":configfile=${PROJECT_SOURCE_DIR}/tests/support/offscreen-desktop.json")
    endif()

    set(tests)
    if(arg_RUNS)
        foreach(run IN LISTS arg_RUNS)
            string(REPLACE ":" ";" parts ${run})
            list(GET parts 0 test)
            list(GET parts 1 function)
            add_test(NAME ${test} COMMAND ${name} ${function})
            list(APPEND tests ${test})
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(tests ${name})
    endif()
    set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${platform}" TIMEOUT 300)
    if(arg_LABELS)
        set_tests_properties(${tests} PROPERTIES LABELS "${arg_LABELS}")
    endif()
endfunction()
