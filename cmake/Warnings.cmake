# Common compile settings for every Pitboard target.
add_library(pitboard_settings INTERFACE)
target_compile_features(pitboard_settings INTERFACE cxx_std_20)
if(MSVC)
  target_compile_options(pitboard_settings INTERFACE /W4 $<$<BOOL:${PITBOARD_WERROR}>:/WX>)
else()
  target_compile_options(pitboard_settings INTERFACE -Wall -Wextra
    $<$<BOOL:${PITBOARD_WERROR}>:-Werror>)
  # GCC 12 reports false -Wrestrict overlaps inside std::string when it
  # optimises (GCC bug 105329); later versions do not.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(pitboard_settings INTERFACE -Wno-restrict)
  endif()
endif()
if(PITBOARD_SANITIZE OR PITBOARD_FUZZ)
  set(pitboard_compiled_sanitizers address,undefined)
  if(PITBOARD_FUZZ)
    # Every library gets libFuzzer's coverage marks; the fuzz programs link
    # libFuzzer's driver themselves (tests/fuzz).
    string(APPEND pitboard_compiled_sanitizers ,fuzzer-no-link)
  endif()
  target_compile_options(pitboard_settings INTERFACE -fsanitize=${pitboard_compiled_sanitizers}
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pitboard_settings INTERFACE -fsanitize=address,undefined)
endif()
