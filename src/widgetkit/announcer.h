// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Says a sentence to screen readers wherever the focus is, and whether or not its window can
// be seen. Qt before 6.8 has no announcement of its own; what screen readers speak at once,
// whatever has focus, is a notification that comes into view. The announcer is such a
// notification of its window, never drawn: it takes the sentence as its name and tells the
// accessibility bus that it has appeared.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &sentence);
    const QString &sentence() const { return m_sentence; }

private:
    QString m_sentence;
};
