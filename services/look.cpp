#include "services/look.h"

#include "services/iconpixels.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QScreen>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <initializer_list>

namespace Look {

QRect TwipsRect(int left, int top, int width, int height)
{
    const int x = Twips(left);
    const int y = Twips(top);
    // Edges are rounded, not sizes, so neighbours stay flush.
    return QRect(x, y, Twips(left + width) - x, Twips(top + height) - y);
}

QSize TwipsSize(int width, int height)
{
    return QSize(Twips(width), Twips(height));
}

namespace {

// The wanted families that are installed, in order, then the free fallback.
// Asking the toolkit for a family that is not installed makes it search the
// system's substitutes for every font made from it, which is a noticeable
// part of the start-up; the installed list is read once.
QStringList InstalledFamilies(const QStringList &wanted)
{
    static const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString &family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive))
            families.append(family);
    }
    families.append(QStringLiteral("DejaVu Sans"));
    return families;
}

} // namespace

QFont VerdanaFont(qreal pointSize, bool bold, bool underline)
{
    static const QStringList families = InstalledFamilies({QStringLiteral("Verdana")});
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont SansSerifFont(qreal pointSize, bool bold)
{
    static const QStringList families =
        InstalledFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")});
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

QPalette LightDesktopPalette()
{
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, const QColor &active, const QColor &disabled) {
        palette.setColor(QPalette::Active, role, active);
        palette.setColor(QPalette::Inactive, role, active);
        palette.setColor(QPalette::Disabled, role, disabled);
    };
    const QColor disabledText(190, 190, 190);
    set(QPalette::WindowText, kControlText, disabledText);
    set(QPalette::Button, kControlFace, kControlFace);
    set(QPalette::Light, Qt::white, Qt::white);
    set(QPalette::Midlight, QColor(202, 202, 202), QColor(202, 202, 202));
    set(QPalette::Dark, QColor(159, 159, 159), disabledText);
    set(QPalette::Mid, QColor(184, 184, 184), QColor(184, 184, 184));
    set(QPalette::Text, kControlText, disabledText);
    set(QPalette::BrightText, Qt::white, Qt::white);
    set(QPalette::ButtonText, kControlText, disabledText);
    set(QPalette::Base, Qt::white, kControlFace);
    set(QPalette::Window, kControlFace, kControlFace);
    set(QPalette::Shadow, QColor(118, 118, 118), QColor(177, 177, 177));
    set(QPalette::Highlight, QColor(48, 140, 198), QColor(145, 145, 145));
    set(QPalette::HighlightedText, Qt::white, Qt::white);
    set(QPalette::Link, QColor(0, 0, 255), QColor(0, 0, 255));
    set(QPalette::LinkVisited, QColor(255, 0, 255), QColor(255, 0, 255));
    set(QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247));
    set(QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220));
    set(QPalette::ToolTipText, kControlText, kControlText);
    set(QPalette::PlaceholderText, QColor(0, 0, 0, 128), QColor(0, 0, 0, 128));
    // Every role counts as set: handed to a widget, nothing of its parent's
    // or the desktop's palette is mixed in.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}

// The designed palettes made so far; a deque keeps them where they are.
std::deque<QPalette> &DesignedPalettes()
{
    static std::deque<QPalette> palettes;
    return palettes;
}

// The shared palette equal to this one: a widget's palette is a copy of
// the one it was given, equal in colours but with a cache key of its own.
const QPalette *SharedDesignPalette(const QPalette &palette)
{
    for (const QPalette &shared : DesignedPalettes()) {
        if (shared == palette)
            return &shared;
    }
    return nullptr;
}

} // namespace

const QPalette &DesignPalette()
{
    return DesignPalette({});
}

const QPalette &DesignPalette(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette palette = LightDesktopPalette();
    for (const auto &[role, colour] : colours) {
        for (const QPalette::ColorGroup group : kGroups)
            palette.setColor(group, role, colour);
    }
    if (const QPalette *shared = SharedDesignPalette(palette))
        return *shared;
    return DesignedPalettes().emplace_back(palette);
}

const QPalette &LightBluePalette()
{
    static const QPalette &palette = DesignPalette({{QPalette::Window, kLightBlue},
                                                    {QPalette::Base, kLightBlue},
                                                    {QPalette::Button, kLightBlue},
                                                    {QPalette::WindowText, Qt::white},
                                                    {QPalette::Text, Qt::white},
                                                    {QPalette::ButtonText, kControlText}});
    return palette;
}

namespace {

class EnterPress : public QObject
{
public:
    static EnterPress &Instance()
    {
        // Owned by the application object, so it ends with it.
        static QPointer<EnterPress> press;
        if (!press)
            press = new EnterPress(qApp);
        return *press;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!enter || !button || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (button->isEnabled())
            button->click();
        return true;
    }

private:
    using QObject::QObject;
};

} // namespace

void PressWithEnter(QPushButton *button)
{
    button->installEventFilter(&EnterPress::Instance());
}

void ApplyLightBlueLook(QWidget *widget)
{
    widget->setPalette(LightBluePalette());
    widget->setAutoFillBackground(true);
    widget->setFont(VerdanaFont(8.25));
}

