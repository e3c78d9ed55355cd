# Cross build of Belgrin-Pelmira.exe (64-bit Windows) with Debian's mingw-w64 toolchain.
# Used by ./build-windows; any other cmake call can pass it as CMAKE_TOOLCHAIN_FILE.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PELMIRA_MINGW_TRIPLE x86_64-w64-mingw32)

# The -posix variants: the server uses std::thread and std::mutex, which the -win32 thread
# model of this compiler generation lacks.
set(CMAKE_C_COMPILER ${PELMIRA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PELMIRA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PELMIRA_MINGW_TRIPLE}-windres)

# Headers and libraries come from the mingw sysroot only; host programs (cmake helpers) from
# the host.
set(CMAKE_FIND_ROOT_PATH /usr/${PELMIRA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Boost.Beast/Asio are header only, so Debian's host copy serves the Windows build as well.
# The cross compiler sees only the boost folder, through a folder holding a link to it:
# handing it the host's whole /usr/include would mix Linux C headers into a Windows build.
set(PELMIRA_HOST_BOOST /usr/include/boost)
set(PELMIRA_BOOST_ONLY ${CMAKE_BINARY_DIR}/boost-only)
if(NOT EXISTS ${PELMIRA_BOOST_ONLY}/boost/version.hpp)
  if(NOT EXISTS ${PELMIRA_HOST_BOOST}/version.hpp)
    message(FATAL_ERROR "Boost başlıkları bulunamadı (${PELMIRA_HOST_BOOST}): "
                        "Debian'ın libboost-dev paketini kurun.")
  endif()
  file(MAKE_DIRECTORY ${PELMIRA_BOOST_ONLY})
  file(CREATE_LINK ${PELMIRA_HOST_BOOST} ${PELMIRA_BOOST_ONLY}/boost SYMBOLIC)
endif()
# Debian's BoostConfig.cmake would point at /usr/include; CMake's own finder takes the folder.
set(Boost_NO_BOOST_CMAKE ON)
set(Boost_NO_SYSTEM_PATHS ON)
set(Boost_INCLUDE_DIR ${PELMIRA_BOOST_ONLY} CACHE PATH "Boost headers for the Windows build")

# One self-contained file: the C and C++ runtimes and winpthread linked in, so nothing but
# the system's own DLLs is needed beside the .exe.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Release builds ship without symbols.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
