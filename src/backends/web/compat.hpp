// Included before every file of the browser build: what Linux offers and the browser's file
// system does not, answered the way a file system without it answers, so the engine's own
// fallbacks run.
#pragma once

#include <errno.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
static inline int renameat2(int, const char*, int, const char*, unsigned int) {
    errno = ENOSYS;
    return -1;
}
#endif
