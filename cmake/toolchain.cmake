# Designated initialisers may leave fields at their defaults. GCC 12 reports overlaps, overreads
# and unset values inside std::string and std::variant that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
  "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized;-Wno-stringop-overread>")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Left to fork, mold returns while it still has the program open, and a build step that runs the
  # program at once fails with "Text file busy".
  add_link_options(-fuse-ld=mold LINKER:--no-fork)
endif()
