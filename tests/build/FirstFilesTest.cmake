# Checks that placing the installation's first files never overwrites a user's file:
# an absent file is copied, an existing one is left byte for byte.
set(work "${WORK_DIR}/first-files-test")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(placed "${work}/bin/unins000.dll")

# Contents are compared as hex: the bracket in a profile line is special to CMake strings.
set(shipped "[Accesso]\r\nValore=SHIPPED\r\n")
set(user "[Accesso]\r\nValore=USER\r\n")
file(WRITE "${work}/shipped" "${shipped}")

# Places the first file, then fails with `failure` unless the program folder holds `expected`.
function(place_and_expect expected failure)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${work}/shipped -DDEST=${placed}
                            -P ${COPY_SCRIPT} RESULT_VARIABLE rc)
    string(HEX "${expected}" expected_hex)
    file(READ "${placed}" actual_hex HEX)
    if(NOT rc EQUAL 0 OR NOT actual_hex STREQUAL expected_hex)
        message(FATAL_ERROR "${failure}")
    endif()
endfunction()

place_and_expect("${shipped}" "the first password file was not placed in an empty program folder")
file(WRITE "${placed}" "${user}")
place_and_expect("${user}" "the user's password file was overwritten")
file(REMOVE_RECURSE "${work}")
