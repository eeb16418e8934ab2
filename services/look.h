// The program's look: twips geometry, colours, fonts, fixed centred windows,
// link labels with the link pointer, and the program icon.
//
// Layouts are written in twips, the unit of the window designs: 15 twips make
// one pixel at 96 dpi. Qt scales the pixels on high-DPI screens.
#pragma once

#include <QColor>
#include <QCursor>
#include <QElapsedTimer>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QSize>

#include <initializer_list>
#include <utility>

class QPushButton;

namespace Look {

constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips)
{
    // Round to the nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A rectangle given as Left, Top, Width, Height in twips.
QRect TwipsRect(int left, int top, int width, int height);
QSize TwipsSize(int width, int height);

// RGB(124, 165, 231): the background of the input, result and about windows.
inline const QColor kLightBlue = QColor(124, 165, 231);
inline const QColor kLinkBlue = QColor(0, 0, 255);

// The light desktop the windows were designed on: its control face and text
// are "the default control colours" wherever a window design names them.
inline const QColor kControlFace = QColor(239, 239, 239);
inline const QColor kControlText = QColor(0, 0, 0);

// The colours of the designed windows. A designed window never mixes its own
// colours with the desktop's: where the design fixes a text or a background,
// the one drawn with it comes from the design too, so that a dark or a
// high-contrast desktop never puts white text on the window's white face.
// The palettes below set every role in every colour group (the light
// desktop's colours where the design says nothing), so nothing of the
// desktop's palette shows through. Menus, message boxes, dialogs and context
// menus are windows of their own and keep the desktop's palette whole.
//
// The light desktop's palette: the default control colours.
const QPalette &DesignPalette();
// The light desktop's palette with the given roles fixed in every colour
// group. Each distinct palette is made once and shared by every window that
// asks for it, so the style's images, cached by palette, are drawn once.
const QPalette &DesignPalette(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);
// Light blue window, boxes and buttons, white text, black button text.
const QPalette &LightBluePalette();

// Return and keypad Enter press the button while it has the keyboard focus,
// as the space bar does, without making it a default button.
void PressWithEnter(QPushButton *button);

// Named fonts with a free fallback of similar metrics where they are missing.
QFont VerdanaFont(qreal pointSize, bool bold = false, bool underline = false);
QFont SansSerifFont(qreal pointSize, bool bold = false);

// Light blue background, white text, light blue buttons and boxes
// (LightBluePalette), Verdana 8.25 pt.
void ApplyLightBlueLook(QWidget *widget);

// A caption, no maximize or minimize button, a client area of fixed size, the
// program icon.
void MakeFixedWindow(QWidget *window, QSize clientSize);

// Installs the program's widget style: the desktop's own style, except that
// frames are drawn as etched rectangles, the menu bar's overflow button
// (never shown by a fixed-size window) gets an arrow drawn by the program,
// and a push button of a designed window that has the focus is framed in
// its text colour, two pixels wide.
// The stock ones are read from image files, and reading one makes the
// toolkit load every image-format plugin installed (SVG, JPEG, GIF, ICO)
// while the first window is created.
void InstallProgramStyle();

// Moves a top-level window so that it sits in the middle of its screen.
void CentreOnScreen(QWidget *window);

// The link pointer: a hand drawn by the program itself.
QCursor LinkCursor();

// The program icon at the sizes a window's title bar and task bar use.
QIcon ProgramIcon();
// The program icon as a picture of the given size.
QPixmap ProgramPixmap(int size);

// A caption as window designs write it: "&&" stands for one "&".
QString CaptionText(const QString &designCaption);

// An underlined label that shows the link pointer and reports a click of the
// left mouse button pressed and released over it. Only the first click of a
// gesture counts: a press that comes within the double-click interval after
// its window appeared, or that continues a double click begun by the last
// release (in this window or in another one of the program), is no click on
// it. A window shown or uncovered by the first click of a double click
// (Next, Back, the about box's OK) would take the second one on whatever lies
// under the mouse, and a double or triple click on a link would open its page
// more than once. A press made before the window was hidden is forgotten.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text = QString(), QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_pressed = false;
    QElapsedTimer m_shown;
};

} // namespace Look
