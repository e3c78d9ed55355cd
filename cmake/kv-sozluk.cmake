# Turns the masker's word lists (www/data/kv-adlar.js) into a C++ source, so that the
# service's masker and the page's masker read the very same words.
# Usage: cmake -DIN=<kv-adlar.js> -DOUT=<kv_sozluk.cpp> -P kv-sozluk.cmake
# The file's shape is fixed: "  NAME: [", quoted lines "    '...',", "  ].join(' '),".
# Anything else inside a list stops the build rather than silently dropping words.
cmake_minimum_required(VERSION 3.20)

# CMake lists split at ";" and treat "[" "]" as grouping, so those are swapped out first.
file(READ "${IN}" metin)
string(REPLACE ";" "<NV>" metin "${metin}")
string(REPLACE "[" "<AK>" metin "${metin}")
string(REPLACE "]" "<KK>" metin "${metin}")
string(REPLACE "\r" "" metin "${metin}")
string(REPLACE "\n" ";" satirlar "${metin}")
set(liste "")
set(adlar "")
set(govde "")
foreach(satir IN LISTS satirlar)
  if(liste STREQUAL "")
    if(satir MATCHES "^  ([A-Z0-9]+): <AK>$")
      set(liste "${CMAKE_MATCH_1}")
      set(sozcuk_sayisi 0)
      string(APPEND govde "extern const char* const ${liste};\nconst char* const ${liste} =")
    endif()
  elseif(satir MATCHES "^    '([^'\"\\\\]*)',$")
    string(APPEND govde "\n    \"${CMAKE_MATCH_1} \"")
    math(EXPR sozcuk_sayisi "${sozcuk_sayisi} + 1")
  elseif(satir MATCHES "^  <KK>\\.join\\(' '\\),$")
    if(sozcuk_sayisi EQUAL 0)
      message(FATAL_ERROR "${IN}: the list ${liste} is empty")
    endif()
    string(APPEND govde ";\n\n")
    list(APPEND adlar ${liste})
    set(liste "")
  else()
    message(FATAL_ERROR "${IN}: unexpected line in the list ${liste}: ${satir}")
  endif()
endforeach()
if(NOT liste STREQUAL "")
  message(FATAL_ERROR "${IN}: the list ${liste} is not closed")
endif()
foreach(gerekli AD1 FNC FNX SNM STOP COMMON NOTIT TIT KUR)
  if(NOT gerekli IN_LIST adlar)
    message(FATAL_ERROR "${IN}: the list ${gerekli} is missing")
  endif()
endforeach()

file(WRITE "${OUT}.new"
     "// Generated from www/data/kv-adlar.js by cmake/kv-sozluk.cmake; edit that file instead.\n"
     "namespace pelmira::servis::kv::sozluk {\n\n${govde}}  // namespace pelmira::servis::kv::sozluk\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
