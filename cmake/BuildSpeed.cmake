# Build time. A clean build (as CI makes three times) spends most of each file's compile parsing
# the standard library, glm and the JSON library: each library target parses them once into a
# precompiled header, and the test programs share one. A compiler cache (ccache, as the
# developers' shells set it) already skips unchanged files across build folders and does not mix
# well with precompiled headers, so the default follows it.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(toytower_pch_default OFF)
else()
  set(toytower_pch_default ON)
endif()
option(TOYTOWER_PCH "Precompile the common headers" ${toytower_pch_default})

# Links the libraries and the forty test programs with lld where it is installed: several times
# faster than the default linker on their debug information.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" TOYTOWER_HAS_LLD)
if(TOYTOWER_HAS_LLD AND NOT CMAKE_EXE_LINKER_FLAGS MATCHES "fuse-ld")
  add_link_options(-fuse-ld=lld)
endif()

# With the precompiled header GCC 12 inlines std::string's operator+ and insert further and then
# reports impossible sizes inside them (past the largest object) at many `"text" + string` sites,
# the same family as the overlapping copies silenced above for every build.
if(TOYTOWER_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-stringop-overflow -Wno-array-bounds)
endif()

# Gives `target` the library precompiled header.
function(toytower_precompile target)
  if(TOYTOWER_PCH)
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h)
  endif()
endfunction()

# Gives `target` the test programs' precompiled header, built once with `owner`.
function(toytower_precompile_tests target owner)
  if(NOT TOYTOWER_PCH)
    return()
  endif()
  if(target STREQUAL owner)
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/PrecompiledTests.h)
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()