void MakeFixedWindow(QWidget *window, QSize clientSize)
{
    // A dialog stays a dialog, so the desktop treats it as one.
    const Qt::WindowFlags type = window->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    window->setFixedSize(clientSize);
    window->setWindowIcon(ProgramIcon());
}

namespace {

// Draws with the shared designed palette that the option's palette is a
// copy of. Qt gives every widget handed a palette a copy of its own, with a
// cache key of its own, and the style caches its button, frame and scroll
// bar images under that key: every new result window would leave a new set
// behind. The option is the caller's, lent for one drawing call, and gets
// its own palette back at the end.
class SharedPaletteScope
{
public:
    explicit SharedPaletteScope(const QStyleOption *option)
    {
        const QPalette *shared = option ? SharedDesignPalette(option->palette) : nullptr;
        if (!shared || shared->cacheKey() == option->palette.cacheKey())
            return;
        m_option = const_cast<QStyleOption *>(option);
        m_own = m_option->palette;
        m_option->palette = *shared;
        m_option->palette.setCurrentColorGroup(m_own.currentColorGroup());
    }
    ~SharedPaletteScope()
    {
        if (m_option)
            m_option->palette = m_own;
    }
    SharedPaletteScope(const SharedPaletteScope &) = delete;
    SharedPaletteScope &operator=(const SharedPaletteScope &) = delete;

    bool designed(const QStyleOption *option) const
    {
        return m_option || (option && SharedDesignPalette(option->palette));
    }

private:
    QStyleOption *m_option = nullptr;
    QPalette m_own;
};

class ProgramStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const SharedPaletteScope scope(option);
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus) && scope.designed(option)) {
            // The focus mark of a designed button: its text colour, which
            // the design keeps far from the face, all round its edge.
            painter->save();
            QPen pen(option->palette.color(QPalette::ButtonText), 2);
            pen.setJoinStyle(Qt::MiterJoin);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const SharedPaletteScope scope(option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const SharedPaletteScope scope(option);
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // An etched rectangle, as frames have always looked in this program;
        // the stock group box frame is also read from an image file.
        const QRect r = option->rect.adjusted(0, 0, -1, -1);
        painter->save();
        painter->setPen(option->palette.color(QPalette::Dark));
        painter->drawRect(r.adjusted(0, 0, -1, -1));
        painter->setPen(option->palette.color(QPalette::Light));
        painter->drawRect(r.adjusted(1, 1, 0, 0));
        painter->restore();
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        // A double chevron, pointing right or down.
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(widget ? widget->palette().color(QPalette::ButtonText) : QColor(Qt::black), 1.5));
        const bool down = which == SP_ToolBarVerticalExtensionButton;
        for (const qreal offset : {4.0, 9.0}) {
            const QPolygonF chevron = down ? QPolygonF({{4, offset}, {8, offset + 3}, {12, offset}})
                                           : QPolygonF({{offset, 4}, {offset + 3, 8}, {offset, 12}});
            painter.drawPolyline(chevron);
        }
        painter.end();
        return QIcon(pixmap);
    }
};

} // namespace

void InstallProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}

void CentreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    if (!window->isVisible() || frame.size() == window->size()) {
        // Before the first show the frame is unknown; a typical title bar
        // and border keep the client area in the middle.
        frame = QRect(QPoint(0, 0), window->size() + QSize(2, 26));
    }
    frame.moveCenter(available.center());
    window->move(frame.topLeft());
}

QCursor LinkCursor()
{
    static QCursor cursor = [] {
        // A pointing hand, drawn at 32 x 32 with the index finger's tip as
        // the hot spot.
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath hand;
        hand.moveTo(10, 2);
        hand.cubicTo(12.5, 0.5, 15, 2, 15, 4);
        hand.lineTo(15, 13);
        hand.cubicTo(16, 11, 19.5, 11.5, 19.5, 14);
        hand.cubicTo(20.5, 12, 24, 12.5, 24, 15);
        hand.cubicTo(25, 13.5, 28, 14, 28, 16.5);
        hand.lineTo(28, 23);
        hand.cubicTo(28, 27, 25, 30, 21, 30);
        hand.lineTo(15, 30);
        hand.cubicTo(12, 30, 10.5, 28.5, 9, 26.5);
        hand.lineTo(3.5, 19);
        hand.cubicTo(2, 17, 4.5, 14.5, 6.5, 16);
        hand.lineTo(10, 19);
        hand.lineTo(10, 4);
        hand.closeSubpath();
        painter.setPen(QPen(Qt::black, 1.4));
        painter.setBrush(Qt::white);
        painter.drawPath(hand);
        painter.drawLine(QPointF(15, 14), QPointF(15, 21));
        painter.drawLine(QPointF(19.5, 15), QPointF(19.5, 21));
        painter.drawLine(QPointF(24, 16), QPointF(24, 21));
        painter.end();
        return QCursor(pixmap, 12, 1);
    }();
    return cursor;
}

