// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/frmdie.h"

#include "games/clickablelabel.h"
#include "widgetkit/fonts.h"
#include "widgetkit/pictures.h"

FrmDie::FrmDie(Program &program, Pet &pet)
    : GameWindow(program, pet)
{
    applyGameDesign(QStringLiteral("The Die Game"), 3105, 3405, Placement::SystemDefault);

    m_imgDie = place(new QLabel, QStringLiteral("imgDie"), at(1200, 360, 480, 480));
    m_imgDie->setPixmap(Pictures::pixmap(Picture::Die));
    m_imgDie->setAccessibleName(QStringLiteral("red die"));
    m_imgDie->hide();

    struct Number {
        int left, top;
        void (FrmDie::*click)();
    };
    const std::array<Number, 6> numbers{{
        {120, 1440, &FrmDie::lbl1_Click},
        {1320, 1440, &FrmDie::lbl2_Click},
        {2520, 1440, &FrmDie::lbl3_Click},
        {120, 2040, &FrmDie::lbl4_Click},
        {1320, 2040, &FrmDie::lbl5_Click},
        {2520, 2040, &FrmDie::lbl6_Click},
    }};
    const QFont numberFont = Fonts::design(QStringLiteral("Comic Sans MS"), 15.75, true);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const QString digit = QString::number(i + 1);
        auto *label =
            place(new ClickableLabel(digit, numberFont, QStringLiteral("number ") + digit),
                  QStringLiteral("lbl") + digit, at(numbers[i].left, numbers[i].top, 405, 450));
        label->setEnabled(false);
        connect(label, &ClickableLabel::clicked, this, numbers[i].click);
        m_numbers[i] = label;
    }

    placeStart({0, 2880});
    placeDone({2040, 2880});
}

void FrmDie::cmdStart_Click()
{
    m_imgDie->show();
    for (ClickableLabel *number : m_numbers)
        number->setEnabled(true);
}

void FrmDie::guess(int number)
{
    report(outcomeOf(turn(), number), QStringLiteral("Good Guess!!!"),
           QStringLiteral("Wrong Guess"));
}
