#pragma once

#include "windowservices.h"

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

// What the game can ask of its window; a misspelt kind does not compile.
enum class CallKind { PenWidth, PenColor, MoveTo, LineTo, Rectangle, TextOut, Caption, Interval, Enabled };

// One request the game made of its window, kept as plain data. Each kind
// fills only the fields it has.
struct Call
{
    CallKind kind;
    // The pen width or colour, the timer interval, or 1 / 0 for enabled.
    std::int64_t value = 0;
    // The point of a move, line or text; the first corner of a rectangle.
    int x = 0, y = 0;
    // The second corner of a rectangle.
    int x2 = 0, y2 = 0;
    // The text written or the caption.
    std::string text;

    static Call penWidth(int width) { return make(CallKind::PenWidth, width); }
    static Call penColor(TColor color) { return make(CallKind::PenColor, color); }
    static Call moveTo(int x, int y) { return make(CallKind::MoveTo, 0, x, y); }
    static Call lineTo(int x, int y) { return make(CallKind::LineTo, 0, x, y); }
    static Call rectangle(int x1, int y1, int x2, int y2) { return make(CallKind::Rectangle, 0, x1, y1, x2, y2); }
    static Call textOut(int x, int y, std::string text) { return make(CallKind::TextOut, 0, x, y, 0, 0, std::move(text)); }
    static Call caption(std::string text) { return make(CallKind::Caption, 0, 0, 0, 0, 0, std::move(text)); }
    static Call interval(std::uint32_t ms) { return make(CallKind::Interval, ms); }
    static Call enabled(bool on) { return make(CallKind::Enabled, on); }

    bool operator==(const Call &other) const
    {
        return std::tie(kind, value, x, y, x2, y2, text)
               == std::tie(other.kind, other.value, other.x, other.y, other.x2, other.y2, other.text);
    }

private:
    static Call make(CallKind kind, std::int64_t value, int x = 0, int y = 0, int x2 = 0, int y2 = 0,
                     std::string text = {})
    {
        return {kind, value, x, y, x2, y2, std::move(text)};
    }
};

inline std::ostream &operator<<(std::ostream &out, const Call &call)
{
    static const char *const names[] = {"penWidth", "penColor", "moveTo",  "lineTo", "rectangle",
                                        "textOut",  "caption",  "interval", "enabled"};
    out << names[int(call.kind)] << '(';
    switch (call.kind) {
    case CallKind::MoveTo:
    case CallKind::LineTo:
        return out << call.x << ", " << call.y << ')';
    case CallKind::Rectangle:
        return out << call.x << ", " << call.y << ", " << call.x2 << ", " << call.y2 << ')';
    case CallKind::TextOut:
        return out << call.x << ", " << call.y << ", \"" << call.text << "\")";
    case CallKind::Caption:
        return out << '"' << call.text << "\")";
    default:
        return out << call.value << ')';
    }
}

// Builds the sequence of calls a rule is expected to make, in the game's terms.
class Script
{
public:
    Script &penWidth(int width) { return add(Call::penWidth(width)); }
    Script &penColor(TColor color) { return add(Call::penColor(color)); }
    Script &dot(int x, int y) { return add(Call::moveTo(x, y)).add(Call::lineTo(x, y)); }
    Script &rectangle(int x1, int y1, int x2, int y2) { return add(Call::rectangle(x1, y1, x2, y2)); }
    Script &textOut(int x, int y, std::string text) { return add(Call::textOut(x, y, std::move(text))); }
    Script &caption(std::string text) { return add(Call::caption(std::move(text))); }
    Script &interval(std::uint32_t ms) { return add(Call::interval(ms)); }
    Script &enabled(bool on) { return add(Call::enabled(on)); }

    const std::vector<Call> &calls() const { return m_calls; }

private:
    Script &add(Call call)
    {
        m_calls.push_back(std::move(call));
        return *this;
    }

    std::vector<Call> m_calls;
};

// A window that keeps every request the game makes, and the state those
// requests leave behind, with no screen and no clock.
class RecordingServices : public WindowServices
{
public:
    void setPenWidth(int width) override { record(Call::penWidth(width)); }
    void setPenColor(TColor color) override { record(Call::penColor(color)); }
    void moveTo(int x, int y) override { record(Call::moveTo(x, y)); }
    void lineTo(int x, int y) override { record(Call::lineTo(x, y)); }
    void rectangle(int x1, int y1, int x2, int y2) override { record(Call::rectangle(x1, y1, x2, y2)); }
    void textOut(int x, int y, const std::string &text) override { record(Call::textOut(x, y, text)); }

    int Width() const override { return width; }
    int Height() const override { return height; }
    void setCaption(const std::string &text) override
    {
        record(Call::caption(text));
        caption = text;
    }

    std::uint32_t Interval() const override { return interval; }
    void setInterval(std::uint32_t ms) override
    {
        failIfNoTimers();
        record(Call::interval(ms));
        interval = ms;
    }
    void setEnabled(bool on) override
    {
        failIfNoTimers();
        record(Call::enabled(on));
        enabled = on;
    }

    void forget() { calls.clear(); }

    int width = 400;
    int height = 400;
    std::string caption = "Form1";
    std::uint32_t interval = 300;
    bool enabled = true;
    bool timersAvailable = true;
    std::vector<Call> calls;

private:
    void record(Call call) { calls.push_back(std::move(call)); }
    void failIfNoTimers() const
    {
        if (!timersAvailable)
            throw std::runtime_error("No timers available");
    }
};
