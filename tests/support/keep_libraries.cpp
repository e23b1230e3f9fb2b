// The graphics driver keeps a few blocks for good. Were it unloaded with the last window, LeakSanitizer would no longer
// see who holds them, and would report them as leaks.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) { return 0; }
#endif
