# The folders of src/, lowest first. A folder may use those before it.
set(LOOKWELL_FOLDERS
  engine platform foundation localization ui data content analytics ads
  play daily bonus shell scenes desktop studio services app)

# Makes the library lookwell_<folder> of every source below the calling folder, except the
# programs' *_main.cpp files. Further arguments go to target_link_libraries.
function(lookwell_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  add_library(lookwell_${folder} STATIC ${sources})
  target_include_directories(lookwell_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lookwell_${folder} ${ARGN})
endfunction()
