// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/petwindow.h"

#include "catalogues/animals.h"
#include "catalogues/toys.h"
#include "clockwork/host.h"
#include "desktop/autostartentry.h"
#include "desktop/windowlayer.h"
#include "pet/needtexts.h"
#include "pet/penwalk.h"
#include "pet/pet.h"
#include "petwindow/petinpanel.h"
#include "petwindow/requestnotice.h"
#include "record/playerchoices.h"
#include "widgetkit/accessibility.h"
#include "widgetkit/announcer.h"
#include "widgetkit/contentframe.h"
#include "widgetkit/displaytext.h"
#include "widgetkit/fonts.h"
#include "widgetkit/notices.h"
#include "widgetkit/picturebutton.h"
#include "widgetkit/pictures.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

struct CareButtonDesign {
    const char *name;
    Picture picture;
    const char *toolTip;
    int left; // twips; every button is 600 x 600 at top 3600
    void (PetWindow::*click)();
    const char *does; // for screen readers, beside the tooltip that names the button
};

const std::array careButtons{
    CareButtonDesign{
        "cmdFeed", Picture::Strawberry,
        //: Tooltip and name of the care button with the strawberry.
        QT_TRANSLATE_NOOP("PetWindow", "Feed The Pet"), 120, &PetWindow::cmdFeed_Click,
        //: What the care button with the strawberry does, for screen readers.
        QT_TRANSLATE_NOOP(
            "PetWindow", "Gives the pet food when it is hungry; it grows a little with each meal")},
    CareButtonDesign{
        "cmdPlay", Picture::EightBall,
        //: Tooltip and name of the care button with the eight ball.
        QT_TRANSLATE_NOOP("PetWindow", "Play With The Pet"), 1440, &PetWindow::cmdPlay_Click,
        //: What the care button with the eight ball does, for screen readers.
        QT_TRANSLATE_NOOP("PetWindow", "Opens the game of the pet's toy when it wants to play")},
    CareButtonDesign{
        "cmdClean", Picture::RubbishBin,
        //: Tooltip and name of the care button with the rubbish bin.
        QT_TRANSLATE_NOOP("PetWindow", "Clean The Play Pen"), 2880, &PetWindow::cmdClean_Click,
        //: What the care button with the rubbish bin does, for screen readers.
        QT_TRANSLATE_NOOP("PetWindow", "Cleans the play pen when it has become dirty")},
    CareButtonDesign{"cmdSick", Picture::Syringe,
                     //: Tooltip and name of the care button with the syringe.
                     QT_TRANSLATE_NOOP("PetWindow", "Heal The Pet"), 4200,
                     &PetWindow::cmdSick_Click,
                     //: What the care button with the syringe does, for screen readers.
                     QT_TRANSLATE_NOOP("PetWindow", "Gives the pet medicine when it is unwell")},
};

// What the need label says to a screen reader that reaches it with nothing asked.
//: Name of the request label for screen readers while the pet asks for nothing.
constexpr char noRequest[] = QT_TRANSLATE_NOOP("PetWindow", "No request");

} // namespace

