// What the address sanitizer is told in the tests' own process (an ordinary build has none of
// this). The game's trace file writes its gathered lines when the process crashes, by a signal
// handler of its own: the sanitizer must let that handler have SIGSEGV, as the game has it
// without the sanitizer. Fontconfig keeps a few allocations of its caches until the process
// ends, which are not ours to free.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "handle_segv=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
