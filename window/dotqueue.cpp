#include "dotqueue.h"

#include <algorithm>

void DotQueue::add(const Dot &dot)
{
    // No two queued dots share a place and a width, so there is one at most.
    const auto hidden = std::find_if(m_dots.begin(), m_dots.end(),
                                     [&dot](const Dot &queued) { return queued.coversTheSamePixels(dot); });
    if (hidden != m_dots.end())
        m_dots.erase(hidden);
    m_dots.push_back(dot);
}
