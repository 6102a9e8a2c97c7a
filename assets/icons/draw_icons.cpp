// draw_icons: draws the program's pictures as vectors, so each size is sharp rather than scaled.
// Writes into FOLDER the theme icons (hicolor/NxN/apps/qingsuan.png and hicolor/scalable/apps/qingsuan.svg)
// and the pictures for high-density screens (qingsuan@2x.png, logo@2x.png, qq@2x.png).
// Run once through scripts/draw-icons when the pictures change; the results are kept in the repository.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>

namespace {

const QColor Teal(0x0F, 0x8A, 0x7E);
const QColor Grey(0x77, 0x77, 0x77);
const QColor Blue(0x1E, 0x88, 0xE5);
const QString Glyph = QString::fromUtf8("青");

QFont BoldFont(double pixels)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(qRound(pixels));
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The outline of the badge's character in a 64-unit square, centred on the ink rather than the em box.
QPainterPath GlyphPath()
{
    QPainterPath path;
    path.addText(0, 0, BoldFont(256), Glyph);
    const QRectF ink = path.boundingRect();
    const double scale = 38.0 / ink.height();
    QTransform transform;
    transform.translate(32, 32);
    transform.scale(scale, scale);
    transform.translate(-ink.center().x(), -ink.center().y());
    return transform.map(path);
}

// The badge: a teal rounded square holding the character in white, in a 64-unit square.
void PaintBadge(QPainter& painter, const QRectF& target)
{
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / 64, target.height() / 64);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Teal);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    painter.setBrush(Qt::white);
    painter.drawPath(GlyphPath());
    painter.restore();
}

bool Save(const QImage& image, const QString& path)
{
    QDir().mkpath(path.section('/', 0, -2));
    if (image.save(path)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

QImage Badge(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintBadge(painter, QRectF(0, 0, size, size));
    return image;
}

// The main window's logo, 190 x 72 at scale 1: the badge, the short name and the full name beneath it.
QImage Logo(int scale)
{
    QImage image(190 * scale, 72 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintBadge(painter, QRectF(8, 8, 56, 56));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Teal);
    painter.setFont(BoldFont(28));
    painter.drawText(QPointF(70, 41), QString::fromUtf8("青算"));
    QFont small(QStringLiteral("Noto Sans CJK SC"));
    small.setPixelSize(12);
    painter.setFont(small);
    painter.setPen(Grey);
    painter.drawText(QPointF(72, 58), QString::fromUtf8("个税计算器"));
    return image;
}

// The contact picture, 18 x 18 at scale 1: a blue speech bubble with three dots.
QImage Bubble(int scale)
{
    QImage image(18 * scale, 18 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Blue);
    painter.drawRoundedRect(QRectF(1, 1, 16, 12.5), 3.5, 3.5);
    painter.drawPolygon(QPolygonF({QPointF(4, 12), QPointF(8.5, 12), QPointF(4, 17.5)}));
    painter.setBrush(Qt::white);
    for (const double x : {5.5, 9.5, 13.5}) painter.drawEllipse(QPointF(x, 7), 1.3, 1.3);
    return image;
}

QString SvgPath(const QPainterPath& path)
{
    QString d;
    QTextStream out(&d);
    out.setRealNumberPrecision(4);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out << 'M' << e.x << ',' << e.y;
        } else if (e.isLineTo()) {
            out << 'L' << e.x << ',' << e.y;
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            out << 'C' << e.x << ',' << e.y << ' ' << c2.x << ',' << c2.y << ' ' << end.x << ',' << end.y;
            i += 2;
        }
    }
    return d + 'Z';
}

bool WriteSvg(const QString& path)
{
    QDir().mkpath(path.section('/', 0, -2));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        << "  <rect x=\"2\" y=\"2\" width=\"60\" height=\"60\" rx=\"12\" ry=\"12\" fill=\"" << Teal.name() << "\"/>\n"
        << "  <path fill=\"#ffffff\" d=\"" << SvgPath(GlyphPath().simplified()) << "\"/>\n"
        << "</svg>\n";
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_icons FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool done = true;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        done = Save(Badge(size), QStringLiteral("%1/hicolor/%2x%2/apps/qingsuan.png").arg(folder).arg(size)) && done;
    done = WriteSvg(folder + "/hicolor/scalable/apps/qingsuan.svg") && done;
    done = Save(Badge(128), folder + "/qingsuan@2x.png") && done;
    done = Save(Logo(2), folder + "/logo@2x.png") && done;
    done = Save(Bubble(2), folder + "/qq@2x.png") && done;
    if (qEnvironmentVariableIsSet("QS_DRAW_PREVIEW")) {
        done = Save(Logo(1), folder + "/preview-logo.png") && done;
        done = Save(Bubble(1), folder + "/preview-qq.png") && done;
    }
    return done ? 0 : 1;
}
