// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// A picture or text beside an option chooses it when clicked, as the option's own caption
// would: the options of the wizard are small circles, their pictures the bigger target.
class OptionBeside : public QObject
{
    Q_OBJECT
public:
    OptionBeside(QWidget *beside, QAbstractButton *option);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_beside;
    QAbstractButton *m_option;
};
