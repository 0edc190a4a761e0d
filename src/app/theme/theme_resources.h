#pragma once

#include <QByteArray>

namespace corvalen {

// Registers the bundled resources (logo, fonts, style sheet); safe to call more than once.
void ensureResources();

// A bundled file's bytes, without a copy where the resource is stored uncompressed.
QByteArray resourceBytes(const char* path);

} // namespace corvalen
