#include "platform/render/DriverPinning.h"

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)

#include <dlfcn.h>
#include <link.h>

void PinGraphicsDriverLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // Opening a loaded library again with this flag only marks it to stay; the extra count is never returned.
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

#else

void PinGraphicsDriverLibraries() {}

#endif
