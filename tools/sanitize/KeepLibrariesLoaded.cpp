// Linked into every program of a sanitized build.
//
// SDL unloads the graphics driver when it closes its window. The driver's own caches then lose the pointers that kept
// them, and would be reported as our leaks. With the driver left in place, every report is a real one.

extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
