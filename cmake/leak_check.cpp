// Part of each program with a host in it when that is built with AddressSanitizer.

/// The system's graphics and desktop libraries keep memory until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libX11\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Watching `__tls_get_addr`, the runtime takes the 16 bytes before a loaded library's thread-local block for a header
/// giving its bounds whenever the block starts 16 bytes into a page; the leak check then scans a range made of whatever
/// those bytes hold and crashes at exit (about one run in twelve that draws with the software renderer). Unwatched, the
/// blocks are still scanned as memory the C library allocated for the thread.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// The leak check can name only the libraries that are still loaded.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
