# Compiles the icons twice with rcc, as a folder of the build runs it (its
# launcher), in two folders of different paths from copies of different file
# times, as two checkouts would have: the resource data must be the same bytes.
# cmake -DWORK=FOLDER -DRCC=rcc -DLAUNCHER="<the folder's RULE_LAUNCH_CUSTOM>"
#       -DICONS=FOLDER-OF-SVG -P ResourcesTwice.cmake
# The test's own environment must not lend the time (dpkg-buildpackage exports one).
unset(ENV{SOURCE_DATE_EPOCH})
unset(ENV{QT_RCC_SOURCE_DATE_OVERRIDE})
separate_arguments(Launcher UNIX_COMMAND "${LAUNCHER}")
file(REMOVE_RECURSE ${WORK})
file(GLOB Icons RELATIVE ${ICONS} ${ICONS}/*.svg)
list(SORT Icons)
if(NOT Icons)
    message(FATAL_ERROR "No icons in ${ICONS}")
endif()
set(Listing "<RCC><qresource prefix=\"/icons\">\n")
foreach(Icon IN LISTS Icons)
    string(APPEND Listing "<file>${Icon}</file>\n")
endforeach()
string(APPEND Listing "</qresource></RCC>\n")

set(Outputs)
foreach(Folder first:2001-02-03 second-build:2019-08-07)
    string(REPLACE ":" ";" Folder ${Folder})
    list(GET Folder 1 Date)
    list(GET Folder 0 Folder)
    set(Dir ${WORK}/${Folder})
    file(MAKE_DIRECTORY ${Dir})
    file(COPY ${ICONS}/ DESTINATION ${Dir} FILES_MATCHING PATTERN "*.svg")
    file(WRITE ${Dir}/icons.qrc "${Listing}")
    execute_process(COMMAND touch -d "${Date} 12:34:56" ${Icons} WORKING_DIRECTORY ${Dir}
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${Launcher} ${RCC} --name lumivar_icons icons.qrc -o data.cpp
                    WORKING_DIRECTORY ${Dir} COMMAND_ERROR_IS_FATAL ANY)
    # The comments name each file's path; the compiler ignores them.
    file(READ ${Dir}/data.cpp Code)
    string(REGEX REPLACE "\n *//[^\n]*" "" Code "${Code}")
    file(WRITE ${Dir}/data-without-comments.cpp "${Code}")
    list(APPEND Outputs ${Dir}/data-without-comments.cpp)
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${Outputs} RESULT_VARIABLE Differ)
if(NOT Differ EQUAL 0)
    execute_process(COMMAND diff ${Outputs} OUTPUT_VARIABLE Lines)
    string(SUBSTRING "${Lines}" 0 600 Lines)
    message(FATAL_ERROR "Two compiles of the resource data differ:\n${Lines}")
endif()
list(GET Outputs 0 Output)
file(SHA256 ${Output} Hash)
message(STATUS "Both compiles of the resource data: ${Hash}")
