#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>

// Peak resident memory of one call above what was resident before it (the kernel's high-water
// mark, reset through clear_refs), in KiB.
inline long PeakKiB(const std::function<void()>& work) {
    malloc_trim(0);
    auto readKiB = [](const char* key) {
        FILE* f = std::fopen("/proc/self/status", "r");
        char line[256];
        long value = -1;
        while (f && std::fgets(line, sizeof line, f))
            if (std::strncmp(line, key, std::strlen(key)) == 0)
                value = std::atol(line + std::strlen(key));
        if (f)
            std::fclose(f);
        return value;
    };
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
    const long before = readKiB("VmRSS:");
    work();
    return readKiB("VmHWM:") - before;
}
