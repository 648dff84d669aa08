// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/alerts.h"

#include "toolkit/pictures.h"

#include <QApplication>
#include <QMessageBox>

void DesktopAlerts::message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Moxikin 2"), text, QMessageBox::Ok);
    box.setWindowIcon(Pictures::programIcon());
    box.exec();
}

void DesktopAlerts::beep()
{
    QApplication::beep();
}
