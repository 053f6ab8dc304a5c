#include "crashedpicture.h"

#include "kriblowindow.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr int Grid = 10;
constexpr double SegmentRadius = 5.5;

// The game pixel under a screen pixel's centre, in the game's pixels.
QPointF gameCentre(int x, int y, double scale)
{
    return {(x + 0.5) / scale, (y + 0.5) / scale};
}

// How far a screen pixel's centre lies from a dot's centre at a grid point.
double distance(int x, int y, double scale, QPoint place)
{
    const QPointF centre = gameCentre(x, y, scale) - QPointF(place.x() + 0.5, place.y() + 0.5);
    return std::hypot(centre.x(), centre.y());
}

// A dot's edge pixels lie up to a screen pixel out, where the pixel grid
// and the rounding of its width put them.
bool onDot(int x, int y, double scale, QPoint place)
{
    return distance(x, y, scale, place) <= SegmentRadius + 1.5 / scale;
}

std::vector<QPoint> pixelsOf(const QImage &picture, const QColor &colour)
{
    std::vector<QPoint> found;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == colour.rgb())
                found.emplace_back(x, y);
        }
    }
    return found;
}

QRect screenPixels(const QRect &gamePixels, double scale)
{
    return QRectF(QPointF(gamePixels.topLeft()) * scale, QSizeF(gamePixels.size()) * scale).toAlignedRect();
}

} // namespace

std::optional<QPoint> headShown(const QImage &picture, double scale)
{
    // The grid point whose dot holds the most maroon: a ring left behind
    // elsewhere does not move it, and shows among the strays.
    const std::vector<QPoint> maroon = pixelsOf(picture, Maroon);
    std::vector<QPoint> candidates;
    for (const QPoint &pixel : maroon) {
        const QPointF centre = gameCentre(pixel.x(), pixel.y(), scale);
        const QPoint nearest(int(std::lround(centre.x() / Grid)) * Grid, int(std::lround(centre.y() / Grid)) * Grid);
        if (std::find(candidates.begin(), candidates.end(), nearest) == candidates.end())
            candidates.push_back(nearest);
    }
    std::optional<QPoint> best;
    long bestCount = 0;
    for (const QPoint &candidate : candidates) {
        const long count = std::count_if(maroon.begin(), maroon.end(), [&](const QPoint &pixel) {
            return onDot(pixel.x(), pixel.y(), scale, candidate);
        });
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    // Cut by a wall and covered by the segment behind it, a head shows at
    // least a fifth of its dot.
    if (bestCount < long(20 * scale * scale))
        return std::nullopt;
    return best;
}

std::vector<QPoint> snakeShown(const QImage &picture, double scale)
{
    std::vector<QPoint> snake;
    if (const std::optional<QPoint> head = headShown(picture, scale))
        snake.push_back(*head);
    while (!snake.empty() && snake.size() < 10) {
        const QPoint last = snake.back();
        bool found = false;
        for (const QPoint step : {QPoint(Grid, 0), QPoint(-Grid, 0), QPoint(0, Grid), QPoint(0, -Grid)}) {
            const QPoint next = last + step;
            const QPoint centre(int(std::floor((next.x() + 0.5) * scale)), int(std::floor((next.y() + 0.5) * scale)));
            if (std::find(snake.begin(), snake.end(), next) != snake.end() || !picture.valid(centre)
                || picture.pixel(centre) != QColor(Qt::black).rgb())
                continue;
            snake.push_back(next);
            found = true;
            break;
        }
        if (!found)
            break;
    }
    return snake;
}

bool headAtAWall(const QImage &picture, double scale)
{
    const std::optional<QPoint> head = headShown(picture, scale);
    if (!head)
        return false;
    const QRect dot = screenPixels(QRect(head->x() - 5, head->y() - 5, 11, 11), scale);
    return !picture.rect().contains(dot);
}

std::string strayPixels(const QImage &picture, double scale, const std::vector<QPoint> &snake)
{
    // The crash text, in any platform's font, and a little room.
    const QRect text = screenPixels(QRect(95, 95, 250, 30), scale);
    // The food is one disc; a ring of green elsewhere is a food erased.
    QRect food;
    for (const QPoint &pixel : pixelsOf(picture, Green))
        food |= QRect(pixel, QSize(1, 1));
    const int foodAcross = int(std::ceil(30 * scale)) + 2;
    std::ostringstream message;
    if (food.width() > foodAcross || food.height() > foodAcross) {
        message << "green over " << food.width() << " x " << food.height() << " pixels; ";
        food = QRect();
    }
    int strays = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == qRgb(255, 255, 255) || text.contains(x, y) || food.contains(x, y))
                continue;
            if (std::any_of(snake.begin(), snake.end(),
                            [&](const QPoint &place) { return onDot(x, y, scale, place); }))
                continue;
            if (strays++ < 5)
                message << "(" << x << ", " << y << ") #" << std::hex << (picture.pixel(x, y) & 0xFFFFFF) << std::dec
                        << " ";
        }
    }
    if (strays > 0)
        message << strays << " pixels outside the snake, the food and the text";
    return message.str();
}
