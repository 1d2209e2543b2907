#pragma once

#include <signal.h>
#include <sys/resource.h>

/// While it lives no file can grow, as on a full disk.
struct FullDisk {
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit cramped{16, usual.rlim_max};
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &cramped);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

    rlimit usual;
};
