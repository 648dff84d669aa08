// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/wayon.h"

#include <QPushButton>

// Opens or closes a button. While it is closed, its tooltip and accessible description give the
// missing text; the tooltip it had at construction returns on opening.
WayOn::WayOn(QPushButton *button, const QString &missing)
    : QObject(button)
    , m_button(button)
    , m_toolTip(button->toolTip())
    , m_missing(missing)
{}

void WayOn::offer(bool chosen)
{
    m_button->setEnabled(chosen);
    m_button->setToolTip(chosen ? m_toolTip : m_missing);
    m_button->setAccessibleDescription(chosen ? QString() : m_missing);
}

bool WayOn::isOpen() const
{
    return m_button->isEnabled();
}
