#include "theme_resources.h"

#include <QResource>
#include <QString>

// Resources live in a static library; their registration must be pulled in by hand.
static void initCorvalenResources() {
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(theme);
}

namespace corvalen {

void ensureResources() {
    static const bool done = (initCorvalenResources(), true);
    Q_UNUSED(done);
}

// Fonts registered by path are read into memory once on registering and again for every font
// engine made from them; these bytes are not.
QByteArray resourceBytes(const char* path) {
    const QResource resource(QString::fromLatin1(path));
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        return resource.uncompressedData();
    }
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

} // namespace corvalen
