#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace corvalen {

// The bundled logo decoded at `side` × `devicePixelRatio` pixels (0: the screen's), once per size,
// its corners cut round to `cornerRadius` (in the same units as `side`) when that is above 0.
QPixmap logoPixmap(int side, qreal devicePixelRatio = 0, qreal cornerRadius = 0);
// Cuts the corners of a premultiplied image round (radius in pixels), with one pixel of
// antialiasing. Done on the pixels: a painter filling a rounded shape of more than a few dozen
// rows hands the rows to a pool of threads, which costs start-up time and memory.
void roundCorners(QImage& image, qreal radius);
// The window icon: the logo at the sizes a window manager shows.
QIcon logoIcon();

} // namespace corvalen
