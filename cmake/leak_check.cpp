// Part of each program with a host in it when that is built with AddressSanitizer.

/// The system's graphics and desktop libraries keep memory until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libX11\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The leak check can name only the libraries that are still loaded.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
