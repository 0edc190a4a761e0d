// Cooktop file parser: any bytes, then every text and the writer on what it read.
#include "services/file_service.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<corvalen::Recipe> recipes = corvalen::FileService::parseRecipes(bytes);
    for (const corvalen::Recipe& r : recipes) {
        (void)r.toString();
        (void)r.settingsHex();
    }
    const QByteArray image = corvalen::FileService::buildFileData(recipes);
    if (image.size() != corvalen::FileService::kFileSize) {
        __builtin_trap();
    }
    // What we write reads back as the same number of recipes (names were non-empty).
    if (corvalen::FileService::parseRecipes(image).size() != std::min<std::size_t>(recipes.size(), 224)) {
        __builtin_trap();
    }
    return 0;
}
