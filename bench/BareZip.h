#pragma once

// What a bare libzip user does to take one entry out of an archive: the
// entry read in blocks and written to a file as it comes.

#include <cstdio>

#include <zip.h>

inline void ExtractBareEntry(const char *zipPath, const char *entry, const char *destination)
{
    zip_t *z = zip_open(zipPath, ZIP_RDONLY, nullptr);
    zip_file_t *f = zip_fopen(z, entry, 0);
    FILE *out = std::fopen(destination, "wb");
    char block[64 * 1024];
    zip_int64_t read;
    while ((read = zip_fread(f, block, sizeof block)) > 0)
        std::fwrite(block, 1, size_t(read), out);
    std::fclose(out);
    zip_fclose(f);
    zip_discard(z);
}
