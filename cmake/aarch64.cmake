# Builds for 64-bit Arm Linux with Debian's cross compiler, against the arm64 libraries installed beside this machine's
# own (multiarch: tools/install-packages arm64). The programs it makes run here under qemu-user, and CTest runs the
# tests through it. The sound clips are made by the machine's own tools, as in any build.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# pkg-config reads the arm64 libraries' files and the ones that fit every machine, never this machine's own.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Everything is built by this one compiler, so its notes on how GCC 10 changed the passing of some pairs don't apply.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
