// Gives the build one function to compile, which always returns 0.
int halvexLayerGraphUnit() {
    return 0;
}
