// Linked into the sanitized programs only. The graphics driver keeps a few tables in its globals; once it was
// unloaded, the leak check would find them with nothing pointing to them.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
