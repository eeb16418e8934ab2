/*
 * Draws a number from 1 to 7 and brings the odd-numbered draws' co-branding label or the even
 * ones' full-branding label of the input window to the front.
 */
#include "app/cobrand.h"

#include "services/random.h"
#include "windows/input/frmmain.h"

#include <cfenv>
#include <cmath>

qint16 intCoBrandRandomNumber = 0;

qint16 CoBrandDraw(float r)
{
    // r = 0.25 gives 1.5 + 1 = 2.5, which rounds to 2.
    const float product = r * 6.0f;
    const float x = product + 1.0f;
    // nearbyint rounds in the current mode, which is to nearest, ties to even.
    return qint16(std::nearbyint(x));
}

void CoBrand_Randomize(frmMain *inputWindow)
{
    // The draw is kept even without a window.
    intCoBrandRandomNumber = CoBrandDraw(Rnd::Next());
    if (!inputWindow)
        return;
    switch (intCoBrandRandomNumber) {
    case 1:
    case 3:
    case 5:
        inputWindow->banners().lblCobrand->raise();
        break;
    case 2:
    case 4:
    case 6:
        inputWindow->banners().lblFullBrand->raise();
        break;
    // A draw of 7 raises neither label.
    default:
        break;
    }
}
