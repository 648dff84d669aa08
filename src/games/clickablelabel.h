// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A picture or a caption that takes clicks, as the games' choices do. Hidden or disabled it
// raises no click, and disabled it shows greyed.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    ClickableLabel(const QPixmap &picture, const QString &accessibleName,
                   QWidget *parent = nullptr);
    ClickableLabel(const QString &caption, const QFont &font, const QString &accessibleName,
                   QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
