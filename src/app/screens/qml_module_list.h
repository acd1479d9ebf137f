#pragma once

// Every QML module of the app (each halvex_add_qml_module call), generated
// at configure time into qml_module_list.cpp. Naming each module's
// registration function keeps its library linked into the app in every
// build, so that no import of a module fails at run time because the linker
// dropped a library nothing else called into.

#include <span>

namespace halvex::app {

struct QmlModuleEntry {
    const char* uri;         // "Halvex.Home"
    void (*registerTypes)(); // the module's generated qml_register_types_...
};

std::span<const QmlModuleEntry> qmlModules();

} // namespace halvex::app
