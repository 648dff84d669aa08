// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/windowregistry.h"

#include "clockwork/timer.h"
#include "widgetkit/form.h"

WindowRegistry::WindowRegistry(Program &program)
    : m_program(program)
{}

WindowRegistry::~WindowRegistry()
{
    for (const QPointer<Form> &form : std::as_const(m_loaded))
        delete form.data();
}

void WindowRegistry::registerForm(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

Form *WindowRegistry::load(const QString &name)
{
    if (Form *loaded = find(name))
        return loaded;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.cend()) {
        qWarning("No window is registered as %s", qPrintable(name));
        return nullptr;
    }
    Form *form = (*factory)(m_program);
    form->setObjectName(name);
    connect(form, &Form::closeRequested, this, [this, form] { unload(form); });
    m_loaded.insert(name, form);
    form->Form_Load();
    return form;
}

Form *WindowRegistry::show(const QString &name)
{
    Form *form = load(name);
    // Form_Load may already have unloaded its own window.
    if (form && find(name) == form)
        form->showDesigned();
    return form;
}

void WindowRegistry::hide(const QString &name)
{
    if (Form *form = find(name))
        form->hide();
}

void WindowRegistry::unload(const QString &name)
{
    if (Form *form = find(name))
        unload(form);
}

void WindowRegistry::unload(Form *form)
{
    if (!form || form->isUnloading())
        return;
    form->markUnloading();
    form->Form_Unload();
    m_loaded.remove(form->objectName());
    // The handler that asked for the unload may belong to this very window: stop its
    // timers now, but free it only once control is back in the event loop.
    const auto timers = form->findChildren<Timer *>();
    for (Timer *timer : timers)
        timer->setEnabled(false);
    form->hide();
    form->deleteLater();
    // A handler often unloads its own window and then loads the next one; the program is
    // over only if no window is loaded once that handler has run to its end.
    if (m_loaded.isEmpty())
        QMetaObject::invokeMethod(this, &WindowRegistry::endIfNoWindowLoaded, Qt::QueuedConnection);
}

void WindowRegistry::unloadAll(const QString &last)
{
    // An unload handler may load a window again; a few passes close what it brings back.
    for (int pass = 0; pass < 3 && !m_loaded.isEmpty(); ++pass) {
        const QStringList names = m_loaded.keys();
        for (const QString &name : names) {
            if (name != last)
                unload(name);
        }
        unload(last);
    }
}

void WindowRegistry::endIfNoWindowLoaded()
{
    if (m_loaded.isEmpty())
        emit lastWindowUnloaded();
}

Form *WindowRegistry::find(const QString &name) const
{
    return m_loaded.value(name).data();
}
