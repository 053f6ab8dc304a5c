/*
 * Passes a caption on only when it differs from the last one shown.
 */
#include "formservices.h"

FormServices::FormServices(StepTimer &timer)
    : m_timer(timer)
{
}

void FormServices::setCaption(const std::string &caption)
{
    if (m_caption == caption)
        return;
    showCaption(caption);
    // Stored after showCaption returns, so if that throws, the same caption is tried again.
    m_caption = caption;
}
