# The About box's resources: the logo and the version data, which a small tool
# writes at build time from the identity texts in files/ProgramInfo.h.
set(ABOUT_DIR ${CMAKE_CURRENT_SOURCE_DIR}/about)
set(ABOUT_VERSION_DATA ${CMAKE_CURRENT_BINARY_DIR}/about/version.json)

# The tool is a program of its own, not part of the editor's library.
get_target_property(ABOUT_UI_SOURCES lumivar_ui SOURCES)
list(FILTER ABOUT_UI_SOURCES EXCLUDE REGEX "/about/tools/")
set_property(TARGET lumivar_ui PROPERTY SOURCES ${ABOUT_UI_SOURCES})
add_executable(lumivar_versiondata ${ABOUT_DIR}/tools/MakeVersionData.cpp
               ${LUMIVAR_VERSION_SOURCE})
target_include_directories(lumivar_versiondata PRIVATE ${CMAKE_SOURCE_DIR})

add_custom_command(
    OUTPUT ${ABOUT_VERSION_DATA}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/about
    COMMAND lumivar_versiondata ${ABOUT_VERSION_DATA}
    DEPENDS lumivar_versiondata
    COMMENT "Writing the version data"
    VERBATIM)
set_source_files_properties(${ABOUT_VERSION_DATA} PROPERTIES
                            GENERATED TRUE QT_RESOURCE_ALIAS version.json)
set_source_files_properties(${ABOUT_DIR}/logo.svg PROPERTIES QT_RESOURCE_ALIAS logo.svg)
lumivar_at_changelog_time()
qt_add_resources(lumivar_ui lumivar_about PREFIX /about
                 FILES ${ABOUT_VERSION_DATA} ${ABOUT_DIR}/logo.svg)
