// The random choice of the input window's bottom banner text.
#pragma once

#include <QtGlobal>

class frmMain;

// The last draw, 1 to 7.
extern qint16 intCoBrandRandomNumber;

// x = r * 6 + 1 in single precision, rounded to the nearest whole number
// with halves to the even neighbour: 1 and 7 come half as often as 2 to 6.
qint16 CoBrandDraw(float r);

// Draws once and brings the input window's co-branding text to the front for
// 1, 3 and 5 and its full-branding text for 2, 4 and 6; 7 changes nothing.
void CoBrand_Randomize(frmMain *inputWindow);
