# Compiles the user manual: cmake -DCHMCMD=... -DSTAMP=... -DEPOCH=... -DSTAGE=...
# -DOUTPUT=... -DSOURCES="a|b|..." -P CompileManual.cmake
#
# chmcmd resolves [FILES] and the #include of [MAP] against its working folder
# (a missing include is skipped silently), so it runs in a staged copy. It
# writes the absolute path of the project into the archive and the moment of
# compiling into its header: the project is named through /proc/self/cwd, the
# same path in every folder, and the time becomes EPOCH (the changelog's date),
# so the same sources give the same bytes wherever and whenever they are built.
foreach(Variable CHMCMD STAMP EPOCH STAGE OUTPUT SOURCES)
    if(NOT DEFINED ${Variable})
        message(FATAL_ERROR "CompileManual.cmake: ${Variable} is not set")
    endif()
endforeach()
string(REPLACE "|" ";" SOURCES "${SOURCES}")
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY ${SOURCES} DESTINATION ${STAGE})
execute_process(COMMAND ${CHMCMD} /proc/self/cwd/Lumivar.hhp
                WORKING_DIRECTORY ${STAGE}
                OUTPUT_VARIABLE Log ERROR_VARIABLE Log
                RESULT_VARIABLE Result)
if(NOT Result EQUAL 0 OR NOT EXISTS ${STAGE}/Lumivar.chm)
    message(FATAL_ERROR "chmcmd failed (${Result}):\n${Log}")
endif()
execute_process(COMMAND ${STAMP} ${STAGE}/Lumivar.chm ${EPOCH} COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(OutputFolder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${OutputFolder})
file(COPY_FILE ${STAGE}/Lumivar.chm ${OUTPUT})
