// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

class QLabel;

// The program's name, version and the maker's contact details.
class AboutWindow : public Form
{
    Q_OBJECT
public:
    explicit AboutWindow(WindowRegistry &windows);

    void Form_Load() override;
    void Form_Unload() override;

private:
    QLabel *lblVer;
};
