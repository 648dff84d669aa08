// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "widgetkit/form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QTest>

namespace {

// Checks what the program's windows tell assistive tools, in process and through Qt's
// accessibility interfaces. Each test builds its own program from the record below, shows a window
// and compares the roles, names, descriptions or states of its nodes. open() brings a window to
// the state the expected values describe, tree() flattens its nodes for searching, and describe()
// identifies a node in a failure message.
const QStringList adopted =
    adoptedPet({QStringLiteral("intCounter4=25"), QStringLiteral("intCounter5=1")},
               {QStringLiteral("intCounter2"), QStringLiteral("intCounter3")});

// The window as a player meets it: a game started, the blocks all shown.
Form *open(TestProgram &t, const QString &window)
{
    Form *form = t.windows().show(window);
    // A null form skips the search and is returned as it is, for the caller's QVERIFY to report. A
    // window without this button is returned as first shown.
    if (auto *start =
            form ? form->findChild<QAbstractButton *>(QStringLiteral("cmdStart")) : nullptr) {
        start->click();
        // The blocks appear one every 500 ms, so all six are out after 3000; the last 500 bring
        // the prompt for the answer. Stopping sooner would leave later blocks without their place
        // in the order.
        t.clock().advance(3500);
    }
    return form;
}

// Lists the root first, then each child's subtree in turn, skipping null children. Qt owns the
// interfaces, so callers must not delete them.
QList<QAccessibleInterface *> tree(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> all{root};
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *child = root->child(i))
            all += tree(child);
    }
    return all;
}

