// The browser layer's test page for the picture: the play area of the
// game's 400 x 400, drawn by the fixed drawing script through the layer's
// own services and page, with a pixel for each of the screen's.
#include "browserpage.h"
#include "drawingscript.h"
#include "idletimer.h"
#include "pageservices.h"

namespace {

BrowserPage page;
IdleTimer idle;
StepTimer timer(idle);
Picture picture(PixelLayout::Rgba8);
PageServices services(page, picture, timer);

// Drawn anew at each size the page lays the play area out in.
void drawAt(const PictureSize &size)
{
    picture.resize(size);
    drawTheScript(services);
    picture.takeChanges();
    page.showPixels(picture.view(), {0, 0, picture.pixelWidth(), picture.pixelHeight()});
}

} // namespace

int main()
{
    page.setTitle("Kriblo drawing");
    const PlayAreaFit fit = fitPlayArea(page.viewport(), ClientWidth, ClientHeight, page.pointing());
    page.placePlayArea(fit);
    const PictureSize size = pictureSizeAt(ClientWidth, ClientHeight, fit.fitScale * page.devicePixelRatio());
    picture.resize(size);
    picture.makePixels();
    drawAt(size);
    Page::Listeners listeners;
    listeners.resized = [fit](const PlayAreaSize &area) {
        drawAt({ClientWidth, ClientHeight, area.deviceWidth, area.deviceHeight, fit.fitScale * area.devicePixelRatio});
    };
    page.listen(std::move(listeners));
    return 0;
}
