# Checks that placing the installation's first files never overwrites a user's file:
# an absent file is copied, an existing one is left byte for byte.
set(work "${WORK_DIR}/first-files-test")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
# Contents are compared as hex: the bracket in a profile line is special to CMake strings.
set(shipped "[Accesso]\r\nValore=SHIPPED\r\n")
set(user "[Accesso]\r\nValore=USER\r\n")
string(HEX "${shipped}" shipped_hex)
string(HEX "${user}" user_hex)
file(WRITE "${work}/shipped" "${shipped}")

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${work}/shipped -DDEST=${work}/bin/unins000.dll
                        -P ${COPY_SCRIPT} RESULT_VARIABLE rc)
file(READ "${work}/bin/unins000.dll" placed HEX)
if(NOT rc EQUAL 0 OR NOT placed STREQUAL shipped_hex)
    message(FATAL_ERROR "the first password file was not placed in an empty program folder")
endif()

file(WRITE "${work}/bin/unins000.dll" "${user}")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${work}/shipped -DDEST=${work}/bin/unins000.dll
                        -P ${COPY_SCRIPT} RESULT_VARIABLE rc)
file(READ "${work}/bin/unins000.dll" kept HEX)
if(NOT rc EQUAL 0 OR NOT kept STREQUAL user_hex)
    message(FATAL_ERROR "the user's password file was overwritten")
endif()
file(REMOVE_RECURSE "${work}")
