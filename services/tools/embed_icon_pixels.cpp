// Build step: decodes the program icon's PNG files once, at build time, and
// writes their pixels as C++ arrays, so that a window icon costs the first
// window no PNG decoding while it is being created.
//
// Usage: orv_embed_icon_pixels <output.cpp> <icon.png>...
// Each image keeps the format and the pixel values Qt's PNG reader gives it.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output.cpp> <icon.png>...\n", argv[0]);
        return 2;
    }

    QString body;
    QTextStream out(&body);
    out << "// Generated at build time from the program icon's PNG files: do not edit.\n"
           "#include \"services/iconpixels.h\"\n\n"
           "namespace Look::IconPixels {\n\nnamespace {\n\n";
    QStringList entries;
    for (int i = 2; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "%s: %s\n", argv[i], qPrintable(reader.errorString()));
            return 1;
        }
        // One 32-bit value per pixel, as QImage holds it in memory.
        if (image.depth() != 32)
            image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const QString name = QStringLiteral("kPixels%1").arg(i - 2);
        out << "const unsigned int " << name << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out << ((x % 8) ? " " : "\n    ") << "0x" << QString::number(line[x], 16) << "u,";
        }
        out << "\n};\n\n";
        entries.append(QStringLiteral("    {%1, %2, %3, %4},\n")
                           .arg(image.width())
                           .arg(image.height())
                           .arg(int(image.format()))
                           .arg(name));
    }
    out << "} // namespace\n\nconst Image kImages[] = {\n" << entries.join(QString()) << "};\n"
        << "const int kImageCount = " << entries.size() << ";\n\n} // namespace Look::IconPixels\n";
    out.flush();

    const QByteArray bytes = body.toUtf8();
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