QString describe(QAccessibleInterface *node)
{
    // The cast gives null both for a node without an object and for an object that is not a
    // widget; the name then reads "?".
    const auto *widget = qobject_cast<QWidget *>(node->object());
    return QStringLiteral("%1 (%2) \"%3\"")
        .arg(widget ? widget->objectName() : QStringLiteral("?"))
        .arg(int(node->role()))
        .arg(node->text(QAccessible::Name));
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and _data. The class has no
// members, so tests pass nothing to each other through it.
class TestAccessibleTree : public QObject
{
    Q_OBJECT

private slots:
    // Each control says what it is and what it shows: a fitting role and a name of its own.
    // Pictures that only decorate are not in the tree at all.
    void controls_data()
    {
        // The columns must keep the order in which the row helper streams its values, and the
        // types that controls() fetches.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // empty for the window itself
        QTest::addColumn<int>("role");        // QAccessible::NoRole: left out of the tree
        QTest::addColumn<QString>("name");
        const auto row = [](const char *window, const char *control, QAccessible::Role role,
                            const QString &name) {
            // The tag names the row in the test's output: "frmNext opt2" for a control, "frmNext
            // window" where the control is empty.
            QTest::addRow("%s %s", window, *control ? control : "window")
                << QString::fromLatin1(window) << QString::fromLatin1(control) << int(role) << name;
        };
        // Rows with this role leave the name empty because controls() returns before comparing it.
        const QAccessible::Role hidden = QAccessible::NoRole;

        row("frmCrap", "", QAccessible::Window, QStringLiteral("Moxikin 2 is starting"));
        row("frmSplash", "", QAccessible::Window, QStringLiteral("Moxikin 2"));
        row("frmSplash", "imgTitle", QAccessible::Graphic,
            QStringLiteral("Moxikin 2, Version 1.0.34"));
        row("frmSplash", "imgAnimal", hidden, QString());

        row("frmNext", "", QAccessible::Dialog, QStringLiteral("Please Choose Your Pet"));
        row("frmNext", "opt2", QAccessible::RadioButton,
            QStringLiteral("blue big-eyed creature with yellow feet"));
        row("frmNext", "opt3", QAccessible::RadioButton, QStringLiteral("Sea Life egg"));
        row("frmNext", "img2", hidden, QString());
        row("frmNext", "Image1", QAccessible::Graphic, QStringLiteral("egg"));
        row("frmNext", "Label7", QAccessible::StaticText,
            QStringLiteral("The Egg is a random Pet for that section."));
        row("frmNext", "cmdForward", QAccessible::Button, QStringLiteral("FORWARD"));
        row("frmNext2", "", QAccessible::Dialog, QStringLiteral("Please Choose Your Pets Toys"));
        row("frmNext2", "opt6", QAccessible::RadioButton,
            QStringLiteral("This is for the naughty pet in all of us."));
        row("frmNext2", "img6", hidden, QString());
        row("frmNext3", "", QAccessible::Dialog, QStringLiteral("Enter Your Pets Details"));
        row("frmNext3", "txtName", QAccessible::EditableText,
            QStringLiteral("Please Enter Your Pets Name"));
        row("frmNext3", "optFemale", QAccessible::RadioButton, QStringLiteral("Female"));

        // The leading space counts: names are compared exactly, without trimming.
        row("frmMain", "", QAccessible::Window, QStringLiteral(" Rex in Perth"));
        row("frmMain", "fraPlayPen", QAccessible::Grouping, QStringLiteral(" Rex's Play Pen"));
        // Unlike in the hidden rows, this empty name is compared: the pane must be in the tree and
        // have no name.
        row("frmMain", "Picture1", QAccessible::Pane, QString());
        row("frmMain", "imgPet", QAccessible::Graphic,
            QStringLiteral("blue big-eyed creature with yellow feet"));
        row("frmMain", "cmdFeed", QAccessible::Button, QStringLiteral("Feed The Pet"));
        row("frmMain", "cmdSick", QAccessible::Button, QStringLiteral("Heal The Pet"));
        row("frmMain", "fraNeed", QAccessible::Grouping, QStringLiteral("Information"));
        row("frmMain", "lblNeed", QAccessible::StaticText, QStringLiteral("No request"));
        row("frmMain", "imgNeed1", hidden, QString());
        row("frmMain", "imgNeed2", hidden, QString());

        row("frmPetstats", "", QAccessible::Dialog, QStringLiteral(" Rex's Statistics"));
        row("frmPetstats", "txtAge", QAccessible::EditableText, QStringLiteral("Your Pets Age"));
        row("frmPetstats", "txtWeight", QAccessible::EditableText,
            QStringLiteral("Your Pets Weight"));
        row("frmReset", "", QAccessible::Dialog, QStringLiteral("Are You Sure?"));
        row("frmReset", "Image1", QAccessible::Graphic, QStringLiteral("warning"));
        row("frmReset", "cmdExit", QAccessible::Button, QStringLiteral("Cancel"));
        row("frmAbout", "", QAccessible::Dialog, QStringLiteral("About Moxikin 2"));
        row("frmAbout", "Image1", QAccessible::Graphic,
            QStringLiteral("Moxikin 2 logo, a blue fish"));
        row("frmAbout", "lblVer", QAccessible::StaticText, QStringLiteral("Version 1.0.34"));
        row("frmAbout", "frmContact", QAccessible::Grouping, QStringLiteral("Contact Information"));
        row("frmAbout", "txtEmail", QAccessible::EditableText,
            QStringLiteral("Contact Email Address"));
        row("frmAbout", "txtHomePage", QAccessible::EditableText,
            QStringLiteral("Home Page Location"));
        row("frmHelp", "", QAccessible::Dialog, QStringLiteral("What to do with Rex"));
        row("frmHelp", "fraSick", QAccessible::Grouping,
            QStringLiteral("What If Your Pet Is Sick"));
        row("frmInt", "", QAccessible::Dialog, QStringLiteral("Game Instructions"));
        row("frmInt", "lblDie1", QAccessible::StaticText, QStringLiteral("The Die Game"));

        row("frmDie", "", QAccessible::Window, QStringLiteral("The Die Game"));
        row("frmDie", "imgDie", QAccessible::Graphic, QStringLiteral("red die"));
        row("frmDie", "lbl4", QAccessible::Button, QStringLiteral("number 4"));
        row("frmDie", "cmdStart", QAccessible::Button, QStringLiteral("START"));
        row("frmEightball", "", QAccessible::Window, QStringLiteral("EightBall Game"));
        row("frmEightball", "fra2", QAccessible::Grouping, QStringLiteral("pool table"));
        row("frmEightball", "img3", QAccessible::Button, QStringLiteral("middle right pocket"));
        row("frmEightball", "imgBall", QAccessible::Graphic, QStringLiteral("eight ball"));
        row("frmMarbels", "imgMarbels", QAccessible::Graphic, QStringLiteral("bag of marbles"));
        row("frmMarbels", "img6", QAccessible::Button, QStringLiteral("red marble"));
        row("frmPlane", "imgPlane", QAccessible::Graphic, QStringLiteral("toy plane"));
        row("frmPlane", "img2", QAccessible::Button, QStringLiteral("middle runway"));
        row("frmBomb", "", QAccessible::Window, QStringLiteral("Bomb Game"));
        row("frmBomb", "img5", QAccessible::Graphic, QStringLiteral("lit bomb"));
        row("frmBomb", "imgGreen", QAccessible::Button, QStringLiteral("green wire"));
        row("frmBomb", "imgb4", QAccessible::Graphic, QStringLiteral("explosion"));
        row("frmBlocks", "", QAccessible::Window, QStringLiteral("The Blocks Game"));
        // The order follows from intCounter5=1 in the record: turn 1 shows A, E, C, F, D, B. The
        // pictures are numbered by letter, so img5 is E, second to appear, and img2 is B, the
        // sixth.
        row("frmBlocks", "img5", QAccessible::Graphic, QStringLiteral("block E, shown 2 of 6"));
        row("frmBlocks", "img2", QAccessible::Graphic, QStringLiteral("block B, shown 6 of 6"));
        row("frmBlocks", "txtAnswer", QAccessible::EditableText,
            QStringLiteral("Type your answer here!!"));
        row("frmBlocks", "cmdFinish", QAccessible::Button, QStringLiteral("FINISH"));
    }
    void controls()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        TestProgram t(adopted);
        Form *form = open(t, window);
        QVERIFY(form);
        // findChild searches every level below the form and gives null for an unknown name, which
        // the next check reports.
        QObject *object = control.isEmpty() ? form : form->findChild<QWidget *>(control);
        QVERIFY2(object, qPrintable(control));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(object);
        QVERIFY(node);
        // Qt keeps one interface per object, so the node queried directly and the one met on the
        // walk are the same pointer and contains() can compare them. A decoration has an interface
        // too; what makes it hidden is that the walk from the window does not reach it.
        const QList<QAccessibleInterface *> all = tree(QAccessible::queryAccessibleInterface(form));
        if (role == QAccessible::NoRole) {
            QVERIFY2(!all.contains(node), "a decoration is in the tree");
            return;
        }
        QVERIFY2(all.contains(node), "the control is not in its window's tree");
        QCOMPARE(int(node->role()), role);
        QCOMPARE(node->text(QAccessible::Name), name);
    }

    // The care buttons' descriptions say what each does instead of repeating its name.
    void careButtonsDescribeWhatTheyDo()
    {
        TestProgram t(adopted);
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        for (const char *button : {"cmdFeed", "cmdPlay", "cmdClean", "cmdSick"}) {
            QAccessibleInterface *node =
                QAccessible::queryAccessibleInterface(pet->findChild<QWidget *>(button));
            const QString description = node->text(QAccessible::Description);
            // A description that equals the name would only make a screen reader say the same
            // words twice, so it fails just as an empty one does.
            QVERIFY2(!description.isEmpty() && description != node->text(QAccessible::Name),
                     button);
        }
    }

    // The player's choices in the File menu are check boxes, checked or not, to assistive tools
    // as they reach them through the menu, and toggled by them; the menu's commands stay plain
    // menu items. (atspi_e2e hears the change on the bus.)
    void choicesAreCheckable()
    {
        TestProgram t(adopted);
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        QAccessibleInterface *file = QAccessible::queryAccessibleInterface(
            pet->findChild<QMenu *>(QStringLiteral("mnuFile")));
        QVERIFY(file);
        // Finds a menu entry by the object name behind it, not by its caption, and returns null if
        // there is none. Children without an object are passed over.
        const auto item = [file](const char *name) -> QAccessibleInterface * {
            for (int i = 0; i < file->childCount(); ++i) {
                QAccessibleInterface *child = file->child(i);
                if (child && child->object() &&
                    child->object()->objectName() == QLatin1String(name))
                    return child;
            }
            return nullptr;
        };
        // One plain command serves as the counterpart to the choices below: it must not report
        // itself as checkable.
        QAccessibleInterface *command = item("mnuPetstat");
        QVERIFY(command);
        QCOMPARE(command->role(), QAccessible::MenuItem);
        QVERIFY(!command->state().checkable);

        const QList<std::pair<const char *, QString>> choices{
            {"mnuSleepAway", QStringLiteral("Sleep While I'm Away")},
            {"mnuStartSession", QStringLiteral("Start With My Session")},
            {"mnuKeepAbove", QStringLiteral("Keep Rex Above Other Windows")},
            {"mnuShowInPanel", QStringLiteral("Show Rex In The Panel")}};
        for (const auto &[name, caption] : choices) {
            QAccessibleInterface *choice = item(name);
            QVERIFY2(choice, name);
            QCOMPARE(choice->role(), QAccessible::CheckBox);
            QCOMPARE(choice->text(QAccessible::Name), caption);
            // The way up must lead back to the same menu, since a tool may climb from an item as
            // well as descend to it.
            QCOMPARE(choice->parent()->object(), file->object());
            QVERIFY(choice->state().checkable);
            QVERIFY(!choice->state().checked);
            QAccessibleActionInterface *actions = choice->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));

            // The state is read again after each action: unchecked, then checked, then unchecked.
            // The second toggle proves that the action also clears the mark, and leaves the choice
            // as it was found.
            actions->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY2(choice->state().checked, name);
            actions->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY2(!choice->state().checked, name);
        }
    }

    // No window has a control without a name, a window that is not a frame or a dialog, or
    // two controls that both borrow the caption of the frame around them.
    void everyWindowNamed_data()
    {
        QTest::addColumn<QString>("window");
        TestProgram t(adopted);
        // Rows come from the registry, so a newly registered window is checked without being added
        // here. This program only supplies the names; the test builds another for each row.
        for (const QString &window : t.windows().registeredNames())
            QTest::newRow(qPrintable(window)) << window;
    }
    void everyWindowNamed()
    {
        QFETCH(QString, window);
        TestProgram t(adopted);
        Form *form = open(t, window);
        QVERIFY(form);
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(form);
        QVERIFY(root->role() == QAccessible::Window || root->role() == QAccessible::Dialog);
        // Containers, menus and their separators may go without a name; an unseen announcer
        // has none before it first speaks.
        const QList<QAccessible::Role> mayBeUnnamed{
            QAccessible::Client,      QAccessible::Grouping,  QAccessible::Pane,
            QAccessible::MenuBar,     QAccessible::PopupMenu, QAccessible::Separator,
            QAccessible::Notification};
        for (QAccessibleInterface *node : tree(root)) {
            const bool clientArea = node->object() == form->clientArea();
            // Client is the role Qt gives a plain widget by default, so a control that still has
            // it does not say what it is. Only the form's client area may keep it.
            QVERIFY2(node->role() != QAccessible::Client || clientArea, qPrintable(describe(node)));
            // Trimming makes a name of nothing but spaces count as missing.
            if (!mayBeUnnamed.contains(node->role()))
                QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(describe(node)));
            const QString caption = node->text(QAccessible::Name);
            // Only a captioned group with at least two children can have two that share its
            // caption.
            if (node->role() != QAccessible::Grouping || caption.isEmpty() ||
                node->childCount() < 2)
                continue;
            int borrowing = 0;
            for (int i = 0; i < node->childCount(); ++i)
                borrowing += node->child(i)->text(QAccessible::Name) == caption ? 1 : 0;
            // Only direct children are counted. One child named like its frame gives 1 and passes;
            // two give 2 and fail, as a listener could not tell them apart.
            QVERIFY2(borrowing < 2, qPrintable(describe(node)));
        }
    }
};

// The test class is defined in this source file, so its moc output has to be included after it;
// otherwise its meta-object would be missing at link time.
QTEST_MAIN(TestAccessibleTree)
#include "test_accessibletree.moc"
