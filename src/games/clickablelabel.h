// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A picture or a caption that takes clicks, as the games' choices do. Hidden or disabled it
// raises no click, and disabled it shows greyed. From the keyboard it is a button: Tab
// reaches it, Space or Enter presses it, and screen readers hear a button of its name.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    ClickableLabel(const QPixmap &picture, const QString &accessibleName,
                   QWidget *parent = nullptr);
    ClickableLabel(const QString &caption, const QFont &font, const QString &accessibleName,
                   QWidget *parent = nullptr);

    // A click from any source: mouse, keyboard or an assistive tool's press action.
    void press();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void makePressable(const QString &accessibleName);

    bool m_pressed = false;
};
