#ifdef __SANITIZE_ADDRESS__

/// Once the graphics driver is unloaded, all that its globals held looks leaked, and by nobody with a name.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

#endif
