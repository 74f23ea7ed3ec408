// Draws the three budget marks of the dashboard (a green, an amber and a red
// dot on a transparent ground) as small GIF files, so no picture has to be
// kept in the sources.
//
// Usage: lumbrix-make-marks OUTPUT-FOLDER

#include <gif_lib.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 12;

enum Pixel : GifPixelType { Ground = 0, Fill = 1, Rim = 2, Shine = 3 };

struct Mark {
    const char *file;
    GifColorType fill;
    GifColorType rim;
};

std::vector<GifPixelType> drawDot()
{
    std::vector<GifPixelType> pixels(kSize * kSize, Ground);
    const double centre = (kSize - 1) / 2.0;
    const double radius = kSize / 2.0 - 0.5;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double distance2 = dx * dx + dy * dy;
            GifPixelType &pixel = pixels[static_cast<size_t>(y * kSize + x)];
            if (distance2 <= (radius - 1.2) * (radius - 1.2))
                pixel = Fill;
            else if (distance2 <= radius * radius)
                pixel = Rim;
        }
    }
    // A small highlight up and to the left gives the dot some depth.
    pixels[static_cast<size_t>(3 * kSize + 4)] = Shine;
    pixels[static_cast<size_t>(4 * kSize + 3)] = Shine;
    return pixels;
}

bool writeMark(const std::string &folder, const Mark &mark)
{
    const std::string path = folder + "/" + mark.file;
    int error = 0;
    GifFileType *gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), GifErrorString(error));
        return false;
    }
    const GifColorType colours[4] = {{255, 255, 255}, mark.fill, mark.rim, {255, 255, 255}};
    ColorMapObject *map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    bool ok = map && EGifPutScreenDesc(gif, kSize, kSize, 2, Ground, map) == GIF_OK;

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.TransparentColor = Ground;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_OK;

    ok = ok && EGifPutImageDesc(gif, 0, 0, kSize, kSize, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> pixels = drawDot();
    for (int y = 0; ok && y < kSize; ++y)
        ok = EGifPutLine(gif, pixels.data() + y * kSize, kSize) == GIF_OK;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    // giflib makes the file private; a shipped asset is readable by all.
    ok = ok && chmod(path.c_str(), 0644) == 0;
    if (!ok)
        std::fprintf(stderr, "%s: could not be written\n", path.c_str());
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const Mark marks[] = {
        {"Good.gif", {0x2E, 0xA0, 0x43}, {0x1B, 0x5E, 0x20}},
        {"warning.gif", {0xF5, 0xB4, 0x00}, {0x9C, 0x6B, 0x00}},
        {"poor.gif", {0xE0, 0x30, 0x30}, {0x8E, 0x1B, 0x1B}},
    };
    bool ok = true;
    for (const Mark &mark : marks)
        ok = writeMark(argv[1], mark) && ok;
    return ok ? 0 : 1;
}
