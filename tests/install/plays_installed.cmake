# cmake -D build=BUILD -D prefix=DIR -P plays_installed.cmake
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

foreach(licence FluidR3Mono_GM Comfortaa Andika NotoSans wqy-microhei)
  if(NOT EXISTS ${prefix}/share/doc/wheelford/${licence}.licence.txt)
    message(FATAL_ERROR "the licence of ${licence} is not installed")
  endif()
endforeach()

# The installed driver is given no --assets: it must find its own beside its bin, and speak the railway wash's first
# line to its end.
file(WRITE ${prefix}/script.txt "goto rm_game_wash 0 0\nwait 300\n")
execute_process(COMMAND ${prefix}/bin/wheelford-drive ${prefix}/script.txt
                WORKING_DIRECTORY ${prefix} OUTPUT_VARIABLE answers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed driver failed (${status}):\n${answers}")
endif()
foreach(unwanted "\"type\":\"missing\"" "\"type\":\"fault\"")
  if(answers MATCHES "${unwanted}")
    message(FATAL_ERROR "the installed game reports ${unwanted}:\n${answers}")
  endif()
endforeach()
foreach(wanted "\"room\":\"rm_game_wash\"" "\"type\":\"sound_end\",[^}]*\"voice\":true")
  if(NOT answers MATCHES "${wanted}")
    message(FATAL_ERROR "the installed game shows no ${wanted}:\n${answers}")
  endif()
endforeach()
file(REMOVE_RECURSE ${prefix})
