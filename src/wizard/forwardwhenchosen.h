// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QPushButton;

// The button that leaves a page forwards (FORWARD, FINISH): unavailable while the page's
// choice is missing, and then saying why in the page's own words, as its tooltip and as its
// description, which screen readers read for a disabled button that Tab passes by.
class ForwardWhenChosen : public QObject
{
    Q_OBJECT
public:
    // Keeps the button's own tooltip for when the way is open.
    ForwardWhenChosen(QPushButton *button, const QString &missing);

    void offer(bool chosen);
    bool isOpen() const;

private:
    QPushButton *m_button;
    QString m_toolTip;
    QString m_missing;
};
