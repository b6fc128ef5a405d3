// Linked into every program of a sanitized build, so that every report it gives is one of ours.

// SDL unloads the graphics driver when it closes its window. The driver's own caches then lose the pointers that kept
// them, and would be reported as our leaks. With the driver left in place, they are not.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

// The leak checker's record of thread-local blocks goes stale once the graphics driver has loaded its own libraries,
// and reading it then crashes the checker at exit, depending only on where the stack happens to lie. Thread-local
// blocks that libraries allocate are still found, from the memory of the threads that hold them.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name by which the runtime asks for its options
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// The D-Bus client library, which SDL opens where a desktop bus is installed, never frees its connection buffer.
// NOLINTNEXTLINE(bugprone-reserved-identifier): likewise
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