PetWindow::PetWindow(WindowRegistry &windows, PlayerChoices &choices, Host &host, Waits &waits,
                     Notices &notices, Pet &pet)
    : Form(windows)
    , m_choices(choices)
    , m_host(host)
    , m_pet(pet)
{
    //: Window title of the pet window until the pet's name and town replace it.
    applyDesign({.caption = tr("Pets Name"),
                 .border = Border::FixedSingle,
                 .clientWidth = 4980,
                 .clientHeight = 5250,
                 .placement = Placement::Centred,
                 .minimiseButton = true});

    fraPlayPen = place(new QGroupBox, QStringLiteral("fraPlayPen"), at(0, 0, 4935, 3495));
    penArea =
        place(new ContentFrame, QStringLiteral("Picture1"), at(120, 240, 4730, 3185), fraPlayPen);
    penArea->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    penArea->setLineWidth(2);
    // Opaque, the pen alone repaints under each step of the walk, not the frame and the
    // window behind it as well.
    penArea->setAutoFillBackground(true);
    imgPet = place(new QLabel, QStringLiteral("imgPet"),
                   at(PenWalk::homeLeft, PenWalk::homeTop, 615, 495), penArea);
    imgPet->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    std::array<PictureButton **, 4> buttons{&cmdFeed, &cmdPlay, &cmdClean, &cmdSick};
    for (std::size_t i = 0; i < careButtons.size(); ++i) {
        const CareButtonDesign &design = careButtons[i];
        auto *button =
            place(new PictureButton(Pictures::pixmap(design.picture), tr(design.toolTip)),
                  QLatin1StringView(design.name), at(design.left, 3600, 600, 600));
        button->setAccessibleDescription(tr(design.does));
        connect(button, &PictureButton::clicked, this, design.click);
        *buttons[i] = button;
    }

    //: Title of the frame around the pet's request.
    fraNeed =
        place(new QGroupBox(tr("Information")), QStringLiteral("fraNeed"), at(0, 4320, 4935, 855));
    fraNeed->setFont(Fonts::design(QStringLiteral("Arial"), 9.75));
    lblNeed = place(new QLabel, QStringLiteral("lblNeed"), at(720, 240, 3615, 500), fraNeed);
    lblNeed->setFont(Fonts::design(QStringLiteral("Arial"), 12));
    // The request is the record's text: shown as written, never as markup.
    lblNeed->setTextFormat(Qt::PlainText);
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

    // A frame's caption sits on its top line, not above it: the controls inside expect it.
    // Given to the two frames alone: a style sheet of the window would style and keep rules
    // for every control of it, the menu bar and the care buttons too.
    const QString frameLook = QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 0.55em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");
    fraPlayPen->setStyleSheet(frameLook);
    fraNeed->setStyleSheet(frameLook);

    connect(&m_pet, &Pet::needChanged, this, &PetWindow::showNeed);
    connect(&m_pet, &Pet::moved, this, &PetWindow::showPetAt);
    m_notice = new RequestNotice(windows, notices, m_pet, this);
    m_panel = new PetInPanel(windows, waits, m_pet, this,
                             {mnuSleepAway, mnuStartSession, mnuKeepAbove, mnuShowInPanel});
    connect(m_panel->menu(), &QMenu::aboutToShow, this, &PetWindow::showChoices);
    connect(&m_pet, &Pet::asleepChanged, this, &PetWindow::showSleep);
    // Screen readers speak each request as it comes and as it is answered, wherever the
    // focus is and whichever window is in front.
    connect(&m_pet, &Pet::requestPosted, this, [this](const QString &need) {
        m_announcer->announce(displayText(NeedTexts::translated(need)));
    });
    connect(&m_pet, &Pet::requestAnswered, this, [this](const QString &need) {
        //: Said by screen readers; %1 is the request the player has just answered.
        m_announcer->announce(
            tr("Request answered: %1").arg(displayText(NeedTexts::translated(need))));
    });
    showNeed(m_pet.need());
    showPetAt(m_pet.position());
}

