# Building for Android with the NDK: this file hands over to the NDK's own toolchain file, with the
# game's choices (64-bit ARM, API level 24, libc++ shared, OpenGL ES 3.0). The libraries the game
# links (Bullet, Recast, SQLite, spdlog, toml++, tinygltf, ...) are found under CELLBREAK_ANDROID_PREFIX,
# a folder of them built with this same toolchain.
#
#   cmake -S . -B build/android -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/android.toolchain.cmake \
#         -DANDROID_NDK=$ANDROID_NDK_HOME -DCELLBREAK_ANDROID_PREFIX=$HOME/android-prefix
if(NOT ANDROID_NDK)
  set(ANDROID_NDK "$ENV{ANDROID_NDK_HOME}")
endif()
if(NOT EXISTS "${ANDROID_NDK}/build/cmake/android.toolchain.cmake")
  message(FATAL_ERROR "Set ANDROID_NDK (or ANDROID_NDK_HOME) to the NDK's folder")
endif()
set(ANDROID_ABI "arm64-v8a" CACHE STRING "")
set(ANDROID_PLATFORM "android-24" CACHE STRING "")
set(ANDROID_STL "c++_shared" CACHE STRING "")
include("${ANDROID_NDK}/build/cmake/android.toolchain.cmake")
if(CELLBREAK_ANDROID_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${CELLBREAK_ANDROID_PREFIX}")
  set(ENV{PKG_CONFIG_LIBDIR} "${CELLBREAK_ANDROID_PREFIX}/lib/pkgconfig:${CELLBREAK_ANDROID_PREFIX}/share/pkgconfig")
endif()
