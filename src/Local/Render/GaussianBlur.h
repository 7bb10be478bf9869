#pragma once

class QImage;

/// Blurs a premultiplied image in place, as if all around it were transparent. `sigma` is in pixels.
void gaussianBlur(QImage& image, double sigma);

/// How many pixels beyond the picture's own a blur of `sigma` paints, on every side.
int gaussianReach(double sigma);
