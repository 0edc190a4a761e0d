// CSV import never raises, whatever the text.
#include "services/export_service.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Invalid UTF-8 becomes replacement characters, so any bytes give a text. An exception that
    // escaped from here would end the run as a crash.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<corvalen::Recipe> recipes = corvalen::ExportService::fromCSV(text);
    (void)corvalen::ExportService::toCSV(recipes);
    return 0;
}
