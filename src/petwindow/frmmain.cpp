// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/frmmain.h"

#include "petwindow/penwalk.h"
#include "petwindow/petpictures.h"
#include "record/petrecord.h"
#include "toolkit/displaytext.h"
#include "toolkit/fonts.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/program.h"
#include "toolkit/timer.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

FrmMain::FrmMain(Program &program)
    : Form(program)
    , m_petLeft(PenWalk::designLeft)
    , m_petTop(PenWalk::designTop)
{
    applyDesign({.caption = QStringLiteral("Pets Name"),
                 .border = Border::FixedSingle,
                 .clientWidth = 4980,
                 .clientHeight = 5250,
                 .placement = Placement::Centred,
                 .minimiseButton = true});

    fraPlayPen = place(new QGroupBox, QStringLiteral("fraPlayPen"), at(0, 0, 4935, 3495));
    Picture1 = place(new QFrame, QStringLiteral("Picture1"), at(120, 240, 4730, 3185), fraPlayPen);
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    // Opaque, the pen alone repaints under each step of the walk, not the frame and the
    // window behind it as well.
    Picture1->setAutoFillBackground(true);
    imgPet = place(new QLabel, QStringLiteral("imgPet"),
                   at(PenWalk::designLeft, PenWalk::designTop, 615, 495), Picture1);
    imgPet->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdFeed = place(
        new PictureButton(Pictures::pixmap(Picture::Strawberry), QStringLiteral("Feed The Pet")),
        QStringLiteral("cmdFeed"), at(120, 3600, 600, 600));
    cmdPlay = place(new PictureButton(Pictures::pixmap(Picture::EightBall),
                                      QStringLiteral("Play With The Pet")),
                    QStringLiteral("cmdPlay"), at(1440, 3600, 600, 600));
    cmdClean = place(new PictureButton(Pictures::pixmap(Picture::RubbishBin),
                                       QStringLiteral("Clean The Play Pen")),
                     QStringLiteral("cmdClean"), at(2880, 3600, 600, 600));
    cmdSick =
        place(new PictureButton(Pictures::pixmap(Picture::Syringe), QStringLiteral("Heal The Pet")),
              QStringLiteral("cmdSick"), at(4200, 3600, 600, 600));
    connect(cmdFeed, &PictureButton::clicked, this, &FrmMain::cmdFeed_Click);
    connect(cmdPlay, &PictureButton::clicked, this, &FrmMain::cmdPlay_Click);
    connect(cmdClean, &PictureButton::clicked, this, &FrmMain::cmdClean_Click);
    connect(cmdSick, &PictureButton::clicked, this, &FrmMain::cmdSick_Click);

    fraNeed = place(new QGroupBox(QStringLiteral("Information")), QStringLiteral("fraNeed"),
                    at(0, 4320, 4935, 855));
    fraNeed->setFont(Fonts::design(QStringLiteral("Arial"), 9.75));
    lblNeed = place(new QLabel, QStringLiteral("lblNeed"), at(720, 240, 3615, 500), fraNeed);
    lblNeed->setFont(Fonts::design(QStringLiteral("Arial"), 12));
    lblNeed->setWordWrap(true);
    lblNeed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgNeed1 = place(new QLabel, QStringLiteral("imgNeed1"), at(80, 240, 480, 480), fraNeed);
    imgNeed1->setPixmap(Pictures::pixmap(Picture::Pawn));
    imgNeed2 = place(new QLabel, QStringLiteral("imgNeed2"), at(4490, 240, 480, 480), fraNeed);
    imgNeed2->setPixmap(Pictures::pixmap(Picture::Pawn));

    timCounter = addTimer(QStringLiteral("timCounter"), 3500);
    timFeed = addTimer(QStringLiteral("timFeed"), 17000);
    timClean = addTimer(QStringLiteral("timClean"), 17000);
    timPlay = addTimer(QStringLiteral("timPlay"), 38000);
    timSick = addTimer(QStringLiteral("timSick"), 17000);
    timMover = addTimer(QStringLiteral("timMover"), 1000);
    connect(timCounter, &Timer::timeout, this, &FrmMain::timCounter_Timer);
    connect(timFeed, &Timer::timeout, this, &FrmMain::timFeed_Timer);
    connect(timClean, &Timer::timeout, this, &FrmMain::timClean_Timer);
    connect(timPlay, &Timer::timeout, this, &FrmMain::timPlay_Timer);
    connect(timSick, &Timer::timeout, this, &FrmMain::timSick_Timer);
    connect(timMover, &Timer::timeout, this, &FrmMain::timMover_Timer);

    buildMenus();

    // A frame's caption sits on its top line, as in the design, not above it.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 0.55em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
}

