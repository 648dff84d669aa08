// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/petinpanel.h"

#include "clockwork/waits.h"
#include "desktop/panelitem.h"
#include "desktop/windowlayer.h"
#include "pet/needtexts.h"
#include "pet/pet.h"
#include "petwindow/dangerwarning.h"
#include "petwindow/panelicons.h"
#include "petwindow/windowsinfront.h"
#include "widgetkit/displaytext.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"

#include <QApplication>
#include <QMenu>

namespace {
// A tooltip is read at a glance: a longer request is cut.
constexpr qsizetype longestRequest = 100;
} // namespace

PetInPanel::PetInPanel(WindowRegistry &windows, Waits &waits, Pet &pet, QWidget *petWindow,
                       const QList<QAction *> &choices)
    : QObject(petWindow)
    , m_windows(windows)
    , m_waits(waits)
    , m_pet(pet)
    , m_petWindow(petWindow)
    , m_menu(new QMenu(petWindow))
{
    m_menu->setObjectName(QStringLiteral("mnuPanel"));
    m_bringForward = m_menu->addAction(QString());
    m_bringForward->setObjectName(QStringLiteral("mnuBringForward"));
    connect(m_bringForward, &QAction::triggered, this, &PetInPanel::bringPetForward);
    m_menu->addSeparator();
    m_menu->addActions(choices);
    m_menu->addSeparator();
    //: Item of the menu of the pet in the desktop's panel (system tray); ends the game.
    QAction *exit = m_menu->addAction(tr("Exit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &PetInPanel::exitProgram);

    connect(&m_pet, &Pet::needChanged, this, &PetInPanel::showState);
    connect(&m_pet, &Pet::asleepChanged, this, &PetInPanel::showState);
    connect(&m_pet, &Pet::dangerChanged, this, &PetInPanel::showState);
    // The item goes as the pet starts dying: nothing warns behind its death message.
    connect(&m_pet, &Pet::dying, this, [this] { setShown(m_shown); });
}

PetInPanel::~PetInPanel() = default;

void PetInPanel::showPet(const QString &caption, const QString &name, const QString &menuName,
                         const Picture *picture)
{
    m_caption = caption.trimmed();
    m_name = name;
    if (menuName.isEmpty()) {
        //: Item of the panel item's menu, for a pet without a name; shows the pet window.
        m_bringForward->setText(tr("Bring The Pet Forward"));
    } else {
        //: Item of the panel item's menu; shows the pet window. %1 is the pet's name.
        m_bringForward->setText(tr("Bring %1 Forward").arg(menuName));
    }
    // An animal the game does not know shows the program's own picture.
    m_picture = picture ? *picture : Picture::Mox3;
    m_icon = m_requestIcon = m_dangerIcon = QIcon();
    showState();
}

void PetInPanel::setShown(bool shown)
{
    m_shown = shown;
    const bool visible = shown && m_pet.isAlive();
    // The session bus is opened only for a player who wants the pet in the panel.
    if (!m_item) {
        if (!visible)
            return;
        m_item = new PanelItem(QCoreApplication::applicationName(), m_menu, PanelItem::sessionBus(),
                               this);
        connect(m_item, &PanelItem::activated, this, &PetInPanel::bringPetForward);
        showState();
    }
    m_item->setVisible(visible);
}

void PetInPanel::showState()
{
    if (!m_item)
        return;
    // Eighteen pictures drawn from the pet's whole picture: not for a player who never shows
    // the pet in the panel.
    if (m_picture && m_icon.isNull()) {
        m_icon = PanelIcons::icon(*m_picture, PanelIcons::Mark::None);
        m_requestIcon = PanelIcons::icon(*m_picture, PanelIcons::Mark::Request);
        m_dangerIcon = PanelIcons::icon(*m_picture, PanelIcons::Mark::Danger);
    }
    const QString &need = m_pet.need();
    const bool danger = m_pet.isInDanger();
    const QString request =
        need.isEmpty() ? QString() : displayText(NeedTexts::translated(need), longestRequest);
    QStringList lines{need.isEmpty()
                          //: Line of the panel item's tooltip while the pet asks for nothing.
                          ? tr("No request")
                          : request};
    if (m_pet.isAsleep()) {
        //: Line of the panel item's tooltip while the pet sleeps.
        lines.append(tr("Asleep while you are away"));
    }
    const QString warning = danger ? dangerWarning(m_name) : QString();
    if (danger)
        lines.append(warning);
    const QIcon &marked = danger ? m_dangerIcon : m_requestIcon;
    m_item->setTitle(title(request, warning));
    // Also the plain icon takes the mark while a request stands: some hosts (waybar) never
    // draw the attention icon.
    m_item->setIcon(need.isEmpty() ? m_icon : marked);
    m_item->setAttentionIcon(marked);
    m_item->setToolTip(m_caption, lines);
    m_item->setStatus(need.isEmpty() ? PanelItem::Status::Active
                                     : PanelItem::Status::NeedsAttention);
}

QString PetInPanel::title(const QString &request, const QString &warning) const
{
    // Some panels (LXQt) show the title alone: it also carries the request and the warning.
    if (!request.isEmpty() && !warning.isEmpty()) {
        //: Title of the panel item past the danger mark while a request stands: %1 the pet
        //: window's caption, %2 the request, %3 the warning.
        return tr("%1: %2 %3").arg(m_caption, request, warning);
    }
    if (!request.isEmpty() || !warning.isEmpty()) {
        //: Title of the panel item while a request stands, or past the danger mark: %1 the pet
        //: window's caption, %2 the request or the warning.
        return tr("%1: %2").arg(m_caption, request.isEmpty() ? warning : request);
    }
    return m_caption;
}

void PetInPanel::bringPetForward()
{
    // A message box that waits holds every window: it is what the player must answer first.
    QWidget *front = QApplication::activeModalWidget();
    if (!front) {
        const QList<QWidget *> inFront = windowsInPetWindowsPlace(m_petWindow, m_windows);
        if (inFront.isEmpty())
            return;
        front = inFront.constFirst();
    }
    WindowLayer::bringForward(front);
}

void PetInPanel::exitProgram()
{
    m_waits.whenUnwound([&windows = m_windows] { windows.unloadAll(WindowNames::frmMain); });
}
