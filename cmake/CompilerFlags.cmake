# Compiler settings shared by every target.
#
# The geometry is bit-exact: every product-sum is rounded to a 32-bit float
# after each term. A fused multiply-add, excess (x87) precision or
# reassociation would silently change the pictures, so all three are ruled
# out here for every target, not only for the geometry library.

add_library(wirecube_flags INTERFACE)

if(MSVC)
  target_compile_options(wirecube_flags INTERFACE /W4 /utf-8 /fp:precise)
  if(WIRECUBE_WERROR)
    target_compile_options(wirecube_flags INTERFACE /WX)
  endif()
else()
  target_compile_options(wirecube_flags INTERFACE
    -Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86|X86|AMD64|x86_64)$" AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_compile_options(wirecube_flags INTERFACE -msse2 -mfpmath=sse)
  endif()
  if(WIRECUBE_WERROR)
    target_compile_options(wirecube_flags INTERFACE -Werror)
  endif()
  if(WIRECUBE_FUZZ)
    # Coverage for libFuzzer in everything the fuzz targets run.
    target_compile_options(wirecube_flags INTERFACE
      -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(wirecube_flags INTERFACE -fsanitize=address,undefined)
  elseif(WIRECUBE_SANITIZE)
    target_compile_options(wirecube_flags INTERFACE
      -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(wirecube_flags INTERFACE -fsanitize=address,undefined)
  endif()
endif()
