// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/frmmain.h"

#include "pet/animals.h"
#include "pet/penwalk.h"
#include "pet/pet.h"
#include "pet/toys.h"
#include "record/petrecord.h"
#include "record/recordkeys.h"
#include "toolkit/accessibility.h"
#include "toolkit/alerts.h"
#include "toolkit/announcer.h"
#include "toolkit/fonts.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/program.h"
#include "toolkit/windownames.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

struct CareButtonDesign {
    const char *name;
    Picture picture;
    const char *toolTip;
    int left; // twips; every button is 600 x 600 at top 3600
    void (FrmMain::*click)();
    const char *does; // for screen readers, beside the tooltip that names the button
};

const std::array careButtons{
    CareButtonDesign{"cmdFeed", Picture::Strawberry, "Feed The Pet", 120, &FrmMain::cmdFeed_Click,
                     "Gives the pet food when it is hungry; it grows a little with each meal"},
    CareButtonDesign{"cmdPlay", Picture::EightBall, "Play With The Pet", 1440,
                     &FrmMain::cmdPlay_Click,
                     "Opens the game of the pet's toy when it wants to play"},
    CareButtonDesign{"cmdClean", Picture::RubbishBin, "Clean The Play Pen", 2880,
                     &FrmMain::cmdClean_Click, "Cleans the play pen when it has become dirty"},
    CareButtonDesign{"cmdSick", Picture::Syringe, "Heal The Pet", 4200, &FrmMain::cmdSick_Click,
                     "Gives the pet medicine when it is unwell"},
};

// What the need label says to a screen reader that reaches it with nothing asked.
const QString noRequest = QStringLiteral("No request");

} // namespace

FrmMain::FrmMain(Program &program, Pet &pet)
    : Form(program)
    , m_pet(pet)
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

    std::array<PictureButton **, 4> buttons{&cmdFeed, &cmdPlay, &cmdClean, &cmdSick};
    for (std::size_t i = 0; i < careButtons.size(); ++i) {
        const CareButtonDesign &design = careButtons[i];
        auto *button = place(
            new PictureButton(Pictures::pixmap(design.picture), QLatin1StringView(design.toolTip)),
            QLatin1StringView(design.name), at(design.left, 3600, 600, 600));
        button->setAccessibleDescription(QLatin1StringView(design.does));
        connect(button, &PictureButton::clicked, this, design.click);
        *buttons[i] = button;
    }

    fraNeed = place(new QGroupBox(QStringLiteral("Information")), QStringLiteral("fraNeed"),
                    at(0, 4320, 4935, 855));
    fraNeed->setFont(Fonts::design(QStringLiteral("Arial"), 9.75));
    lblNeed = place(new QLabel, QStringLiteral("lblNeed"), at(720, 240, 3615, 500), fraNeed);
    lblNeed->setFont(Fonts::design(QStringLiteral("Arial"), 12));
    lblNeed->setWordWrap(true);
    lblNeed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Tab reaches the request, so that a player who cannot see it can hear it again.
    lblNeed->setFocusPolicy(Qt::TabFocus);
    imgNeed1 = place(new QLabel, QStringLiteral("imgNeed1"), at(80, 240, 480, 480), fraNeed);
    imgNeed1->setPixmap(Pictures::pixmap(Picture::Pawn));
    Accessibility::markDecoration(imgNeed1);
    imgNeed2 = place(new QLabel, QStringLiteral("imgNeed2"), at(4490, 240, 480, 480), fraNeed);
    imgNeed2->setPixmap(Pictures::pixmap(Picture::Pawn));
    Accessibility::markDecoration(imgNeed2);
    m_announcer = new Announcer(clientArea());

    buildMenus();

    // A frame's caption sits on its top line, as in the design, not above it.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 0.55em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));

    connect(&m_pet, &Pet::needChanged, this, &FrmMain::showNeed);
    connect(&m_pet, &Pet::moved, this, &FrmMain::showPetAt);
    connect(&m_pet, &Pet::requestPosted, this, &FrmMain::tellDesktop);
    // Screen readers speak each request as it comes and as it is answered, wherever the
    // focus is and whichever window is in front.
    connect(&m_pet, &Pet::requestPosted, m_announcer, &Announcer::announce);
    connect(&m_pet, &Pet::requestAnswered, this, [this](const QString &need) {
        m_announcer->announce(QStringLiteral("Request answered: ") + need);
    });
    showNeed(m_pet.need());
    showPetAt(m_pet.position());
}

