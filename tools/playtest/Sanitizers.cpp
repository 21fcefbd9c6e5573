// For sanitized builds only: lets the leak check live with the graphics driver, without hiding any leak of ours.

// What the driver keeps in its globals would look leaked once it is unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// GCC 12's runtime guesses where a loaded library's thread-local storage lies, and now and then crashes on the guess.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
