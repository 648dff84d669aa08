// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/aboutwindow.h"

#include "contact.h"
#include "version.h"
#include "widgetkit/fonts.h"
#include "widgetkit/pictures.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QFont comic(qreal pointSize, bool bold = false)
{
    return Fonts::design(QStringLiteral("Comic Sans MS"), pointSize, bold);
}

QLabel *caption(const QString &text, const QFont &font)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// A locked box: the text can be selected and copied, not changed.
QLineEdit *lockedBox(const char *text)
{
    auto *box = new QLineEdit(QString::fromUtf8(text));
    box->setFont(comic(9.75));
    box->setReadOnly(true);
    box->setCursorPosition(0);
    return box;
}

} // namespace

AboutWindow::AboutWindow(WindowRegistry &windows)
    : Form(windows)
{
    //: Window title.
    applyDesign({.caption = tr("About Moxikin 2"),
                 .border = Border::FixedSingle,
                 .clientWidth = 4680,
                 .clientHeight = 2820,
                 .placement = Placement::Centred,
                 .escapeCloses = true,
                 .dialog = true});
    // The window has no icon of its own, so it carries the application's.
    setWindowIcon(QApplication::windowIcon());

    place(caption(QStringLiteral("Moxikin 2"), comic(21.75, true)), QStringLiteral("Label1"),
          at(240, 0, 4215, 615));
    auto *Image1 = place(new QLabel, QStringLiteral("Image1"), at(360, 720, 480, 480));
    Image1->setPixmap(Pictures::pixmap(Picture::Mox3));
    //: What a screen reader says for the program's logo picture.
    Image1->setAccessibleName(tr("Moxikin 2 logo, a blue fish"));
    lblVer = place(caption(QStringLiteral("Label2"), comic(14.25, true)), QStringLiteral("lblVer"),
                   at(1680, 720, 2895, 615));

    auto *frmContact = place(new QGroupBox(tr("Contact Information")), QStringLiteral("frmContact"),
                             at(0, 1440, 4575, 1335));
    frmContact->setFont(comic(9.75));
    // The two captions are wider than the room left of their boxes in the bundled font: each
    // takes two lines there instead of running under its box.
    // Each caption names its box; the frame's caption would otherwise name both.
    auto *lblEmail = place(caption(tr("Contact Email Address"), comic(9.75)),
                           QStringLiteral("lblEmail"), at(120, 360, 1440, 450), frmContact);
    lblEmail->setBuddy(place(lockedBox(Contact::email), QStringLiteral("txtEmail"),
                             at(1560, 360, 2895, 375), frmContact));
    auto *lblHome = place(caption(tr("Home Page Location"), comic(9.75)), QStringLiteral("lblHome"),
                          at(120, 840, 1200, 450), frmContact);
    lblHome->setBuddy(place(lockedBox(Contact::homePage), QStringLiteral("txtHomePage"),
                            at(1320, 840, 3135, 375), frmContact));
}

void AboutWindow::Form_Load()
{
    //: %1, %2 and %3 are the major, minor and revision numbers of the program's version.
    lblVer->setText(
        tr("Version %1.%2.%3").arg(Version::major).arg(Version::minor).arg(Version::revision));
}

void AboutWindow::Form_Unload()
{
    windows().show(WindowNames::frmMain);
}
