// JSON import: any text either fails with an error or gives recipes that export again.
#include "errors.h"
#include "services/export_service.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const std::vector<corvalen::Recipe> recipes = corvalen::ExportService::fromJSON(text);
        (void)corvalen::ExportService::toJSON(recipes);
    } catch (const corvalen::CorvalenError&) {
        // Refused with a message: fine.
    }
    return 0;
}
