// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class Form;
class Program;

// The program's windows by name. Load builds a window and runs its Form_Load, show makes
// it visible, unload runs Form_Unload and frees it later. When the last loaded window is
// unloaded the program is over; hidden windows keep it alive.
class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<Form *(Program &)>;

    explicit WindowRegistry(Program &program);
    ~WindowRegistry() override;

    void registerForm(const QString &name, Factory factory);
    bool isRegistered(const QString &name) const { return m_factories.contains(name); }
    QStringList registeredNames() const { return m_factories.keys(); }

    Form *load(const QString &name);
    Form *show(const QString &name);
    void hide(const QString &name);
    void unload(const QString &name);
    void unload(Form *form);
    // Unloads every loaded window, the named one last: others may show it as they close.
    void unloadAll(const QString &last);

    // The loaded window of that name, or nullptr.
    Form *find(const QString &name) const;
    template <class T>
    T *find(const QString &name) const
    {
        return qobject_cast<T *>(find(name));
    }
    int loadedCount() const { return int(m_loaded.size()); }
    QStringList loadedNames() const { return m_loaded.keys(); }

signals:
    void lastWindowUnloaded();

private:
    void endIfNoWindowLoaded();

    Program &m_program;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<Form>> m_loaded;
};