namespace {

QIcon IconOfSizes(std::initializer_list<int> sizes)
{
    // Read as PNG by name: a reader left to guess the format from the file
    // loads every image-format plugin installed (SVG, JPEG, GIF, ICO) to ask
    // each one, which costs start-up time and memory for nothing.
    QIcon result;
    for (const int size : sizes) {
        QImageReader reader(QStringLiteral(":/orv/icons/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        result.addPixmap(QPixmap::fromImageReader(&reader));
    }
    return result;
}

} // namespace

QIcon ProgramIcon()
{
    // A window icon is handed whole to the window system while the first
    // window is being created, before it is shown. Title bars, task bars and
    // window switchers draw 48 pixels at most; launchers take the large sizes
    // from the installed icon theme, so 64 to 256 here would only slow the
    // start. The 16, 32 and 48 pixel images were decoded from their PNG files
    // when the program was built.
    static const QIcon icon = [] {
        QIcon result;
        for (int i = 0; i < IconPixels::kImageCount; ++i) {
            const IconPixels::Image &image = IconPixels::kImages[i];
            result.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(image.pixels), image.width,
                                                       image.height, image.width * 4,
                                                       QImage::Format(image.format))));
        }
        return result;
    }();
    return icon;
}

QPixmap ProgramPixmap(int size)
{
    // Pictures in the windows may be drawn larger on high-density screens:
    // every size, decoded only when the first picture asks for it.
    static const QIcon icon = IconOfSizes({16, 32, 48, 64, 128, 256});
    return icon.pixmap(QSize(size, size));
}

QString CaptionText(const QString &designCaption)
{
    QString text = designCaption;
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text;
}

namespace {

// Where, when and in which window the program last saw a mouse button
// released: the end of the last click of the gesture the mouse may still be
// making. A press that continues that gesture (a double or triple click) is
// no new click on a link: one gesture opens at most one page. The first
// click may also close a window (the about box's OK, a menu command, a
// message box's button), whose second click then lands on the window that
// was under it all along, never shown anew.
class ReleaseWatch : public QObject
{
public:
    static ReleaseWatch &Instance()
    {
        // Owned by the application object, so it ends with it.
        static QPointer<ReleaseWatch> watch;
        if (!watch) {
            watch = new ReleaseWatch(qApp);
            qApp->installEventFilter(watch);
        }
        return *watch;
    }

    // True when a press in this window (at this point of the screen, and of
    // the window) comes within the desktop's double-click time after the
    // last release and continues its gesture. In the same window, or in
    // another one still shown, it must also come as close to the release as
    // a double click allows. When the window of the release has closed or
    // hidden since, the positions of the two windows are not compared (on
    // Wayland each window reports its own, from its own origin): the press
    // continues the gesture unless the mouse has moved away from where it
    // came into the pressed window.
    bool ContinuesGesture(const QWidget *window, QPointF pressedAt, QPointF pressedInWindow) const
    {
        if (!m_released.isValid() || m_released.elapsed() >= QApplication::doubleClickInterval())
            return false;
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        const auto near = [distance](QPointF a, QPointF b) {
            return qAbs(a.x() - b.x()) <= distance && qAbs(a.y() - b.y()) <= distance;
        };
        if (m_window == window || (m_window && m_window->isVisible()))
            return near(pressedAt, m_position);
        return m_movedIn.isNull() || m_movedIn != window->windowHandle()
            || near(pressedInWindow, m_movedFrom);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (watched->isWidgetType()) {
                m_window = static_cast<QWidget *>(watched)->window();
                m_position = static_cast<QMouseEvent *>(event)->globalPosition();
                m_released.start();
                m_movedIn.clear();
            }
            break;
        case QEvent::Enter:
        case QEvent::MouseMove:
            // Where the mouse was first seen in a window after the release,
            // in that window's own coordinates. The window system hands
            // these to the window itself, whether a widget under the mouse
            // tracks it or not.
            if (watched->isWindowType() && m_movedIn != watched) {
                m_movedIn = static_cast<QWindow *>(watched);
                m_movedFrom = static_cast<QSinglePointEvent *>(event)->position();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;

    QPointer<QWidget> m_window;
    QPointF m_position;
    QElapsedTimer m_released;
    QPointer<QWindow> m_movedIn;
    QPointF m_movedFrom;
};

} // namespace

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    ReleaseWatch::Instance();
    setTextFormat(Qt::PlainText);
    setCursor(LinkCursor());
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    const bool justShown = (m_shown.isValid() && m_shown.elapsed() < QApplication::doubleClickInterval())
        || ReleaseWatch::Instance().ContinuesGesture(window(), event->globalPosition(),
                                                     QPointF(mapTo(window(), event->position().toPoint())));
    m_pressed = event->button() == Qt::LeftButton && !justShown;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::showEvent(QShowEvent *event)
{
    m_shown.start();
    QLabel::showEvent(event);
}

void LinkLabel::hideEvent(QHideEvent *event)
{
    // A press made before the window went away is no press on it when it
    // comes back.
    m_pressed = false;
    QLabel::hideEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    // A label that holds the keyboard focus (for screen-reader users) opens
    // its page with Enter or the space bar.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace Look
