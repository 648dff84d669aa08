// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/forwardwhenchosen.h"

#include <QPushButton>

// Construction only copies the button's tooltip; each offer() then swaps between it and the
// missing text, and the button's own enabled state is all that isOpen() goes by.
ForwardWhenChosen::ForwardWhenChosen(QPushButton *button, const QString &missing)
    : QObject(button)
    , m_button(button)
    , m_toolTip(button->toolTip())
    , m_missing(missing)
{}

void ForwardWhenChosen::offer(bool chosen)
{
    m_button->setEnabled(chosen);
    m_button->setToolTip(chosen ? m_toolTip : m_missing);
    m_button->setAccessibleDescription(chosen ? QString() : m_missing);
}

bool ForwardWhenChosen::isOpen() const
{
    return m_button->isEnabled();
}