void PetWindow::buildMenus()
{
    //: Menu of the pet window's menu bar.
    QMenu *mnuFile = menuBar()->addMenu(tr("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    //: Item of the File menu; opens the pet's statistics.
    addMenuItem(mnuFile, QStringLiteral("mnuPetstat"), tr("Pet Statistics"),
                WindowNames::frmPetstats, &PetWindow::mnuPetstat_Click);
    //: Item of the File menu; opens the game's instructions.
    addMenuItem(mnuFile, QStringLiteral("intInt"), tr("Instructions"), WindowNames::frmHelp,
                &PetWindow::openInstructions);
    //: Item of the File menu; opens the window that starts again with a new pet.
    addMenuItem(mnuFile, QStringLiteral("mnuResetpet"), tr("Reset Pet"), WindowNames::frmReset,
                &PetWindow::mnuResetpet_Click);
    // The player's own choices, which a death or a reset keeps.
    mnuFile->addSeparator();
    //: Checkable item of the File menu: the pet sleeps while the session is locked, the screen
    //: saver runs or the computer sleeps.
    mnuSleepAway = addChoiceItem(mnuFile, QStringLiteral("mnuSleepAway"),
                                 tr("Sleep While I'm Away"), &PetWindow::mnuSleepAway_Click);
    //: Checkable item of the File menu: the game starts when the player logs in.
    mnuStartSession = addChoiceItem(mnuFile, QStringLiteral("mnuStartSession"),
                                    tr("Start With My Session"), &PetWindow::mnuStartSession_Click);
    // These two take the pet's name at load.
    mnuKeepAbove = addChoiceItem(mnuFile, QStringLiteral("mnuKeepAbove"), QString(),
                                 &PetWindow::mnuKeepAbove_Click);
    mnuShowInPanel = addChoiceItem(mnuFile, QStringLiteral("mnuShowInPanel"), QString(),
                                   &PetWindow::mnuShowInPanel_Click);
    connect(mnuFile, &QMenu::aboutToShow, this, &PetWindow::showChoices);
    showChoices();

    //: Menu of the pet window's menu bar.
    QMenu *mnuAbout = menuBar()->addMenu(tr("About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    //: Item of the About menu; "Moxikin 2" is the game's name.
    addMenuItem(mnuAbout, QStringLiteral("mnuAboutMox"), tr("About Moxikin 2"),
                WindowNames::frmAbout, &PetWindow::mnuAboutMox_Click);

    for (QMenu *menu : {mnuFile, mnuAbout})
        connect(menu, &QMenu::aboutToShow, this, &PetWindow::enableMenuItems);
    enableMenuItems();
}

QAction *PetWindow::addMenuItem(QMenu *menu, const QString &name, const QString &caption,
                                const QString &window, void (PetWindow::*handler)())
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    connect(item, &QAction::triggered, this, handler);
    m_menuWindows.append({item, window});
    return item;
}

// A menu item whose window is not part of the program offers nothing it cannot open.
void PetWindow::enableMenuItems()
{
    for (const auto &[item, window] : std::as_const(m_menuWindows))
        item->setEnabled(windows().isRegistered(window));
}

QAction *PetWindow::addChoiceItem(QMenu *menu, const QString &name, const QString &caption,
                                  void (PetWindow::*handler)())
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, handler);
    return item;
}

// Read afresh each time the menu opens: the desktop's settings may have changed the entry.
void PetWindow::showChoices()
{
    mnuSleepAway->setChecked(m_choices.isOn(Choices::sleepWhileAway));
    // Checked only where the desktop lets the game keep its window on top.
    mnuKeepAbove->setChecked(WindowLayer::canKeepAbove() && m_choices.isOn(Choices::keepAbove));
    mnuShowInPanel->setChecked(m_choices.isOn(Choices::showInPanel));
    mnuStartSession->setChecked(
        AutostartEntry(QCoreApplication::applicationFilePath()).isPresent());
}

void PetWindow::mnuSleepAway_Click()
{
    keepChoice(Choices::sleepWhileAway, mnuSleepAway->isChecked());
}

void PetWindow::mnuKeepAbove_Click()
{
    if (!WindowLayer::canKeepAbove()) {
        // Refused, the choice is neither shown nor kept: kept, it would put the window on top
        // by surprise the next time the game runs where it can. A wish kept there stays.
        mnuKeepAbove->setChecked(false);
        //: The quoted names are those of the window menu's item in common desktops.
        m_host.message(
            tr("Your desktop does not let Moxikin 2 keep its window on top. Choose \"Always on "
               "Top\" or \"Keep Above Others\" in the window menu of its title bar instead."));
        return;
    }
    const bool above = mnuKeepAbove->isChecked();
    keepChoice(Choices::keepAbove, above);
    WindowLayer::keepAbove(this, above);
}

void PetWindow::mnuShowInPanel_Click()
{
    const bool shown = mnuShowInPanel->isChecked();
    keepChoice(Choices::showInPanel, shown);
    m_panel->setShown(shown);
}

void PetWindow::keepChoice(const Choice &choice, bool on)
{
    PlayerChoices &choices = m_choices;
    if (!choices.set(choice, on)) {
        //: %1 says why the choice could not be written to its file.
        m_host.message(tr("Your choice holds until Moxikin 2 ends, but it could not be kept "
                          "for the next time: %1")
                           .arg(displayPath(choices.errorString())));
    }
}

void PetWindow::mnuStartSession_Click()
{
    AutostartEntry entry(QCoreApplication::applicationFilePath());
    if (!(mnuStartSession->isChecked() ? entry.add() : entry.remove())) {
        //: %1 says why the desktop's start-up entry could not be written or removed.
        m_host.message(tr("Moxikin 2 could not change how it starts: %1")
                           .arg(displayPath(entry.errorString())));
    }
    showChoices();
}

void PetWindow::openSideWindow(const QString &window)
{
    if (!windows().isRegistered(window))
        return;
    hide();
    windows().show(window);
}

void PetWindow::mnuPetstat_Click()
{
    openSideWindow(WindowNames::frmPetstats);
}

void PetWindow::openInstructions()
{
    openSideWindow(WindowNames::frmHelp);
}

void PetWindow::mnuResetpet_Click()
{
    openSideWindow(WindowNames::frmReset);
}

void PetWindow::mnuAboutMox_Click()
{
    openSideWindow(WindowNames::frmAbout);
}

void PetWindow::Form_Load()
{
    const PetIdentity identity = m_pet.identity();
    m_name = identity.name;
    m_town = identity.town;
    //: Window title of the pet window: %1 is the pet's name, %2 the town it lives in.
    const QString caption =
        QLatin1Char(' ') + tr("%1 in %2").arg(displayText(m_name), displayText(m_town));
    setWindowTitle(windowTitleText(caption));
    showPlayPenTitle(false);
    // Empty for a pet without a name; each item then says "The Pet" in its own words.
    const QString menuName = mnemonicFree(displayText(m_name).simplified());
    if (menuName.isEmpty()) {
        //: Checkable item of the File menu, for a pet without a name.
        mnuKeepAbove->setText(tr("Keep The Pet Above Other Windows"));
        //: Checkable item of the File menu, for a pet without a name.
        mnuShowInPanel->setText(tr("Show The Pet In The Panel"));
    } else {
        //: Checkable item of the File menu; %1 is the pet's name.
        mnuKeepAbove->setText(tr("Keep %1 Above Other Windows").arg(menuName));
        //: Checkable item of the File menu: the pet in the desktop's panel (system tray); %1 is
        //: the pet's name.
        mnuShowInPanel->setText(tr("Show %1 In The Panel").arg(menuName));
    }
    WindowLayer::keepAbove(this, m_choices.isOn(Choices::keepAbove));
    const Animals::Animal *animal = Animals::find(identity.animal);
    m_panel->showPet(caption, m_name, menuName, animal ? &animal->picture : nullptr);
    m_panel->setShown(m_choices.isOn(Choices::showInPanel));
    // The need label empties, then the schedule and the walk start.
    m_pet.wake();
    if (m_pet.isAsleep())
        showSleep(true);
    showPetPicture();
}

void PetWindow::Form_Unload()
{
    m_notice->withdraw();
    m_panel->setShown(false);
    m_pet.leave();
}

void PetWindow::showPetPicture()
{
    const Animals::Animal &pet = Animals::shown(m_pet.identity().animal);
    imgPet->setPixmap(Pictures::pixmap(pet.picture));
    setWindowIcon(Pictures::icon(pet.picture));
    imgPet->setAccessibleName(Animals::translated(pet.description));
    m_host.yield();
}

void PetWindow::careClick(Need need)
{
    if (m_pet.answerCare(need) == Pet::CareResult::OpenToyGame)
        openToyGame();
    if (m_pet.isAlive())
        m_host.yield();
}

void PetWindow::openToyGame()
{
    const Toys::Toy &toy = Toys::played(m_pet.identity().toy);
    // Hiding the pet window with nothing in its place would leave the player no window.
    if (!windows().isRegistered(toy.gameWindow)) {
        qWarning("The game window %s is not part of this program", toy.gameWindow.data());
        return;
    }
    hide();
    windows().show(toy.gameWindow);
}

// A sleeping pet is dimmed, and its pen says so.
void PetWindow::showSleep(bool asleep)
{
    if (asleep) {
        auto *dim = new QGraphicsOpacityEffect;
        dim->setOpacity(0.35);
        imgPet->setGraphicsEffect(dim);
    } else {
        imgPet->setGraphicsEffect(nullptr);
    }
    showPlayPenTitle(asleep);
}

void PetWindow::showPlayPenTitle(bool asleep)
{
    QString pen;
    if (asleep) {
        //: Title of the frame around the sleeping pet; %1 is its name.
        pen = tr("%1's Play Pen (Asleep)");
    } else {
        //: Title of the frame around the pet; %1 is its name.
        pen = tr("%1's Play Pen");
    }
    // The frame cuts its title at its edge; a long name gives way, so that what the pen is,
    // and whether the pet sleeps, still shows.
    const QFontMetrics metrics = fraPlayPen->fontMetrics();
    const int room = fraPlayPen->width() - 4 * metrics.averageCharWidth() -
                     metrics.horizontalAdvance(pen.arg(QString()));
    const QString title = QLatin1Char(' ') + pen.arg(displayText(m_name, metrics, room));
    fraPlayPen->setTitle(mnemonicFree(title));
    // Named as it reads: the frame's own name would drop every "&" of the title.
    fraPlayPen->setAccessibleName(title);
}

void PetWindow::showNeed(const QString &need)
{
    const QString shown = displayText(NeedTexts::translated(need));
    lblNeed->setText(shown);
    lblNeed->setAccessibleName(need.isEmpty() ? tr(noRequest) : shown);
}

// The left is kept in twips by the pet: pixels cannot give back lefts such as 1100 or 755.
void PetWindow::showPetAt(QPoint twips)
{
    imgPet->move(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
}
