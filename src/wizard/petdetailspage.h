// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

class QLineEdit;
class ForwardWhenChosen;
class Pet;

// The pet details page: stores the gender as it is clicked and the three names at FINISH.
class PetDetailsPage : public Form
{
    Q_OBJECT
public:
    PetDetailsPage(WindowRegistry &windows, Pet &pet);

    void optMale_Click();
    void optFemale_Click();
    void cmdBack_Click();
    void cmdFinish_Click();
    void cmdExit_Click();

private:
    void offerFinish();

    QLineEdit *txtName;
    QLineEdit *txtNamey;
    QLineEdit *txtCountry;
    ForwardWhenChosen *m_finish;
    Pet &m_pet;
};
