# The help launcher reads compiled HTML Help archives with chmlib (libchm-dev).
find_path(CHMLIB_INCLUDE_DIR chm_lib.h REQUIRED)
find_library(CHMLIB_LIBRARY chm REQUIRED)
target_include_directories(lumivar_desktop PUBLIC ${CHMLIB_INCLUDE_DIR})
target_link_libraries(lumivar_desktop PUBLIC ${CHMLIB_LIBRARY})
