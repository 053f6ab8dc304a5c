/*
 * Turns what the game asks of its window into a list of plain calls, and builds the expected list
 * in the same form, so that a test compares two vectors. A test sets the window's public fields,
 * runs a game method, then reads back the calls and the state they left. Both sides must use the
 * same name and argument places for a request, since equality compares every field.
 */
#pragma once

#include "windowservices.h"

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// One request the game made of its window, kept as plain data.
struct Call
{
    // Not explicit, so that a braced list such as {"moveTo", x, y} becomes a Call; arguments a
    // request does not use stay 0 or empty and compare equal.
    Call(std::string what, std::int64_t a = 0, std::int64_t b = 0, std::int64_t c = 0,
         std::int64_t d = 0, std::string text = {})
        : what(std::move(what)), a(a), b(b), c(c), d(d), text(std::move(text))
    {
    }

    std::string what;
    // 64 bits hold every unsigned 32-bit interval without a change of sign.
    std::int64_t a, b, c, d;
    std::string text;

    bool operator==(const Call &other) const
    {
        return what == other.what && a == other.a && b == other.b && c == other.c && d == other.d
               && text == other.text;
    }
};

// GoogleTest prints calls through this when a comparison fails, for example penWidth(30, 0, 0, 0).
inline std::ostream &operator<<(std::ostream &out, const Call &call)
{
    out << call.what << '(' << call.a << ", " << call.b << ", " << call.c << ", " << call.d;
    if (!call.text.empty())
        out << ", \"" << call.text << '"';
    return out << ')';
}

// Builds the sequence of calls a rule is expected to make, in the game's terms.
class Script
{
public:
    Script &penWidth(int width) { return add({"penWidth", width}); }
    Script &penColor(TColor color) { return add({"penColor", color}); }
    // A dot is a line that ends where it starts, and so counts as two calls in the list.
    Script &dot(int x, int y) { return add({"moveTo", x, y}).add({"lineTo", x, y}); }
    Script &rectangle(int x1, int y1, int x2, int y2) { return add({"rectangle", x1, y1, x2, y2}); }
    Script &textOut(int x, int y, std::string text) { return add({"textOut", x, y, 0, 0, std::move(text)}); }
    Script &caption(std::string text) { return add({"caption", 0, 0, 0, 0, std::move(text)}); }
    Script &interval(std::uint32_t ms) { return add({"interval", ms}); }
    Script &enabled(bool on) { return add({"enabled", on}); }

    // The reference lives only as long as its Script: on a temporary one, use it within the same
    // expression.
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
    void setPenWidth(int width) override { record({"penWidth", width}); }
    void setPenColor(TColor color) override { record({"penColor", color}); }
    void moveTo(int x, int y) override { record({"moveTo", x, y}); }
    void lineTo(int x, int y) override { record({"lineTo", x, y}); }
    void rectangle(int x1, int y1, int x2, int y2) override { record({"rectangle", x1, y1, x2, y2}); }
    void textOut(int x, int y, const std::string &text) override { record({"textOut", x, y, 0, 0, text}); }

    int Width() const override { return width; }
    int Height() const override { return height; }
    void setCaption(const std::string &text) override
    {
        record({"caption", 0, 0, 0, 0, text});
        caption = text;
    }

    std::uint32_t Interval() const override { return interval; }
    // The check comes first, so a failed write leaves neither a recorded call nor a changed
    // interval; setEnabled keeps the same order.
    void setInterval(std::uint32_t ms) override
    {
        failIfNoTimers();
        record({"interval", ms});
        interval = ms;
    }
    void setEnabled(bool on) override
    {
        failIfNoTimers();
        record({"enabled", on});
        enabled = on;
    }

    // Drops the calls only; caption, interval, enabled and size stay as they are.
    void forget() { calls.clear(); }

    int width = 400;
    int height = 400;
    std::string caption = "Form1";
    std::uint32_t interval = 300;
    bool enabled = true;
    // When false, both timer setters throw, while drawing, the caption and reading the interval
    // still work.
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
