# Parsing headers is most of the work of compiling a source, so the ones that nearly all share are parsed once.
# A "Dev" build goes without: it rebuilds less after a header changes, and it notices a missing #include.
include(CMakeDependentOption)
cmake_dependent_option(DUSK_PCH "Precompile the widely used headers" ON "NOT CMAKE_BUILD_TYPE STREQUAL Dev" OFF)

set(LIBRARY_HEADERS
  algorithm array cmath coroutine functional map memory optional span stdexcept string unordered_map variant vector
  fmt/core.h engine/math.h)
set(ENGINE_HEADERS
  engine/anim/animator.h engine/anim/skeleton.h engine/anim/tween.h engine/data/resources.h engine/log.h
  engine/scene/object.h engine/scene/template.h engine/store/prefs.h engine/time/random.h engine/time/time.h
  engine/ui/button.h engine/ui/image.h engine/ui/text.h)

function(precompile target)
  if(DUSK_PCH)
    list(TRANSFORM ARGN REPLACE ".+" "<\\0>" OUTPUT_VARIABLE headers)
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()