void FrmMain::buildMenus()
{
    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    addMenuItem(mnuFile, QStringLiteral("mnuPetstat"), QStringLiteral("Pet Statistics"),
                QStringLiteral("frmPetstats"), &FrmMain::mnuPetstat_Click);
    addMenuItem(mnuFile, QStringLiteral("intInt"), QStringLiteral("Instructions"),
                QStringLiteral("frmHelp"), &FrmMain::intInt_Click);
    addMenuItem(mnuFile, QStringLiteral("mnuResetpet"), QStringLiteral("Reset Pet"),
                QStringLiteral("frmReset"), &FrmMain::mnuResetpet_Click);

    QMenu *mnuAbout = menuBar()->addMenu(QStringLiteral("About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    addMenuItem(mnuAbout, QStringLiteral("mnuAboutMox"), QStringLiteral("About Moxikin 2"),
                QStringLiteral("frmAbout"), &FrmMain::mnuAboutMox_Click);

    for (QMenu *menu : {mnuFile, mnuAbout})
        connect(menu, &QMenu::aboutToShow, this, &FrmMain::enableMenuItems);
    enableMenuItems();
}

QAction *FrmMain::addMenuItem(QMenu *menu, const QString &name, const QString &caption,
                              const QString &window, void (FrmMain::*handler)())
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    connect(item, &QAction::triggered, this, handler);
    m_menuWindows.append({item, window});
    return item;
}

// A menu item whose window is not part of the program offers nothing it cannot open.
void FrmMain::enableMenuItems()
{
    for (const auto &[item, window] : std::as_const(m_menuWindows))
        item->setEnabled(program().windows().isRegistered(window));
}

void FrmMain::openSideWindow(const QString &window)
{
    if (!program().windows().isRegistered(window))
        return;
    hide();
    program().windows().show(window);
}

void FrmMain::mnuPetstat_Click()
{
    openSideWindow(QStringLiteral("frmPetstats"));
}

void FrmMain::intInt_Click()
{
    openSideWindow(QStringLiteral("frmHelp"));
}

void FrmMain::mnuResetpet_Click()
{
    openSideWindow(QStringLiteral("frmReset"));
}

void FrmMain::mnuAboutMox_Click()
{
    openSideWindow(QStringLiteral("frmAbout"));
}

void FrmMain::Form_Load()
{
    m_name = program().record().get(QStringLiteral("Name"));
    m_town = program().record().get(QStringLiteral("Country"));
    setWindowTitle(QLatin1Char(' ') + displayText(m_name) + QStringLiteral(" in ") +
                   displayText(m_town));
    fraPlayPen->setTitle(QLatin1Char(' ') + displayText(m_name) + QStringLiteral("'s Play Pen"));
    setNeed(QString());
    timCounter->setEnabled(true);
    timMover->setEnabled(true);
    ShowPetPicture();
}

void FrmMain::ShowPetPicture()
{
    const QString animal = program().record().get(QStringLiteral("Animal"));
    if (const auto picture = PetPictures::pictureFor(animal)) {
        imgPet->setPixmap(Pictures::pixmap(*picture));
        setWindowIcon(Pictures::icon(*picture));
    }
    program().yield();
}

QString FrmMain::need() const
{
    return lblNeed->text();
}

void FrmMain::setNeed(const QString &text)
{
    lblNeed->setText(text);
}

void FrmMain::stopScheduleAndWalk()
{
    timCounter->setEnabled(false);
    timMover->setEnabled(false);
}

void FrmMain::resumeScheduleAndWalk()
{
    if (m_dying || isUnloading())
        return;
    timCounter->setEnabled(true);
    timMover->setEnabled(true);
}

void FrmMain::movePet(int left, int top)
{
    m_petLeft = left;
    m_petTop = top;
    imgPet->move(twipsToPixels(left), twipsToPixels(top));
}

bool FrmMain::yieldAndCarryOn()
{
    // Pending events may unload this window, and the deferred delete may run before we
    // are back: look at it only through a guarded pointer.
    const QPointer<FrmMain> self(this);
    program().yield();
    return self && !self->m_dying && !self->isUnloading();
}

bool FrmMain::messageAndCarryOn(const QString &text)
{
    const QPointer<FrmMain> self(this);
    program().message(text);
    return self && !self->m_dying && !self->isUnloading();
}
