#pragma once

// The program icon's window sizes as pixels, decoded from its PNG files when
// the program is built (services/tools/embed_icon_pixels.cpp).
namespace Look::IconPixels {

struct Image {
    int width;
    int height;
    int format; // a QImage::Format with 32 bits per pixel
    const unsigned int *pixels; // width * height values, row by row
};

extern const Image kImages[];
extern const int kImageCount;

} // namespace Look::IconPixels
