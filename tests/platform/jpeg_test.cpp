#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/error.h"
#include "platform/picture.h"
#include "tests/platform/gui_app.h"
#include "tests/support/temp_folder.h"

namespace {

// A 64 x 32 picture as JPEG bytes written by Qt: the top rows red on the left and blue on the
// right, the bottom rows a fine checkerboard so that most of the file is picture data.
std::string testJpeg(QImage::Format format = QImage::Format_RGB32) {
    guiApp();
    QImage image(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb top = x < 32 ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
            const QRgb checker = (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            image.setPixel(x, y, y < 16 ? top : checker);
        }
    }
    image = image.convertToFormat(format);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG", 100));
    return bytes.toStdString();
}

// Red, green and blue of the pixel at (x, y).
struct Rgb {
    int r, g, b;
};
Rgb pixelAt(const Picture& p, int x, int y) {
    const auto* px = &p.rgb[static_cast<std::size_t>(y * p.width + x) * 3];
    return {px[0], px[1], px[2]};
}
bool near(int a, int b) {
    return std::abs(a - b) <= 24;
}

TEST(Jpeg, DecodesAFileRowsTopFirst) {
    TempFolder folder;
    folder.write("dat/a.jpg", testJpeg());
    const Picture picture = loadJpegFile(folder.path() / "dat/a.jpg");
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 32);
    ASSERT_EQ(picture.rgb.size(), 64u * 32u * 3u);
    const Rgb left = pixelAt(picture, 4, 12);
    const Rgb right = pixelAt(picture, 60, 2);
    EXPECT_TRUE(near(left.r, 255) && near(left.g, 0) && near(left.b, 0));
    EXPECT_TRUE(near(right.r, 0) && near(right.g, 0) && near(right.b, 255));
}

TEST(Jpeg, GreyPictureComesOutAsRgb) {
    const Picture picture = decodeJpeg(testJpeg(QImage::Format_Grayscale8), "grey.jpg");
    ASSERT_EQ(picture.rgb.size(), 64u * 32u * 3u);
    const Rgb left = pixelAt(picture, 1, 1);
    EXPECT_EQ(left.r, left.g);
    EXPECT_EQ(left.g, left.b);
}

// Made on first use inside a test: listing the tests must not start Qt.
const std::string& goodJpeg() {
    static const std::string good = testJpeg();
    return good;
}

struct BadBytes {
    const char* what;
    std::string (*make)();
};

void PrintTo(const BadBytes& b, std::ostream* os) {
    *os << b.what;
}

class DamagedJpeg : public testing::TestWithParam<BadBytes> {};

TEST_P(DamagedJpeg, IsAnErrorNamingTheFile) {
    try {
        decodeJpeg(GetParam().make(), "dat/z.jpg");
        FAIL() << "no error for " << GetParam().what;
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("dat/z.jpg"), std::string::npos) << e.what();
    }
}

const BadBytes kDamaged[] = {
    {"empty", [] { return std::string(); }},
    {"not a JPEG", [] { return std::string("\x89PNG\r\n\x1a\n rest"); }},
    {"header only", [] { return goodJpeg().substr(0, 20); }},
    {"cut in the middle", [] { return goodJpeg().substr(0, goodJpeg().size() / 2); }},
    {"cut before the end marker", [] { return goodJpeg().substr(0, goodJpeg().size() - 2); }},
    {"scrambled after the header",
     [] {
         std::string bytes = goodJpeg();
         for (std::size_t i = bytes.size() / 3; i < bytes.size(); i += 3) bytes[i] = '\xFF';
         return bytes;
     }},
};

INSTANTIATE_TEST_SUITE_P(Jpeg, DamagedJpeg, testing::ValuesIn(kDamaged), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// A picture of one colour as JPEG bytes written by Qt, progressive when asked.
std::string plainJpeg(int width, int height, bool progressive = false) {
    guiApp();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(40, 160, 80));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes.toStdString();
}

// A small progressive picture whose frame header then claims 65 496 x 65 496 pixels: a few
// hundred bytes that would have libjpeg allocate gigabytes for the frame's coefficients.
std::string headerBomb() {
    std::string jpeg = plainJpeg(16, 16, true);
    const auto frame = jpeg.find("\xFF\xC2");  // start of a progressive frame
    EXPECT_NE(frame, std::string::npos);
    // Marker, length and precision come first, then height and width, big-endian.
    for (std::size_t at : {frame + 5, frame + 7}) jpeg.replace(at, 2, "\xFF\xD8");
    return jpeg;
}

TEST(Jpeg, AHeaderClaimingAHugePictureIsRefusedBeforeDecoding) {
    try {
        decodeJpeg(headerBomb(), "dat/a.jpg");
        FAIL() << "no error";
    } catch (const GameError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("dat/a.jpg"), std::string::npos) << message;
        EXPECT_NE(message.find("larger than the game can show"), std::string::npos) << message;
    }
}

TEST(Jpeg, APictureAsLargeAsTheResultPanelsDecodes) {
    const Picture picture = decodeJpeg(plainJpeg(401, 146), "result.jpg");
    EXPECT_EQ(picture.width, 401);
    EXPECT_EQ(picture.height, 146);
}

TEST(Jpeg, AFolderInPlaceOfThePictureIsAnErrorNamingIt) {
    TempFolder folder;
    const auto path = folder.path() / "dat" / "a.jpg";
    std::filesystem::create_directories(path);
    try {
        loadJpegFile(path);
        FAIL() << "no error";
    } catch (const GameError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
        EXPECT_NE(message.find("this is a folder where a file should be"), std::string::npos) << message;
    }
}

TEST(Jpeg, MissingFileIsAnErrorNamingIt) {
    TempFolder folder;
    const auto path = folder.path() / "dat" / "none.jpg";
    try {
        loadJpegFile(path);
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
}

}  // namespace
