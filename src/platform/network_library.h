#pragma once

#include <QString>
#include <QtGlobal>

// The program's network code, with Qt Network and the libraries it brings, is a library of its
// own, loaded the first time a feature needs it rather than at every start.
class NetworkLibrary {
public:
    // The library's entry of type Entry (named by Entry::entryName), or null when the library
    // cannot be loaded.
    template <class Entry> [[nodiscard]] static const Entry* entry()
    {
        using Get = const Entry* (*)();
        const auto get = reinterpret_cast<Get>(resolve(Entry::entryName));
        return get ? get() : nullptr;
    }
    // What the user reads when it cannot be loaded.
    [[nodiscard]] static QString unavailableText();

private:
    [[nodiscard]] static QFunctionPointer resolve(const char* name);
};