void FrmMain::buildMenus()
{
    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    addMenuItem(mnuFile, QStringLiteral("mnuPetstat"), QStringLiteral("Pet Statistics"),
                WindowNames::frmPetstats, &FrmMain::mnuPetstat_Click);
    addMenuItem(mnuFile, QStringLiteral("intInt"), QStringLiteral("Instructions"),
                WindowNames::frmHelp, &FrmMain::intInt_Click);
    addMenuItem(mnuFile, QStringLiteral("mnuResetpet"), QStringLiteral("Reset Pet"),
                WindowNames::frmReset, &FrmMain::mnuResetpet_Click);

    QMenu *mnuAbout = menuBar()->addMenu(QStringLiteral("About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    addMenuItem(mnuAbout, QStringLiteral("mnuAboutMox"), QStringLiteral("About Moxikin 2"),
                WindowNames::frmAbout, &FrmMain::mnuAboutMox_Click);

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
    openSideWindow(WindowNames::frmPetstats);
}

void FrmMain::intInt_Click()
{
    openSideWindow(WindowNames::frmHelp);
}

void FrmMain::mnuResetpet_Click()
{
    openSideWindow(WindowNames::frmReset);
}

void FrmMain::mnuAboutMox_Click()
{
    openSideWindow(WindowNames::frmAbout);
}

void FrmMain::Form_Load()
{
    m_name = program().record().get(RecordKeys::name);
    m_town = program().record().get(RecordKeys::town);
    setWindowTitle(QLatin1Char(' ') + m_name + QStringLiteral(" in ") + m_town);
    fraPlayPen->setTitle(QLatin1Char(' ') + m_name + QStringLiteral("'s Play Pen"));
    // The need label empties, then the schedule and the walk start.
    m_pet.wake();
    ShowPetPicture();
}

void FrmMain::Form_Unload()
{
    m_pet.leave();
}

void FrmMain::ShowPetPicture()
{
    const QString animal = program().record().get(RecordKeys::animal);
    if (const Animals::Animal *pet = Animals::find(animal)) {
        imgPet->setPixmap(Pictures::pixmap(pet->picture));
        setWindowIcon(Pictures::icon(pet->picture));
        imgPet->setAccessibleName(QLatin1StringView(pet->description));
    } else {
        Accessibility::markDecoration(imgPet);
    }
    program().yield();
}

void FrmMain::careClick(Need need)
{
    if (m_pet.answerCare(need) == Pet::CareResult::OpenToyGame)
        OpenToyGame();
    if (m_pet.isAlive())
        program().yield();
}

void FrmMain::OpenToyGame()
{
    const Toys::Toy *toy = Toys::find(program().record().get(RecordKeys::toy));
    if (!toy)
        return;
    // Hiding the pet window with nothing in its place would leave the player no window.
    if (!program().windows().isRegistered(toy->gameWindow)) {
        qWarning("The game window %s is not part of this program", toy->gameWindow.data());
        return;
    }
    hide();
    program().windows().show(toy->gameWindow);
}

void FrmMain::showNeed(const QString &need)
{
    lblNeed->setText(need);
    lblNeed->setAccessibleName(need.isEmpty() ? noRequest : need);
}

// The left is kept in twips by the pet: pixels cannot give back lefts such as 1100 or 755.
void FrmMain::showPetAt(QPoint twips)
{
    imgPet->move(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
}

void FrmMain::tellDesktop(const QString &need)
{
    // Behind another window or minimised, the label cannot be seen: tell the desktop too.
    if (isVisible() && !isMinimized())
        return;
    const QPointer<FrmMain> self(this);
    program().alerts().notify(need, m_name, [self] {
        // Only when the pet window is the one window open; otherwise the side or game window
        // in front brings it back as it closes.
        if (self && self->program().windows().loadedCount() == 1) {
            self->showNormal();
            self->activateWindow();
        }
    });
}
