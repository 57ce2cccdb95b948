// Linked into the sanitized programs only. The leak check guesses the size of a dynamic thread-local block
// from a header before it, and when the graphics driver's block happens to start just past a page boundary,
// that header is stray memory and the check itself crashes. The blocks hang from the thread's own table,
// which is scanned all the same.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
