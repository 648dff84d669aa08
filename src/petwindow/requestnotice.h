// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class Notices;
class Pet;
class QWidget;
class WindowRegistry;

// What the desktop is told of a request the player cannot see in the pet window: a
// notification, and the window manager's attention on the program's window in front; and,
// seen or not, the moment the pet passes its danger mark. Both stand only as long as what
// they tell: the answer, a later request, the pet's dying (before its death message) and the
// pet window's unload take them away, and activating the pet window ends the attention.
class RequestNotice : public QObject
{
    Q_OBJECT
public:
    RequestNotice(WindowRegistry &windows, Notices &notices, Pet &pet, QWidget *petWindow);
    ~RequestNotice() override;

    void withdraw();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tell(const QString &need);
    void warn(bool inDanger);
    void notify(const QString &need);
    bool isSeen() const;
    void withdrawAttention();

    WindowRegistry &m_windows;
    Notices &m_notices;
    Pet &m_pet;
    QWidget *m_petWindow;
    QList<QPointer<QWidget>> m_attention;
};
