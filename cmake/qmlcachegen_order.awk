# Puts the register declarations that open each compiled function of a
# qmlcachegen output in a fixed (byte) order: qmlcachegen writes them in the
# order of a hash keyed by pointers, which changes from run to run. Nothing
# else of the file changes; the declarations have no initialisers, so their
# order means nothing to the compiler. Run by cmake/qmlcachegen.sh.in.
function flush(   i, j, t) {
    for (i = 2; i <= n; i++) {
        t = buf[i]
        for (j = i - 1; j > 0 && buf[j] > t; j--) {
            buf[j + 1] = buf[j]
        }
        buf[j + 1] = t
    }
    for (i = 1; i <= n; i++) {
        print buf[i]
    }
    n = 0
}
prologue && /^[A-Za-z_][A-Za-z0-9_:<>, ]*[ *]r[0-9]+_[0-9]+;$/ {
    buf[++n] = $0
    next
}
{
    if (n) {
        flush()
    }
    prologue = ($0 == "Q_UNUSED(argumentsPtr)")
    print
}
END {
    if (n) {
        flush()
    }
}
