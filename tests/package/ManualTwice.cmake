# Compiles the manual twice, in two folders of different paths and a second
# apart, as two package builds would: the archives must be the same bytes.
# cmake <the manual's compile arguments> -DWORK=FOLDER -DSCRIPT=CompileManual.cmake -P ManualTwice.cmake
file(REMOVE_RECURSE ${WORK})
set(Archives)
foreach(Folder first second-build)
    set(STAGE ${WORK}/${Folder}/stage)
    set(OUTPUT ${WORK}/${Folder}/Lumivar.chm)
    include(${SCRIPT})
    list(APPEND Archives ${OUTPUT})
    # chmcmd's clock counts milliseconds: the second compile sees another time.
    execute_process(COMMAND sleep 1.1)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${Archives} RESULT_VARIABLE Differ)
if(NOT Differ EQUAL 0)
    execute_process(COMMAND cmp -l ${Archives} OUTPUT_VARIABLE Bytes)
    string(SUBSTRING "${Bytes}" 0 600 Bytes)
    message(FATAL_ERROR "Two compiles of the manual differ (offset, bytes):\n${Bytes}")
endif()
file(SHA256 ${OUTPUT} Hash)
message(STATUS "Both compiles of the manual: ${Hash}")
