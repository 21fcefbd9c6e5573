// For sanitized builds only. What the graphics driver keeps in its globals looks leaked once the driver is unloaded,
// so nothing is unloaded; unlike a suppression, this hides no leak of ours.
extern "C" int dlclose(void* /*library*/) { return 0; }
