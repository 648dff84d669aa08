// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/twips.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QMenuBar;
class QRadioButton;
class WindowRegistry;

// A window of a fixed layout: a client area of a set size in twips, an optional menu bar
// above it, and controls placed at set positions in twips.
class Form : public QWidget
{
    Q_OBJECT
public:
    enum class Border {
        FixedSingle,     // title bar with a close box; the minimise button where asked for
        FixedToolWindow, // small title bar, close box only
        None,            // no title bar at all
    };
    enum class Placement { Centred, SystemDefault };
    // What a window shows. The bundled fonts are registered as the first window with text is
    // built; a start's first window, pictures only, shows without waiting for them.
    enum class Content { Text, PicturesOnly };

    explicit Form(WindowRegistry &windows, Content content = Content::Text);

    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    // The other windows, which this one opens and closes by name.
    WindowRegistry &windows() const { return m_windows; }
    QWidget *clientArea() const { return m_client; }
    // Assistive tools hear a dialog rather than a main window.
    bool isDialog() const { return m_dialog; }
    bool isUnloading() const { return m_unloading; }
    void markUnloading() { m_unloading = true; }

    // Shows the window, the first time at the place its layout asks for.
    void showDesigned();

signals:
    // The close box, or Escape where it closes: the registry that loaded the window unloads it.
    void closeRequested();

protected:
    struct Design {
        QString caption;
        Border border = Border::FixedSingle;
        int clientWidth = 0;  // twips
        int clientHeight = 0; // twips
        Placement placement = Placement::Centred;
        bool inTaskbar = true;
        bool minimiseButton = false;
        bool escapeCloses = false; // Escape does what the close box does
        bool dialog = false;       // a window that asks or tells, not one to play in
    };
    void applyDesign(const Design &design);
    // The control that has focus when the window first opens, instead of the first one.
    void setFirstFocus(QWidget *control) { m_firstFocus = control; }

    QMenuBar *menuBar();

    // Places a control at its rectangle (twips) inside parent, or the client area.
    template <class W>
    W *place(W *widget, const QString &name, QRect designTwips, QWidget *parent = nullptr)
    {
        widget->setParent(parent ? parent : m_client);
        widget->setObjectName(name);
        widget->setGeometry(
            twipsRect(designTwips.x(), designTwips.y(), designTwips.width(), designTwips.height()));
        placed(widget);
        return widget;
    }

    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // What every control of its kind needs once it stands in the window.
    static void placed(QWidget *control);
    void openMenuBar();
    void orderTabsByReading();
    void makeTabStop(QRadioButton *option);

    WindowRegistry &m_windows;
    QWidget *m_client;
    QMenuBar *m_menuBar = nullptr;
    Placement m_placement = Placement::Centred;
    bool m_escapeCloses = false;
    bool m_dialog = false;
    bool m_unloading = false;
    bool m_placed = false;
    QPointer<QWidget> m_firstFocus;
    // The focus as the window was hidden; the desktop may move it while the window is away.
    QPointer<QWidget> m_focusOnReturn;
    // Groups of options, each one stop of Tab; arrow keys move within a group.
    QList<QList<QRadioButton *>> m_optionGroups;
};

// Control rectangles are written left, top, width, height in twips, as in the windows' tables.
constexpr QRect at(int left, int top, int width, int height)
{
    return QRect(left, top, width, height);
}
